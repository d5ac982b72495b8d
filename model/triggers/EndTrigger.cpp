#include "model/triggers/EndTrigger.h"

#include "core/MessageFormat.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "End");
}

}  // namespace

EndTrigger::EndTrigger() : SingleTrigger(Label()) {}

EndTrigger::EndTrigger(const std::shared_ptr<Trigger>& target) : SingleTrigger(target, Label()) {}

EndTrigger::EndTrigger(const Trigger& target) : SingleTrigger(target, Label()) {}

std::unique_ptr<Trigger> EndTrigger::Clone() const
{
    return std::make_unique<EndTrigger>(*this);
}

unsigned EndTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned EndTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

// A second run must not report a falling edge on its first frame because
// the previous run ended while the target fired.
bool EndTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    targetFiredBefore_ = false;
    return SingleTrigger::Initialize(db, settings);
}

bool EndTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    targetFiredBefore_ = false;
    return SingleTrigger::Uninitialize();
}

TimeRangeSet EndTrigger::Edges(const TimeReferenceEventLookup* db, const TimeRange& range,
                                 const TimeRangeSet& target) const
{
    if ((GetFiringFlags(db) & FiringLiveState) != 0)
        return target;
    TimeRangeSet result;
    for (const TimeRange& member : target.GetRanges()) {
        if (member.HasEnd())
            result.Add(TimeRange(member.GetEnd()));
        else if (range.HasEnd())
            result.Add(TimeRange(range.GetEnd()));
    }
    return result;
}

TimeRangeSet EndTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                        const TimeRange& range) const
{
    return Edges(db, range, SingleTrigger::GetGuaranteedFiringTimeRange(db, range));
}

TimeRangeSet EndTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                      const TimeRange& range) const
{
    return Edges(db, range, SingleTrigger::GetPossibleFiringTimeRange(db, range));
}

TimeRangeSet EndTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    result.Add(SingleTrigger::GetPossibleFiringTimeRange(db, range).GetSpan());
    return result;
}

void EndTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    const bool fired = TargetFired();
    if (!fired && targetFiredBefore_)
        Fire();
    // Kept even when the cooldown refused the firing: that edge is lost.
    targetFiredBefore_ = fired;
}
