#pragma once

#include "model/scene/UniformDistribution.h"

/// Triangular over [min, max] with its peak at the mode.
class TriangularDistribution : public UniformDistribution {
public:
    /// min 0, max 1, mode 0.5.
    TriangularDistribution() = default;
    TriangularDistribution(double min, double max, double mode);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    DistributionType GetDistributionType() const override;
    double GetMean() const override;
    /// [min, max, mode]; fewer entries reset.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    /// 0, 0, 0.
    void Reset() override;
    /// min when min equals max and the mode when min > max, without a draw.
    double Sample(RandomGenerator& generator) const override;

    double GetMode() const { return mode_; }
    /// Stored unrounded in every kind.
    void SetMode(double mode) { mode_ = mode; }

protected:
    double mode_ = 0.5;
};
