#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/BeginTrigger.h"
#include "model/triggers/DurationTrigger.h"
#include "model/triggers/EndTrigger.h"
#include "model/triggers/FrameDelayTrigger.h"
#include "model/triggers/NeverTrigger.h"
#include "model/triggers/NotTrigger.h"
#include "model/triggers/ReadTrigger.h"
#include "model/triggers/RepeatTrigger.h"
#include "model/triggers/ScheduledTrigger.h"
#include "model/triggers/SecondsDelayAfterTrigger.h"
#include "model/triggers/SecondsDelayBeforeTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/WhileTrigger.h"
#include "tests/model/triggers/TriggerRun.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

using triggertest::FiringFrames;
using triggertest::FiringOn;
using triggertest::Frames;
using triggertest::PlannedAs;
using triggertest::ScriptedTrigger;

std::vector<int> Except(int first, int last, int gapFirst, int gapLast)
{
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) {
        if (f < gapFirst || f > gapLast)
            frames.push_back(f);
    }
    return frames;
}

std::vector<int> Range(int first, int last)
{
    const std::set<int> frames = Frames(first, last);
    return std::vector<int>(frames.begin(), frames.end());
}

TimeRangeSet Set(std::initializer_list<TimeRange> ranges)
{
    TimeRangeSet set;
    for (const TimeRange& range : ranges)
        set.Add(range);
    return set;
}

TimeRange EndingAt(int32_t end)
{
    TimeRange range;
    range.SetEnd(end);
    return range;
}

TimeRange StartingAt(int32_t start)
{
    TimeRange range;
    range.SetStart(start);
    return range;
}

// ---- the wrapping itself -------------------------------------------------------

TEST(SingleTriggerTest, NamesSpellThePathDownTheTree)
{
    const std::shared_ptr<Trigger> inner = std::make_shared<NotTrigger>(*TimeTrigger::Absolute(5));
    BeginTrigger outer(inner);
    outer.SetName("A");
    EXPECT_EQ(outer.GetTargetTrigger()->GetName(), "A.Begin");
    const auto* not_ = dynamic_cast<const NotTrigger*>(outer.GetTargetTrigger().get());
    ASSERT_NE(not_, nullptr);
    EXPECT_EQ(not_->GetTargetTrigger()->GetName(), "A.Begin.Not");

    // The target is a private copy: the caller's trigger keeps its name.
    EXPECT_EQ(inner->GetName(), "");
    // So is a clone's.
    const std::unique_ptr<Trigger> clone = outer.Clone();
    clone->SetName("B");
    EXPECT_EQ(outer.GetTargetTrigger()->GetName(), "A.Begin");
    EXPECT_EQ(dynamic_cast<const SingleTrigger&>(*clone).GetTargetTrigger()->GetName(), "B.Begin");

    outer.SetTargetTrigger(static_cast<const Trigger*>(nullptr));
    EXPECT_EQ(outer.GetTargetTrigger()->GetType(), Trigger::TriggerNever);
    EXPECT_EQ(outer.GetTargetTrigger()->GetName(), "A.Begin");
}

TEST(SingleTriggerTest, ReferencesAreTheTargets)
{
    const qx::GlobalID event{{4, 2}};
    RepeatTrigger repeat(std::make_shared<BeginTrigger>(*TimeTrigger::EventStart(event, 5)), 2, 10);
    std::vector<qx::GlobalID> ids;
    repeat.CollectReferences(ids);
    EXPECT_EQ(ids, std::vector<qx::GlobalID>{event});
    EXPECT_FALSE(repeat.RemoveReference(qx::GlobalID{{9}}));
    EXPECT_TRUE(repeat.RemoveReference(event));
    ids.clear();
    repeat.CollectReferences(ids);
    EXPECT_TRUE(ids.empty());
    // A time trigger whose event is gone no longer validates, at any depth.
    EXPECT_FALSE(repeat.Validate(nullptr));
}

