#include "model/events/Event.h"

#include <cmath>
#include <limits>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/TimeRange.h"
#include "core/TimeRangeSet.h"
#include "model/issues/AttributeIssue.h"
#include "core/FineRandomGenerator.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObjectType.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/events/EventAttr.h"
#include "model/events/EventDriver.h"
#include "model/objects/ObjectDBEventLookup.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/Trigger.h"
#include "model/scene/EventTypeNames.h"
#include "model/scene/GroupObject.h"

namespace {

// The positive pairs (length > 0, agents > 0) of a schedule; a trailing
// single number belongs to no pair.
double PositivePairSum(const std::vector<double>& schedule)
{
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < schedule.size(); i += 2)
        if (schedule[i] > 0.0 && schedule[i + 1] > 0.0)
            sum += schedule[i + 1];
    return sum;
}

TimeReference GetTimeReferenceValue(const SimObject& object, int typeId)
{
    const auto* value = dynamic_cast<const TimeReferenceAttributeData*>(&object.GetAttributeData(typeId));
    return value != nullptr ? value->GetTimeReference() : TimeReference();
}

int GetIntAttribute(const SimObject& object, int typeId)
{
    return object.GetAttributeData(typeId).GetInt();
}

// Object and attribute context for an issue the event adds itself.
IssueSet::ContextEntry Context(const SimObject* object, const Attribute* attribute)
{
    IssueSet::ContextEntry entry;
    entry.object = object;
    entry.attribute = attribute;
    return entry;
}

std::vector<qx::GlobalID> ChainIds(const ObjectDB& db, const std::vector<int>& chain)
{
    std::vector<qx::GlobalID> ids;
    for (int index : chain) {
        const SimObject* object = db.GetObjectByIndex(index);
        ids.push_back(object != nullptr ? object->GetGlobalID() : qx::GlobalID::Nil());
    }
    return ids;
}

}  // namespace

Event::Event(const qx::GlobalID& globalId, int index, std::string name) : SimObject(globalId, index, std::move(name))
{
}

Event::~Event()
{
    SimObject::Uninit();
}

int Event::GetTypeId() const
{
    return SimObjectEvent;
}

int Event::GetSubTypeId() const
{
    return GetEventType();
}

std::string Event::GetSubTypeName() const
{
    return GetEventTypeNameTable().IdentifierFromValue(GetEventType());
}

std::string Event::GetTypeDisplayName() const
{
    return TranslateEnumName(GetEventTypeNameTable(), GetEventType());
}

// ---- Start ------------------------------------------------------------------

std::unique_ptr<Trigger> Event::GetStartTrigger() const
{
    if (HasAttribute(EventAttr::StartTrigger::TypeId())) {
        const Trigger* trigger = GetTrigger(GetAttributeData(EventAttr::StartTrigger::TypeId()));
        return trigger != nullptr ? trigger->Clone() : nullptr;
    }
    if (HasAttribute(EventAttr::StartTime::TypeId()))
        return CreateTimeTrigger(GetTimeReferenceValue(*this, EventAttr::StartTime::TypeId()));
    return nullptr;
}

TimeReference Event::GetStartTimeReference() const
{
    if (HasAttribute(EventAttr::StartTime::TypeId()))
        return GetTimeReferenceValue(*this, EventAttr::StartTime::TypeId());
    const std::unique_ptr<Trigger> trigger = GetStartTrigger();
    if (trigger != nullptr && trigger->AsTimeTrigger() != nullptr)
        return trigger->AsTimeTrigger()->GetTimeReference();
    return TimeReference();
}

bool Event::ResolveStartTime(const TimeReferenceEventLookup& events, const TimeRange& range, int32_t& seconds) const
{
    seconds = 0;
    if (HasAttribute(EventAttr::StartTime::TypeId()))
        return GetTimeReferenceValue(*this, EventAttr::StartTime::TypeId()).GetFrame(&events, range, seconds);
    if (HasAttribute(EventAttr::StartTrigger::TypeId())) {
        const Trigger* trigger = GetTrigger(GetAttributeData(EventAttr::StartTrigger::TypeId()));
        return trigger != nullptr && trigger->GetSingleFiringStart(&events, range, seconds);
    }
    return false;
}

