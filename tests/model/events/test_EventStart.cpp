#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeRange.h"
#include "model/issues/IssueSet.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "attributes/TimeReference.h"
#include "model/events/EventAttr.h"
#include "model/objects/ObjectDBEventLookup.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"
#include "tests/model/events/EventFixture.h"

namespace {

using eventtest::EventFixture;

void SetStart(SimObject& event, const Trigger& trigger)
{
    Attribute* start = event.FindAttributeForUpdate(EventAttr::StartTrigger::TypeId());
    ASSERT_NE(start, nullptr);
    SetTriggerValue(*start, &trigger);
}

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

// ---- Time references find events through the project -------------------------------

TEST_F(EventFixture, TimeReferencesResolveThroughTheEventsTheyName)
{
    const ObjectDBEventLookup events(db);
    const TimeRange period(100, 1000);
    // The journey starts with the simulation: 30 s after it is second 130.
    const TimeReference afterJourney = TimeReference::MakeAfterEventStart(journey->GetGlobalID(), 30);
    EXPECT_EQ(afterJourney.GetTime(&events, period), 130);

    // A start 60 s into the simulation moves it; a start relative to the
    // circulate event, which starts at the end minus 100 s, follows that one.
    SetStart(*journey, *TimeTrigger::SimulationStart(60));
    EXPECT_EQ(afterJourney.GetTime(&events, period), 190);
    SetStart(*circulate, *TimeTrigger::SimulationEnd(-100));
    SetStart(*journey, *TimeTrigger::EventStart(circulate->GetGlobalID(), 15));
    EXPECT_EQ(afterJourney.GetTime(&events, period), 900 + 15 + 30);
    EXPECT_EQ(journey->GetStartTimeReference(), TimeReference::MakeAfterEventStart(circulate->GetGlobalID(), 15));
    int32_t seconds = -1;
    EXPECT_TRUE(journey->ResolveStartTime(events, period, seconds));
    EXPECT_EQ(seconds, 915);
    EXPECT_TRUE(afterJourney.Validate(&events));
    EXPECT_EQ(afterJourney.GetDescription(&events), "Journey Event start + 00:00:30");
}

TEST_F(EventFixture, TheLookupFindsEventsOnly)
{
    const ObjectDBEventLookup events(db);
    EXPECT_EQ(events.FindEvent(journey->GetGlobalID()), journey.get());
    EXPECT_EQ(events.FindEvent(circulate->GetGlobalID()), circulate.get());
    // Reference geometry is an object, but no event.
    EXPECT_EQ(events.FindEvent(Id(0)), nullptr);
    EXPECT_TRUE(events.HasObject(Id(0)));
    EXPECT_EQ(events.FindEvent(qxtest::IdEndingIn(99)), nullptr);
    EXPECT_FALSE(events.HasObject(qxtest::IdEndingIn(99)));
    EXPECT_FALSE(events.HasObject(qx::GlobalID::Nil()));
    std::string name;
    EXPECT_TRUE(events.FindObjectName(Id(1), name));
    EXPECT_EQ(name, "B");
    EXPECT_FALSE(events.FindObjectName(qxtest::IdEndingIn(99), name));

    // A reference to an object that is not an event neither resolves nor validates.
    const TimeReference toGeometry = TimeReference::MakeAfterEventStart(Id(0), 5);
    EXPECT_EQ(toGeometry.GetTime(&events, TimeRange(0, 900)), -1);
    EXPECT_FALSE(toGeometry.Validate(&events));
}

TEST_F(EventFixture, EventsWhoseStartsReferToEachOtherAreACycle)
{
    SetStart(*journey, *TimeTrigger::EventStart(circulate->GetGlobalID(), 10));
    SetStart(*circulate, *TimeTrigger::EventStart(journey->GetGlobalID(), 10));
    const ObjectDBEventLookup events(db);
    EXPECT_FALSE(TimeReference::MakeAfterEventStart(journey->GetGlobalID(), 0).Validate(&events));
    std::vector<int> chain{20};
    EXPECT_TRUE(journey->FindStartCircularReference(events, chain));
    EXPECT_EQ(chain, (std::vector<int>{20, 21, 20}));

    IssueSet issues;
    EXPECT_FALSE(journey->Validate(issues));
    ASSERT_EQ(Codes(issues).back(), ReferenceAttributeIssue::S_CircularReference);
    const CompiledIssue record =
        issues.GetIssues().back()->Compile(std::shared_ptr<ObjectContainer>(std::shared_ptr<ObjectContainer>(), &db));
    EXPECT_NE(record.description.find("(Journey -> Circulate -> Journey)"), std::string::npos)
        << record.description;

    // Breaking the cycle ends the issue.
    SetStart(*circulate, *TimeTrigger::SimulationStart(0));
    IssueSet after;
    journey->Validate(after);
    for (int code : Codes(after))
        EXPECT_NE(code, ReferenceAttributeIssue::S_CircularReference);
}

TEST_F(EventFixture, AStartThatCanNeverBePlannedIsAnImpossibleCondition)
{
    // The circulate event starts by a trigger kind this build keeps but
    // cannot plan, so a journey timed after it has no start that can fire.
    SetStart(*circulate, StoredTrigger(Trigger::TriggerRepeat));
    SetStart(*journey, *TimeTrigger::EventStart(circulate->GetGlobalID(), 0));
    IssueSet issues;
    EXPECT_FALSE(journey->Validate(issues));
    EXPECT_EQ(Codes(issues).back(), ReferenceAttributeIssue::S_ImpossibleTriggerCondition);
    const ObjectDBEventLookup events(db);
    int32_t seconds = -1;
    EXPECT_FALSE(circulate->ResolveStartTime(events, TimeRange(0, 900), seconds));
    EXPECT_EQ(seconds, 0);

    // The circulate event itself cannot be checked, so it is not blamed.
    IssueSet own;
    circulate->Validate(own);
    for (int code : Codes(own))
        EXPECT_NE(code, ReferenceAttributeIssue::S_ImpossibleTriggerCondition);
}

TEST_F(EventFixture, DeletingTheEventATriggerNamesForgetsTheReference)
{
    SetStart(*journey, *TimeTrigger::EventStart(circulate->GetGlobalID(), 10));
    db.DeleteObject(circulate.get());
    const Trigger* start = GetTrigger(journey->GetAttributeData(EventAttr::StartTrigger::TypeId()));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->AsTimeTrigger(), nullptr);
    EXPECT_EQ(start->AsTimeTrigger()->GetTimeReference().GetObject(), qx::GlobalID::Nil());
    EXPECT_EQ(start->AsTimeTrigger()->GetTimeReference().GetOffset(), 10);
}

}  // namespace
