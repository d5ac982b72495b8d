#include "model/scene/DiscreteDistribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/scene/DistributionFactory.h"
#include "model/scene/DistributionSampling.h"

using distribution_sampling::kParameterTolerance;
using distribution_sampling::SameParameter;

DiscreteDistribution::DiscreteDistribution(std::vector<double> weights, std::vector<double> values)
    : weights_(std::move(weights)), values_(std::move(values))
{
}

std::unique_ptr<Distribution> DiscreteDistribution::Clone() const
{
    return std::make_unique<DiscreteDistribution>(*this);
}

bool DiscreteDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const DiscreteDistribution&>(other);
    return std::equal(weights_.begin(), weights_.end(), o.weights_.begin(), o.weights_.end(), SameParameter) &&
           std::equal(values_.begin(), values_.end(), o.values_.begin(), o.values_.end(), SameParameter);
}

bool DiscreteDistribution::IsValid() const
{
    return !weights_.empty() && weights_.size() == values_.size() &&
           std::none_of(weights_.begin(), weights_.end(), [](double w) { return w < 0.0; });
}

bool DiscreteDistribution::IsZero() const
{
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kParameterTolerance && std::fabs(values_[i]) > kParameterTolerance) {
            return false;
        }
    }
    return true;
}

Distribution::DistributionType DiscreteDistribution::GetDistributionType() const { return DISCRETE; }

double DiscreteDistribution::GetMin() const
{
    bool found = false;
    double result = 0.0;
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kParameterTolerance && (!found || values_[i] < result)) {
            result = values_[i];
            found = true;
        }
    }
    return result;
}

double DiscreteDistribution::GetMax() const
{
    bool found = false;
    double result = 0.0;
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (std::fabs(weights_[i]) > kParameterTolerance && (!found || values_[i] > result)) {
            result = values_[i];
            found = true;
        }
    }
    return result;
}

double DiscreteDistribution::GetMean() const
{
    const double total = std::accumulate(weights_.begin(), weights_.end(), 0.0);
    if (total == 0.0) {
        return 0.0;
    }
    double sum = 0.0;
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        sum += values_[i] * weights_[i];
    }
    return sum / total;
}

void DiscreteDistribution::SetValues(const std::vector<double>& values)
{
    weights_.clear();
    values_.clear();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
        weights_.push_back(values[i]);
        values_.push_back(values[i + 1]);
    }
}

void DiscreteDistribution::GetValues(std::vector<double>& values) const
{
    values.clear();
    const std::size_t n = std::min(weights_.size(), values_.size());
    for (std::size_t i = 0; i < n; ++i) {
        values.push_back(weights_[i]);
        values.push_back(values_[i]);
    }
}

void DiscreteDistribution::Reset()
{
    weights_.clear();
    values_.clear();
}

double DiscreteDistribution::Sample(RandomGenerator& generator) const
{
    if (weights_.empty()) {
        return 0.0;
    }
    std::size_t index = 0;
    if (weights_.size() > 1) {
        const double total = std::accumulate(weights_.begin(), weights_.end(), 0.0);
        index = static_cast<std::size_t>(distribution_sampling::DrawWeightedIndex(generator, weights_, total));
    }
    return index < values_.size() ? values_[index] : 0.0;
}

bool DiscreteDistribution::IsIntegerValued() const
{
    return std::all_of(values_.begin(), values_.end(), IsWholeNumber);
}
