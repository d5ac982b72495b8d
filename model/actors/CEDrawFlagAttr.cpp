#include "model/actors/CEDrawFlagAttr.h"

namespace CEDrawFlagAttr {

const AttributeDeclarationStatics& DrawGoalLine::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawFlagGoalLine", "ctxDrawFlag", "Draw Goal Line");
    return S_statics;
}

const BoolAttributeData& DrawGoalLine::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& DrawGate::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawFlagGate", "ctxDrawFlag", "Draw Gate");
    return S_statics;
}

const BoolAttributeData& DrawGate::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& DrawCEDirection::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawCEDirection", "ctxDrawFlag", "Draw Direction Arrows");
    return S_statics;
}

const BoolAttributeData& DrawCEDirection::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& DrawPriorityFlow::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawPriorityFlow", "ctxDrawFlag", "Draw Priority Flow");
    return S_statics;
}

const BoolAttributeData& DrawPriorityFlow::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& DrawBallApproachMap::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawBallApproachMap", "ctxDrawFlag", "Draw Ball Approach Map");
    return S_statics;
}

const BoolAttributeData& DrawBallApproachMap::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& DrawBoxApproachMap::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawBoxApproachMap", "ctxDrawFlag", "Draw Box Approach Map");
    return S_statics;
}

const BoolAttributeData& DrawBoxApproachMap::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

}  // namespace CEDrawFlagAttr
