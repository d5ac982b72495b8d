#include "model/events/EventAttr.h"

#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "attributes/TimeReference.h"
#include "model/triggers/TimeTrigger.h"
#include "model/scene/GroupObject.h"
#include "model/scene/UniformDistribution.h"

namespace {

constexpr int kProfileKind = SimObjectProfile;
constexpr int kPortalSubKind = 3;

bool IsPortal(const SimObject* object)
{
    return object != nullptr && GetObjectTypeId(object) == SimObjectActor && GetObjectSubTypeId(object) == kPortalSubKind;
}

bool IsProfile(const SimObject* object)
{
    return object != nullptr && GetObjectTypeId(object) == kProfileKind;
}

// The object itself, or a group every member of which passes; a group whose
// members cannot be seen yet (outside a database) is admitted, its members
// are checked where the reference is resolved.
bool IsOrGroupOf(const SimObject* object, bool (*matches)(const SimObject*))
{
    if (object == nullptr)
        return false;
    if (matches(object))
        return true;
    const GroupObject* group = object->AsGroupObject();
    if (group == nullptr)
        return false;
    bool all = true;
    group->ForEachMember([&](SimObject* member) { all = all && matches(member); });
    return all;
}

}  // namespace

namespace EventAttr {

const AttributeDeclarationStatics& StartTrigger::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventStartTrigger", "ctxEvent", "Start Trigger");
    return S_statics;
}

const TriggerAttributeData& StartTrigger::Default()
{
    static const TriggerAttributeData S_default = TriggerAttributeData(TimeTrigger::SimulationStart(0));
    return S_default;
}

const AttributeDeclarationStatics& DurationDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventDurationDistribution", "ctxEvent", "Duration");
    return S_statics;
}

const DistributionAttributeData& DurationDistribution::Default()
{
    static const DistributionAttributeData S_default = DistributionAttributeData(UniformDistribution(0.0, 60.0));
    return S_default;
}

const AttributeDeclarationStatics& PopulationCount::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationCount", "ctxEvent", "Agent Count");
    return S_statics;
}

const IntAttributeData& PopulationCount::Default()
{
    static const IntAttributeData S_default = IntAttributeData(100);
    return S_default;
}

const AttributeDeclarationStatics& PopulationCountByPortal::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationCountByPortal", "ctxEvent", "Agent Count by Portal");
    return S_statics;
}

const IntAttributeData& PopulationCountByPortal::Default()
{
    static const IntAttributeData S_default = IntAttributeData(1);
    return S_default;
}

const AttributeDeclarationStatics& PopulationDistribution::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationDistribution", "ctxEvent", "Agent Distribution");
    return S_statics;
}

const DistributionAttributeData& PopulationDistribution::Default()
{
    static const DistributionAttributeData S_default = DistributionAttributeData(UniformDistribution(50.0, 100.0));
    return S_default;
}

const AttributeDeclarationStatics& BirthProfile::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventBirthProfile", "ctxDefault", "Profile");
    return S_statics;
}

const AttributeDeclarationStatics& BirthAction::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventBirthAction", "ctxDefault", "Action");
    return S_statics;
}

const StoredXmlAttributeData& BirthAction::Default()
{
    static const StoredXmlAttributeData S_default = StoredXmlAttributeData("DataTypeAction", "Action");
    return S_default;
}

const AttributeDeclarationStatics& WeightedOrigins::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventWeightedOrigins", "ctxEvent", "Origins");
    return S_statics;
}

const AttributeDeclarationStatics& WeightedDestinations::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventWeightedDestinations", "ctxEvent", "Destinations");
    return S_statics;
}

const AttributeDeclarationStatics& DestinationAssignment::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventDestinationType", "ctxEvent", "Destination Type");
    return S_statics;
}

const EnumAttributeData<qx::DestinationAssignment>& DestinationAssignment::Default()
{
    static const EnumAttributeData<qx::DestinationAssignment> S_default = EnumAttributeData<qx::DestinationAssignment>(qx::DestinationAssigned);
    return S_default;
}

const AttributeDeclarationStatics& DemandType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventDemandType", "ctxEvent", "Arrival Type");
    return S_statics;
}

