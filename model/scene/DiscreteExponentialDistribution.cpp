#include "model/scene/DiscreteExponentialDistribution.h"

#include <cmath>

#include "model/scene/DistributionSampling.h"

using distribution_sampling::RoundToNearest;

DiscreteExponentialDistribution::DiscreteExponentialDistribution(double shift, double scale, double max)
    : ExponentialDistribution(RoundToNearest(shift), scale, RoundToNearest(max))
{
}

std::unique_ptr<Distribution> DiscreteExponentialDistribution::Clone() const
{
    return std::make_unique<DiscreteExponentialDistribution>(*this);
}

Distribution::DistributionType DiscreteExponentialDistribution::GetDistributionType() const
{
    return DISCRETE_EXPONENTIAL;
}

double DiscreteExponentialDistribution::Sample(RandomGenerator& generator) const
{
    if (scale_ <= 0.0) {
        return 0.0;
    }
    const double rate = Rate();
    // Up to just under max + 1, so rounding down gives max its full unit.
    const double hi = max_ + 1.0 - 1e-7;
    if (shift_ > hi) {
        return std::floor(1.0 / rate + shift_);
    }
    return std::floor(distribution_sampling::DrawBoundedExponential(generator, shift_, hi, rate));
}

bool DiscreteExponentialDistribution::IsIntegerValued() const { return true; }
void DiscreteExponentialDistribution::SetShift(double shift) { shift_ = RoundToNearest(shift); }
void DiscreteExponentialDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
