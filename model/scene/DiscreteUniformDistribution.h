#pragma once

#include "model/scene/UniformDistribution.h"

/// Whole numbers from min to max, each (practically) equally likely. The
/// bounds are stored rounded to the nearest whole number.
class DiscreteUniformDistribution : public UniformDistribution {
public:
    /// min 0, max 1.
    DiscreteUniformDistribution() = default;
    DiscreteUniformDistribution(double min, double max);

    std::unique_ptr<Distribution> Clone() const override;
    DistributionType GetDistributionType() const override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};
