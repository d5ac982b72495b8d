#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/StoredXmlAttributeData.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/ReadTrigger.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"

namespace {

std::unique_ptr<Trigger> RoundTrip(const Trigger& trigger)
{
    xml::Group group("Data");
    EXPECT_TRUE(trigger.WriteXml(&group));
    return ReadTrigger(&group);
}

TEST(TriggerTest, TimeTriggersReadBackAsWritten)
{
    std::unique_ptr<TimeTrigger> start = TimeTrigger::SimulationStart(10);
    start->SetCooldownSeconds(5);
    const std::unique_ptr<Trigger> back = RoundTrip(*start);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetType(), Trigger::TriggerTimeSimulationStart);
    EXPECT_TRUE(back->Equals(*start));
    EXPECT_EQ(back->GetCooldownSeconds(), 5);

    const auto event = TimeTrigger::EventStart(qx::GlobalID{{1, 2, 3}}, -20);
    EXPECT_TRUE(RoundTrip(*event)->Equals(*event));
    EXPECT_FALSE(event->Equals(*start));
    std::vector<qx::GlobalID> ids;
    event->CollectReferences(ids);
    EXPECT_EQ(ids, (std::vector<qx::GlobalID>{qx::GlobalID{{1, 2, 3}}}));
}

TEST(TriggerTest, StoredElementsThatAreMissingOrUnknown)
{
    xml::Group group("Data");
    TimeTrigger::Absolute(60)->WriteXml(&group);
    group.AddElement(std::make_unique<xml::Element>("CooldownSeconds", -5));
    group.AddElement(std::make_unique<xml::Element>("CompareType", std::string("CompareSometimes")));
    const std::unique_ptr<Trigger> odd = ReadTrigger(&group);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetCooldownSeconds(), 0);
    EXPECT_EQ(odd->AsTimeTrigger()->GetCompareType(), -1);
    // A comparison outside the table can fire at any time.
    EXPECT_TRUE(odd->GetGuaranteedFiringTimeRange(nullptr, TimeRange(0, 900)).IsUnbounded());

    group.RemoveNode("CompareType");
    EXPECT_EQ(ReadTrigger(&group)->AsTimeTrigger()->GetCompareType(), TimeTrigger::CompareEqual);
    // The time reference is part of a time trigger's form.
    group.RemoveNode("TimeReference");
    EXPECT_EQ(ReadTrigger(&group), nullptr);

    xml::Group unknown("Data");
    unknown.AddElement(std::make_unique<xml::Element>("TriggerType", std::string("TriggerSometimes")));
    EXPECT_EQ(ReadTrigger(&unknown), nullptr);
    EXPECT_EQ(ReadTrigger(nullptr), nullptr);
}

TEST(TriggerTest, TheComparisonShapesWhenATimeTriggerFires)
{
    struct Case {
        int compare;
        TimeRangeType type;
        int start;
        int end;
    };
    const std::vector<Case> cases = {
        {TimeTrigger::CompareEqual, TimeRangeInstant, 120, 121},
        {TimeTrigger::CompareEqualOrGreater, TimeRangeBoundedStart, 120, -1},
        {TimeTrigger::CompareGreater, TimeRangeBoundedStart, 121, -1},
        {TimeTrigger::CompareEqualOrLess, TimeRangeBoundedEnd, -1, 121},
        {TimeTrigger::CompareLess, TimeRangeBoundedEnd, -1, 120},
    };
    for (const Case& c : cases) {
        const TimeTrigger trigger(Trigger::TriggerTimeRange, TimeReference::TimeReferenceAbsolute(120), c.compare);
        const std::vector<TimeRange> ranges = trigger.GetGuaranteedFiringTimeRange(nullptr, TimeRange(0, 900)).GetRanges();
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].GetType(), c.type) << c.compare;
        if (ranges[0].HasStart()) {
            EXPECT_EQ(ranges[0].GetStart(), c.start) << c.compare;
        }
        if (ranges[0].HasEnd()) {
            EXPECT_EQ(ranges[0].GetEnd(), c.end) << c.compare;
        }
    }
    int32_t start = -1;
    EXPECT_TRUE(TimeTrigger::SimulationEnd(-30)->GetSingleFiringStart(nullptr, TimeRange(0, 3600), start));
    EXPECT_EQ(start, 3570);
    // An event start without the project cannot be found.
    EXPECT_FALSE(TimeTrigger::EventStart(qx::GlobalID{{7}}, 0)->GetSingleFiringStart(nullptr, TimeRange(0, 60), start));
    EXPECT_EQ(start, 0);
}

