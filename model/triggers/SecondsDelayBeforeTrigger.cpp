#include "model/triggers/SecondsDelayBeforeTrigger.h"

#include "core/MessageFormat.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "DelayBefore");
}

}  // namespace

SecondsDelayBeforeTrigger::SecondsDelayBeforeTrigger() : SecondsDelayTrigger(Label()) {}

SecondsDelayBeforeTrigger::SecondsDelayBeforeTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds)
    : SecondsDelayTrigger(target, delaySeconds, Label())
{
}

SecondsDelayBeforeTrigger::SecondsDelayBeforeTrigger(const Trigger& target, int32_t delaySeconds) : SecondsDelayTrigger(target, delaySeconds, Label()) {}

std::unique_ptr<Trigger> SecondsDelayBeforeTrigger::Clone() const
{
    return std::make_unique<SecondsDelayBeforeTrigger>(*this);
}

TimeRangeSet SecondsDelayBeforeTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                                     const TimeRange& range) const
{
    return DelayedGuaranteedRange(db, range, GetDelaySeconds());
}

TimeRangeSet SecondsDelayBeforeTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                                   const TimeRange& range) const
{
    return DelayedPossibleRange(db, range, GetDelaySeconds());
}

void SecondsDelayBeforeTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (countdown_ >= 0) {
        if (countdown_ == 0)
            Fire();
        --countdown_;
        if (countdown_ >= 0)
            return;
    }
    if (TargetFired()) {
        countdown_ = GetDelayFrames() - 1;
        if (countdown_ < 0)
            Fire();
    }
}
