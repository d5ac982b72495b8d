#pragma once

// The attribute declarations of links.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/enums/CEActorEnums.h"


namespace LinkAttr {

/// "AttrLinkGeometryType": a free mesh or a parametric rectangle.
struct GeometryType : AttrWithDefault<AttributeImpl<GeometryType, EnumAttributeData<LinkActorEnums::GeometryType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<LinkActorEnums::GeometryType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrLinkWidth": rectangle width in metres.
struct Width : AttrWithDefault<AttributeImpl<Width, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrLinkLength": rectangle length in metres.
struct Length : AttrWithDefault<AttributeImpl<Length, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace LinkAttr