TEST(SingleTriggerTest, TheTargetIsEvaluatedOncePerFrameFirst)
{
    WhileTrigger trigger(FiringOn({4}));
    trigger.Initialize(nullptr, nullptr);
    Clock clock(5.0, 0, 10);
    clock.SetCurrentFrame(4);
    trigger.Update(clock);
    trigger.Update(clock);
    // The target's firing is seen in its own frame.
    EXPECT_TRUE(trigger.HasFiredThisFrame());
    EXPECT_EQ(dynamic_cast<const ScriptedTrigger&>(*trigger.GetTargetTrigger()).Evaluations(), 1);
    // Both levels are initialised and uninitialised together.
    EXPECT_TRUE(trigger.GetTargetTrigger()->IsInitialized());
    trigger.Uninitialize();
    EXPECT_FALSE(trigger.GetTargetTrigger()->IsInitialized());
}

TEST(SingleTriggerTest, EqualityLooksAtTheTarget)
{
    const NotTrigger a(*TimeTrigger::Absolute(5));
    const NotTrigger b(*TimeTrigger::Absolute(6));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(*a.Clone()));
    EXPECT_FALSE(a.Equals(WhileTrigger(*TimeTrigger::Absolute(5))));
}

TEST(SingleTriggerTest, AStoredTriggerWithoutTargetReadsWithANeverTarget)
{
    xml::Group group("Data");
    group.AddElement(std::make_unique<xml::Element>("TriggerType", "TriggerBegin"));
    qxtest::GlobalLogCapture log;
    const std::unique_ptr<Trigger> read = ReadTrigger(&group);
    ASSERT_NE(read, nullptr);
    const auto& begin = dynamic_cast<const BeginTrigger&>(*read);
    EXPECT_EQ(begin.GetTargetTrigger()->GetType(), Trigger::TriggerNever);
    EXPECT_TRUE(read->GetPossibleFiringTimeRange(nullptr, TimeRange(0, 100)).IsEmpty());
    if (log.IsAttached()) {
        EXPECT_NE(log.Text().find("Unable to create trigger: incorrect input file structure"), std::string::npos);
    }
}

// ---- edges and logic -----------------------------------------------------------

TEST(EdgeTriggerTest, AnIntervalTarget)
{
    const auto target = FiringOn(Frames(10, 20));
    BeginTrigger begin(target);
    EndTrigger end(target);
    WhileTrigger whenever(target);
    NotTrigger not_(target);
    EXPECT_EQ(FiringFrames(begin, 0, 30), (std::vector<int>{10}));
    EXPECT_EQ(FiringFrames(end, 0, 30), (std::vector<int>{21}));
    EXPECT_EQ(FiringFrames(whenever, 0, 30), Range(10, 20));
    EXPECT_EQ(FiringFrames(not_, 0, 30), Except(0, 30, 10, 20));
    EXPECT_EQ(begin.GetFiringFlags(), unsigned(Trigger::FiringInstant));
    EXPECT_EQ(not_.GetFiringFlags(), unsigned(Trigger::FiringInterval));
}

TEST(EdgeTriggerTest, AnInstantTargetAndAFirstFrameThatFires)
{
    const auto target = FiringOn({10, 12});
    BeginTrigger begin(target);
    EndTrigger end(target);
    EXPECT_EQ(FiringFrames(begin, 0, 20), (std::vector<int>{10, 12}));
    EXPECT_EQ(FiringFrames(end, 0, 20), (std::vector<int>{11, 13}));

    // Already firing on the first frame: a rising edge there, in every run.
    BeginTrigger early(FiringOn(Frames(0, 5)));
    EXPECT_EQ(FiringFrames(early, 0, 8), (std::vector<int>{0}));
    early.Uninitialize();
    EXPECT_EQ(FiringFrames(early, 3, 8), (std::vector<int>{3}));
    // A run that ended while the target fired reports no falling edge at the
    // start of the next.
    EndTrigger late(FiringOn(Frames(5, 30)));
    EXPECT_TRUE(FiringFrames(late, 0, 10).empty());
    late.Uninitialize();
    EXPECT_EQ(FiringFrames(late, 40, 45), std::vector<int>{});
}

