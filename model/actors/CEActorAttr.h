#pragma once

// The attribute declarations of circulation elements. The element adds most
// of them itself; the derived kinds add Direction, OpposingFlowCostFactor and
// the priority attributes, and the three goal attributes live in the body's
// attribute set.

#include <memory>

#include "attributes/AgentActionAttributeData.h"
#include "attributes/AttrWithDefault.h"
#include "attributes/StoredXmlAttributeData.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/enums/CEActorEnums.h"
#include "model/scene/DistributionAttributeData.h"

class ObjectFilter;

namespace CEActorAttr {

/// "AttrCEActorPerimeters": the set of perimeters the element belongs to.
struct Perimeters : AttrWithObjectFilter<AttrWithDefault<AttributeImpl<Perimeters, GlobalIDSetAttributeData>>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDSetAttributeData& Default();
    static const std::shared_ptr<ObjectFilter>& Filter();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorBank": the route bank the element belongs to; nil for none.
struct Bank : AttrWithObjectFilter<AttrWithDefault<AttributeImpl<Bank, GlobalIDAttributeData>>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDAttributeData& Default();
    static const std::shared_ptr<ObjectFilter>& Filter();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorDelayInDistribution": seconds added to agents that step on;
/// the constant 0 by default.
struct DelayInDistribution : AttrWithDefault<AttributeImpl<DelayInDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorDelayOutDistribution": seconds added to agents that step off;
/// the constant 0 by default.
struct DelayOutDistribution : AttrWithDefault<AttributeImpl<DelayOutDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorMarshalEnabled": a queuing force on agents approaching the element.
struct MarshalEnabled : AttrWithDefault<AttributeImpl<MarshalEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorFloorAlpha": the floor below the ball goal line; nil for none.
struct FloorAlpha : AttrWithDefault<AttributeImpl<FloorAlpha, GlobalIDAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorFloorOmega": the floor below the box goal line; nil for none.
struct FloorOmega : AttrWithDefault<AttributeImpl<FloorOmega, GlobalIDAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalPointFloorAlphaA": object index of the floor below the first ball goal point, -1 for none.
struct GoalPointFloorAlphaA : AttrWithDefault<AttributeImpl<GoalPointFloorAlphaA, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalPointFloorAlphaB": the same for the second ball goal point.
struct GoalPointFloorAlphaB : AttrWithDefault<AttributeImpl<GoalPointFloorAlphaB, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalPointFloorOmegaA": the same for the first box goal point.
struct GoalPointFloorOmegaA : AttrWithDefault<AttributeImpl<GoalPointFloorOmegaA, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalPointFloorOmegaB": the same for the second box goal point.
struct GoalPointFloorOmegaB : AttrWithDefault<AttributeImpl<GoalPointFloorOmegaB, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGateEnabled": whether the entries are gated.
struct GateEnabled : AttrWithDefault<AttributeImpl<GateEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGateDefaultState": the gate's state before any command.
struct GateDefaultState : AttrWithDefault<AttributeImpl<GateDefaultState, EnumAttributeData<ControllerEnums::CommandType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<ControllerEnums::CommandType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGateCost": route cost of waiting at a closed gate.
struct GateCost : AttrWithDefault<AttributeImpl<GateCost, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGateWaitStyle": how agents wait at a closed gate (kept as
/// stored until wait styles exist; the focus wait style by default).
struct GateWaitStyle : AttrWithDefault<AttributeImpl<GateWaitStyle, StoredXmlAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const StoredXmlAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorActionAlphaEnter": the action for agents that step on at the ball goal line; the do-nothing
/// action by default (kept as stored until agent actions exist).
struct ActionAlphaEnter : AttrWithDefault<AttributeImpl<ActionAlphaEnter, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorActionAlphaExit": the action for agents that step off at the ball goal line; the do-nothing
/// action by default (kept as stored until agent actions exist).
struct ActionAlphaExit : AttrWithDefault<AttributeImpl<ActionAlphaExit, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorActionOmegaEnter": the action for agents that step on at the box goal line; the do-nothing
/// action by default (kept as stored until agent actions exist).
struct ActionOmegaEnter : AttrWithDefault<AttributeImpl<ActionOmegaEnter, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorActionOmegaExit": the action for agents that step off at the box goal line; the do-nothing
/// action by default (kept as stored until agent actions exist).
struct ActionOmegaExit : AttrWithDefault<AttributeImpl<ActionOmegaExit, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGateIgnoreOthersWhenWaiting": agents commit to the element while they wait at its gate.
struct GateIgnoreOthersWhenWaiting : AttrWithDefault<AttributeImpl<GateIgnoreOthersWhenWaiting, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorControlFlowEnabled": whether the entering flow is limited.
struct ControlFlowEnabled : AttrWithDefault<AttributeImpl<ControlFlowEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorControlFlowType": absolute or per metre of goal line.
struct ControlFlowType : AttrWithDefault<AttributeImpl<ControlFlowType, EnumAttributeData<qx::FlowRateMetric>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::FlowRateMetric>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorControlFlowRate": agents per minute.
struct ControlFlowRate : AttrWithDefault<AttributeImpl<ControlFlowRate, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorControlFlowRatePerMeter": agents per minute per metre of goal line.
struct ControlFlowRatePerMeter : AttrWithDefault<AttributeImpl<ControlFlowRatePerMeter, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorDirection": which way agents may travel; each kind gives its own default.
struct Direction : AttrWithDefault<AttributeImpl<Direction, EnumAttributeData<qx::CEDirection>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::CEDirection>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorOpposingFlowCostFactor": route cost factor for walking against the flow.
struct OpposingFlowCostFactor : AttrWithDefault<AttributeImpl<OpposingFlowCostFactor, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityEnabled": priority flow on a two-way element.
struct PriorityEnabled : AttrWithDefault<AttributeImpl<PriorityEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityPrimaryYieldToSecondary".
struct PriorityPrimaryYieldToSecondary : AttrWithDefault<AttributeImpl<PriorityPrimaryYieldToSecondary, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPrioritySecondaryClearArea".
struct PrioritySecondaryClearArea : AttrWithDefault<AttributeImpl<PrioritySecondaryClearArea, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityCommitWhenWaiting".
struct PriorityCommitWhenWaiting : AttrWithDefault<AttributeImpl<PriorityCommitWhenWaiting, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityDirection".
struct PriorityDirection : AttrWithDefault<AttributeImpl<PriorityDirection, EnumAttributeData<qx::CEDirection>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::CEDirection>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityDistance": metres.
struct PriorityDistance : AttrWithDefault<AttributeImpl<PriorityDistance, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPriorityCost".
struct PriorityCost : AttrWithDefault<AttributeImpl<PriorityCost, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorPrioritySecondsUntilOpen": seconds.
struct PrioritySecondsUntilOpen : AttrWithDefault<AttributeImpl<PrioritySecondsUntilOpen, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalVertexIndices": body attribute: the four goal vertices of the mesh.
struct GoalVertexIndices : AttrWithDefault<AttributeImpl<GoalVertexIndices, IntVectorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntVectorAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalPointPositions": body attribute: ball line then box line, two points each as x, y, z.
struct GoalPointPositions : AttrWithDefault<AttributeImpl<GoalPointPositions, DoubleVectorAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleVectorAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCEActorGoalLineTransposed": body attribute: the other pair of quadrilateral edges are the goal lines.
struct GoalLineTransposed : AttrWithDefault<AttributeImpl<GoalLineTransposed, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace CEActorAttr
