#include "model/scene/LogNormalDistribution.h"

#include <cmath>

#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

LogNormalDistribution::LogNormalDistribution(double shift, double max, double mu, double sigma)
    : shift_(shift), max_(max), mu_(mu), sigma_(sigma)
{
}

std::unique_ptr<Distribution> LogNormalDistribution::Clone() const
{
    return std::make_unique<LogNormalDistribution>(*this);
}

bool LogNormalDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const LogNormalDistribution&>(other);
    return SameParameter(shift_, o.shift_) && SameParameter(max_, o.max_) && SameParameter(mu_, o.mu_) &&
           SameParameter(sigma_, o.sigma_);
}

bool LogNormalDistribution::IsValid() const { return max_ >= shift_ && sigma_ > 0.0; }

bool LogNormalDistribution::IsZero() const
{
    return shift_ > -distribution_sampling::kParameterTolerance && max_ < distribution_sampling::kParameterTolerance;
}

Distribution::DistributionType LogNormalDistribution::GetDistributionType() const { return LOG_NORMAL; }
double LogNormalDistribution::GetMin() const { return shift_; }
double LogNormalDistribution::GetMax() const { return max_; }
double LogNormalDistribution::GetMean() const { return std::exp(sigma_ * sigma_ / 2.0 + mu_) + shift_; }

void LogNormalDistribution::SetValues(const std::vector<double>& values)
{
    if (values.size() < 4) {
        Reset();
        return;
    }
    SetShift(values[0]);
    SetMax(values[1]);
    mu_ = values[2];
    sigma_ = values[3];
}

void LogNormalDistribution::GetValues(std::vector<double>& values) const { values = {shift_, max_, mu_, sigma_}; }

void LogNormalDistribution::Reset()
{
    shift_ = 0.0;
    max_ = 10.0;
    mu_ = 0.0;
    sigma_ = 0.1;
}

double LogNormalDistribution::Sample(RandomGenerator& generator) const
{
    if (shift_ > max_) {
        return mu_;
    }
    return distribution_sampling::DrawBoundedLogNormal(generator, shift_, max_, mu_, sigma_);
}

bool LogNormalDistribution::IsIntegerValued() const { return false; }
void LogNormalDistribution::SetMax(double max) { max_ = max; }
void LogNormalDistribution::SetShift(double shift) { shift_ = shift; }
