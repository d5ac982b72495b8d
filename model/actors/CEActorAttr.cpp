#include "model/actors/CEActorAttr.h"

#include "model/scene/ConstantDistribution.h"

namespace CEActorAttr {

const AttributeDeclarationStatics& Perimeters::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPerimeters", "ctxCEObject", "Perimeters");
    return S_statics;
}

const GlobalIDSetAttributeData& Perimeters::Default()
{
    static const GlobalIDSetAttributeData S_default;
    return S_default;
}

const std::shared_ptr<ObjectFilter>& Perimeters::Filter()
{
    // Empty until the object-filter family is part of the library; it
    // will pass perimeters (kind 14, sub-kind 1).
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& Bank::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorBank", "ctxCEObject", "Bank");
    return S_statics;
}

const GlobalIDAttributeData& Bank::Default()
{
    static const GlobalIDAttributeData S_default;
    return S_default;
}

const std::shared_ptr<ObjectFilter>& Bank::Filter()
{
    // Empty until the object-filter family is part of the library; it
    // will pass route banks (kind 14, sub-kind 2).
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& DelayInDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorDelayInDistribution", "ctxCEObject", "Delay On Enter");
    return S_statics;
}

const DistributionAttributeData& DelayInDistribution::Default()
{
    static const ConstantDistribution S_distribution(0.0);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& DelayOutDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorDelayOutDistribution", "ctxCEObject", "Delay On Exit");
    return S_statics;
}

const DistributionAttributeData& DelayOutDistribution::Default()
{
    static const ConstantDistribution S_distribution(0.0);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& MarshalEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorMarshalEnabled", "ctxCEObject", "Apply Queue Force");
    return S_statics;
}

const BoolAttributeData& MarshalEnabled::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& FloorAlpha::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrCEActorFloorAlpha");
    return S_statics;
}

const GlobalIDAttributeData& FloorAlpha::Default()
{
    static const GlobalIDAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& FloorOmega::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrCEActorFloorOmega");
    return S_statics;
}

const GlobalIDAttributeData& FloorOmega::Default()
{
    static const GlobalIDAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorAlphaA::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalPointFloorAlphaA");
    return S_statics;
}

const IntAttributeData& GoalPointFloorAlphaA::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorAlphaB::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalPointFloorAlphaB");
    return S_statics;
}

const IntAttributeData& GoalPointFloorAlphaB::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorOmegaA::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalPointFloorOmegaA");
    return S_statics;
}

const IntAttributeData& GoalPointFloorOmegaA::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GoalPointFloorOmegaB::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalPointFloorOmegaB");
    return S_statics;
}

const IntAttributeData& GoalPointFloorOmegaB::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& GateEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGateEnabled", "ctxCEObject", "Gate Enabled");
    return S_statics;
}

const BoolAttributeData& GateEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& GateDefaultState::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGateDefaultState", "ctxCEObject", "Gate Default");
    return S_statics;
}

const EnumAttributeData<ControllerEnums::CommandType>& GateDefaultState::Default()
{
    static const EnumAttributeData<ControllerEnums::CommandType> S_default(ControllerEnums::CommandClose);
    return S_default;
}

const AttributeDeclarationStatics& GateCost::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGateCost", "ctxCEObject", "Gate Cost of Waiting");
    return S_statics;
}

const DoubleAttributeData& GateCost::Default()
{
    static const DoubleAttributeData S_default(20.0);
    return S_default;
}

const AttributeDeclarationStatics& GateWaitStyle::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGateWaitStyle", "ctxCEObject", "Gate Wait Style");
    return S_statics;
}

const StoredXmlAttributeData& GateWaitStyle::Default()
{
    static const StoredXmlAttributeData S_default("DataTypeWaitStyle", "Wait Style");
    return S_default;
}

const AttributeDeclarationStatics& ActionAlphaEnter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorActionAlphaEnter", "ctxCEObject", "Ball Entry Action");
    return S_statics;
}

const AgentActionAttributeData& ActionAlphaEnter::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ActionAlphaExit::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorActionAlphaExit", "ctxCEObject", "Ball Exit Action");
    return S_statics;
}

const AgentActionAttributeData& ActionAlphaExit::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ActionOmegaEnter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorActionOmegaEnter", "ctxCEObject", "Box Entry Action");
    return S_statics;
}

const AgentActionAttributeData& ActionOmegaEnter::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ActionOmegaExit::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorActionOmegaExit", "ctxCEObject", "Box Exit Action");
    return S_statics;
}

const AgentActionAttributeData& ActionOmegaExit::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& GateIgnoreOthersWhenWaiting::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGateIgnoreOthersWhenWaiting",
                                             "ctxCEObject", "Gate Commit to Wait");
    return S_statics;
}

