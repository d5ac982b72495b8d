#pragma once

// The attribute declarations of network actors. DistanceCost and the two
// member counters are added by every network actor; QueueCostFactor and the
// two zone sets only by the kinds that use them (readers treat a missing one
// as 1 and as empty sets). The entry and exit actions of network members
// arrive with the agent-action value kind.

#include "attributes/AgentActionAttributeData.h"
#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "attributes/IntAttributeData.h"

namespace NetworkActorAttr {

/// "AttrNetworkActorDistanceCost": extra route cost of crossing the actor, in metres; 0 by default.
struct DistanceCost : AttrWithDefault<AttributeImpl<DistanceCost, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkActorQueueCostFactor": factor on the route cost of queuing at the actor; 1 by default.
struct QueueCostFactor : AttrWithDefault<AttributeImpl<QueueCostFactor, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DoubleAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkZonesAsPrimaryMember": the zones of which the actor is a primary member.
struct ZonesAsPrimaryMember : AttrWithDefault<AttributeImpl<ZonesAsPrimaryMember, GlobalIDSetAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDSetAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkZonesAsSecondaryMember": the zones that list the actor as a secondary member.
struct ZonesAsSecondaryMember : AttrWithDefault<AttributeImpl<ZonesAsSecondaryMember, GlobalIDSetAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const GlobalIDSetAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace NetworkActorAttr

namespace NetworkMemberAttr {

/// "AttrNetworkMemberDirtyCount": internal: bumped by each change that needs the network references rebuilt.
struct DirtyCount : AttrWithDefault<AttributeImpl<DirtyCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkMemberChangeCount": internal: bumped after each rebuild of the network references.
struct ChangeCount : AttrWithDefault<AttributeImpl<ChangeCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkMemberActionEnter": the action queued on each agent that
/// enters the actor; the do-nothing action by default.
struct ActionEnter : AttrWithDefault<AttributeImpl<ActionEnter, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkMemberActionExit": the action queued on each agent that
/// leaves the actor; the do-nothing action by default.
struct ActionExit : AttrWithDefault<AttributeImpl<ActionExit, AgentActionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const AgentActionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace NetworkMemberAttr
