#pragma once

// The view switches of circulation elements. Their type ids are those of
// DrawFlagAttr (attributes/DrawFlagAttr.h): both come from the same keys.

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"


namespace CEDrawFlagAttr {

/// "AttrDrawFlagGoalLine": view switch: draw the goal lines.
struct DrawGoalLine : AttrWithDefault<AttributeImpl<DrawGoalLine, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawFlagGate": view switch: draw the gates.
struct DrawGate : AttrWithDefault<AttributeImpl<DrawGate, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawCEDirection": view switch: draw the direction arrows.
struct DrawCEDirection : AttrWithDefault<AttributeImpl<DrawCEDirection, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawPriorityFlow": view switch: draw the priority flow.
struct DrawPriorityFlow : AttrWithDefault<AttributeImpl<DrawPriorityFlow, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawBallApproachMap": view switch: draw the approach map of the ball end.
struct DrawBallApproachMap : AttrWithDefault<AttributeImpl<DrawBallApproachMap, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawBoxApproachMap": view switch: draw the approach map of the box end.
struct DrawBoxApproachMap : AttrWithDefault<AttributeImpl<DrawBoxApproachMap, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace CEDrawFlagAttr
