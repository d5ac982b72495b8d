#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/StoredXmlAttributeData.h"
#include "core/TimeRange.h"
#include "model/events/CirculateEventAttr.h"
#include "model/events/EventAttr.h"
#include "model/objects/ObjectDBEventLookup.h"
#include "model/triggers/StoredTrigger.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/NormalDistribution.h"
#include "project/QXProjectData.h"
#include "tests/model/events/EventFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

using E = qx::EventEnums;

struct EventFileFixture : eventtest::EventFixture {
    // Saves the project, opens it into `back` and answers the issues of reading.
    std::vector<int> SaveAndReopen()
    {
        QXProjectData(path).Save(db, settings);
        IssueSet issues;
        QXProjectData(path).Open(back, backSettings, issues);
        std::vector<int> codes;
        for (const auto& issue : issues.GetIssues())
            codes.push_back(issue->GetCode());
        return codes;
    }
    // Every attribute of the reopened object equals the original's.
    void ExpectSameAttributes(const SimObject& original)
    {
        const SimObject* copy = back.GetObjectById(original.GetGlobalID());
        ASSERT_NE(copy, nullptr) << original.GetName();
        EXPECT_EQ(copy->GetTypeId(), original.GetTypeId());
        EXPECT_EQ(copy->GetSubTypeId(), original.GetSubTypeId());
        original.GetAttributes().ForEachAttribute([&](const Attribute* attribute) {
            const Attribute* other = copy->FindAttribute(attribute->GetTypeId());
            ASSERT_NE(other, nullptr) << attribute->GetKey();
            EXPECT_TRUE(other->GetData().IsEqual(attribute->GetData()))
                << attribute->GetKey() << ": " << other->GetData().GetString() << " read, "
                << attribute->GetData().GetString() << " saved";
        });
        EXPECT_TRUE(copy->Equals(&original)) << original.GetName();
    }

    qxtest::TempFolder folder{"qx_events"};
    std::string path = folder.File("events.qxp");
    ObjectDB back;
    Settings backSettings;
};

TEST_F(EventFileFixture, EventsComeBackWithTheirAttributes)
{
    // A journey with an origin-destination matrix, its own arrival and a
    // start 30 s after the circulate event's.
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({0, 1}));
    SetList(*journey, EventAttr::WeightedDestinations::TypeId(), Ids({2, 3}));
    Attr(*journey, EventAttr::PopulationCountType::TypeId()).SetValue(E::PopulationCountMatrix);
    SetValues(*journey, EventAttr::PopulationByOriginDestinationData::TypeId(), {5, 0, 2.5, 1});
    Attr(*journey, EventAttr::DemandType::TypeId()).SetValue(E::DemandInstant);
    Attr(*journey, EventAttr::DestinationAssignment::TypeId()).SetValue(qx::DestinationLowestCost);
    SetDistributionValue(Attr(*journey, EventAttr::DurationDistribution::TypeId()),
                         std::make_unique<NormalDistribution>(0.0, 120.0, 60.0, 15.5).get());
    SetTriggerValue(Attr(*journey, EventAttr::StartTrigger::TypeId()),
                    TimeTrigger::EventStart(circulate->GetGlobalID(), 30).get());
    Attr(*journey, EventAttr::BirthProfile::TypeId()).SetValue(Id(3));
    journey->SetEnabled(false);

    // A circulate event between two portals, until a time or a count.
    SetList(*circulate, CirculateEventAttr::CirculatePortals::TypeId(), Ids({1, 2}));
    Attr(*circulate, CirculateEventAttr::LifetimeType::TypeId()).SetValue(CirculateEventEnums::LifetimeForCountOrUntilTime);
    Attr(*circulate, CirculateEventAttr::LifetimeEndTime::TypeId())
        .SetData(TimeReferenceAttributeData(TimeReference(TimeReference::SimulationEnd, -60)));
    Attr(*circulate, CirculateEventAttr::LifetimeWaitAfterCount::TypeId()).SetValue(true);
    SetTriggerValue(Attr(*circulate, EventAttr::StartTrigger::TypeId()), TimeTrigger::Absolute(45).get());
    SetList(*circulate, EventAttr::WeightedOrigins::TypeId(), Ids({0}));
    Attr(*circulate, EventAttr::PopulationCountType::TypeId()).SetValue(E::PopulationCountTableByOrigin);
    SetValues(*circulate, EventAttr::PopulationByOriginData::TypeId(), {12});

    EXPECT_TRUE(SaveAndReopen().empty());
    ExpectSameAttributes(*journey);
    ExpectSameAttributes(*circulate);

    // The reopened journey still finds its start through the circulate event.
    const ObjectDBEventLookup events(back);
    const auto* reopened = dynamic_cast<const JourneyEvent*>(back.GetObjectById(journey->GetGlobalID()));
    ASSERT_NE(reopened, nullptr);
    int32_t seconds = 0;
    EXPECT_TRUE(reopened->ResolveStartTime(events, TimeRange(0, 900), seconds));
    EXPECT_EQ(seconds, 75);
    EXPECT_EQ(TimeReference::MakeAfterEventStart(journey->GetGlobalID(), 5).GetTime(&events, TimeRange(0, 900)), 80);
}

