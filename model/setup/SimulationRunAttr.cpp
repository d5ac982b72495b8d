#include "model/setup/SimulationRunAttr.h"

#include <string>

#include "core/Color.h"
#include "model/scene/ConstantDistribution.h"
#include "attributes/EmptyAttributeData.h"

namespace SimulationRunAttr {

const AttributeDeclarationStatics& DatabaseFileName::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunDatabaseFileName", "ctxSimulationRun",
                                             "Database File Name");
    return S_statics;
}

const StringAttributeData& DatabaseFileName::Default()
{
    static const StringAttributeData S_default{std::string()};
    return S_default;
}

const AttributeDeclarationStatics& BaseColor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunBaseColor", "ctxSimulationRun",
                                             "Agent Colour");
    return S_statics;
}

const ColorTypePairAttributeData& BaseColor::Default()
{
    static const ColorTypePairAttributeData S_default(
        EnumAttributeData<SimulationRunEnums::ColorType>(SimulationRunEnums::ColorDatabase),
        ColorAttributeData(Color(1.0f, 1.0f, 1.0f, 1.0f)));
    return S_default;
}

const AttributeDeclarationStatics& AgentFilter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentFilter", "ctxSimulationRun",
                                             "Agent Filter");
    return S_statics;
}

const query::AgentFilterAttributeData& AgentFilter::Default()
{
    // The shared all-agents filter is what any value that holds no filter
    // stands for; the default holds a copy of it.
    static const query::AgentFilterAttributeData S_default(GetAgentFilterOrAllAgents(EmptyAttributeData())->Clone());
    return S_default;
}

const AttributeDeclarationStatics& AgentFilterColor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunFilterColor", "ctxSimulationRun",
                                             "Agent Filter Colour");
    return S_statics;
}

const ColorTypePairAttributeData& AgentFilterColor::Default()
{
    static const ColorTypePairAttributeData S_default(
        EnumAttributeData<SimulationRunEnums::ColorType>(SimulationRunEnums::ColorUserSpecified),
        ColorAttributeData(Color(0.0f, 0.5f, 0.0f, 1.0f)));
    return S_default;
}

const AttributeDeclarationStatics& AgentFilterEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentFilterEnabled", "ctxSimulationRun",
                                             "Agent Filter Enabled");
    return S_statics;
}

const BoolAttributeData& AgentFilterEnabled::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& AgentFilterMode::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentFilterMode", "ctxSimulationRun",
                                             "Agent Filter Mode");
    return S_statics;
}

const EnumAttributeData<SimulationRunEnums::AgentFilterModeType>& AgentFilterMode::Default()
{
    static const EnumAttributeData<SimulationRunEnums::AgentFilterModeType> S_default(
        SimulationRunEnums::AgentFilterColor);
    return S_default;
}

const AttributeDeclarationStatics& IsAgentHeightOverridden::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunIsAgentHeightOverridden", "ctxSimulationRun",
                                             "Is Agent Height Overridden");
    return S_statics;
}

const BoolAttributeData& IsAgentHeightOverridden::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& AgentHeightDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentHeightDistribution", "ctxSimulationRun",
                                             "Agent Height Distribution");
    return S_statics;
}

const DistributionAttributeData& AgentHeightDistribution::Default()
{
    static const ConstantDistribution S_distribution(1.75);
    static const DistributionAttributeData S_default(&S_distribution);
    return S_default;
}

const AttributeDeclarationStatics& IsAvatarOverridden::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunIsAvatarOverridden", "ctxSimulationRun",
                                             "Is Avatar Overridden");
    return S_statics;
}

const BoolAttributeData& IsAvatarOverridden::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& Avatars::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAvatars", "ctxSimulationRun", "Avatars");
    return S_statics;
}

const std::shared_ptr<ObjectFilter>& Avatars::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

const AttributeDeclarationStatics& AgentFilterUpToDate::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentFilterUpToDate", "ctxDefault", "");
    return S_statics;
}

const BoolAttributeData& AgentFilterUpToDate::Default()
{
    static const BoolAttributeData S_default(false);
    return S_default;
}

const AttributeDeclarationStatics& AgentFilterChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunAgentFilterChangeCount", "ctxDefault", "");
    return S_statics;
}

const IntAttributeData& AgentFilterChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& RunStateChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunStateChangeCount", "ctxDefault", "");
    return S_statics;
}

const IntAttributeData& RunStateChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& ReadStateChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationReadStateChangeCount", "ctxDefault", "");
    return S_statics;
}

const IntAttributeData& ReadStateChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& CurrentTimeInSeconds::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunCurrentTimeInSeconds", "ctxDefault", "");
    return S_statics;
}

const DoubleAttributeData& CurrentTimeInSeconds::Default()
{
    static const DoubleAttributeData S_default(-1.0);
    return S_default;
}

const AttributeDeclarationStatics& FloorVisibilityChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunFloorVisibilityChangeCount", "ctxDefault",
                                             "");
    return S_statics;
}

const IntAttributeData& FloorVisibilityChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& HiddenAgent::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunHiddenAgent", "ctxDefault", "");
    return S_statics;
}

const IntAttributeData& HiddenAgent::Default()
{
    static const IntAttributeData S_default(-1);
    return S_default;
}

const AttributeDeclarationStatics& FrameDataChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrSimulationRunFrameDataChangeCount", "ctxDefault", "");
    return S_statics;
}

const IntAttributeData& FrameDataChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

}  // namespace SimulationRunAttr
