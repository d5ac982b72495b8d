#pragma once

#include <memory>

#include "attributes/AttributeImpl.h"

/// Declarations whose value refers to objects. The declaration provides
///     static const std::shared_ptr<ObjectFilter>& Filter();
/// which validators reach through the traits (HasFilter / GetFilter kind 1).
template <class Base>
class AttrWithObjectFilter : public Base {
public:
    using Base::Base;

    const BaseAttributeTraits& GetTraits() const override
    {
        static const AttributeTraits<AttrWithObjectFilter> S_traits;
        return S_traits;
    }
};
