#pragma once

#include "model/scene/ExponentialDistribution.h"

/// The shifted exponential law over [shift, max + 1) rounded down. Shift and
/// max are stored rounded to the nearest whole number, the scale unrounded.
class DiscreteExponentialDistribution : public ExponentialDistribution {
public:
    /// shift 0, scale 1, max 10.
    DiscreteExponentialDistribution() = default;
    /// Parameters in the order they are held: shift, scale, max.
    DiscreteExponentialDistribution(double shift, double scale, double max);

    std::unique_ptr<Distribution> Clone() const override;
    DistributionType GetDistributionType() const override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
    void SetShift(double shift) override;
    void SetMax(double max) override;
};
