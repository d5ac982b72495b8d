#include "model/scene/DiscreteUniformDistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/RandomGenerator.h"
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
    // Bounds outside the 32-bit range (or NaN) are clamped before the
    // truncation, and the width is taken in 64 bits: converting or
    // subtracting out of range would be undefined. Inside the range this
    // gives the 32-bit result exactly.
    auto toInt = [](double x) {
        constexpr double kLow = std::numeric_limits<int32_t>::min();
        constexpr double kHigh = std::numeric_limits<int32_t>::max();
        return std::isnan(x) ? int64_t{0} : static_cast<int64_t>(std::clamp(x, kLow, kHigh));
    };
    const int64_t lo = toInt(min_);
    const int64_t hi = toInt(max_);
    // The width is just short of hi - lo + 1 so that U close to 1 never
    // reaches hi + 1; hi is about 1e-9 less likely than the others.
    const auto step = static_cast<int64_t>(generator.NextUniform() * (static_cast<double>(hi - lo) + 0.999999999));
    return static_cast<double>(lo + step);
}

bool DiscreteUniformDistribution::IsIntegerValued() const { return true; }
void DiscreteUniformDistribution::SetMin(double min) { min_ = RoundToNearest(min); }
void DiscreteUniformDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
