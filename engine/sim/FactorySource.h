#pragma once

// A population source decides, frame by frame, how many agents an
// agent-creating event produces. The factory driver starts it when the event
// becomes active and asks it once per frame for the agents due in that frame.
// Counts are carried as fractional totals so rounding neither loses nor
// duplicates agents; every random draw comes from the event's shared
// generator.

#include <cstdint>

#include "core/TimeRange.h"
#include "engine/sim/EventComponent.h"

class Clock;

class FactorySource : public EventComponent {
public:
    /// Frame length 0.2 s, start time 0, multipliers 1, nothing created.
    FactorySource();
    FactorySource(const TimeRange& range, double frameLength);

    bool CopyFrom(const ObjectComponent& other) override;
    /// Reads the frame length, time range and population multiplier from the
    /// settings; an initialised source answers true at once.
    bool Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings) override;
    /// The reset that Start runs: children go, nothing created yet.
    void DeleteComponents() override;

    /// Begins a run at the clock's current time.
    virtual void Start(const Clock& clock);
    /// The agents to create in the clock's current frame.
    virtual int GetDueCount(const Clock& clock) = 0;
    virtual bool HasDuration() const = 0;
    /// The run's length in whole seconds.
    virtual int GetDuration() const { return 0; }
    virtual bool IsSpecified() const { return false; }
    /// The agents of a whole run, population scale applied.
    virtual int GetExpectedCount() const { return 0; }

    /// The start frame of the stored time range when it has a start, else 0.
    int GetRangeStartFrame() const;
    /// The event's multiplier times the settings' one.
    double GetPopulationScale() const { return eventMultiplier * settingsMultiplier_; }
    double GetFrameLength() const { return frameLength_; }
    double GetStartTime() const { return startTime_; }
    std::int32_t GetCreatedCount() const { return createdCount_; }

    /// Set by the owning event (a workbench factory uses its own multiplier).
    double eventMultiplier = 1.0;

protected:
    /// Seconds since the start at the clock's current frame.
    double ElapsedSeconds(const Clock& clock) const;
    void AddCreated(std::int32_t count) { createdCount_ += count; }
    void SetCreated(std::int32_t count) { createdCount_ = count; }

private:
    double frameLength_ = 0.2;
    TimeRange timeRange_;
    double startTime_ = 0.0;
    double settingsMultiplier_ = 1.0;
    std::int32_t createdCount_ = 0;
};
