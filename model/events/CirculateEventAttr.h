#pragma once

// The attribute declarations of the circulate event. Keys are part of the
// project file format.

#include <memory>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/StoredXmlAttributeData.h"
#include "attributes/TimeReferenceAttributeData.h"
#include "model/events/CirculateEventEnums.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/WeightedGlobalIDVectorAttributeData.h"

class ObjectFilter;
class SimObject;

namespace CirculateEventAttr {

/// "AttrCirculateEventLifetimeType": how long agents circulate ("For entire simulation").
struct LifetimeType
    : AttrWithDefault<AttributeImpl<LifetimeType, EnumAttributeData<CirculateEventEnums::LifetimeType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const EnumAttributeData<CirculateEventEnums::LifetimeType>& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventLifetimeDurationDistribution": seconds of circulating
/// for the duration lifetimes; uniform from 300 to 600 by default.
struct LifetimeDurationDistribution
    : AttrWithDefault<AttributeImpl<LifetimeDurationDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventLifetimeEndTime": when the time lifetimes end; 300 s
/// after the simulation start by default.
struct LifetimeEndTime : AttrWithDefault<AttributeImpl<LifetimeEndTime, TimeReferenceAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const TimeReferenceAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventLifetimeCountDistribution": number of circulations for
/// the count lifetimes; uniform from 0 to 10 by default.
struct LifetimeCountDistribution
    : AttrWithDefault<AttributeImpl<LifetimeCountDistribution, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const DistributionAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventLifetimeWaitAfterCount": with a count and a duration or
/// end time, whether an agent whose visits are used up stays until the
/// duration or time is reached (false).
struct LifetimeWaitAfterCount : AttrWithDefault<AttributeImpl<LifetimeWaitAfterCount, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventCirculateWaitOnStart": wait once before the first
/// circulation (false).
struct CirculateWaitOnStart : AttrWithDefault<AttributeImpl<CirculateWaitOnStart, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const BoolAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventCirculateWaitDistributionScheme": seconds of waiting
/// at a circulation portal, per portal or group over a default (uniform from
/// 30 to 300 s, no entries, by default).
struct CirculateWaitDistributionScheme
    : AttrWithObjectFilter<AttrWithDefault<AttributeImpl<CirculateWaitDistributionScheme, StoredXmlAttributeData>>> {
    static const AttributeDeclarationStatics& Statics();
    static const StoredXmlAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
    static const std::shared_ptr<ObjectFilter>& Filter();
};

/// "AttrCirculateEventCirculateWaitStyle": how agents wait (spread out).
struct CirculateWaitStyle : AttrWithDefault<AttributeImpl<CirculateWaitStyle, StoredXmlAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics();
    static const StoredXmlAttributeData& Default();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrCirculateEventCirculatePortals": the portals to circulate between,
/// each with a weight.
struct CirculatePortals
    : AttrWithObjectFilter<AttributeImpl<CirculatePortals, WeightedGlobalIDVectorAttributeData>> {
    CirculatePortals() : AttrWithObjectFilter(WeightedGlobalIDVectorAttributeData()) {}
    explicit CirculatePortals(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
    /// Empty until the object-filter family is part of the library.
    static const std::shared_ptr<ObjectFilter>& Filter();
};

}  // namespace CirculateEventAttr
