#pragma once

#include "attributes/AttributeImpl.h"

/// Declarations built from a static default prototype. The declaration
/// provides `static const Value& Default();` and the default constructor
/// builds the attribute from it.
template <class Base>
class AttrWithDefault : public Base {
public:
    AttrWithDefault() : Base(Base::Declaration::Default()) {}
    explicit AttrWithDefault(const AttributeData& prototype) : Base(prototype) {}
    ~AttrWithDefault() override = default;

    const BaseAttributeTraits& GetTraits() const override
    {
        static const AttributeTraits<AttrWithDefault> S_traits;
        return S_traits;
    }
};
