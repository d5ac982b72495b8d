#include "model/actors/NetworkActorAttr.h"

namespace NetworkActorAttr {

const AttributeDeclarationStatics& DistanceCost::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkActorDistanceCost", "ctxSceneObject", "Distance Cost");
    return S_statics;
}

const DoubleAttributeData& DistanceCost::Default()
{
    static const DoubleAttributeData S_default(0.0);
    return S_default;
}

const AttributeDeclarationStatics& QueueCostFactor::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkActorQueueCostFactor", "ctxSceneObject", "Queue Cost");
    return S_statics;
}

const DoubleAttributeData& QueueCostFactor::Default()
{
    static const DoubleAttributeData S_default(1.0);
    return S_default;
}

const AttributeDeclarationStatics& ZonesAsPrimaryMember::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkZonesAsPrimaryMember", "ctxSceneObject", "Zone Membership");
    return S_statics;
}

const GlobalIDSetAttributeData& ZonesAsPrimaryMember::Default()
{
    static const GlobalIDSetAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ZonesAsSecondaryMember::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkZonesAsSecondaryMember", "ctxSceneObject", "Zone Membership");
    return S_statics;
}

const GlobalIDSetAttributeData& ZonesAsSecondaryMember::Default()
{
    static const GlobalIDSetAttributeData S_default;
    return S_default;
}

}  // namespace NetworkActorAttr

namespace NetworkMemberAttr {

const AttributeDeclarationStatics& DirtyCount::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrNetworkMemberDirtyCount");
    return S_statics;
}

const IntAttributeData& DirtyCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& ChangeCount::Statics()
{
    static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrNetworkMemberChangeCount");
    return S_statics;
}

const IntAttributeData& ChangeCount::Default()
{
    static const IntAttributeData S_default(0);
    return S_default;
}

const AttributeDeclarationStatics& ActionEnter::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkMemberActionEnter", "ctxAttributeGeneral", "Entry Action");
    return S_statics;
}

const AgentActionAttributeData& ActionEnter::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

const AttributeDeclarationStatics& ActionExit::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrNetworkMemberActionExit", "ctxAttributeGeneral", "Exit Action");
    return S_statics;
}

const AgentActionAttributeData& ActionExit::Default()
{
    static const AgentActionAttributeData S_default;
    return S_default;
}

}  // namespace NetworkMemberAttr