TEST_F(EventFileFixture, AStartTriggerOfAKindNotBuiltYetIsKeptAsStored)
{
    SaveAndReopen();
    // Edit the saved file as a newer tool would have written it: the
    // journey's start is a trigger kind this build cannot run.
    std::string text = qxtest::ReadFile(path);
    const std::size_t journeyAt = text.find("<Journey>");
    ASSERT_NE(journeyAt, std::string::npos);
    const std::size_t kindAt = text.find("TriggerTimeSimulationStart", journeyAt);
    ASSERT_NE(kindAt, std::string::npos) << text;
    text.replace(kindAt, std::string("TriggerTimeSimulationStart").size(), "TriggerGateState");
    qxtest::WriteFile(path, text);

    ObjectDB edited;
    Settings editedSettings;
    IssueSet issues;
    QXProjectData(path).Open(edited, editedSettings, issues);
    EXPECT_TRUE(issues.IsEmpty());
    const SimObject* reopened = edited.GetObjectById(journey->GetGlobalID());
    ASSERT_NE(reopened, nullptr);
    const Trigger* start = GetTrigger(reopened->GetAttributeData(EventAttr::StartTrigger::TypeId()));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetType(), Trigger::TriggerGateState);
    EXPECT_NE(dynamic_cast<const StoredTrigger*>(start), nullptr);

    // Saved again, everything it held is still there.
    const std::string again = folder.File("again.qxp");
    QXProjectData(again).Save(edited, editedSettings);
    const std::string saved = qxtest::ReadFile(again);
    const std::size_t begin = saved.find("<AttrEventStartTrigger>", saved.find("<Journey>"));
    const std::size_t end = saved.find("</AttrEventStartTrigger>", begin);
    ASSERT_NE(end, std::string::npos) << saved;
    const std::string stored = saved.substr(begin, end - begin);
    EXPECT_NE(stored.find("TriggerGateState"), std::string::npos) << stored;
    EXPECT_NE(stored.find("<TimeReference>"), std::string::npos) << stored;
}

TEST_F(EventFileFixture, AStartTriggerOfNoKnownKindLeavesTheDefaultStart)
{
    SaveAndReopen();
    std::string text = qxtest::ReadFile(path);
    const std::size_t kindAt = text.find("TriggerTimeSimulationStart", text.find("<Journey>"));
    ASSERT_NE(kindAt, std::string::npos);
    text.replace(kindAt, std::string("TriggerTimeSimulationStart").size(), "TriggerFromTheFuture");
    qxtest::WriteFile(path, text);

    ObjectDB edited;
    Settings editedSettings;
    IssueSet issues;
    QXProjectData(path).Open(edited, editedSettings, issues);
    // The object opens; the value that cannot be read is not taken over.
    EXPECT_TRUE(issues.IsEmpty());
    const Trigger* start =
        GetTrigger(edited.GetObjectById(journey->GetGlobalID())->GetAttributeData(EventAttr::StartTrigger::TypeId()));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->Equals(*TimeTrigger::SimulationStart(0)));
}

}  // namespace