TEST(EdgeTriggerTest, AnEdgeMetByTheCooldownIsLost)
{
    // The target fires from 0 s to 10 s and again from 30 s on (5 frames a
    // second); a cooldown of 60 s swallows the second edge for good.
    std::set<int> frames = Frames(0, 50);
    for (int f = 150; f <= 400; ++f)
        frames.insert(f);
    BeginTrigger begin(FiringOn(frames));
    begin.SetCooldownSeconds(60);
    EXPECT_EQ(FiringFrames(begin, 0, 400), (std::vector<int>{0}));
}

TEST(EdgeTriggerTest, Planning)
{
    const TimeRange range(0, 3600);
    const auto bounded = PlannedAs(TimeRangeSet(TimeRange(30, 60)), Trigger::FiringInterval);
    EXPECT_EQ(BeginTrigger(bounded).GetPossibleFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(30)));
    EXPECT_EQ(EndTrigger(bounded).GetPossibleFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(60)));
    EXPECT_EQ(BeginTrigger(bounded).GetTrackingTimeRange(nullptr, range), TimeRangeSet(TimeRange(30, 60)));
    // The complement is not cut to the range.
    EXPECT_EQ(NotTrigger(bounded).GetPossibleFiringTimeRange(nullptr, range),
              Set({EndingAt(30), StartingAt(60)}));

    const auto before = PlannedAs(TimeRangeSet(EndingAt(45)), Trigger::FiringInterval);
    EXPECT_EQ(BeginTrigger(before).GetGuaranteedFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(0)));
    EXPECT_EQ(EndTrigger(before).GetGuaranteedFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(45)));

    NotTrigger never;
    EXPECT_TRUE(never.GetGuaranteedFiringTimeRange(nullptr, range).IsUnbounded());
    EXPECT_EQ(FiringFrames(never, 0, 3), (std::vector<int>{0, 1, 2, 3}));

    // A target that depends on the live simulation passes through the edges;
    // its negation is possible at any time and certain at none.
    const auto live = PlannedAs(TimeRangeSet(TimeRange(30, 60)), Trigger::FiringInterval | Trigger::FiringLiveState);
    EXPECT_EQ(BeginTrigger(live).GetPossibleFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(30, 60)));
    EXPECT_EQ(BeginTrigger(live).GetFiringFlags(), unsigned(Trigger::FiringInstant | Trigger::FiringLiveState));
    EXPECT_TRUE(NotTrigger(live).GetGuaranteedFiringTimeRange(nullptr, range).IsEmpty());
    EXPECT_TRUE(NotTrigger(live).GetPossibleFiringTimeRange(nullptr, range).IsUnbounded());
}

// ---- delays and durations ------------------------------------------------------

TEST(DelayTriggerTest, DurationKeepsFiringAfterItsTarget)
{
    DurationTrigger second(FiringOn({100}, Trigger::FiringInstant), 1);
    EXPECT_EQ(FiringFrames(second, 90, 120), Range(100, 105));
    EXPECT_EQ(second.GetFiringFlags(), unsigned(Trigger::FiringInterval));
    DurationTrigger again(FiringOn({100, 103}), 1);
    EXPECT_EQ(FiringFrames(again, 90, 120), Range(100, 105));
    DurationTrigger restarted(FiringOn({100, 105}), 1);
    EXPECT_EQ(FiringFrames(restarted, 90, 120), Range(100, 110));
    DurationTrigger none(FiringOn({100, 103}), 0);
    EXPECT_EQ(FiringFrames(none, 90, 120), (std::vector<int>{100, 103}));
}

