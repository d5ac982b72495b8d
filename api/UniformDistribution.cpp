#include "api/UniformDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

UniformDistribution::UniformDistribution(double min, double max)
{
    detail::AttachDistribution(*this, std::make_unique<::UniformDistribution>(min, max));
}

UniformDistribution::~UniformDistribution() = default;

void UniformDistribution::SetMin(double dMin) { ModelOf(*this).SetMin(dMin); }
void UniformDistribution::SetMax(double dMax) { ModelOf(*this).SetMax(dMax); }
bool UniformDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType UniformDistribution::GetDistributionType() const { return DistributionType::UNIFORM; }

}  // namespace Quorvix
