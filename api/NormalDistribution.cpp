#include "api/NormalDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

NormalDistribution::NormalDistribution(double min, double max, double mu, double sigma)
{
    detail::AttachDistribution(*this, std::make_unique<::NormalDistribution>(min, max, mu, sigma));
}

NormalDistribution::~NormalDistribution() = default;

double NormalDistribution::GetMu() const { return ModelOf(*this).GetMu(); }
double NormalDistribution::GetSigma() const { return ModelOf(*this).GetSigma(); }
void NormalDistribution::SetMin(double dMin) { ModelOf(*this).SetMin(dMin); }
void NormalDistribution::SetMax(double dMax) { ModelOf(*this).SetMax(dMax); }
void NormalDistribution::SetMu(double dMu) { ModelOf(*this).SetMu(dMu); }
void NormalDistribution::SetSigma(double dSigma) { ModelOf(*this).SetSigma(dSigma); }
bool NormalDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType NormalDistribution::GetDistributionType() const { return DistributionType::NORMAL; }

}  // namespace Quorvix
