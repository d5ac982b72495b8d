#pragma once

#include "core/Distribution.h"

/// Every draw is the value itself; no generator draw is used.
class ConstantDistribution : public Distribution {
public:
    /// Value 0.
    ConstantDistribution() = default;
    explicit ConstantDistribution(double value);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    double GetMin() const override;
    double GetMax() const override;
    double GetMean() const override;
    /// [value]
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    void Reset() override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    double GetValue() const { return value_; }
    void SetValue(double value) { value_ = value; }

private:
    double value_ = 0.0;
};
