#pragma once

// Attribute declarations of portals. GoalEdgeIndices and GoalPointPositions
// live in the attribute set of the portal's body, so they travel with the
// geometry; the others in the portal's own set.

#include "attributes/AgentActionAttributeData.h"
#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/enums/PortalActorEnums.h"

namespace PortalAttr {

/// "AttrPortalForceCostTree": the navigation network builds a goal for the
/// portal even when nothing else asks for one; internal, false.
struct ForceCostTree : AttrWithDefault<AttributeImpl<ForceCostTree, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalFloor": the floor under the goal line, found by the network
/// rebuild; internal, nil until then.
struct Floor : AttrWithDefault<AttributeImpl<Floor, GlobalIDAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalGoalPointFloorA": index of the walkable object under the goal
/// line's first point; internal, -1 for none.
struct GoalPointFloorA : AttrWithDefault<AttributeImpl<GoalPointFloorA, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalGoalPointFloorB": the same for the second point.
struct GoalPointFloorB : AttrWithDefault<AttributeImpl<GoalPointFloorB, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalGoalEdgeIndices" (body): the two mesh edges the goal line runs
/// between.
struct GoalEdgeIndices : AttrWithDefault<AttributeImpl<GoalEdgeIndices, IntVectorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntVectorAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalGoalPointPositions" (body): the goal line, x, y, z of the first
/// point, then of the second.
struct GoalPointPositions : AttrWithDefault<AttributeImpl<GoalPointPositions, DoubleVectorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleVectorAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalSpawnAngleDegrees": added to the heading of new agents; 0.
struct SpawnAngleDegrees : AttrWithDefault<AttributeImpl<SpawnAngleDegrees, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalDistribution": where new agents are placed; along the line.
struct Distribution
    : AttrWithDefault<AttributeImpl<Distribution, EnumAttributeData<PortalActorEnums::DistributionType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<PortalActorEnums::DistributionType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalNetworkBehavior": whether the portal is also an exit; entrance
/// and destination by default.
struct NetworkBehavior
    : AttrWithDefault<AttributeImpl<NetworkBehavior, EnumAttributeData<PortalActorEnums::NetworkBehaviorType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<PortalActorEnums::NetworkBehaviorType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalActionEnter": the action for agents that enter the model
/// here; the do-nothing action by default.
struct ActionEnter : AttrWithDefault<AttributeImpl<ActionEnter, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrPortalActionWaypoint": the action for agents that arrive here from
/// the model; the do-nothing action by default.
struct ActionWaypoint : AttrWithDefault<AttributeImpl<ActionWaypoint, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawFlagGoalLine": drawing only; true.
struct DrawGoalLine : AttrWithDefault<AttributeImpl<DrawGoalLine, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawStartAngle": drawing only; true.
struct DrawStartAngle : AttrWithDefault<AttributeImpl<DrawStartAngle, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrDrawApproachMap": drawing only; false.
struct DrawApproachMap : AttrWithDefault<AttributeImpl<DrawApproachMap, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace PortalAttr
