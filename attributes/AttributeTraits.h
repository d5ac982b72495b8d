#pragma once

#include <memory>
#include <string>

#include "attributes/BaseAttributeTraits.h"

template <class Declaration, class Value>
class AttributeImpl;
template <class Base>
class AttrWithDefault;
template <class Base>
class AttrWithObjectFilter;

/// Traits of one attribute class; defined for the three class templates of
/// the declarations only.
template <class AttributeClass>
class AttributeTraits;

/// Answers the declaration's statics.
template <class Declaration, class Value>
class AttributeTraits<AttributeImpl<Declaration, Value>> : public BaseAttributeTraits {
public:
    int GetTypeId() const override { return Declaration::Statics().typeId; }
    const std::string& GetKey() const override { return Declaration::Statics().key; }
    const std::string& GetContext() const override { return Declaration::Statics().context; }
    const std::string& GetName() const override { return Declaration::Statics().name; }
};

/// Adds nothing to the traits of its base.
template <class Base>
class AttributeTraits<AttrWithDefault<Base>> : public AttributeTraits<Base> {};

/// Adds the declaration's object-picking filter as filter kind 1.
template <class Base>
class AttributeTraits<AttrWithObjectFilter<Base>> : public AttributeTraits<Base> {
public:
    using Declaration = typename Base::Declaration;

    bool HasFilter(int kind) const override { return kind == 1 && Declaration::Filter() != nullptr; }
    const std::shared_ptr<ObjectFilter>* GetFilter(int kind) const override
    {
        if (kind != 1)
            return nullptr;
        // Copied on first use from the declaration's static, which exists by
        // then because declarations build their statics before any lookup.
        static const std::shared_ptr<ObjectFilter> S_filter = Declaration::Filter();
        return &S_filter;
    }
};
