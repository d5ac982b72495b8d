#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Clock.h"
#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/Issue.h"
#include "model/objects/ObjectDB.h"
#include "model/triggers/NeverTrigger.h"
#include "model/triggers/ReadTrigger.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"
#include "model/events/EventAttr.h"
#include "tests/model/events/EventFixture.h"
#include "tests/model/triggers/TriggerRun.h"

namespace {

using triggertest::FiringFrames;
using triggertest::Frames;
using triggertest::ScriptedTrigger;

TEST(TriggerRunTest, CooldownCountsWholeFramesOfTheTriggersClock)
{
    // Always true: every frame without a cooldown.
    ScriptedTrigger always(Frames(0, 40));
    EXPECT_EQ(FiringFrames(always, 0, 5), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // 3 s at 0.5 s frames: six frames apart.
    always.SetCooldownSeconds(3);
    EXPECT_EQ(FiringFrames(always, 0, 20, 2), (std::vector<int>{0, 6, 12, 18}));

    // 10 s at 0.2 s frames: 50 frames apart, not 49.
    ScriptedTrigger longer(Frames(0, 200));
    longer.SetCooldownSeconds(10);
    EXPECT_EQ(FiringFrames(longer, 0, 120), (std::vector<int>{0, 50, 100}));
}

TEST(TriggerRunTest, OneEvaluationPerFrameAndTheLatchHoldsItsFrame)
{
    ScriptedTrigger trigger(Frames(3, 3));
    trigger.Initialize(nullptr, nullptr);
    Clock clock(5.0, 0, 100);
    clock.SetCurrentFrame(3);
    trigger.Update(clock);
    trigger.Update(clock);
    EXPECT_EQ(trigger.Evaluations(), 1);
    EXPECT_TRUE(trigger.HasFiredThisFrame());
    EXPECT_FALSE(trigger.CanFire());
    trigger.Fire();
    EXPECT_EQ(trigger.GetFiredFrame(), 3);

    clock.SetCurrentFrame(4);
    trigger.Update(clock);
    EXPECT_FALSE(trigger.HasFiredThisFrame());
    EXPECT_EQ(trigger.GetFiredFrame(), 3);

    // A clock behind the last frame seen changes nothing until it has
    // passed that frame.
    clock.SetCurrentFrame(2);
    trigger.Update(clock);
    EXPECT_EQ(trigger.Evaluations(), 2);
    EXPECT_EQ(trigger.GetClock().GetCurrentFrame(), 4);
    clock.SetCurrentFrame(5);
    trigger.Update(clock);
    EXPECT_EQ(trigger.Evaluations(), 3);
}

TEST(TriggerRunTest, ANewRunAndACopyStartWithoutLatchOrCooldown)
{
    ScriptedTrigger trigger(Frames(0, 100));
    trigger.SetCooldownSeconds(60);
    trigger.SetName("Gate opens");
    EXPECT_EQ(FiringFrames(trigger, 0, 10), (std::vector<int>{0}));
    EXPECT_TRUE(trigger.IsInitialized());

    const std::unique_ptr<Trigger> copy = trigger.Clone();
    EXPECT_FALSE(copy->IsInitialized());
    EXPECT_EQ(copy->GetFiredFrame(), -1);
    EXPECT_EQ(copy->GetClock().GetCurrentFrame(), 0);
    EXPECT_EQ(copy->GetClock().GetLastFrame(), 0);
    EXPECT_EQ(copy->GetName(), "Gate opens");
    EXPECT_EQ(copy->GetCooldownSeconds(), 60);

    ASSERT_TRUE(trigger.Uninitialize());
    EXPECT_FALSE(trigger.IsInitialized());
    EXPECT_FALSE(trigger.HasFiredThisFrame());
    // The next run fires at once again: the cooldown of the last run is gone.
    EXPECT_EQ(FiringFrames(trigger, 5, 10), (std::vector<int>{5}));
}

TEST(TriggerRunTest, EqualityIgnoresNamesAndRunState)
{
    NeverTrigger a;
    NeverTrigger b;
    a.SetName("A");
    b.SetName("B");
    EXPECT_TRUE(a.Equals(b));
    b.SetCooldownSeconds(1);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.Equals(*TimeTrigger::Absolute(0)));
}

TEST(TriggerRunTest, TheNeverTriggerNeverFiresAndPlansNothing)
{
    NeverTrigger never;
    EXPECT_TRUE(FiringFrames(never, 0, 50).empty());
    EXPECT_EQ(never.GetFiringFlags(), 0u);
    const TimeRange range(0, 3600);
    EXPECT_TRUE(never.GetGuaranteedFiringTimeRange(nullptr, range).IsEmpty());
    EXPECT_TRUE(never.GetPossibleFiringTimeRange(nullptr, range).IsEmpty());
    EXPECT_TRUE(never.GetTrackingTimeRange(nullptr, range).IsEmpty());
    int32_t start = -1;
    EXPECT_FALSE(never.GetSingleFiringStart(nullptr, range, start));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(never.GetTypeText(), "Never");
}

TEST(TriggerRunTest, TimeTriggersFireOnTheFramesOfTheirSecond)
{
    // 10 s after a start at 0, five frames a second: frame 50 only.
    const std::unique_ptr<TimeTrigger> start = TimeTrigger::SimulationStart(10);
    EXPECT_EQ(FiringFrames(*start, 0, 100), (std::vector<int>{50}));
    EXPECT_EQ(start->GetFiringTimeInSeconds(), 10);
    EXPECT_EQ(start->GetFiringFlags(), unsigned(Trigger::FiringInstant));

    TimeTrigger from(Trigger::TriggerTimeRange, TimeReference::TimeReferenceAbsolute(60), TimeTrigger::CompareEqualOrGreater);
    EXPECT_EQ(from.GetFiringFlags(), unsigned(Trigger::FiringInterval));
    EXPECT_EQ(FiringFrames(from, 298, 302), (std::vector<int>{300, 301, 302}));
    TimeTrigger before(Trigger::TriggerTimeRange, TimeReference::TimeReferenceAbsolute(60), TimeTrigger::CompareLess);
    EXPECT_EQ(FiringFrames(before, 297, 302), (std::vector<int>{297, 298, 299}));
    from.Uninitialize();
    from.SetCooldownSeconds(10);
    EXPECT_EQ(FiringFrames(from, 290, 420), (std::vector<int>{300, 350, 400}));
    EXPECT_TRUE(from.Uninitialize());
    EXPECT_EQ(from.GetTargetFrame(), -1);

    // An event that cannot be found: the target frame is negative, so "at"
    // never fires.
    const std::unique_ptr<TimeTrigger> event = TimeTrigger::EventStart(qx::GlobalID{{9}}, 0);
    EXPECT_TRUE(FiringFrames(*event, 0, 20).empty());
}

TEST(TriggerRunTest, AStoredKindRefusesToRun)
{
    xml::Group group("Data");
    group.AddElement(std::make_unique<xml::Element>("TriggerType", "TriggerTally"));
    const std::unique_ptr<Trigger> tally = ReadTrigger(&group);
    ASSERT_NE(tally, nullptr);
    ASSERT_NE(dynamic_cast<StoredTrigger*>(tally.get()), nullptr);
    try {
        tally->Initialize(nullptr, nullptr);
        FAIL() << "a stored kind ran";
    } catch (const zr::Exception& error) {
        EXPECT_EQ(error.Message(), "Triggers of the kind Tally value are not available in this build.");
    }
    EXPECT_THROW(tally->Update(Clock(5.0, 0, 10)), zr::Exception);
}

struct TriggerCycleFixture : eventtest::EventFixture {};

TEST_F(TriggerCycleFixture, ACycleThroughEventStartsBecomesAnIssue)
{
    const std::shared_ptr<ObjectDB> shared(&db, [](ObjectDB*) {});
    const std::unique_ptr<TimeTrigger> afterJourney = TimeTrigger::EventStart(journey->GetGlobalID(), 30);
    std::shared_ptr<Issue> issue;
    EXPECT_FALSE(afterJourney->CheckCircularReference(shared, issue));
    EXPECT_EQ(issue, nullptr);

    // The journey starts after the circulate event, which starts after the
    // journey.
    SetTriggerValue(Attr(*journey, EventAttr::StartTrigger::TypeId()),
                    TimeTrigger::EventStart(circulate->GetGlobalID(), 10).get());
    SetTriggerValue(Attr(*circulate, EventAttr::StartTrigger::TypeId()), afterJourney.get());
    ASSERT_TRUE(afterJourney->CheckCircularReference(shared, issue));
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetCode(), 6010);
    EXPECT_TRUE(afterJourney->HasCircularReference(shared));
    EXPECT_FALSE(afterJourney->HasCircularReference(nullptr));
}

}  // namespace
