#pragma once

// The attribute declarations of simulation runs, in the order a run adds
// them (after SimObjectAttr::Enabled and Visible). The last eight are
// internal (not saved, not compared, not validated). Keys are the names
// stored in project files, irregular ones included.

#include <memory>

#include "attributes/AgentFilterAttributeData.h"
#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/ColorTypePairAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "attributes/enums/SimulationRunEnums.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

class ObjectFilter;

namespace SimulationRunAttr {

/// "AttrSimulationRunDatabaseFileName": path of the results database; empty by default.
struct DatabaseFileName : AttrWithDefault<AttributeImpl<DatabaseFileName, StringAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const StringAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunBaseColor": how agents are coloured; the database's colours (white beside them) by default.
struct BaseColor : AttrWithDefault<AttributeImpl<BaseColor, ColorTypePairAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const ColorTypePairAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentFilter": the filter views apply; all agents by default.
struct AgentFilter : AttrWithDefault<AttributeImpl<AgentFilter, query::AgentFilterAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const query::AgentFilterAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunFilterColor": colour of filtered agents in mode 0; custom
/// dark green by default. The key is not "AttrSimulationRunAgentFilterColor".
struct AgentFilterColor : AttrWithDefault<AttributeImpl<AgentFilterColor, ColorTypePairAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const ColorTypePairAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentFilterEnabled".
struct AgentFilterEnabled : AttrWithDefault<AttributeImpl<AgentFilterEnabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentFilterMode".
struct AgentFilterMode
    : AttrWithDefault<AttributeImpl<AgentFilterMode, EnumAttributeData<SimulationRunEnums::AgentFilterModeType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<SimulationRunEnums::AgentFilterModeType>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunIsAgentHeightOverridden".
struct IsAgentHeightOverridden : AttrWithDefault<AttributeImpl<IsAgentHeightOverridden, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentHeightDistribution": in use only while IsAgentHeightOverridden; constant 1.75 by default.
struct AgentHeightDistribution : AttrWithDefault<AttributeImpl<AgentHeightDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DistributionAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunIsAvatarOverridden".
struct IsAvatarOverridden : AttrWithDefault<AttributeImpl<IsAvatarOverridden, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAvatars": avatar actors or groups of them; in use only while IsAvatarOverridden.
struct Avatars : AttrWithObjectFilter<AttributeImpl<Avatars, WeightedGlobalIDVectorAttributeData>> {
    Avatars() : AttrWithObjectFilter(WeightedGlobalIDVectorAttributeData()) {}
    explicit Avatars(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentFilterUpToDate": internal: whether the working filter follows AgentFilter.
struct AgentFilterUpToDate : AttrWithDefault<AttributeImpl<AgentFilterUpToDate, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunAgentFilterChangeCount": internal counter.
struct AgentFilterChangeCount : AttrWithDefault<AttributeImpl<AgentFilterChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunStateChangeCount": internal counter: the connection state changed.
struct RunStateChangeCount : AttrWithDefault<AttributeImpl<RunStateChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationReadStateChangeCount": internal counter: readability changed. The key lacks "Run".
struct ReadStateChangeCount : AttrWithDefault<AttributeImpl<ReadStateChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunCurrentTimeInSeconds": internal: playback position; negative for none.
struct CurrentTimeInSeconds : AttrWithDefault<AttributeImpl<CurrentTimeInSeconds, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const DoubleAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunFloorVisibilityChangeCount": internal counter.
struct FloorVisibilityChangeCount : AttrWithDefault<AttributeImpl<FloorVisibilityChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunHiddenAgent": internal: an agent views leave out; -1 for none.
struct HiddenAgent : AttrWithDefault<AttributeImpl<HiddenAgent, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrSimulationRunFrameDataChangeCount": internal counter.
struct FrameDataChangeCount : AttrWithDefault<AttributeImpl<FrameDataChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const IntAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace SimulationRunAttr
