#include "api/TriangularDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

TriangularDistribution::TriangularDistribution(double min, double max, double mode)
{
    detail::AttachDistribution(*this, std::make_unique<::TriangularDistribution>(min, max, mode));
}

TriangularDistribution::~TriangularDistribution() = default;

double TriangularDistribution::GetMode() const { return ModelOf(*this).GetMode(); }
void TriangularDistribution::SetMin(double dMin) { ModelOf(*this).SetMin(dMin); }
void TriangularDistribution::SetMax(double dMax) { ModelOf(*this).SetMax(dMax); }
void TriangularDistribution::SetMode(double dMode) { ModelOf(*this).SetMode(dMode); }
bool TriangularDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType TriangularDistribution::GetDistributionType() const { return DistributionType::TRIANGULAR; }

}  // namespace Quorvix
