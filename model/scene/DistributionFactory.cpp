#include "model/scene/DistributionFactory.h"

#include <cmath>

#include "model/scene/ChoiceDistribution.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/DiscreteExponentialDistribution.h"
#include "model/scene/DiscreteLogNormalDistribution.h"
#include "model/scene/DiscreteNormalDistribution.h"
#include "model/scene/DiscreteTriangularDistribution.h"
#include "model/scene/DiscreteUniformDistribution.h"
#include "model/scene/InvalidDistribution.h"

namespace {


constexpr double kRoundingSlack = 1e-7;

}  // namespace

std::shared_ptr<Distribution> CreateDistribution(int kind)
{
    switch (kind) {
    case Distribution::CONSTANT: return std::make_shared<ConstantDistribution>();
    case Distribution::UNIFORM: return std::make_shared<UniformDistribution>();
    case Distribution::NORMAL: return std::make_shared<NormalDistribution>();
    case Distribution::TRIANGULAR: return std::make_shared<TriangularDistribution>();
    case Distribution::LOG_NORMAL: return std::make_shared<LogNormalDistribution>();
    case Distribution::EXPONENTIAL: return std::make_shared<ExponentialDistribution>();
    case Distribution::DISCRETE: return std::make_shared<DiscreteDistribution>();
    case Distribution::CHOICE: return std::make_shared<ChoiceDistribution>();
    case Distribution::DISCRETE_UNIFORM: return std::make_shared<DiscreteUniformDistribution>();
    case Distribution::DISCRETE_NORMAL: return std::make_shared<DiscreteNormalDistribution>();
    case Distribution::DISCRETE_TRIANGULAR: return std::make_shared<DiscreteTriangularDistribution>();
    case Distribution::DISCRETE_LOG_NORMAL: return std::make_shared<DiscreteLogNormalDistribution>();
    case Distribution::DISCRETE_EXPONENTIAL: return std::make_shared<DiscreteExponentialDistribution>();
    default: return std::make_shared<InvalidDistribution>();
    }
}

bool IsWholeNumber(double x) { return std::floor(x) == x; }

double RoundValue(double x, int roundingMode)
{
    switch (roundingMode) {
    case static_cast<int>(DistributionRounding::Down):
    case static_cast<int>(DistributionRounding::Inward): return std::floor(x + kRoundingSlack);
    case static_cast<int>(DistributionRounding::Outward): return std::ceil(x - kRoundingSlack);
    default: return std::round(x);
    }
}

std::pair<double, double> RoundRange(double min, double max, int roundingMode)
{
    switch (roundingMode) {
    case static_cast<int>(DistributionRounding::Down):
        return {std::floor(min + kRoundingSlack), std::floor(max + kRoundingSlack)};
    case static_cast<int>(DistributionRounding::Outward):
        return {std::floor(min + kRoundingSlack), std::ceil(max - kRoundingSlack)};
    case static_cast<int>(DistributionRounding::Inward):
        return {std::ceil(min - kRoundingSlack), std::floor(max + kRoundingSlack)};
    default: return {std::round(min), std::round(max)};
    }
}

std::shared_ptr<Distribution> MakeDiscreteDistribution(const Distribution* distribution, int roundingMode)
{
    if (distribution == nullptr) {
        return nullptr;
    }
    const Distribution& d = *distribution;
    switch (d.GetDistributionType()) {
    case Distribution::CONSTANT:
        return std::make_shared<ConstantDistribution>(RoundValue(d.GetMean(), roundingMode));
    case Distribution::UNIFORM:
        // The twins' constructors round the bounds to nearest.
        return std::make_shared<DiscreteUniformDistribution>(d.GetMin(), d.GetMax());
    case Distribution::TRIANGULAR: {
        const auto& t = static_cast<const TriangularDistribution&>(d);
        return std::make_shared<DiscreteTriangularDistribution>(t.GetMin(), t.GetMax(), t.GetMode());
    }
    case Distribution::NORMAL: {
        const auto& n = static_cast<const NormalDistribution&>(d);
        return std::make_shared<DiscreteNormalDistribution>(n.GetMin(), n.GetMax(), n.GetMu(), n.GetSigma());
    }
    case Distribution::LOG_NORMAL: {
        const auto& l = static_cast<const LogNormalDistribution&>(d);
        return std::make_shared<DiscreteLogNormalDistribution>(l.GetMin(), l.GetMax(), l.GetMu(), l.GetSigma());
    }
    case Distribution::EXPONENTIAL: {
        const auto& e = static_cast<const ExponentialDistribution&>(d);
        return std::make_shared<DiscreteExponentialDistribution>(e.GetMin(), e.GetScale(), e.GetMax());
    }
    case Distribution::DISCRETE: {
        const auto& w = static_cast<const DiscreteDistribution&>(d);
        std::vector<double> values = w.GetDrawValues();
        for (double& value : values) {
            value = RoundValue(value, roundingMode);
        }
        return std::make_shared<DiscreteDistribution>(w.GetWeights(), std::move(values));
    }
    default: return std::shared_ptr<Distribution>(d.Clone());
    }
}

std::shared_ptr<Distribution> MakeContinuousDistribution(const Distribution* distribution)
{
    if (distribution == nullptr) {
        return nullptr;
    }
    const Distribution& d = *distribution;
    switch (d.GetDistributionType()) {
    case Distribution::DISCRETE_UNIFORM: return std::make_shared<UniformDistribution>(d.GetMin(), d.GetMax());
    case Distribution::DISCRETE_TRIANGULAR: {
        const auto& t = static_cast<const TriangularDistribution&>(d);
        return std::make_shared<TriangularDistribution>(t.GetMin(), t.GetMax(), t.GetMode());
    }
    case Distribution::DISCRETE_NORMAL: {
        const auto& n = static_cast<const NormalDistribution&>(d);
        return std::make_shared<NormalDistribution>(n.GetMin(), n.GetMax(), n.GetMu(), n.GetSigma());
    }
    case Distribution::DISCRETE_LOG_NORMAL: {
        const auto& l = static_cast<const LogNormalDistribution&>(d);
        return std::make_shared<LogNormalDistribution>(l.GetMin(), l.GetMax(), l.GetMu(), l.GetSigma());
    }
    case Distribution::DISCRETE_EXPONENTIAL: {
        const auto& e = static_cast<const ExponentialDistribution&>(d);
        return std::make_shared<ExponentialDistribution>(e.GetMin(), e.GetScale(), e.GetMax());
    }
    default: return std::shared_ptr<Distribution>(d.Clone());
    }
}
