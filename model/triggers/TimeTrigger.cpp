#include "model/triggers/TimeTrigger.h"

#include "core/EnumNameTable.h"
#include "core/TextConversion.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

TimeReference DefaultReference(Trigger::Type type)
{
    switch (type) {
    case Trigger::TriggerTimeAbsolute: return TimeReference::TimeReferenceAbsolute(0);
    case Trigger::TriggerTimeSimulationStart: return TimeReference(TimeReference::SimulationStart, 0);
    case Trigger::TriggerTimeSimulationEnd: return TimeReference(TimeReference::SimulationEnd, 0);
    case Trigger::TriggerTimeEventStart: return TimeReference(TimeReference::ReferenceStart, 0);
    default: return TimeReference();
    }
}

}  // namespace

TimeTrigger::TimeTrigger(Type type) : type_(type), reference_(DefaultReference(type)) {}

TimeTrigger::TimeTrigger(Type type, const TimeReference& reference, int32_t compare)
    : type_(type), reference_(reference), compare_(compare)
{
}

std::unique_ptr<TimeTrigger> TimeTrigger::SimulationStart(int32_t offset)
{
    return std::make_unique<TimeTrigger>(TriggerTimeSimulationStart,
                                         TimeReference(TimeReference::SimulationStart, offset));
}

std::unique_ptr<TimeTrigger> TimeTrigger::Absolute(int32_t seconds)
{
    return std::make_unique<TimeTrigger>(TriggerTimeAbsolute, TimeReference::TimeReferenceAbsolute(seconds));
}

std::unique_ptr<TimeTrigger> TimeTrigger::SimulationEnd(int32_t offset)
{
    return std::make_unique<TimeTrigger>(TriggerTimeSimulationEnd, TimeReference(TimeReference::SimulationEnd, offset));
}

std::unique_ptr<TimeTrigger> TimeTrigger::EventStart(const qx::GlobalID& event, int32_t offset)
{
    return std::make_unique<TimeTrigger>(TriggerTimeEventStart, TimeReference::MakeAfterEventStart(event, offset));
}

std::unique_ptr<Trigger> TimeTrigger::Clone() const
{
    return std::make_unique<TimeTrigger>(*this);
}

bool TimeTrigger::Equals(const Trigger& other) const
{
    const TimeTrigger* time = other.AsTimeTrigger();
    return Trigger::Equals(other) && time != nullptr && compare_ == time->compare_ && reference_ == time->reference_;
}

bool TimeTrigger::Validate(const TimeReferenceEventLookup* db, IssueSet* /*issues*/) const
{
    return reference_.Validate(db);
}

bool TimeTrigger::FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const
{
    return reference_.FindCircularReference(&db, path);
}

unsigned TimeTrigger::GetFiringFlags() const
{
    return compare_ == CompareEqual ? FiringInstant : FiringInterval;
}

bool TimeTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    Trigger::Initialize(db, settings);
    const int32_t second = reference_.GetTime(db, SimTimeRangeOf(settings));
    // Wraps like the 32-bit product it is, without overflowing the language's rules.
    targetFrame_ = static_cast<int32_t>(static_cast<uint32_t>(FrameRateOf(settings)) * static_cast<uint32_t>(second));
    return true;
}

bool TimeTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    Trigger::Uninitialize();
    targetFrame_ = -1;
    return true;
}

bool TimeTrigger::GetEarliestGuaranteedFiringTime(const TimeReferenceEventLookup* db, const TimeRange& range,
                                                  int32_t& time) const
{
    const TimeRangeSet ranges = GetGuaranteedFiringTimeRange(db, range);
    if (ranges.IsValid() && ranges.HasStart()) {
        time = ranges.GetStart();
        return true;
    }
    time = range.GetStart();
    return false;
}

TimeRangeSet TimeTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                       const TimeRange& range) const
{
    int32_t t = 0;
    if (!reference_.GetFrame(db, range, t))
        return TimeRangeSet();
    TimeRange result;
    switch (compare_) {
    case CompareEqual: result.SetInstant(t); break;
    case CompareEqualOrGreater: result.SetStart(t); break;
    case CompareGreater: result.SetStart(t + 1); break;
    case CompareEqualOrLess: result.SetEnd(t + 1); break;
    case CompareLess: result.SetEnd(t); break;
    default: break;
    }
    return TimeRangeSet(result);
}