const EnumAttributeData<qx::EventEnums::DemandType>& DemandType::Default()
{
    static const EnumAttributeData<qx::EventEnums::DemandType> S_default = EnumAttributeData<qx::EventEnums::DemandType>(qx::EventEnums::DemandDistribution);
    return S_default;
}

const AttributeDeclarationStatics& DemandWeightData::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventDemandWeightData", "ctxEvent", "Weighted Curve");
    return S_statics;
}

const AttributeDeclarationStatics& PopulationScheduleData::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationScheduleData", "ctxEvent", "Agent Schedule");
    return S_statics;
}

const AttributeDeclarationStatics& PopulationCountType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationCountType", "ctxEvent", "Population Source");
    return S_statics;
}

const EnumAttributeData<qx::EventEnums::PopulationCountType>& PopulationCountType::Default()
{
    static const EnumAttributeData<qx::EventEnums::PopulationCountType> S_default = EnumAttributeData<qx::EventEnums::PopulationCountType>(qx::EventEnums::PopulationCountTotal);
    return S_default;
}

const AttributeDeclarationStatics& PopulationByOriginData::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationByOrigin", "ctxEvent", "Origin Table");
    return S_statics;
}

const AttributeDeclarationStatics& PopulationByDestinationData::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationByDestination", "ctxEvent", "Destination Table");
    return S_statics;
}

const AttributeDeclarationStatics& PopulationByOriginDestinationData::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventPopulationByOriginDestination", "ctxEvent", "OD Matrix");
    return S_statics;
}

const AttributeDeclarationStatics& ColorScheme::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventColorScheme", "ctxEvent", "Colour Scheme");
    return S_statics;
}

const StoredXmlAttributeData& ColorScheme::Default()
{
    static const StoredXmlAttributeData S_default = StoredXmlAttributeData("DataTypeTestColorScheme", "Test Colour Scheme");
    return S_default;
}

const AttributeDeclarationStatics& ColorType::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventColorType", "ctxEvent", "Colour Type");
    return S_statics;
}

const EnumAttributeData<qx::EventEnums::EventColorType>& ColorType::Default()
{
    static const EnumAttributeData<qx::EventEnums::EventColorType> S_default = EnumAttributeData<qx::EventEnums::EventColorType>(qx::EventEnums::EventColorObjectEqual);
    return S_default;
}

const AttributeDeclarationStatics& CycleEnabled::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventCycleEnabled", "ctxEvent", "Cycle Enabled");
    return S_statics;
}

const AttributeDeclarationStatics& CycleOnDuration::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventCycleOnDuration", "ctxEvent", "Cycle On");
    return S_statics;
}

const IntAttributeData& CycleOnDuration::Default()
{
    static const IntAttributeData S_default = IntAttributeData(30);
    return S_default;
}

const AttributeDeclarationStatics& CycleOffDuration::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventCycleOffDuration", "ctxEvent", "Cycle Off");
    return S_statics;
}

const IntAttributeData& CycleOffDuration::Default()
{
    static const IntAttributeData S_default = IntAttributeData(30);
    return S_default;
}

const AttributeDeclarationStatics& StartTime::Statics()
{
    static const AttributeDeclarationStatics S_statics =
        AttributeDeclarationStatics::Declare("AttrEventStartTime", "ctxEvent", "Start Time");
    return S_statics;
}

const TimeReferenceAttributeData& StartTime::Default()
{
    static const TimeReferenceAttributeData S_default = TimeReferenceAttributeData(TimeReference(TimeReference::SimulationStart, 0));
    return S_default;
}

const std::shared_ptr<ObjectFilter>& BirthProfile::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

bool BirthProfile::AcceptsObject(const SimObject* object)
{
    return IsOrGroupOf(object, IsProfile);
}

const std::shared_ptr<ObjectFilter>& WeightedOrigins::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

bool WeightedOrigins::AcceptsObject(const SimObject* object)
{
    return IsOrGroupOf(object, IsPortal);
}

const std::shared_ptr<ObjectFilter>& WeightedDestinations::Filter()
{
    static const std::shared_ptr<ObjectFilter> S_filter;
    return S_filter;
}

bool WeightedDestinations::AcceptsObject(const SimObject* object)
{
    return IsOrGroupOf(object, IsPortal);
}

}  // namespace EventAttr
