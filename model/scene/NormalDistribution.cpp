#include "model/scene/NormalDistribution.h"

#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

NormalDistribution::NormalDistribution(double min, double max, double mu, double sigma)
    : min_(min), max_(max), mu_(mu), sigma_(sigma)
{
}

std::unique_ptr<Distribution> NormalDistribution::Clone() const
{
    return std::make_unique<NormalDistribution>(*this);
}

bool NormalDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const NormalDistribution&>(other);
    return SameParameter(min_, o.min_) && SameParameter(max_, o.max_) && SameParameter(mu_, o.mu_) &&
           SameParameter(sigma_, o.sigma_);
}

bool NormalDistribution::IsValid() const { return min_ <= mu_ && mu_ <= max_ && sigma_ > 0.0; }

bool NormalDistribution::IsZero() const
{
    return min_ > -distribution_sampling::kParameterTolerance && max_ < distribution_sampling::kParameterTolerance;
}

Distribution::DistributionType NormalDistribution::GetDistributionType() const { return NORMAL; }
double NormalDistribution::GetMin() const { return min_; }
double NormalDistribution::GetMax() const { return max_; }
double NormalDistribution::GetMean() const { return mu_; }

void NormalDistribution::SetValues(const std::vector<double>& values)
{
    if (values.size() < 4) {
        Reset();
        return;
    }
    SetMin(values[0]);
    SetMax(values[1]);
    mu_ = values[2];
    sigma_ = values[3];
}

void NormalDistribution::GetValues(std::vector<double>& values) const { values = {min_, max_, mu_, sigma_}; }

void NormalDistribution::Reset()
{
    min_ = 0.0;
    max_ = 2.0;
    mu_ = 1.0;
    sigma_ = 0.1;
}

double NormalDistribution::Sample(RandomGenerator& generator) const
{
    if (min_ > max_) {
        return mu_;
    }
    return distribution_sampling::DrawBoundedNormal(generator, min_, max_, mu_, sigma_);
}

bool NormalDistribution::IsIntegerValued() const { return false; }
void NormalDistribution::SetMin(double min) { min_ = min; }
void NormalDistribution::SetMax(double max) { max_ = max; }
