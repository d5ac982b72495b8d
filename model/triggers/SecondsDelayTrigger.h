#pragma once

// The triggers that hold their target's firing for a number of seconds:
// SecondsDelayBeforeTrigger fires that long after the target, and
// SecondsDelayAfterTrigger fires with the target and then ignores it for
// that long. The delay becomes frames when the trigger is initialised for a
// run, so a change of the project's frame rate counts from the next run.

#include <memory>
#include <string>

#include "model/triggers/SingleTrigger.h"

class SecondsDelayTrigger : public SingleTrigger {
public:
    bool Equals(const Trigger& other) const override;
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    /// Turns the delay into frames of the project's frame rate.
    bool Initialize(const TimeReferenceEventLookup* db, const Settings* settings) override;
    bool Uninitialize() override;
    /// The target's watched, and each of its possible ranges lengthened by
    /// the delay.
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const override;
    /// The target's part, then "SecondsDelay" (0 when missing).
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    bool PreservesChildTiming() const override { return false; }

    int32_t GetDelaySeconds() const { return delaySeconds_; }
    void SetDelaySeconds(int32_t seconds) { delaySeconds_ = seconds; }
    /// Set by Initialize; 0 otherwise.
    int32_t GetDelayFrames() const { return delayFrames_; }

protected:
    explicit SecondsDelayTrigger(const std::string& label);
    SecondsDelayTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds, const std::string& label);
    SecondsDelayTrigger(const Trigger& target, int32_t delaySeconds, const std::string& label);
    /// The configuration; not the run state.
    SecondsDelayTrigger(const SecondsDelayTrigger& other);

    int32_t countdown_ = -1;

private:
    int32_t delaySeconds_ = 0;
    int32_t delayFrames_ = 0;
};
