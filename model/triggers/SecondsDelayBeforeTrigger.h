#pragma once

// Fires a number of seconds after its target fired ("Delayed"). Target
// firings while a delay runs are ignored, not queued; one on the frame of the
// delayed firing starts the next delay.

#include <memory>

#include "model/triggers/SecondsDelayTrigger.h"

class SecondsDelayBeforeTrigger : public SecondsDelayTrigger {
public:
    SecondsDelayBeforeTrigger();
    SecondsDelayBeforeTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds);
    SecondsDelayBeforeTrigger(const Trigger& target, int32_t delaySeconds);
    SecondsDelayBeforeTrigger(const SecondsDelayBeforeTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerSecondsDelayBefore; }
    /// The target's set moved later by the delay (unmoved when it holds an
    /// Invalid range).
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    void Update(const Clock& clock) override;
};
