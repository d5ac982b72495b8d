#include "model/scene/ExponentialDistribution.h"

#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

ExponentialDistribution::ExponentialDistribution(double shift, double scale, double max)
    : shift_(shift), scale_(scale), max_(max)
{
}

std::unique_ptr<Distribution> ExponentialDistribution::Clone() const
{
    return std::make_unique<ExponentialDistribution>(*this);
}

bool ExponentialDistribution::Equals(const Distribution& other) const
{
    if (other.GetDistributionType() != GetDistributionType()) {
        return false;
    }
    const auto& o = static_cast<const ExponentialDistribution&>(other);
    return SameParameter(shift_, o.shift_) && SameParameter(scale_, o.scale_) && SameParameter(max_, o.max_);
}

bool ExponentialDistribution::IsValid() const { return max_ > shift_ && scale_ > 0.0; }

bool ExponentialDistribution::IsZero() const
{
    return shift_ > -distribution_sampling::kParameterTolerance && max_ < distribution_sampling::kParameterTolerance;
}

Distribution::DistributionType ExponentialDistribution::GetDistributionType() const { return EXPONENTIAL; }
double ExponentialDistribution::GetMin() const { return shift_; }
double ExponentialDistribution::GetMax() const { return max_; }
double ExponentialDistribution::GetMean() const { return scale_ + shift_; }

void ExponentialDistribution::SetValues(const std::vector<double>& values)
{
    if (values.size() < 3) {
        Reset();
        return;
    }
    SetShift(values[0]);
    SetMax(values[1]);
    scale_ = values[2];
}

void ExponentialDistribution::GetValues(std::vector<double>& values) const { values = {shift_, max_, scale_}; }

void ExponentialDistribution::Reset()
{
    shift_ = 0.0;
    scale_ = 1.0;
    max_ = 10.0;
}

double ExponentialDistribution::Rate() const
{
    const double rate = 1.0 / scale_;
    return rate > 0.0 ? rate : 1e-8;
}

double ExponentialDistribution::Sample(RandomGenerator& generator) const
{
    if (scale_ <= 0.0) {
        return 0.0;
    }
    const double rate = Rate();
    if (shift_ > max_) {
        return 1.0 / rate + shift_;
    }
    return distribution_sampling::DrawBoundedExponential(generator, shift_, max_, rate);
}

bool ExponentialDistribution::IsIntegerValued() const { return false; }
void ExponentialDistribution::SetShift(double shift) { shift_ = shift; }
void ExponentialDistribution::SetMax(double max) { max_ = max; }

void ExponentialDistribution::SetParameters(double shift, double max, double scale)
{
    SetShift(shift);
    SetMax(max);
    scale_ = scale;
}

void ExponentialDistribution::SetParametersWithRate(double shift, double max, double rate)
{
    SetParameters(shift, max, rate == 0.0 ? 1.0 : 1.0 / rate);
}
