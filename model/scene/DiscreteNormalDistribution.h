#pragma once

#include "model/scene/NormalDistribution.h"

/// The truncated normal law rounded to whole numbers: each whole number from
/// min to max collects the mass of its unit interval. The bounds are stored
/// rounded to the nearest whole number, mu and sigma unrounded.
class DiscreteNormalDistribution : public NormalDistribution {
public:
    /// min 0, max 2, mu 1, sigma 0.1.
    DiscreteNormalDistribution() = default;
    DiscreteNormalDistribution(double min, double max, double mu, double sigma);

    std::unique_ptr<Distribution> Clone() const override;
    DistributionType GetDistributionType() const override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};
