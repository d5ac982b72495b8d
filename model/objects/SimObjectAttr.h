#pragma once

// The attribute declarations of the project-object base. Kinds add them in
// their constructors: every object has ObjectColor, kinds that can be switched
// off add Enabled, kinds that can be hidden add Visible.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/ColorAttributeData.h"

namespace SimObjectAttr {

/// "AttrObjectColor": the object's colour, mid grey by default.
struct ObjectColor : AttrWithDefault<AttributeImpl<ObjectColor, ColorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const ColorAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEnabled": whether the object takes part in a simulation; true by default.
struct Enabled : AttrWithDefault<AttributeImpl<Enabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrVisible": whether the object is shown; true by default.
struct Visible : AttrWithDefault<AttributeImpl<Visible, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace SimObjectAttr
