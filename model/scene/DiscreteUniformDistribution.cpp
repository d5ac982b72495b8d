#include "model/scene/DiscreteUniformDistribution.h"

#include <cstdint>

#include "model/RandomGenerator.h"
#include "model/scene/DistributionSampling.h"

using distribution_sampling::RoundToNearest;

DiscreteUniformDistribution::DiscreteUniformDistribution(double min, double max)
    : UniformDistribution(RoundToNearest(min), RoundToNearest(max))
{
}

std::unique_ptr<Distribution> DiscreteUniformDistribution::Clone() const
{
    return std::make_unique<DiscreteUniformDistribution>(*this);
}

Distribution::DistributionType DiscreteUniformDistribution::GetDistributionType() const { return DISCRETE_UNIFORM; }

double DiscreteUniformDistribution::Sample(RandomGenerator& generator) const
{
    const auto lo = static_cast<int32_t>(min_);
    const auto hi = static_cast<int32_t>(max_);
    // The width is just short of hi - lo + 1 so that U close to 1 never
    // reaches hi + 1; hi is about 1e-9 less likely than the others.
    const auto step = static_cast<int32_t>(generator.NextUniform() * ((hi - lo) + 0.999999999));
    return static_cast<double>(lo + step);
}

bool DiscreteUniformDistribution::IsIntegerValued() const { return true; }
void DiscreteUniformDistribution::SetMin(double min) { min_ = RoundToNearest(min); }
void DiscreteUniformDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
