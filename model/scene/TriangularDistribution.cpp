#include "model/scene/TriangularDistribution.h"

#include "model/scene/DistributionSampling.h"

using distribution_sampling::SameParameter;

TriangularDistribution::TriangularDistribution(double min, double max, double mode)
    : UniformDistribution(min, max), mode_(mode)
{
}

std::unique_ptr<Distribution> TriangularDistribution::Clone() const
{
    return std::make_unique<TriangularDistribution>(*this);
}

bool TriangularDistribution::Equals(const Distribution& other) const
{
    return UniformDistribution::Equals(other) &&
           SameParameter(mode_, static_cast<const TriangularDistribution&>(other).mode_);
}

bool TriangularDistribution::IsValid() const { return min_ <= mode_ && mode_ <= max_; }
Distribution::DistributionType TriangularDistribution::GetDistributionType() const { return TRIANGULAR; }
double TriangularDistribution::GetMean() const { return (min_ + max_ + mode_) / 3.0; }

void TriangularDistribution::SetValues(const std::vector<double>& values)
{
    if (values.size() < 3) {
        Reset();
        return;
    }
    SetMin(values[0]);
    SetMax(values[1]);
    mode_ = values[2];
}

void TriangularDistribution::GetValues(std::vector<double>& values) const { values = {min_, max_, mode_}; }

void TriangularDistribution::Reset()
{
    min_ = 0.0;
    max_ = 0.0;
    mode_ = 0.0;
}

double TriangularDistribution::Sample(RandomGenerator& generator) const
{
    if (min_ == max_) {
        return min_;
    }
    if (min_ > max_) {
        return mode_;
    }
    return distribution_sampling::DrawTriangular(generator, min_, max_, mode_);
}
