#include "model/scene/ConstantDistribution.h"

#include <cmath>

#include "model/scene/DistributionFactory.h"
#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

ConstantDistribution::ConstantDistribution(double value) : value_(value) {}

std::unique_ptr<Distribution> ConstantDistribution::Clone() const
{
    return std::make_unique<ConstantDistribution>(*this);
}

bool ConstantDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    return SameParameter(value_, static_cast<const ConstantDistribution&>(other).value_);
}

bool ConstantDistribution::IsValid() const { return true; }
bool ConstantDistribution::IsZero() const { return std::fabs(value_) < distribution_sampling::kParameterTolerance; }
Distribution::DistributionType ConstantDistribution::GetDistributionType() const { return CONSTANT; }
double ConstantDistribution::GetMin() const { return value_; }
double ConstantDistribution::GetMax() const { return value_; }
double ConstantDistribution::GetMean() const { return value_; }

void ConstantDistribution::SetValues(const std::vector<double>& values)
{
    if (values.empty()) {
        Reset();
        return;
    }
    value_ = values[0];
}

void ConstantDistribution::GetValues(std::vector<double>& values) const { values = {value_}; }
void ConstantDistribution::Reset() { value_ = 0.0; }
double ConstantDistribution::Sample(RandomGenerator& /*generator*/) const { return value_; }
bool ConstantDistribution::IsIntegerValued() const { return IsWholeNumber(value_); }
