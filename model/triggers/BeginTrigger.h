#pragma once

// Fires when its target starts firing: on the first frame of each run of
// frames in which the target fires. An interval becomes an instant. A target
// already firing on the first frame seen counts as starting there.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class BeginTrigger : public SingleTrigger {
public:
    BeginTrigger();
    explicit BeginTrigger(const std::shared_ptr<Trigger>& target);
    explicit BeginTrigger(const Trigger& target);
    BeginTrigger(const BeginTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerBegin; }
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The Instant at the start of each of the target's ranges (the start
    /// of `range` for a range without one); the target's set unchanged when
    /// it depends on the live simulation.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target is watched over its whole span.
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    void Update(const Clock& clock) override;

private:
    TimeRangeSet Edges(const TimeReferenceEventLookup* db, const TimeRange& range, const TimeRangeSet& target) const;

    bool targetFiredBefore_ = false;
};
