#include "model/triggers/BeginTrigger.h"

#include "core/MessageFormat.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Begin");
}

}  // namespace

BeginTrigger::BeginTrigger() : SingleTrigger(Label()) {}

BeginTrigger::BeginTrigger(const std::shared_ptr<Trigger>& target) : SingleTrigger(target, Label()) {}

BeginTrigger::BeginTrigger(const Trigger& target) : SingleTrigger(target, Label()) {}

std::unique_ptr<Trigger> BeginTrigger::Clone() const
{
    return std::make_unique<BeginTrigger>(*this);
}

unsigned BeginTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned BeginTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

// A second run must see its first firing of the target as a rising edge,
// whatever the last frame of the previous run left behind.
bool BeginTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    targetFiredBefore_ = false;
    return SingleTrigger::Initialize(db, settings);
}

bool BeginTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    targetFiredBefore_ = false;
    return SingleTrigger::Uninitialize();
}

TimeRangeSet BeginTrigger::Edges(const TimeReferenceEventLookup* db, const TimeRange& range,
                                 const TimeRangeSet& target) const
{
    if ((GetFiringFlags(db) & FiringLiveState) != 0)
        return target;
    TimeRangeSet result;
    for (const TimeRange& member : target.GetRanges()) {
        if (member.HasStart())
            result.Add(TimeRange(member.GetStart()));
        else if (range.HasStart())
            result.Add(TimeRange(range.GetStart()));
    }
    return result;
}

TimeRangeSet BeginTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                        const TimeRange& range) const
{
    return Edges(db, range, SingleTrigger::GetGuaranteedFiringTimeRange(db, range));
}

TimeRangeSet BeginTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                      const TimeRange& range) const
{
    return Edges(db, range, SingleTrigger::GetPossibleFiringTimeRange(db, range));
}

TimeRangeSet BeginTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    result.Add(SingleTrigger::GetPossibleFiringTimeRange(db, range).GetSpan());
    return result;
}

void BeginTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    const bool fired = TargetFired();
    if (fired && !targetFiredBefore_)
        Fire();
    // Kept even when the cooldown refused the firing: that edge is lost.
    targetFiredBefore_ = fired;
}
