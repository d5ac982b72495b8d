#pragma once

// Running triggers frame by frame in tests: a scripted trigger that fires on
// chosen frames (and reports chosen planning sets), and a loop that collects
// the frames on which a trigger fires.

#include <memory>
#include <set>
#include <vector>

#include "core/Clock.h"
#include "core/TimeRangeSet.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "attributes/Attribute.h"
#include "model/triggers/Trigger.h"

namespace triggertest {

/// Fires on the frames it is given. Copies share the update counter, so a
/// test can see how often the copy that an owner holds was evaluated.
class ScriptedTrigger : public Trigger {
public:
    explicit ScriptedTrigger(std::set<int> frames, unsigned flags = FiringInterval,
                             TimeRangeSet planned = TimeRangeSet())
        : frames_(std::move(frames)), flags_(flags), planned_(std::move(planned))
    {
    }
    ScriptedTrigger(const ScriptedTrigger& other) = default;

    bool FindReferenceCycle(const TimeReferenceEventLookup&, std::vector<int>&) const override { return false; }
    std::unique_ptr<Trigger> Clone() const override { return std::make_unique<ScriptedTrigger>(*this); }
    unsigned GetFiringFlags() const override { return flags_; }
    TimeRangeSet GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup*, const TimeRange&) const override
    {
        return planned_;
    }
    TimeRangeSet GetPossibleFiringTimeRange(const TimeReferenceEventLookup*, const TimeRange&) const override
    {
        return planned_;
    }
    TimeRangeSet GetTrackingTimeRange(const TimeReferenceEventLookup*, const TimeRange&) const override
    {
        return TimeRangeSet();
    }
    // Shares the kind number of the never trigger; only its behaviour matters.
    int GetType() const override { return TriggerNever; }
    bool Equals(const Trigger& other) const override
    {
        const auto* scripted = dynamic_cast<const ScriptedTrigger*>(&other);
        return scripted != nullptr && Trigger::Equals(other) && frames_ == scripted->frames_;
    }
    void Update(const Clock& clock) override
    {
        if (IsUpToDate(clock))
            return;
        Trigger::Update(clock);
        ++*evaluations_;
        if (frames_.count(clock.GetCurrentFrame()) > 0)
            Fire();
    }

    int Evaluations() const { return *evaluations_; }

private:
    std::set<int> frames_;
    unsigned flags_;
    TimeRangeSet planned_;
    std::shared_ptr<int> evaluations_ = std::make_shared<int>(0);
};

/// The frames first to last (inclusive).
inline std::set<int> Frames(int first, int last)
{
    std::set<int> frames;
    for (int f = first; f <= last; ++f)
        frames.insert(f);
    return frames;
}

inline std::shared_ptr<Trigger> FiringOn(std::set<int> frames, unsigned flags = Trigger::FiringInterval)
{
    return std::make_shared<ScriptedTrigger>(std::move(frames), flags);
}

inline std::shared_ptr<Trigger> PlannedAs(TimeRangeSet planned, unsigned flags = Trigger::FiringInstant)
{
    return std::make_shared<ScriptedTrigger>(std::set<int>{}, flags, std::move(planned));
}

/// Project settings with a frame rate and simulated time range.
inline std::unique_ptr<Settings> MakeSettings(int frameRate, TimeRange range = TimeRange(0, 3600))
{
    auto settings = std::make_unique<Settings>();
    settings->FindAttributeForUpdate(SettingsAttr::FrameRate::TypeId())->SetValue(frameRate);
    settings->FindAttributeForUpdate(SettingsAttr::SimTimeRange::TypeId())->SetValue(range);
    return settings;
}

/// Initialises the trigger for a run at `frameRate` frames per second, steps
/// the frames first to last and answers those on which it fired.
inline std::vector<int> FiringFrames(Trigger& trigger, int first, int last, int frameRate = 5)
{
    const std::unique_ptr<Settings> settings = MakeSettings(frameRate);
    trigger.Initialize(nullptr, settings.get());
    Clock clock(frameRate, first, last + 1);
    std::vector<int> fired;
    for (int frame = first; frame <= last; ++frame) {
        clock.SetCurrentFrame(frame);
        trigger.Update(clock);
        if (trigger.HasFiredThisFrame())
            fired.push_back(frame);
    }
    return fired;
}

}  // namespace triggertest
