#include "model/scene/InvalidDistribution.h"

std::unique_ptr<Distribution> InvalidDistribution::Clone() const { return std::make_unique<InvalidDistribution>(); }
bool InvalidDistribution::Equals(const Distribution& other) const
{
    return other.GetDistributionType() == GetDistributionType();
}
bool InvalidDistribution::IsValid() const { return false; }
bool InvalidDistribution::IsZero() const { return true; }
Distribution::DistributionType InvalidDistribution::GetDistributionType() const { return INVALID; }
double InvalidDistribution::GetMin() const { return 0.0; }
double InvalidDistribution::GetMax() const { return 0.0; }
double InvalidDistribution::GetMean() const { return 0.0; }
void InvalidDistribution::SetValues(const std::vector<double>& /*values*/) {}
void InvalidDistribution::GetValues(std::vector<double>& values) const { values.clear(); }
void InvalidDistribution::Reset() {}
double InvalidDistribution::Sample(RandomGenerator& /*generator*/) const { return 0.0; }
bool InvalidDistribution::IsIntegerValued() const { return false; }