bool Event::FindStartCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const
{
    if (HasAttribute(EventAttr::StartTime::TypeId()))
        return GetTimeReferenceValue(*this, EventAttr::StartTime::TypeId()).FindCircularReference(&events,
                                                                                                         chain);
    if (HasAttribute(EventAttr::StartTrigger::TypeId())) {
        const Trigger* trigger = GetTrigger(GetAttributeData(EventAttr::StartTrigger::TypeId()));
        return trigger != nullptr && trigger->FindReferenceCycle(events, chain);
    }
    return false;
}

int Event::GetObjectIndex() const
{
    return GetIndex();
}

bool Event::GetEventStartTime(const TimeReferenceEventLookup& events, const TimeRange& range,
                              int32_t& seconds) const
{
    return ResolveStartTime(events, range, seconds);
}

bool Event::FindEventCircularReference(const TimeReferenceEventLookup& events, std::vector<int>& chain) const
{
    return FindStartCircularReference(events, chain);
}

// ---- Validation ---------------------------------------------------------------

bool Event::IsValid(std::string& /*reason*/) const
{
    return true;
}

bool Event::Validate(IssueSet& issues)
{
    bool result = SimObject::Validate(issues);
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return result;
    const ObjectDBEventLookup events(*db);

    // A start that leads back to itself would never resolve; nothing below
    // may follow it. The attribute values cannot see other objects, so the
    // event reports the cycle itself, naming the objects along it.
    // The chain starts at this event, so the issue names the loop from here.
    std::vector<int> chain{GetIndex()};
    if (FindStartCircularReference(events, chain)) {
        const int startAttribute = HasAttribute(EventAttr::StartTime::TypeId()) ? EventAttr::StartTime::TypeId()
                                                                                : EventAttr::StartTrigger::TypeId();
        IssueSet::ScopedContext context(issues, Context(this, FindAttribute(startAttribute)));
        issues.AddIssue(MakeCircularReferenceIssue(this, ChainIds(*db, chain)));
        return false;
    }

    const std::unique_ptr<Trigger> trigger = GetStartTrigger();
    if (trigger != nullptr && trigger->Validate(&events, &issues)) {
        // The planning answers need no real simulated period here: only
        // whether the trigger can fire at all. A trigger that may fire at
        // some time (even one that depends on the live simulation) is not
        // impossible; only one that may never fire is.
        const TimeRangeSet possible = trigger->GetPossibleFiringTimeRange(&events, TimeRange::S_Invalid());
        if (!possible.IsValid()) {
            IssueSet::ScopedContext context(issues, Context(this, FindAttribute(EventAttr::StartTrigger::TypeId())));
            issues.AddIssue(MakeImpossibleTriggerConditionIssue());
            result = false;
        }
    }
    return result;
}

bool Event::ValidateAttribute(const Attribute* attribute, IssueSet& issues)
{
    if (attribute == nullptr || attribute->GetTypeId() != EventAttr::PopulationCount::TypeId())
        return true;
    return ValidateIntRange(attribute, 1, std::numeric_limits<int>::max(), issues);
}

