#pragma once

#include "model/scene/TriangularDistribution.h"

/// The triangular law spread over [min, max + 1) and rounded down, so each
/// whole number from min to max collects the mass of one unit interval. The
/// bounds are stored rounded to the nearest whole number, the mode unrounded.
class DiscreteTriangularDistribution : public TriangularDistribution {
public:
    /// min 0, max 1, mode 0.5.
    DiscreteTriangularDistribution() = default;
    DiscreteTriangularDistribution(double min, double max, double mode);

    std::unique_ptr<Distribution> Clone() const override;
    DistributionType GetDistributionType() const override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
    void SetMin(double min) override;
    void SetMax(double max) override;
};
