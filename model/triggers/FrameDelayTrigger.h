#pragma once

// Fires a number of frames after its target fired. Trigger ranges and named
// trigger references build it; the frame length it holds serves only to
// turn the delay into seconds for planning.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class FrameDelayTrigger : public SingleTrigger {
public:
    FrameDelayTrigger();
    FrameDelayTrigger(const std::shared_ptr<Trigger>& target, int32_t delayFrames, double frameLength);
    /// The configuration; not the run state.
    FrameDelayTrigger(const FrameDelayTrigger& other);

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerFrameDelay; }
    /// The SingleTrigger test and the same delay in frames (the frame length
    /// is not compared).
    bool Equals(const Trigger& other) const override;
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The target's set moved later by the whole seconds of the delay.
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                              const TimeRange& range) const override;
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target's part, then "FrameDelay" (0 when missing) and
    /// "FrameLength" (0.2 when missing or blank).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    void Update(const Clock& clock) override;
    bool PreservesChildTiming() const override { return false; }

    int32_t GetDelayFrames() const { return delayFrames_; }
    void SetDelayFrames(int32_t frames) { delayFrames_ = frames; }
    double GetFrameLength() const { return frameLength_; }
    void SetFrameLength(double seconds) { frameLength_ = seconds; }

private:
    /// The delay in whole seconds, truncated.
    int32_t DelaySeconds() const;

    int32_t delayFrames_ = 0;
    double frameLength_ = 0.2;
    int32_t countdown_ = -1;
};