TEST(DelayTriggerTest, SecondsDelays)
{
    SecondsDelayBeforeTrigger delayed(FiringOn({100, 104, 110}), 2);
    EXPECT_EQ(FiringFrames(delayed, 90, 130), (std::vector<int>{110, 120}));
    EXPECT_EQ(delayed.GetDelayFrames(), 10);
    delayed.Uninitialize();
    EXPECT_EQ(delayed.GetDelayFrames(), 0);
    SecondsDelayBeforeTrigger immediate(FiringOn({100, 104}), 0);
    EXPECT_EQ(FiringFrames(immediate, 90, 130), (std::vector<int>{100, 104}));

    SecondsDelayAfterTrigger blocking(FiringOn(Frames(100, 200)), 2);
    EXPECT_EQ(FiringFrames(blocking, 90, 125), (std::vector<int>{100, 110, 120}));
    // The delay counts in frames of the run's own frame rate.
    blocking.Uninitialize();
    EXPECT_EQ(FiringFrames(blocking, 90, 125, 2), (std::vector<int>{100, 104, 108, 112, 116, 120, 124}));

    FrameDelayTrigger frames(FiringOn({7}), 3, 0.2);
    EXPECT_EQ(FiringFrames(frames, 0, 20), (std::vector<int>{10}));
}

TEST(DelayTriggerTest, Planning)
{
    const TimeRange range(0, 3600);
    const auto instant = PlannedAs(TimeRangeSet(TimeRange(100)));
    EXPECT_EQ(DurationTrigger(instant, 30).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(100, 131)));
    EXPECT_EQ(SecondsDelayBeforeTrigger(instant, 10).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(110)));
    EXPECT_EQ(SecondsDelayAfterTrigger(instant, 10).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(100)));
    EXPECT_EQ(SecondsDelayAfterTrigger(instant, 10).GetTrackingTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(100, 111)));
    // A negative duration moves ends earlier; an instant vanishes.
    EXPECT_TRUE(DurationTrigger(instant, -5).GetPossibleFiringTimeRange(nullptr, range).IsEmpty());

    const auto invalid = PlannedAs(TimeRangeSet(TimeRange::S_Invalid()));
    const TimeRangeSet unshifted = SecondsDelayBeforeTrigger(invalid, 10).GetPossibleFiringTimeRange(nullptr, range);
    ASSERT_EQ(unshifted.Size(), 1u);
    EXPECT_EQ(unshifted.GetRanges()[0].GetType(), TimeRangeInvalid);

    // 3 frames of 0.2 s are no whole second; 10 frames are two.
    EXPECT_EQ(FrameDelayTrigger(instant, 3, 0.2).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(100)));
    EXPECT_EQ(FrameDelayTrigger(instant, 10, 0.2).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(TimeRange(102)));
    EXPECT_TRUE(FrameDelayTrigger(instant, 10, 0.2).Equals(FrameDelayTrigger(instant, 10, 0.5)));
    EXPECT_FALSE(FrameDelayTrigger(instant, 10, 0.2).Equals(FrameDelayTrigger(instant, 11, 0.2)));
}

TEST(DelayTriggerTest, ACopyStartsIdle)
{
    DurationTrigger duration(FiringOn({0}), 10);
    const std::unique_ptr<Settings> settings = triggertest::MakeSettings(5);
    duration.Initialize(nullptr, settings.get());
    Clock clock(5.0, 0, 100);
    duration.Update(clock);
    EXPECT_TRUE(duration.HasFiredThisFrame());
    const std::unique_ptr<Trigger> copy = duration.Clone();
    copy->Initialize(nullptr, settings.get());
    clock.SetCurrentFrame(1);
    copy->Update(clock);
    EXPECT_FALSE(copy->HasFiredThisFrame());
    duration.Update(clock);
    EXPECT_TRUE(duration.HasFiredThisFrame());
}

// ---- repeating and scheduled ---------------------------------------------------

