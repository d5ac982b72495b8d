#include "model/scene/DiscreteNormalDistribution.h"

#include "model/scene/DistributionSampling.h"

using distribution_sampling::RoundToNearest;

DiscreteNormalDistribution::DiscreteNormalDistribution(double min, double max, double mu, double sigma)
    : NormalDistribution(RoundToNearest(min), RoundToNearest(max), mu, sigma)
{
}

std::unique_ptr<Distribution> DiscreteNormalDistribution::Clone() const
{
    return std::make_unique<DiscreteNormalDistribution>(*this);
}

Distribution::DistributionType DiscreteNormalDistribution::GetDistributionType() const { return DISCRETE_NORMAL; }

double DiscreteNormalDistribution::Sample(RandomGenerator& generator) const
{
    // Widened by just under half a unit each side, so rounding never leaves [min, max].
    const double lo = min_ - 0.5 + 1e-7;
    const double hi = max_ + 0.5 - 1e-7;
    if (lo > hi) {
        return RoundToNearest(mu_);
    }
    return RoundToNearest(distribution_sampling::DrawBoundedNormal(generator, lo, hi, mu_, sigma_));
}

bool DiscreteNormalDistribution::IsIntegerValued() const { return true; }
void DiscreteNormalDistribution::SetMin(double min) { min_ = RoundToNearest(min); }
void DiscreteNormalDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
