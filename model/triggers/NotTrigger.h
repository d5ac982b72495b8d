#pragma once

// Fires on every frame on which its target does not.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class NotTrigger : public SingleTrigger {
public:
    NotTrigger();
    explicit NotTrigger(const std::shared_ptr<Trigger>& target);
    explicit NotTrigger(const Trigger& target);
    NotTrigger(const NotTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerNot; }
    /// The complement of the target's set; nothing certain when the target
    /// depends on the live simulation.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    /// The complement of the target's set; all time when the target depends
    /// on the live simulation.
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    void Update(const Clock& clock) override;
};
