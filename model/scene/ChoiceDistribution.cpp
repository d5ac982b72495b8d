#include "model/scene/ChoiceDistribution.h"

#include <algorithm>
#include <numeric>

#include "model/scene/DistributionSampling.h"

ChoiceDistribution::ChoiceDistribution(std::vector<double> weights, int32_t first)
    : weights_(std::move(weights)), first_(first), total_(std::accumulate(weights_.begin(), weights_.end(), 0.0))
{
}

ChoiceDistribution::ChoiceDistribution(std::vector<double> weights, int32_t first, double total)
    : weights_(std::move(weights)), first_(first), total_(total)
{
}

std::unique_ptr<Distribution> ChoiceDistribution::Clone() const
{
    return std::make_unique<ChoiceDistribution>(*this);
}

bool ChoiceDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const ChoiceDistribution&>(other);
    return first_ == o.first_ && weights_ == o.weights_;
}

bool ChoiceDistribution::IsValid() const
{
    return total_ >= 0.0 && std::none_of(weights_.begin(), weights_.end(), [](double w) { return w < 0.0; });
}

bool ChoiceDistribution::IsZero() const { return first_ == 0 && total_ <= 0.0; }
Distribution::DistributionType ChoiceDistribution::GetDistributionType() const { return CHOICE; }
double ChoiceDistribution::GetMin() const { return first_; }
double ChoiceDistribution::GetMax() const { return static_cast<double>(first_) + static_cast<double>(weights_.size()) - 1.0; }
double ChoiceDistribution::GetMean() const { return (GetMin() + GetMax()) / 2.0; }

void ChoiceDistribution::SetValues(const std::vector<double>& values)
{
    if (values.empty()) {
        Reset();
        return;
    }
    first_ = static_cast<int32_t>(values[0]);
    weights_.assign(values.begin() + 1, values.end());
    total_ = std::accumulate(weights_.begin(), weights_.end(), 0.0);
}

void ChoiceDistribution::GetValues(std::vector<double>& values) const
{
    values.clear();
    values.push_back(first_);
    values.insert(values.end(), weights_.begin(), weights_.end());
}

void ChoiceDistribution::Reset()
{
    weights_.clear();
    first_ = 0;
    total_ = 0.0;
}

double ChoiceDistribution::Sample(RandomGenerator& generator) const
{
    int index = -1;
    if (weights_.size() == 1) {
        index = 0;
    } else if (weights_.size() > 1) {
        index = distribution_sampling::DrawWeightedIndex(generator, weights_, total_);
    }
    return static_cast<double>(first_) + index;
}

bool ChoiceDistribution::IsIntegerValued() const { return true; }
