#pragma once

// The attribute declarations that several event kinds share. Each kind's
// constructor adds the ones it needs, in its own order. Keys are part of the
// project file format.
//
// Layouts of the list values (flat lists of doubles):
//   PopulationScheduleData, DemandWeightData   pairs (segment seconds, agents
//       or weight); segments follow each other from the event's start; a
//       trailing single number is ignored
//   PopulationByOriginData / ...DestinationData   one count per list entry
//   PopulationByOriginDestinationData   with D destinations, element D*i + j
//       is the count from origin i to destination j
// Counts are truncated to whole agents where they are used.

#include <memory>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StoredXmlAttributeData.h"
#include "attributes/TimeReferenceAttributeData.h"
#include "model/events/EventEnums.h"
#include "model/triggers/TriggerAttributeData.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

class ObjectFilter;
class SimObject;

namespace EventAttr {

/// "AttrEventStartTrigger": when the event starts creating agents; a
/// trigger at the simulation start by default.
struct StartTrigger : AttrWithDefault<AttributeImpl<StartTrigger, TriggerAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const TriggerAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventDurationDistribution": seconds over which arrivals are spread;
/// uniform from 0 to 60 by default.
struct DurationDistribution : AttrWithDefault<AttributeImpl<DurationDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationCount": total number of agents (100).
struct PopulationCount : AttrWithDefault<AttributeImpl<PopulationCount, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationCountByPortal": agents per origin or destination (1).
struct PopulationCountByPortal : AttrWithDefault<AttributeImpl<PopulationCountByPortal, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationDistribution": random total, drawn once per
/// compilation; uniform from 50 to 100 by default.
struct PopulationDistribution : AttrWithDefault<AttributeImpl<PopulationDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventBirthProfile": the profile, or group of profiles, of created
/// agents; none by default.
struct BirthProfile : AttrWithObjectFilter<AttributeImpl<BirthProfile, GlobalIDAttributeData>> {
    BirthProfile() : AttrWithObjectFilter(GlobalIDAttributeData()) {}
    explicit BirthProfile(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
    /// Empty until the object-filter family is part of the library; the
    /// filter then wraps AcceptsObject.
    static const std::shared_ptr<ObjectFilter>& Filter();
    /// A profile (kind 5), or a group whose members are all profiles.
    static bool AcceptsObject(const SimObject* object);
};

/// "AttrEventBirthAction": the action given to each created agent; nothing
/// to do by default.
struct BirthAction : AttrWithDefault<AttributeImpl<BirthAction, StoredXmlAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const StoredXmlAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventWeightedOrigins": where agents appear, with weights.
struct WeightedOrigins : AttrWithObjectFilter<AttributeImpl<WeightedOrigins, WeightedGlobalIDVectorAttributeData>> {
    WeightedOrigins() : AttrWithObjectFilter(WeightedGlobalIDVectorAttributeData()) {}
    explicit WeightedOrigins(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
    static const std::shared_ptr<ObjectFilter>& Filter();
    /// A portal (kind 0, sub-kind 3), or a group whose members are all portals.
    static bool AcceptsObject(const SimObject* object);
};

/// "AttrEventWeightedDestinations": where agents go, with weights.
struct WeightedDestinations
    : AttrWithObjectFilter<AttributeImpl<WeightedDestinations, WeightedGlobalIDVectorAttributeData>> {
    WeightedDestinations() : AttrWithObjectFilter(WeightedGlobalIDVectorAttributeData()) {}
    explicit WeightedDestinations(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
    static const std::shared_ptr<ObjectFilter>& Filter();
    /// A portal or a group of portals. Whether a portal is an exit is the
    /// portal's own answer, which this build's portals do not give yet.
    static bool AcceptsObject(const SimObject* object);
};

/// "AttrEventDestinationType": how a destination is chosen ("Single: by chance").
struct DestinationAssignment
    : AttrWithDefault<AttributeImpl<DestinationAssignment, EnumAttributeData<qx::DestinationAssignment>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::DestinationAssignment>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventDemandType": how arrivals are spread in time ("Random distribution").
struct DemandType : AttrWithDefault<AttributeImpl<DemandType, EnumAttributeData<qx::EventEnums::DemandType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::EventEnums::DemandType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventDemandWeightData": the weighted arrival curve.
struct DemandWeightData : AttributeImpl<DemandWeightData, DoubleVectorAttributeData> {
    DemandWeightData() : AttributeImpl(DoubleVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationScheduleData": the agent schedule.
struct PopulationScheduleData : AttributeImpl<PopulationScheduleData, DoubleVectorAttributeData> {
    PopulationScheduleData() : AttributeImpl(DoubleVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationCountType": which population settings apply ("Agent total").
struct PopulationCountType
    : AttrWithDefault<AttributeImpl<PopulationCountType, EnumAttributeData<qx::EventEnums::PopulationCountType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::EventEnums::PopulationCountType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationByOrigin": one count per origin entry.
struct PopulationByOriginData : AttributeImpl<PopulationByOriginData, DoubleVectorAttributeData> {
    PopulationByOriginData() : AttributeImpl(DoubleVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationByDestination": one count per destination entry.
struct PopulationByDestinationData : AttributeImpl<PopulationByDestinationData, DoubleVectorAttributeData> {
    PopulationByDestinationData() : AttributeImpl(DoubleVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventPopulationByOriginDestination": the origin-destination matrix.
struct PopulationByOriginDestinationData
    : AttributeImpl<PopulationByOriginDestinationData, DoubleVectorAttributeData> {
    PopulationByOriginDestinationData() : AttributeImpl(DoubleVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventColorScheme": the specified colour, or the rules of a
/// rule-based colouring (a rule-based scheme without rules, orange, by
/// default).
struct ColorScheme : AttrWithDefault<AttributeImpl<ColorScheme, StoredXmlAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const StoredXmlAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventColorType": how created agents are coloured ("Event colour").
struct ColorType : AttrWithDefault<AttributeImpl<ColorType, EnumAttributeData<qx::EventEnums::EventColorType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<qx::EventEnums::EventColorType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventCycleEnabled": whether the active period alternates on and off.
struct CycleEnabled : AttributeImpl<CycleEnabled, BoolAttributeData> {
    CycleEnabled() : AttributeImpl(BoolAttributeData(false)) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventCycleOnDuration": length of the on phase (30).
struct CycleOnDuration : AttrWithDefault<AttributeImpl<CycleOnDuration, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventCycleOffDuration": length of the off phase (30).
struct CycleOffDuration : AttrWithDefault<AttributeImpl<CycleOffDuration, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const IntAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrEventStartTime": the event's start as a time reference (the
/// simulation start by default).
struct StartTime : AttrWithDefault<AttributeImpl<StartTime, TimeReferenceAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const TimeReferenceAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace EventAttr
