#pragma once

// Fires when its target stops firing: on the first frame after each run of
// frames in which the target fired. An interval becomes an instant.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class EndTrigger : public SingleTrigger {
public:
    EndTrigger();
    explicit EndTrigger(const std::shared_ptr<Trigger>& target);
    explicit EndTrigger(const Trigger& target);
    EndTrigger(const EndTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerEnd; }
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The Instant at the end of each of the target's ranges (the end of
    /// `range` for a range without one); the target's set unchanged when it
    /// depends on the live simulation.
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
