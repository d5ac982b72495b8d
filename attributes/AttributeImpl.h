#pragma once

#include <string>

#include "attributes/Attribute.h"
#include "attributes/AttributeDeclarationStatics.h"
#include "attributes/AttributeTraits.h"

/// The attribute class of a declaration. `Declaration` derives from the
/// outermost template over this one and provides
///     static const AttributeDeclarationStatics& Statics();
/// `Value` is the declaration's value class (BoolAttributeData, ...).
template <class DeclarationClass, class ValueClass>
class AttributeImpl : public Attribute {
public:
    using Declaration = DeclarationClass;
    using Value = ValueClass;

    explicit AttributeImpl(const AttributeData& prototype) : Attribute(prototype) {}

    Attribute* Clone() const override { return new Declaration(static_cast<const Declaration&>(*this)); }
    int GetTypeId() const override { return Declaration::Statics().typeId; }
    const std::string& GetKey() const override { return Declaration::Statics().key; }
    const std::string& GetContext() const override { return Declaration::Statics().context; }
    const std::string& GetName() const override { return Declaration::Statics().name; }
    const BaseAttributeTraits& GetTraits() const override
    {
        static const AttributeTraits<AttributeImpl> S_traits;
        return S_traits;
    }
};