TEST(RepeatTriggerTest, SeriesOfFirings)
{
    RepeatTrigger three(FiringOn({100, 120, 210}), 3, 10);
    EXPECT_EQ(FiringFrames(three, 90, 320), (std::vector<int>{100, 150, 200, 210, 260, 310}));
    EXPECT_EQ(three.GetFiringFlags(), unsigned(Trigger::FiringInstant));

    RepeatTrigger endless(FiringOn({10, 30}), -1, 2);
    EXPECT_EQ(FiringFrames(endless, 0, 45), (std::vector<int>{10, 20, 30, 40}));

    RepeatTrigger zero(FiringOn({10, 30}), 0, 2);
    EXPECT_EQ(FiringFrames(zero, 0, 45), (std::vector<int>{10, 30}));
    RepeatTrigger one(FiringOn({10, 30}), 1, 2);
    EXPECT_EQ(FiringFrames(one, 0, 45), (std::vector<int>{10, 30}));

    // A period of no frames fires on consecutive frames.
    RepeatTrigger quick(FiringOn({10}), 3, 0);
    EXPECT_EQ(FiringFrames(quick, 0, 20), (std::vector<int>{10, 11, 12}));
}

TEST(RepeatTriggerTest, Planning)
{
    const TimeRange range(0, 3600);
    const auto instant = PlannedAs(TimeRangeSet(TimeRange(100)));
    EXPECT_EQ(RepeatTrigger(instant, 3, 10).GetPossibleFiringTimeRange(nullptr, range),
              Set({TimeRange(100), TimeRange(110), TimeRange(120)}));
    EXPECT_EQ(RepeatTrigger(instant, -1, 10).GetPossibleFiringTimeRange(nullptr, range),
              TimeRangeSet(StartingAt(100)));
    EXPECT_TRUE(RepeatTrigger(instant, 0, 10).GetPossibleFiringTimeRange(nullptr, range).IsEmpty());
    EXPECT_EQ(RepeatTrigger(instant, 1, 10).GetPossibleFiringTimeRange(nullptr, range), TimeRangeSet(TimeRange(100)));
    EXPECT_EQ(RepeatTrigger(instant, 3, 10).GetTrackingTimeRange(nullptr, range), TimeRangeSet(TimeRange(100, 121)));
}

TEST(ScheduledTriggerTest, OffsetsFireOnTheFirstFrameOfTheirSecond)
{
    ScheduledTrigger scheduled(FiringOn({50, 60}), {0, 2, 2, 5});
    EXPECT_EQ(FiringFrames(scheduled, 40, 100), (std::vector<int>{50, 60, 75}));

    // At 0.3 s a frame, frame 3 (0.9 s) already carries second 1.
    ScheduledTrigger coarse(FiringOn({0}), {1});
    const std::unique_ptr<Settings> settings = triggertest::MakeSettings(5);
    coarse.Initialize(nullptr, settings.get());
    Clock clock(1.0 / 0.3, 0, 20);
    std::vector<int> fired;
    for (int frame = 0; frame < 10; ++frame) {
        clock.SetCurrentFrame(frame);
        coarse.Update(clock);
        if (coarse.HasFiredThisFrame())
            fired.push_back(frame);
    }
    EXPECT_EQ(fired, (std::vector<int>{3}));

    // A scheduled second already past keeps the trigger armed: later target
    // firings are ignored.
    ScheduledTrigger past(FiringOn({10, 40}), {-1, 0});
    EXPECT_EQ(FiringFrames(past, 0, 60), (std::vector<int>{10}));
}

TEST(ScheduledTriggerTest, Planning)
{
    const TimeRange range(0, 3600);
    const auto twice = PlannedAs(Set({TimeRange(100), TimeRange(110)}));
    EXPECT_EQ(ScheduledTrigger(twice, {0, 30}).GetPossibleFiringTimeRange(nullptr, range),
              Set({TimeRange(100), TimeRange(130)}));
    // Offsets that never move past the series' start still end the walk.
    EXPECT_EQ(ScheduledTrigger(twice, {0}).GetPossibleFiringTimeRange(nullptr, range),
              Set({TimeRange(100), TimeRange(110)}));
    const auto always = PlannedAs(TimeRangeSet::S_Unbounded());
    EXPECT_TRUE(ScheduledTrigger(always, {0, 30}).GetPossibleFiringTimeRange(nullptr, range).IsUnbounded());
}

}  // namespace