TEST(TriggerTest, AStoredTriggerKeepsWhatItRead)
{
    xml::Group group("Data");
    group.AddElement(std::make_unique<xml::Element>("TriggerType", std::string("TriggerGateState")));
    group.AddElement(std::make_unique<xml::Element>("CooldownSeconds", 3));
    group.AddElement(std::make_unique<xml::Element>("PeriodSeconds", 45));
    TimeTrigger::SimulationStart(0)->WriteXml(group.AddGroup("Target"));
    const std::unique_ptr<Trigger> stored = ReadTrigger(&group);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetType(), Trigger::TriggerGateState);
    EXPECT_EQ(stored->GetCooldownSeconds(), 3);
    // It cannot say when it fires, so nothing is planned from it.
    int32_t start = -1;
    EXPECT_FALSE(stored->GetSingleFiringStart(nullptr, TimeRange(0, 900), start));
    EXPECT_TRUE(stored->GetPossibleFiringTimeRange(nullptr, TimeRange(0, 900)).IsUnbounded());

    const std::unique_ptr<Trigger> again = RoundTrip(*stored);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Equals(*stored));
    xml::Group written("Data");
    again->WriteXml(&written);
    EXPECT_EQ(written.GetElement("PeriodSeconds", true)->GetValue(), "45");
    ASSERT_NE(written.GetGroup("Target", false), nullptr);
    EXPECT_EQ(written.GetGroup("Target", false)->GetElement("TriggerType", true)->GetValue(),
              "TriggerTimeSimulationStart");

    group.AddElement(std::make_unique<xml::Element>("PeriodSeconds", 46));
    EXPECT_FALSE(ReadTrigger(&group)->Equals(*stored));
}

TEST(TriggerTest, StoredValuesOfKindsNotBuiltYet)
{
    const StoredXmlAttributeData action("DataTypeAction", "Action");
    EXPECT_TRUE(action.IsDefault());
    EXPECT_FALSE(action.IsEmpty());
    xml::Group parent("AttrEventBirthAction");
    // The default writes nothing and reads back from nothing.
    ASSERT_TRUE(action.WriteToXml(&parent, "Data"));
    EXPECT_FALSE(parent.HasNode("Data"));
    StoredXmlAttributeData read("DataTypeAction", "Action");
    ASSERT_TRUE(read.ReadFromXml(&parent, "Data"));
    EXPECT_TRUE(read.IsEqual(action));

    xml::Group* data = parent.AddGroup("Data");
    data->AddElement(std::make_unique<xml::Element>("ActionType", std::string("ActionExit")));
    ASSERT_TRUE(read.ReadFromXml(&parent, "Data"));
    EXPECT_FALSE(read.IsDefault());
    EXPECT_FALSE(read.IsEqual(action));
    xml::Group rewritten("AttrEventBirthAction");
    ASSERT_TRUE(read.Clone()->WriteToXml(&rewritten, "Data"));
    EXPECT_EQ(rewritten.GetGroup("Data", true)->GetElement("ActionType", true)->GetValue(), "ActionExit");
    // Another kind's value is never equal, even holding the same content.
    const StoredXmlAttributeData style("DataTypeWaitStyle", "Wait Style");
    EXPECT_FALSE(style.IsEqual(action));
    EXPECT_NE(style.GetDataType(), action.GetDataType());
}

}  // namespace
