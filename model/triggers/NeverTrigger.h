#pragma once

// The trigger that never fires: the default start and end of a trigger
// range, the stand-in target of a trigger that wraps another, and what a
// trigger value holds when its stored trigger could not be read.

#include "model/triggers/Trigger.h"

class NeverTrigger : public Trigger {
public:
    NeverTrigger() = default;
    NeverTrigger(const NeverTrigger& other) = default;

    bool FindReferenceCycle(const TimeReferenceEventLookup& db, std::vector<int>& path) const override;
    std::unique_ptr<Trigger> Clone() const override;
    unsigned GetFiringFlags() const override { return 0; }
    /// All three are empty.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    int GetType() const override { return TriggerNever; }
};
