#include "api/ExponentialDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

ExponentialDistribution::ExponentialDistribution(double shift, double max, double lambdaInv)
{
    // The model holds its parameters as shift, scale, max.
    detail::AttachDistribution(*this, std::make_unique<::ExponentialDistribution>(shift, lambdaInv, max));
}

ExponentialDistribution::~ExponentialDistribution() = default;

double ExponentialDistribution::GetShift() const { return ModelOf(*this).GetMin(); }
double ExponentialDistribution::GetScale() const { return ModelOf(*this).GetScale(); }

double ExponentialDistribution::GetRate() const
{
    const double scale = ModelOf(*this).GetScale();
    return scale != 0.0 ? 1.0 / scale : 0.0;
}

void ExponentialDistribution::SetShift(double dShift) { ModelOf(*this).SetShift(dShift); }
void ExponentialDistribution::SetMax(double dMax) { ModelOf(*this).SetMax(dMax); }

void ExponentialDistribution::SetScale(double dScale)
{
    if (dScale == 0.0)
        throw Exception("Scale value cannot be 0.0.");
    auto& model = ModelOf(*this);
    model.SetParameters(model.GetMin(), model.GetMax(), dScale);
}

void ExponentialDistribution::SetRate(double dRate)
{
    if (dRate == 0.0)
        throw Exception("Rate value cannot be 0.0.");
    auto& model = ModelOf(*this);
    model.SetParameters(model.GetMin(), model.GetMax(), 1.0 / dRate);
}

bool ExponentialDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType ExponentialDistribution::GetDistributionType() const { return DistributionType::EXPONENTIAL; }

}  // namespace Quorvix