TimeRangeSet TimeTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                     const TimeRange& range) const
{
    return GetGuaranteedFiringTimeRange(db, range);
}

TimeRangeSet TimeTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* /*db*/,
                                               const TimeRange& /*range*/) const
{
    return TimeRangeSet();
}

void TimeTrigger::Update(const Clock& clock)
{
    if (IsUpToDate(clock))
        return;
    Trigger::Update(clock);
    const int32_t frame = clock.GetCurrentFrame();
    bool holds = false;
    switch (compare_) {
    case CompareEqual: holds = frame == targetFrame_; break;
    case CompareEqualOrGreater: holds = frame >= targetFrame_; break;
    case CompareGreater: holds = frame > targetFrame_; break;
    case CompareEqualOrLess: holds = frame <= targetFrame_; break;
    case CompareLess: holds = frame < targetFrame_; break;
    default: break;
    }
    if (holds)
        Fire();
}

int TimeTrigger::GetFiringTimeInSeconds() const
{
    if (targetFrame_ < 0)
        return 0;
    return static_cast<int>(targetFrame_ * GetClock().GetFrameLength());
}

void TimeTrigger::CollectReferences(std::vector<qx::GlobalID>& ids) const
{
    if (reference_.RefersToObject() && reference_.GetObject() != qx::GlobalID::Nil())
        ids.push_back(reference_.GetObject());
}

bool TimeTrigger::RemoveReference(const qx::GlobalID& id)
{
    if (id == qx::GlobalID::Nil() || !reference_.RefersToObject() || reference_.GetObject() != id)
        return false;
    reference_.SetObject(qx::GlobalID::Nil());
    return true;
}

bool TimeTrigger::ReadXml(const xml::Group* group)
{
    if (!Trigger::ReadXml(group))
        return false;
    const xml::Element* compare = group->GetElement("CompareType", false);
    const std::string identifier = compare != nullptr ? TrimSpaces(compare->GetValue()) : "CompareEqual";
    const EnumNameTable& table = GetCompareTypeNameTable();
    compare_ = table.HasIdentifier(identifier) ? table.ValueFromIdentifier(identifier) : -1;
    return reference_.ReadXml(group->GetGroup("TimeReference", false));
}

bool TimeTrigger::WriteXml(xml::Group* group) const
{
    if (!Trigger::WriteXml(group))
        return false;
    reference_.WriteXml(group->AddGroup("TimeReference"));
    group->AddElement(std::make_unique<xml::Element>("CompareType", GetCompareTypeNameTable().IdentifierFromValue(compare_)));
    return true;
}

const EnumNameTable& GetCompareTypeNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxCompareType");
        table.SetDefaultValue(-1);
        table.SetDefaultIdentifier("<unknown>");
        table.AddEntry(TimeTrigger::CompareEqual, "CompareEqual", "At");
        table.AddEntry(TimeTrigger::CompareEqualOrGreater, "CompareEqualOrGreater", "At or above");
        table.AddEntry(TimeTrigger::CompareGreater, "CompareGreater", "above");
        table.AddEntry(TimeTrigger::CompareEqualOrLess, "CompareEqualOrLess", "At or under");
        table.AddEntry(TimeTrigger::CompareLess, "CompareLess", "under");
        return table;
    }();
    return S_table;
}

std::unique_ptr<Trigger> CreateTimeTrigger(const TimeReference& reference)
{
    switch (reference.GetKind()) {
    case TimeReference::Absolute: return TimeTrigger::Absolute(reference.GetOffset());
    case TimeReference::SimulationStart: return TimeTrigger::SimulationStart(reference.GetOffset());
    case TimeReference::SimulationEnd: return TimeTrigger::SimulationEnd(reference.GetOffset());
    case TimeReference::ReferenceStart: return TimeTrigger::EventStart(reference.GetObject(), reference.GetOffset());
    default: return nullptr;
    }
}
