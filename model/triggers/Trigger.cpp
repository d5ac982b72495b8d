#include "model/triggers/Trigger.h"

#include "app/Log.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectDBEventLookup.h"

Trigger::Trigger(const Trigger& other)
    : CircularlyReferenceable(other), name_(other.name_), cooldownSeconds_(other.cooldownSeconds_)
{
}

Trigger::~Trigger() = default;

bool Trigger::FindCircularReference(const std::shared_ptr<ObjectDB>& db, std::vector<int>& path) const
{
    if (!db)
        return false;
    const ObjectDBEventLookup events(*db);
    return FindReferenceCycle(events, path);
}

bool Trigger::Validate(const TimeReferenceEventLookup* /*db*/, IssueSet* /*issues*/) const
{
    return true;
}

bool Trigger::Equals(const Trigger& other) const
{
    return GetType() == other.GetType() && cooldownSeconds_ == other.cooldownSeconds_;
}

unsigned Trigger::GetFiringFlags(const TimeReferenceEventLookup* /*db*/) const
{
    return GetFiringFlags();
}

void Trigger::ResetRunState()
{
    clock_.SetFirstFrame(0);
    clock_.SetLastFrame(0);
    clock_.SetCurrentFrame(0);
    firedFrame_ = -1;
    fired_ = false;
}

bool Trigger::Initialize(const TimeReferenceEventLookup* /*db*/, const Settings* /*settings*/)
{
    ResetRunState();
    initialised_ = true;
    return true;
}

bool Trigger::Uninitialize()
{
    ResetRunState();
    initialised_ = false;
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

bool Trigger::GetSingleFiringStart(const TimeReferenceEventLookup* db, const TimeRange& range, int32_t& start) const
{
    start = 0;
    const TimeRangeSet ranges = GetGuaranteedFiringTimeRange(db, range);
    if (!ranges.IsValid() || ranges.Size() != 1)
        return false;
    const TimeRange& only = ranges.GetRanges().front();
    start = only.HasStart() ? only.GetStart() : range.GetStart();
    return true;
}

bool Trigger::GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* /*db*/, const TimeRange& range,
                                              int32_t& time) const
{
    time = range.GetStart();
    return false;
}

void Trigger::SetName(const std::string& name)
{
    if (&name != &name_)
        name_ = name;
}

std::string Trigger::GetTypeText() const
{
    return TranslateEnumName(GetTriggerTypeNameTable(), GetType());
}

void Trigger::CollectReferences(std::vector<qx::GlobalID>& /*ids*/) const {}

bool Trigger::RemoveReference(const qx::GlobalID& /*id*/)
{
    return false;
}

bool Trigger::IsUpToDate(const Clock& clock) const
{
    return clock_.GetFirstFrame() < clock_.GetLastFrame() && clock_.GetCurrentFrame() >= clock.GetCurrentFrame();
}

void Trigger::Update(const Clock& clock)
{
    // The own clock follows the simulation forward only: a clock that is
    // behind the last frame seen (without a reset in between) changes nothing.
    if (clock_.GetFirstFrame() >= clock_.GetLastFrame() || clock_.GetCurrentFrame() < clock.GetCurrentFrame()) {
        clock_.SetFrameLength(clock.GetFrameLength());
        clock_.SetFirstFrame(clock.GetFirstFrame());
        clock_.SetLastFrame(clock.GetLastFrame());
        clock_.SetCurrentFrame(clock.GetCurrentFrame());
    }
}

bool Trigger::HasFiredThisFrame() const
{
    return fired_ && firedFrame_ == clock_.GetCurrentFrame();
}

bool Trigger::CanFire() const
{
    if (HasFiredThisFrame())
        return false;
    if (firedFrame_ < 0 || cooldownSeconds_ <= 0)
        return true;
    double remaining = static_cast<double>(cooldownSeconds_) -
                       static_cast<double>(clock_.GetCurrentFrame() - firedFrame_) * clock_.GetFrameLength();
    if (remaining < 0.0)
        remaining = 0.0;
    return remaining == 0.0;
}

void Trigger::Fire()
{
    if (!CanFire())
        return;
    firedFrame_ = clock_.GetCurrentFrame();
    fired_ = true;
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
