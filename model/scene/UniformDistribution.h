#pragma once

#include "core/Distribution.h"

/// Uniform over [min, max). Base of the triangular law and of the discrete
/// uniform twin, which reuse its bounds.
class UniformDistribution : public Distribution {
public:
    /// min 0, max 1.
    UniformDistribution() = default;
    UniformDistribution(double min, double max);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    double GetMin() const override;
    double GetMax() const override;
    double GetMean() const override;
    /// [min, max]; fewer entries reset.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    /// min 0, max 0 (not the creation defaults).
    void Reset() override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    /// The integer-valued kinds store the bound rounded to the nearest whole number.
    virtual void SetMin(double min);
    virtual void SetMax(double max);

protected:
    double min_ = 0.0;
    double max_ = 1.0;
};
