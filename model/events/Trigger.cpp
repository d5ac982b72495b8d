#include "model/events/Trigger.h"

#include "app/Log.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/events/StoredTrigger.h"
#include "model/events/TimeTrigger.h"

Trigger::~Trigger() = default;

bool Trigger::Equals(const Trigger& other) const
{
    return GetType() == other.GetType() && cooldownSeconds_ == other.cooldownSeconds_;
}

bool Trigger::Validate(const TimeReferenceEventLookup* /*events*/) const
{
    return true;
}

bool Trigger::FindCircularReference(const TimeReferenceEventLookup& /*events*/, std::vector<int>& /*chain*/) const
{
    return false;
}

bool Trigger::GetGuaranteedFiringTimeRanges(const TimeReferenceEventLookup* /*events*/, const TimeRange& /*range*/,
                                            std::vector<TimeRange>& ranges) const
{
    ranges.clear();
    return false;
}

bool Trigger::GetSingleFiringStart(const TimeReferenceEventLookup* events, const TimeRange& range,
                                   int32_t& start) const
{
    start = 0;
    std::vector<TimeRange> ranges;
    if (!GetGuaranteedFiringTimeRanges(events, range, ranges) || ranges.size() != 1 ||
        ranges.front().GetType() == TimeRangeInvalid)
        return false;
    start = ranges.front().HasStart() ? ranges.front().GetStart() : range.GetStart();
    return true;
}

TimeTrigger* Trigger::AsTimeTrigger()
{
    return nullptr;
}

const TimeTrigger* Trigger::AsTimeTrigger() const
{
    return nullptr;
}

void Trigger::CollectReferences(std::vector<qx::GlobalID>& /*ids*/) const {}

bool Trigger::RemoveReference(const qx::GlobalID& /*id*/)
{
    return false;
}

bool Trigger::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        zr::GlobalLog().WriteLevel(zr::kLogError)
            << TranslateString("ctxTriggerIssue", "Internal error: Trigger definition is corrupt") << std::endl;
        return false;
    }
    int seconds = 0;
    if (const xml::Element* element = group->GetElement("CooldownSeconds", false)) {
        seconds = ParseIntOrDefault(TrimSpaces(element->GetValue()), 0);
    }
    SetCooldownSeconds(seconds);
    return true;
}

bool Trigger::WriteXml(xml::Group* group) const
{
    if (group == nullptr)
        return false;
    group->AddElement(std::make_unique<xml::Element>("TriggerType", GetTriggerTypeNameTable().IdentifierFromValue(GetType())));
    group->AddElement(std::make_unique<xml::Element>("CooldownSeconds", static_cast<int>(cooldownSeconds_)));
    return true;
}

void Trigger::SetCooldownSeconds(int32_t seconds)
{
    cooldownSeconds_ = seconds < 0 ? 0 : seconds;
}

const EnumNameTable& GetTriggerTypeNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxTriggerType");
        table.SetDefaultValue(-1);
        table.SetDefaultIdentifier("<unknown>");
        table.SetDefaultDisplayName("Undefined");
        table.AddEntry(Trigger::TriggerInvalid, "TriggerInvalid", "Invalid");
        table.AddEntry(Trigger::TriggerNever, "TriggerNever", "Never");
        table.AddEntry(Trigger::TriggerObjectReference, "TriggerObjectReference", "Named trigger");
        table.AddEntry(Trigger::TriggerRepeat, "TriggerRepeat", "Periodic");
        table.AddEntry(Trigger::TriggerNot, "TriggerNot", "Not");
        table.AddEntry(Trigger::TriggerAllOf, "TriggerAllOf", "All of");
        table.AddEntry(Trigger::TriggerAnyOf, "TriggerAnyOf", "Any of");
        table.AddEntry(Trigger::TriggerNoneOf, "TriggerNoneOf", "None of");
        table.AddEntry(Trigger::TriggerBegin, "TriggerBegin", "Beginning of");
        table.AddEntry(Trigger::TriggerEnd, "TriggerEnd", "End of");
        table.AddEntry(Trigger::TriggerWhile, "TriggerWhile", "Whenever");
        table.AddEntry(Trigger::TriggerTimeAbsolute, "TriggerTimeAbsolute", "Absolute time");
        table.AddEntry(Trigger::TriggerTimeSimulationStart, "TriggerTimeSimulationStart", "Simulation start");
        table.AddEntry(Trigger::TriggerTimeSimulationEnd, "TriggerTimeSimulationEnd", "Simulation end");
        table.AddEntry(Trigger::TriggerTimeEventStart, "TriggerTimeEventStart", "Event start time");
        table.AddEntry(Trigger::TriggerTransition, "TriggerTransition", "Transition count");
        table.AddEntry(Trigger::TriggerEventLive, "TriggerEventLive", "Event active");
        table.AddEntry(Trigger::TriggerFrameDelay, "TriggerFrameDelay", "Frame Delay");
        table.AddEntry(Trigger::TriggerSecondsDelayBefore, "TriggerSecondsDelayBefore", "Delayed");
        table.AddEntry(Trigger::TriggerSecondsDelayAfter, "TriggerSecondsDelayAfter", "Blocking");
        table.AddEntry(Trigger::TriggerDuration, "TriggerDuration", "Over duration");
        table.AddEntry(Trigger::TriggerTimeRange, "TriggerTimeRange", "Clock in time range");
        table.AddEntry(Trigger::TriggerGateState, "TriggerGateState", "Gate state");
        table.AddEntry(Trigger::TriggerServerState, "TriggerServerState", "Server state");
        table.AddEntry(Trigger::TriggerScheduled, "TriggerScheduled", "Scheduled");
        table.AddEntry(Trigger::TriggerTally, "TriggerTally", "Tally value");
        return table;
    }();
    return S_table;
}

std::unique_ptr<Trigger> ReadTriggerXml(const xml::Group* group)
{
    if (group == nullptr)
        return nullptr;
    const xml::Element* typeElement = group->GetElement("TriggerType", false);
    const std::string identifier = typeElement != nullptr ? TrimSpaces(typeElement->GetValue()) : std::string();
    const EnumNameTable& table = GetTriggerTypeNameTable();
    if (!table.HasIdentifier(identifier))
        return nullptr;
    const int type = table.ValueFromIdentifier(identifier);
    std::unique_ptr<Trigger> trigger;
    switch (type) {
    case Trigger::TriggerInvalid:
        return nullptr;
    case Trigger::TriggerTimeAbsolute:
    case Trigger::TriggerTimeSimulationStart:
    case Trigger::TriggerTimeSimulationEnd:
    case Trigger::TriggerTimeEventStart:
    case Trigger::TriggerTimeRange:
        trigger = std::make_unique<TimeTrigger>(static_cast<Trigger::Type>(type));
        break;
    default:
        trigger = std::make_unique<StoredTrigger>(static_cast<Trigger::Type>(type));
        break;
    }
    if (!trigger->ReadXml(group))
        return nullptr;
    return trigger;
}
