#pragma once

// Fires when its target fires and then again every period ("Periodic"): a
// fixed number of times in all, or endlessly for a negative count. While a
// series runs the target is ignored.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class RepeatTrigger : public SingleTrigger {
public:
    /// Count 0 (one firing per series), period 60 s.
    RepeatTrigger();
    RepeatTrigger(const std::shared_ptr<Trigger>& target, int32_t repeatCount, int32_t periodSeconds);
    /// Everything, a running series included.
    RepeatTrigger(const RepeatTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerRepeat; }
    bool Equals(const Trigger& other) const override;
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    /// Turns the period into frames of the project's frame rate.
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The target's set repeated count times, period apart (from its first
    /// start on when endless; nothing for count 0).
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target's part, then "PeriodInSeconds" (60 when missing or blank)
    /// and "RepeatCount" (-1, endless, when missing or blank).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    void Update(const Clock& clock) override;
    bool PreservesChildTiming() const override { return false; }

    /// Firings of a series; negative for endless.
    int32_t GetRepeatCount() const { return repeatCount_; }
    void SetRepeatCount(int32_t count) { repeatCount_ = count; }
    int32_t GetPeriodSeconds() const { return periodSeconds_; }
    void SetPeriodSeconds(int32_t seconds) { periodSeconds_ = seconds; }

private:
    TimeRangeSet Repeated(const TimeRangeSet& target) const;

    int32_t repeatCount_ = 0;
    int32_t periodSeconds_ = 60;
    bool running_ = false;
    int32_t firingsLeft_ = -1;
    int32_t periodFrames_ = -1;
    int32_t countdown_ = -1;
};
