#include "model/scene/DiscreteTriangularDistribution.h"

#include <cmath>

#include "model/scene/DistributionSampling.h"

using distribution_sampling::RoundToNearest;

DiscreteTriangularDistribution::DiscreteTriangularDistribution(double min, double max, double mode)
    : TriangularDistribution(RoundToNearest(min), RoundToNearest(max), mode)
{
}

std::unique_ptr<Distribution> DiscreteTriangularDistribution::Clone() const
{
    return std::make_unique<DiscreteTriangularDistribution>(*this);
}

Distribution::DistributionType DiscreteTriangularDistribution::GetDistributionType() const
{
    return DISCRETE_TRIANGULAR;
}

double DiscreteTriangularDistribution::Sample(RandomGenerator& generator) const
{
    const double a = min_;
    const double b = max_;
    if (a == b) {
        return a;
    }
    const double x = a > b ? mode_ : distribution_sampling::DrawTriangular(generator, a, b, mode_);
    const double w = b - a;
    double s = (x - a) * (w + 1.0) / w;
    // x = b would land on b + 1, a whole number outside the law.
    if (s >= w + 1.0) {
        s -= 1e-7;
    }
    return std::floor(s) + a;
}

bool DiscreteTriangularDistribution::IsIntegerValued() const { return true; }
void DiscreteTriangularDistribution::SetMin(double min) { min_ = RoundToNearest(min); }
void DiscreteTriangularDistribution::SetMax(double max) { max_ = RoundToNearest(max); }
