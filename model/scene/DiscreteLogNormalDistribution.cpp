#include "model/scene/DiscreteLogNormalDistribution.h"

#include <cmath>

#include "model/scene/DistributionSampling.h"

using distribution_sampling::RoundToNearest;

DiscreteLogNormalDistribution::DiscreteLogNormalDistribution(double shift, double max, double mu, double sigma)
    : LogNormalDistribution(RoundToNearest(shift), RoundToNearest(max), mu, sigma)
{
}

std::unique_ptr<Distribution> DiscreteLogNormalDistribution::Clone() const
{
    return std::make_unique<DiscreteLogNormalDistribution>(*this);
}

Distribution::DistributionType DiscreteLogNormalDistribution::GetDistributionType() const
{
    return DISCRETE_LOG_NORMAL;
}

double DiscreteLogNormalDistribution::Sample(RandomGenerator& generator) const
{
    // Up to just under max + 1, so rounding down gives max its full unit.
    const double hi = max_ + 1.0 - 1e-7;
    if (shift_ > hi) {
        return std::floor(mu_);
    }
    return std::floor(distribution_sampling::DrawBoundedLogNormal(generator, shift_, hi, mu_, sigma_));
}

bool DiscreteLogNormalDistribution::IsIntegerValued() const { return true; }
void DiscreteLogNormalDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
void DiscreteLogNormalDistribution::SetShift(double shift) { shift_ = RoundToNearest(shift); }
