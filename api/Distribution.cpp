#include "api/Distribution.h"

#include "api/detail/DistributionConversion.h"

namespace Quorvix {

namespace {
const ::Distribution& Model(const Distribution& handle) { return *detail::PImplAccess::Get<Distribution>(handle); }
}  // namespace

Distribution::Distribution() = default;
Distribution::~Distribution() = default;

double Distribution::GetMin() const { return Model(*this).GetMin(); }
double Distribution::GetMax() const { return Model(*this).GetMax(); }
double Distribution::GetMean() const { return Model(*this).GetMean(); }

ConstantDistributionPtr Distribution::CreateConstant(double value) { return std::make_shared<ConstantDistribution>(value); }

UniformDistributionPtr Distribution::CreateUniform(double min, double max)
{
    return std::make_shared<UniformDistribution>(min, max);
}

NormalDistributionPtr Distribution::CreateNormal(double min, double max, double mu, double sigma)
{
    return std::make_shared<NormalDistribution>(min, max, mu, sigma);
}

TriangularDistributionPtr Distribution::CreateTriangular(double min, double max, double mode)
{
    return std::make_shared<TriangularDistribution>(min, max, mode);
}

LogNormalDistributionPtr Distribution::CreateLogNormal(double shift, double max, double mu, double sigma)
{
    return std::make_shared<LogNormalDistribution>(shift, max, mu, sigma);
}

ExponentialDistributionPtr Distribution::CreateExponential(double shift, double max, double lambdaInv)
{
    return std::make_shared<ExponentialDistribution>(shift, max, lambdaInv);
}

DiscreteDistributionPtr Distribution::CreateDiscrete(const std::vector<double>& weights, const std::vector<double>& values)
{
    return std::make_shared<DiscreteDistribution>(weights, values);
}

}  // namespace Quorvix
