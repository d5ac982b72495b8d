#pragma once

#include "core/Distribution.h"

/// A weighted list of values: value i is drawn with weight i. Weight and
/// value lists are kept as given; a value without a weight is never drawn and
/// a weight without a value draws 0.
class DiscreteDistribution : public Distribution {
public:
    /// Both lists empty.
    DiscreteDistribution() = default;
    DiscreteDistribution(std::vector<double> weights, std::vector<double> values);

    std::unique_ptr<Distribution> Clone() const override;
    bool Equals(const Distribution& other) const override;
    bool IsValid() const override;
    bool IsZero() const override;
    DistributionType GetDistributionType() const override;
    /// The smallest value whose weight exceeds 1e-7 in magnitude, 0 if none.
    double GetMin() const override;
    /// The largest such value, 0 if none.
    double GetMax() const override;
    /// The weighted mean, 0 when the weights sum to 0.
    double GetMean() const override;
    /// [weight 1, value 1, weight 2, value 2, ...]; an odd last entry is ignored.
    void SetValues(const std::vector<double>& values) override;
    /// As many pairs as the shorter list holds.
    void GetValues(std::vector<double>& values) const override;
    void Reset() override;
    double Sample(RandomGenerator& generator) const override;
    bool IsIntegerValued() const override;

    const std::vector<double>& GetWeights() const { return weights_; }
    const std::vector<double>& GetDrawValues() const { return values_; }

private:
    std::vector<double> weights_;
    std::vector<double> values_;
};
