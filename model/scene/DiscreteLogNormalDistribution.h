#pragma once

#include "model/scene/LogNormalDistribution.h"

/// The shifted log-normal law over [shift, max + 1) rounded down. Shift and
/// max are stored rounded to the nearest whole number, mu and sigma unrounded.
class DiscreteLogNormalDistribution : public LogNormalDistribution {
public:
    /// shift 0, max 10, mu 1, sigma 0.1.
    DiscreteLogNormalDistribution() = default;
    DiscreteLogNormalDistribution(double shift, double max, double mu, double sigma);

    std::unique_ptr<Distribution> Clone() const override;
    DistributionType GetDistributionType() const override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
    void SetMax(double max) override;
    void SetShift(double shift) override;
};
