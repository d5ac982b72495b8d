#include "api/DiscreteDistribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

using detail::ModelOf;

DiscreteDistribution::DiscreteDistribution(const std::vector<double>& weights, const std::vector<double>& values)
{
    detail::AttachDistribution(*this, std::make_unique<::DiscreteDistribution>(weights, values));
}

DiscreteDistribution::~DiscreteDistribution() = default;

std::vector<double> DiscreteDistribution::GetWeights() const { return ModelOf(*this).GetWeights(); }
std::vector<double> DiscreteDistribution::GetValues() const { return ModelOf(*this).GetDrawValues(); }

void DiscreteDistribution::SetValuesAndWeights(const std::vector<double>& adValues, const std::vector<double>& adWeights)
{
    if (adValues.size() != adWeights.size())
        throw Exception("The array size of value and weight of a discrete distribution must be equal.");
    // Callers have always passed the weights first whatever the parameter
    // names say; stored files and scripts rely on that order.
    auto& model = ModelOf(*this);
    model = ::DiscreteDistribution(adValues, adWeights);
}

bool DiscreteDistribution::IsValid() const { return ModelOf(*this).IsValid(); }
DistributionType DiscreteDistribution::GetDistributionType() const { return DistributionType::DISCRETE; }

}  // namespace Quorvix
