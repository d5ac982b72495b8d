#pragma once

#include "core/Distribution.h"

/// The kind that stands for an unreadable or unknown distribution: never
/// valid, every draw 0, no parameters.
class InvalidDistribution : public Distribution {
public:
    InvalidDistribution() = default;

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    double GetMin() const override;
    double GetMax() const override;
    double GetMean() const override;
    /// Ignores the list.
    void SetValues(const std::vector<double>& values) override;
    /// An empty list.
    void GetValues(std::vector<double>& values) const override;
    void Reset() override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;
};