bool Event::IsAttributeInUse(const Attribute& attribute) const
{
    if (!SimObject::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    const int demand = GetIntAttribute(*this, EventAttr::DemandType::TypeId());
    if (id == EventAttr::PopulationCount::TypeId() || id == EventAttr::DurationDistribution::TypeId())
        return demand == DemandInterval || demand == DemandDistribution;
    if (id == EventAttr::PopulationScheduleData::TypeId())
        return demand == DemandTable;
    if (id == EventAttr::ColorScheme::TypeId())
        return GetIntAttribute(*this, EventAttr::ColorType::TypeId()) == EventColorScheme;
    return true;
}

// ---- Changes ---------------------------------------------------------------------

void Event::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SimObject::HandleAttributeChange(attribute, previous);
    if (IsInternalUpdate())
        return;
    const int id = attribute.GetTypeId();
    const bool schedule = id == EventAttr::PopulationScheduleData::TypeId();
    const bool count = id == EventAttr::PopulationCount::TypeId();
    if ((!schedule && !count) || GetIntAttribute(*this, EventAttr::DemandType::TypeId()) != DemandTable)
        return;
    const bool wasInternal = IsInternalUpdate();
    SetInternalUpdate(true);
    if (schedule) {
        const double sum = PositivePairSum(attribute.GetData().GetVectorDoubleCopy());
        if (Attribute* countAttribute = FindAttributeForUpdate(EventAttr::PopulationCount::TypeId()))
            countAttribute->SetValue<int>(static_cast<int>(std::trunc(sum)));
    } else if (Attribute* scheduleAttribute = FindAttributeForUpdate(EventAttr::PopulationScheduleData::TypeId())) {
        std::vector<double> pairs = scheduleAttribute->GetData().GetVectorDoubleCopy();
        const double sum = PositivePairSum(pairs);
        if (sum != 0.0) {
            const double scale = attribute.GetData().GetInt() / sum;
            for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
                if (pairs[i] > 0.0 && pairs[i + 1] > 0.0)
                    pairs[i + 1] *= scale;
            DoubleVectorAttributeData scaled;
            scaled.SetVectorDouble(pairs);
            scheduleAttribute->SetData(scaled);
        }
    }
    SetInternalUpdate(wasInternal);
}

// ---- Compiling ---------------------------------------------------------------------

bool Event::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!SimObject::CompileForSimulation(settings))
        return false;
    const Attribute* seed = settings.FindAttribute(SettingsAttr::RandomSeed::TypeId());
    randomGenerator_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(seed != nullptr ? seed->GetData().GetInt() : 0));
    return true;
}

bool Event::CompileDriver(const Settings& settings, const std::shared_ptr<EventDriver>& driver)
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr || !IsInitialized() || !driver)
        return false;
    if (driver->GetName().empty())
        driver->SetName(GetName());
    if (driver->GetOwnerIndex() < 0)
        driver->SetOwnerIndex(GetIndex());
    if (randomGenerator_) {
        // 1 + floor(u * 1e9), written so that it rounds as the stored runs did.
        const double u = randomGenerator_->NextUniform();
        driver->SetRandomGenerator(std::make_shared<FineRandomGenerator>(1 - static_cast<int>(std::trunc(u * -1e9))));
    }
    return driver->Compile(*db, settings);
}

// ---- Gathering -----------------------------------------------------------------------

void Event::ResolveWeightedObjects(int attributeId, std::vector<SimObject*>& objects,
                                   std::vector<double>& weights) const
{
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr || !HasAttribute(attributeId))
        return;
    const WeightedGlobalIDVector list = GetAttributeData(attributeId).GetWeightedGlobalIDVector();
    const std::vector<qx::GlobalID>& ids = list.GetGlobalIDs();
    const bool byHand = list.GetWeightingType() == WeightedGlobalIDVector::WeightedChoiceManual ||
                        list.GetWeightingType() == WeightedGlobalIDVector::WeightedChanceManual;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SimObject* object = db->GetObjectById(ids[i]);
        if (object == nullptr)
            continue;
        const double weight = byHand && i < list.GetWeights().size() ? list.GetWeights()[i]
                                                                      : 1.0 / static_cast<double>(ids.size());
        const GroupObject* group = object->AsGroupObject();
        if (group == nullptr) {
            objects.push_back(object);
            weights.push_back(weight);
            continue;
        }
        std::vector<std::pair<SimObject*, double>> members;
        double total = 0.0;
        group->ForEachMemberWithWeight([&](SimObject* member, double share) {
            members.emplace_back(member, share);
            total += share;
        });
        for (const auto& [member, share] : members) {
            objects.push_back(member);
            weights.push_back(total > 0.0 ? weight * share / total : 0.0);
        }
    }
}