const BoolAttributeData& GateIgnoreOthersWhenWaiting::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ControlFlowEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorControlFlowEnabled", "ctxCEObject", "Flow Limit Enabled");
    return S_statics;
}

const BoolAttributeData& ControlFlowEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& ControlFlowType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorControlFlowType", "ctxCEObject", "Flow Limit Type");
    return S_statics;
}

const EnumAttributeData<qx::FlowRateMetric>& ControlFlowType::Default()
{
    static const EnumAttributeData<qx::FlowRateMetric> S_default(qx::FlowRateAbsolute);
    return S_default;
}

const AttributeDeclarationStatics& ControlFlowRate::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorControlFlowRate", "ctxCEObject", "Max Flow Rate");
    return S_statics;
}

const DoubleAttributeData& ControlFlowRate::Default()
{
    static const DoubleAttributeData S_default(100.0);
    return S_default;
}

const AttributeDeclarationStatics& ControlFlowRatePerMeter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorControlFlowRatePerMeter", "ctxCEObject", "Max Flow Rate");
    return S_statics;
}

const DoubleAttributeData& ControlFlowRatePerMeter::Default()
{
    static const DoubleAttributeData S_default(50.0);
    return S_default;
}

const AttributeDeclarationStatics& Direction::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorDirection", "ctxCEObject", "Direction");
    return S_statics;
}

const EnumAttributeData<qx::CEDirection>& Direction::Default()
{
    static const EnumAttributeData<qx::CEDirection> S_default(qx::CEDirection::AlphaToOmega);
    return S_default;
}

const AttributeDeclarationStatics& OpposingFlowCostFactor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorOpposingFlowCostFactor", "ctxCEObject", "Opposing Flow Cost");
    return S_statics;
}

const DoubleAttributeData& OpposingFlowCostFactor::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& PriorityEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityEnabled", "ctxCEObject", "Priority Enabled");
    return S_statics;
}

const BoolAttributeData& PriorityEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& PriorityPrimaryYieldToSecondary::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityPrimaryYieldToSecondary",
                                             "ctxCEObject", "Priority Will Yield");
    return S_statics;
}

const BoolAttributeData& PriorityPrimaryYieldToSecondary::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& PrioritySecondaryClearArea::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPrioritySecondaryClearArea",
                                             "ctxCEObject", "Priority Move Aside");
    return S_statics;
}

const BoolAttributeData& PrioritySecondaryClearArea::Default()
{
    static const BoolAttributeData S_default(true);
    return S_default;
}

const AttributeDeclarationStatics& PriorityCommitWhenWaiting::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityCommitWhenWaiting",
                                             "ctxCEObject", "Priority Commit to Wait");
    return S_statics;
}

const BoolAttributeData& PriorityCommitWhenWaiting::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& PriorityDirection::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityDirection", "ctxCEObject", "Priority Direction");
    return S_statics;
}

const EnumAttributeData<qx::CEDirection>& PriorityDirection::Default()
{
    static const EnumAttributeData<qx::CEDirection> S_default(qx::CEDirection::AlphaToOmega);
    return S_default;
}

const AttributeDeclarationStatics& PriorityDistance::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityDistance", "ctxCEObject", "Priority Capture Range");
    return S_statics;
}

const DoubleAttributeData& PriorityDistance::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& PriorityCost::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPriorityCost", "ctxCEObject", "Priority Cost of Waiting");
    return S_statics;
}

const DoubleAttributeData& PriorityCost::Default()
{
    static const DoubleAttributeData S_default(10.0);
    return S_default;
}

const AttributeDeclarationStatics& PrioritySecondsUntilOpen::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorPrioritySecondsUntilOpen", "ctxCEObject", "Priority Timeout");
    return S_statics;
}

const DoubleAttributeData& PrioritySecondsUntilOpen::Default()
{
    static const DoubleAttributeData S_default(2.0);
    return S_default;
}

const AttributeDeclarationStatics& GoalVertexIndices::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalVertexIndices", "ctxCEObject", "Goal Vertex Indices");
    return S_statics;
}

const IntVectorAttributeData& GoalVertexIndices::Default()
{
    static const IntVectorAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& GoalPointPositions::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalPointPositions", "ctxCEObject", "Goal Point Positions");
    return S_statics;
}

const DoubleVectorAttributeData& GoalPointPositions::Default()
{
    static const DoubleVectorAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& GoalLineTransposed::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrCEActorGoalLineTransposed", "ctxCEObject", "Goal Transposed");
    return S_statics;
}

const BoolAttributeData& GoalLineTransposed::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

}  // namespace CEActorAttr
