#pragma once

// Keeps firing on every frame for a number of seconds after its target
// fires: an interval trigger made from any trigger. Target firings while it
// runs neither restart nor extend it.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class DurationTrigger : public SingleTrigger {
public:
    DurationTrigger();
    DurationTrigger(const std::shared_ptr<Trigger>& target, int32_t durationSeconds);
    /// The configuration; not the running count.
    DurationTrigger(const DurationTrigger& other);

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerDuration; }
    bool Equals(const Trigger& other) const override;
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The target's set with every end moved later by the duration.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target's part, then "Duration" (0 when missing; kept as read).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    void Update(const Clock& clock) override;
    bool PreservesChildTiming() const override { return false; }

    int32_t GetDurationSeconds() const { return durationSeconds_; }
    void SetDurationSeconds(int32_t seconds) { durationSeconds_ = seconds; }

private:
    int32_t durationSeconds_ = 0;
    int32_t remainingFrames_ = -1;
};
