#pragma once

#include <cstdint>

#include "core/Distribution.h"

/// A weighted choice among consecutive whole numbers: first + i is drawn with
/// weight i. The total weight is kept with the list.
class ChoiceDistribution : public Distribution {
public:
    /// No weights, first 0, total 0.
    ChoiceDistribution() = default;
    /// The total is the sum of the weights.
    ChoiceDistribution(std::vector<double> weights, int32_t first);
    ChoiceDistribution(std::vector<double> weights, int32_t first, double total);

    std::unique_ptr<Distribution> Clone() const override;
    /// Same first value and weights exactly equal.
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    double GetMin() const override;
    /// first + number of weights - 1 (first - 1 without weights).
    double GetMax() const override;
    double GetMean() const override;
    /// [first, weight 1, weight 2, ...]: first truncated toward zero, the total
    /// recomputed; an empty list resets.
    void SetValues(const std::vector<double>& values) override;
    void GetValues(std::vector<double>& values) const override;
    void Reset() override;
    /// first - 1 without weights.
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    const std::vector<double>& GetWeights() const { return weights_; }
    int32_t GetFirst() const { return first_; }
    double GetTotal() const { return total_; }

private:
    std::vector<double> weights_;
    int32_t first_ = 0;
    double total_ = 0.0;
};
