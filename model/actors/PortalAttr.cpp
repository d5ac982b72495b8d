#include "model/actors/PortalAttr.h"

namespace PortalAttr {

const AttributeDeclarationStatics& ForceCostTree::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalForceCostTree");
    return S_statics;
}

const BoolAttributeData& ForceCostTree::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& Floor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalFloor", "ctxPortal", "Floor");
    return S_statics;
}

const GlobalIDAttributeData& Floor::Default()
{
    static const GlobalIDAttributeData S_default{qx::GlobalID::Nil()};
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorA::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalGoalPointFloorA");
    return S_statics;
}

const IntAttributeData& GoalPointFloorA::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorB::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalGoalPointFloorB");
    return S_statics;
}

const IntAttributeData& GoalPointFloorB::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GoalEdgeIndices::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalGoalEdgeIndices");
    return S_statics;
}

const IntVectorAttributeData& GoalEdgeIndices::Default()
{
    static const IntVectorAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& GoalPointPositions::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalGoalPointPositions");
    return S_statics;
}

const DoubleVectorAttributeData& GoalPointPositions::Default()
{
    static const DoubleVectorAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& SpawnAngleDegrees::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalSpawnAngleDegrees", "ctxPortal", "Start Angle");
    return S_statics;
}

const DoubleAttributeData& SpawnAngleDegrees::Default()
{
    static const DoubleAttributeData S_default(0.0);
    return S_default;
}

const AttributeDeclarationStatics& Distribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalDistribution", "ctxPortal", "Start Position");
    return S_statics;
}

const EnumAttributeData<PortalActorEnums::DistributionType>& Distribution::Default()
{
    static const EnumAttributeData<PortalActorEnums::DistributionType> S_default(
        PortalActorEnums::DistributionAlongLine);
    return S_default;
}

const AttributeDeclarationStatics& NetworkBehavior::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalNetworkBehavior", "ctxPortal", "Portal Type");
    return S_statics;
}

const EnumAttributeData<PortalActorEnums::NetworkBehaviorType>& NetworkBehavior::Default()
{
    static const EnumAttributeData<PortalActorEnums::NetworkBehaviorType> S_default(
        PortalActorEnums::NetworkBehaviorEntranceAndWaypoint);
    return S_default;
}

const AttributeDeclarationStatics& ActionEnter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalActionEnter", "ctxAttributeGeneral", "Entry Action");
    return S_statics;
}

const AgentActionAttributeData& ActionEnter::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ActionWaypoint::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrPortalActionWaypoint", "ctxPortal", "Waypoint Action");
    return S_statics;
}

const AgentActionAttributeData& ActionWaypoint::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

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

const AttributeDeclarationStatics& DrawStartAngle::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawStartAngle", "ctxDrawFlag", "Draw Portal Start Angle");
    return S_statics;
}

const BoolAttributeData& DrawStartAngle::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& DrawApproachMap::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrDrawApproachMap", "ctxDrawFlag", "Draw Approach Map");
    return S_statics;
}

const BoolAttributeData& DrawApproachMap::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

}  // namespace PortalAttr
