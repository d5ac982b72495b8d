#include "model/actors/WalkableActorAttr.h"

namespace WalkableActorAttr {

const AttributeDeclarationStatics& LocalAgentRadius::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalAgentRadius", "ctxSceneObject", "Agent Radius");
    return S_statics;
}

const DoubleAttributeData& LocalAgentRadius::Default()
{
    static const DoubleAttributeData S_default(0.25);
    return S_default;
}

const AttributeDeclarationStatics& LocalAgentRadiusEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalAgentRadiusEnabled", "ctxSceneObject", "Agent Radius Enabled");
    return S_statics;
}

const BoolAttributeData& LocalAgentRadiusEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& IsVirtual::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorIsVirtual", "ctxSceneObject", "Virtual Enabled");
    return S_statics;
}

const BoolAttributeData& IsVirtual::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& IsIgnoreBarriers::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorIsIgnoreBarrieres", "ctxSceneObject", "Ignore Barriers");
    return S_statics;
}

const BoolAttributeData& IsIgnoreBarriers::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& IsIgnoreNeighbors::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorIsIgnoreNeighbors", "ctxSceneObject", "Ignore Neighbours");
    return S_statics;
}

const BoolAttributeData& IsIgnoreNeighbors::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& LocalMovementStandardEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMovementStandardEnabled", "ctxSceneObject", "Movement Standard Enabled");
    return S_statics;
}

const BoolAttributeData& LocalMovementStandardEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& LocalMovementStandard::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMovementStandard", "ctxSceneObject", "Movement Standard");
    return S_statics;
}

const EnumAttributeData<qx::MovementStandard>& LocalMovementStandard::Default()
{
    static const EnumAttributeData<qx::MovementStandard> S_default(qx::MovementStandard::Fruin);
    return S_default;
}

const AttributeDeclarationStatics& LocalDirectionBias::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalDirectionBias", "ctxSceneObject", "Direction Bias");
    return S_statics;
}

const EnumAttributeData<qx::DirectionBias::Type>& LocalDirectionBias::Default()
{
    static const EnumAttributeData<qx::DirectionBias::Type> S_default(qx::DirectionBias::DirectionBiasRightStrong);
    return S_default;
}

const AttributeDeclarationStatics& LocalDirectionBiasEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalDirectionBiasEnabled", "ctxSceneObject", "Direction Bias Enabled");
    return S_statics;
}

const BoolAttributeData& LocalDirectionBiasEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& LocalMaxSpeedEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMaxSpeedEnabled", "ctxSceneObject", "Speed Limit Enabled");
    return S_statics;
}

const BoolAttributeData& LocalMaxSpeedEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& LocalMaxSpeedFlat::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMaxSpeedFlat", "ctxSceneObject", "Speed Limit");
    return S_statics;
}

const DoubleAttributeData& LocalMaxSpeedFlat::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& LocalMaxSpeedUp::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMaxSpeedUp", "ctxSceneObject", "Speed Limit Up");
    return S_statics;
}

const DoubleAttributeData& LocalMaxSpeedUp::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& LocalMaxSpeedDown::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrWalkableActorLocalMaxSpeedDown", "ctxSceneObject", "Speed Limit Down");
    return S_statics;
}

const DoubleAttributeData& LocalMaxSpeedDown::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

}  // namespace WalkableActorAttr

namespace SurfaceAttr {

const AttributeDeclarationStatics& MapResolution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSurfaceMapResolution", "ctxAttributeGeneral", "Map Resolution");
    return S_statics;
}

const EnumAttributeData<qx::SurfaceMapResolution>& MapResolution::Default()
{
    static const EnumAttributeData<qx::SurfaceMapResolution> S_default(qx::SurfaceMapResolution::Resolution10cm);
    return S_default;
}

}  // namespace SurfaceAttr
