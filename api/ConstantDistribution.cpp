#include "api/ConstantDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

ConstantDistribution::ConstantDistribution(double value)
{
    detail::AttachDistribution(*this, std::make_unique<::ConstantDistribution>(value));
}

ConstantDistribution::~ConstantDistribution() = default;

double ConstantDistribution::GetValue() const { return ModelOf(*this).GetValue(); }
void ConstantDistribution::SetValue(double dVal) { ModelOf(*this).SetValue(dVal); }
bool ConstantDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType ConstantDistribution::GetDistributionType() const { return DistributionType::CONSTANT; }

}  // namespace Quorvix
