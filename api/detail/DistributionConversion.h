#pragma once

// Distribution handles over the model's distributions, and the conversions
// between the two. A handle owns one model distribution; setters of other
// classes store a clone of it and getters build a new handle from the stored
// parameters, so a handle and the model never share an object. Internal only.

#include <memory>
#include <utility>

#include "api/ConstantDistribution.h"
#include "api/DiscreteDistribution.h"
#include "api/Distribution.h"
#include "api/Exception.h"
#include "api/ExponentialDistribution.h"
#include "api/LogNormalDistribution.h"
#include "api/NormalDistribution.h"
#include "api/TriangularDistribution.h"
#include "api/UniformDistribution.h"
#include "api/detail/PImplAccess.h"
#include "core/Distribution.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/ExponentialDistribution.h"
#include "model/scene/LogNormalDistribution.h"
#include "model/scene/NormalDistribution.h"
#include "model/scene/TriangularDistribution.h"
#include "model/scene/UniformDistribution.h"

namespace Quorvix {

template <>
struct InternalType<Distribution> {
    using type = ::Distribution;
};
template <>
struct InternalType<ConstantDistribution> {
    using type = ::ConstantDistribution;
};
template <>
struct InternalType<UniformDistribution> {
    using type = ::UniformDistribution;
};
template <>
struct InternalType<NormalDistribution> {
    using type = ::NormalDistribution;
};
template <>
struct InternalType<TriangularDistribution> {
    using type = ::TriangularDistribution;
};
template <>
struct InternalType<LogNormalDistribution> {
    using type = ::LogNormalDistribution;
};
template <>
struct InternalType<ExponentialDistribution> {
    using type = ::ExponentialDistribution;
};
template <>
struct InternalType<DiscreteDistribution> {
    using type = ::DiscreteDistribution;
};

namespace detail {

/// Gives a new handle its model distribution: the class's own cell owns it,
/// the family cell designates it too.
template <class C>
void AttachDistribution(C& handle, std::unique_ptr<typename InternalType<C>::type> model)
{
    auto* object = PImplAccess::Adopt<C>(handle, std::move(model));
    PImplAccess::Set<Distribution>(handle, object);
}

/// The model distribution a handle owns.
template <class C>
typename InternalType<C>::type& ModelOf(const C& handle)
{
    return *PImplAccess::Get<C>(handle);
}

}  // namespace detail

/// A new model distribution cloned from the handle's; the handle keeps its
/// own. An empty handle is refused.
inline std::shared_ptr<::Distribution> CloneInternalDistribution(const DistributionPtr& distribution)
{
    if (!distribution)
        throw Exception("The distribution provided is not valid! ");
    return std::shared_ptr<::Distribution>(detail::PImplAccess::Get<Distribution>(*distribution)->Clone());
}

/// A new handle of the matching class built from the model's parameters;
/// null gives an empty pointer. A kind without an interface class (the
/// integer-valued twins, the weighted choice) is refused.
inline DistributionPtr ConvertDistributionToApi(const ::Distribution* distribution)
{
    if (!distribution)
        return nullptr;
    switch (distribution->GetDistributionType()) {
    case ::Distribution::CONSTANT:
        if (auto* d = dynamic_cast<const ::ConstantDistribution*>(distribution))
            return std::make_shared<ConstantDistribution>(d->GetValue());
        break;
    case ::Distribution::UNIFORM:
        if (dynamic_cast<const ::UniformDistribution*>(distribution))
            return std::make_shared<UniformDistribution>(distribution->GetMin(), distribution->GetMax());
        break;
    case ::Distribution::NORMAL:
        if (auto* d = dynamic_cast<const ::NormalDistribution*>(distribution))
            return std::make_shared<NormalDistribution>(d->GetMin(), d->GetMax(), d->GetMu(), d->GetSigma());
        break;
    case ::Distribution::TRIANGULAR:
        if (auto* d = dynamic_cast<const ::TriangularDistribution*>(distribution))
            return std::make_shared<TriangularDistribution>(d->GetMin(), d->GetMax(), d->GetMode());
        break;
    case ::Distribution::LOG_NORMAL:
        if (auto* d = dynamic_cast<const ::LogNormalDistribution*>(distribution))
            return std::make_shared<LogNormalDistribution>(d->GetMin(), d->GetMax(), d->GetMu(), d->GetSigma());
        break;
    case ::Distribution::EXPONENTIAL:
        if (auto* d = dynamic_cast<const ::ExponentialDistribution*>(distribution))
            return std::make_shared<ExponentialDistribution>(d->GetMin(), d->GetMax(), d->GetScale());
        break;
    case ::Distribution::DISCRETE:
        if (auto* d = dynamic_cast<const ::DiscreteDistribution*>(distribution))
            return std::make_shared<DiscreteDistribution>(d->GetWeights(), d->GetDrawValues());
        break;
    default:
        break;
    }
    throw Exception("Internal error: Distribution type not recognized.");
}

}  // namespace Quorvix
