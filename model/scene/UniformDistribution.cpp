#include "model/scene/UniformDistribution.h"

#include "core/RandomGenerator.h"
#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

UniformDistribution::UniformDistribution(double min, double max) : min_(min), max_(max) {}

std::unique_ptr<Distribution> UniformDistribution::Clone() const
{
    return std::make_unique<UniformDistribution>(*this);
}

bool UniformDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const UniformDistribution&>(other);
    return SameParameter(min_, o.min_) && SameParameter(max_, o.max_);
}

bool UniformDistribution::IsValid() const { return max_ >= min_; }

bool UniformDistribution::IsZero() const
{
    return min_ > -distribution_sampling::kParameterTolerance && max_ < distribution_sampling::kParameterTolerance;
}

Distribution::DistributionType UniformDistribution::GetDistributionType() const { return UNIFORM; }
double UniformDistribution::GetMin() const { return min_; }
double UniformDistribution::GetMax() const { return max_; }
double UniformDistribution::GetMean() const { return (min_ + max_) / 2.0; }

void UniformDistribution::SetValues(const std::vector<double>& values)
{
    if (values.size() < 2) {
        Reset();
        return;
    }
    SetMin(values[0]);
    SetMax(values[1]);
}

void UniformDistribution::GetValues(std::vector<double>& values) const { values = {min_, max_}; }

void UniformDistribution::Reset()
{
    min_ = 0.0;
    max_ = 0.0;
}

double UniformDistribution::Sample(RandomGenerator& generator) const
{
    return generator.NextUniform() * (max_ - min_) + min_;
}

bool UniformDistribution::IsIntegerValued() const { return false; }
void UniformDistribution::SetMin(double min) { min_ = min; }
void UniformDistribution::SetMax(double max) { max_ = max; }
