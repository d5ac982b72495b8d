#pragma once

// The attribute declarations of sloped circulation elements (ramps, stairs,
// escalators).

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"


namespace VerticalCEActorAttr {

/// "AttrVerticalCEActorRiseAngleUseCustom": take the rise angle from RiseAngleDegree instead of the goal lines.
struct RiseAngleUseCustom : AttrWithDefault<AttributeImpl<RiseAngleUseCustom, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrVerticalCEActorRiseAngle": the user's rise angle in degrees.
struct RiseAngleDegree : AttrWithDefault<AttributeImpl<RiseAngleDegree, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace VerticalCEActorAttr
