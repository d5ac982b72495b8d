#include "api/LogNormalDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

LogNormalDistribution::LogNormalDistribution(double shift, double max, double mu, double sigma)
{
    detail::AttachDistribution(*this, std::make_unique<::LogNormalDistribution>(shift, max, mu, sigma));
}

LogNormalDistribution::~LogNormalDistribution() = default;

double LogNormalDistribution::GetMu() const { return ModelOf(*this).GetMu(); }
double LogNormalDistribution::GetShift() const { return ModelOf(*this).GetMin(); }
double LogNormalDistribution::GetSigma() const { return ModelOf(*this).GetSigma(); }
void LogNormalDistribution::SetMax(double dMax) { ModelOf(*this).SetMax(dMax); }
void LogNormalDistribution::SetMu(double dMu) { ModelOf(*this).SetMu(dMu); }
void LogNormalDistribution::SetShift(double dShift) { ModelOf(*this).SetShift(dShift); }
void LogNormalDistribution::SetSigma(double dSigma) { ModelOf(*this).SetSigma(dSigma); }
bool LogNormalDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType LogNormalDistribution::GetDistributionType() const { return DistributionType::LOGNORMAL; }

}  // namespace Quorvix
