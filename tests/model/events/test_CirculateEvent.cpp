#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/StoredXmlAttributeData.h"
#include "model/objects/SimObjectType.h"
#include "attributes/TimeReference.h"
#include "model/events/CirculateEvent.h"
#include "model/events/CirculateEventAttr.h"
#include "model/events/EventAttr.h"
#include "model/scene/Collection.h"
#include "model/scene/SimObjectFactory.h"
#include "tests/model/events/EventFixture.h"
#include "tests/model/events/EventTestKinds.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

using eventtest::EventFixture;
using C = CirculateEventEnums;

TEST(CirculateEventTest, FactoryMakesACirculateEventWithItsDefaults)
{
    std::unique_ptr<SimObject> object(CreateSimObjectFromTypeNames("Event", "EventCirculate", ""));
    const auto* event = dynamic_cast<const CirculateEvent*>(object.get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->GetEventType(), 10);
    EXPECT_EQ(event->GetSubTypeName(), "EventCirculate");
    EXPECT_EQ(event->GetTypeDisplayName(), "Circulate");
    EXPECT_EQ(event->GetLifetimeType(), C::LifetimeForever);
    EXPECT_EQ(event->GetAttributeData(CirculateEventAttr::LifetimeType::TypeId()).GetDisplayString(),
              "For entire simulation");
    EXPECT_EQ(event->GetAttributeData(CirculateEventAttr::LifetimeDurationDistribution::TypeId()).GetString(),
              "[Uniform:min=300:max=600]");
    EXPECT_EQ(event->GetAttributeData(CirculateEventAttr::LifetimeCountDistribution::TypeId()).GetString(),
              "[Uniform:min=0:max=10]");
    const auto* end = dynamic_cast<const TimeReferenceAttributeData*>(
        &event->GetAttributeData(CirculateEventAttr::LifetimeEndTime::TypeId()));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetTimeReference(), TimeReference(TimeReference::SimulationStart, 300));
    EXPECT_FALSE(event->GetAttributeData(CirculateEventAttr::CirculateWaitOnStart::TypeId()).GetBool());
    EXPECT_FALSE(event->GetAttributeData(CirculateEventAttr::LifetimeWaitAfterCount::TypeId()).GetBool());
    EXPECT_TRUE(event->GetAttributeData(CirculateEventAttr::CirculatePortals::TypeId()).IsEmpty());
    // The wait style and wait scheme hold their kinds' defaults until those
    // kinds are part of the library.
    for (int id : {CirculateEventAttr::CirculateWaitStyle::TypeId(),
                   CirculateEventAttr::CirculateWaitDistributionScheme::TypeId()}) {
        const auto* stored = dynamic_cast<const StoredXmlAttributeData*>(&event->GetAttributeData(id));
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->IsDefault());
    }
    EXPECT_EQ(event->FindAttribute(CirculateEventAttr::CirculateWaitStyle::TypeId())->GetKey(),
              "AttrCirculateEventCirculateWaitStyle");
    // It shares the journey's population settings.
    EXPECT_EQ(event->GetAttributeData(EventAttr::PopulationCount::TypeId()).GetInt(), 100);
    EXPECT_EQ(event->GetAttributeData(EventAttr::DemandType::TypeId()).GetString(), "DemandDistribution");
    EXPECT_TRUE(event->FindAttribute(EventAttr::WeightedDestinations::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
}

TEST_F(EventFixture, TheLifetimeDecidesWhichCirculationSettingsAreInUse)
{
    const int end = CirculateEventAttr::LifetimeEndTime::TypeId();
    const int duration = CirculateEventAttr::LifetimeDurationDistribution::TypeId();
    const int count = CirculateEventAttr::LifetimeCountDistribution::TypeId();
    const int waitAfter = CirculateEventAttr::LifetimeWaitAfterCount::TypeId();
    struct Row {
        C::LifetimeType type;
        bool end, duration, count, waitAfter;
    };
    const std::vector<Row> rows = {
        {C::LifetimeForever, false, false, false, false},
        {C::LifetimeForCount, false, false, true, false},
        {C::LifetimeForDuration, false, true, false, false},
        {C::LifetimeForCountOrForDuration, false, true, true, true},
        {C::LifetimeUntilTime, true, false, false, false},
        {C::LifetimeForCountOrUntilTime, true, false, true, true},
    };
    for (const Row& row : rows) {
        Attr(*circulate, CirculateEventAttr::LifetimeType::TypeId()).SetValue(row.type);
        EXPECT_EQ(circulate->IsAttributeIdInUse(end), row.end) << row.type;
        EXPECT_EQ(circulate->IsAttributeIdInUse(duration), row.duration) << row.type;
        EXPECT_EQ(circulate->IsAttributeIdInUse(count), row.count) << row.type;
        EXPECT_EQ(circulate->IsAttributeIdInUse(waitAfter), row.waitAfter) << row.type;
        EXPECT_TRUE(circulate->IsAttributeIdInUse(CirculateEventAttr::CirculatePortals::TypeId()));
    }
}

TEST_F(EventFixture, CompilingWithoutCirculationPortalsFailsWithAMessage)
{
    eventtest::ScopedCompiler engine;
    qxtest::GlobalLogCapture log(zr::kLogError);
    EXPECT_FALSE(circulate->CompileForSimulation(settings));
    EXPECT_NE(log.Text().find("Circulate event Circulate does not specify any circulation portals"),
              std::string::npos)
        << log.Text();
    EXPECT_EQ(engine.compiler->populationCalls, 0);
    EXPECT_TRUE(circulate->GetDrivers().empty());
    EXPECT_FALSE(circulate->IsCompiled());

    // Portals that name nothing count as none.
    SetList(*circulate, CirculateEventAttr::CirculatePortals::TypeId(), {qxtest::IdEndingIn(99)});
    EXPECT_FALSE(circulate->CompileForSimulation(settings));
}

TEST_F(EventFixture, CompilingHandsTheResolvedPortalsToTheCirculation)
{
    // A collection of two portals beside a single one: the collection's share
    // is spread over its members.
    auto pair = std::make_shared<Collection>(qxtest::IdEndingIn(25), 25, "Pair");
    ASSERT_TRUE(db.AddObject(pair));
    pair->SetBaseMembers(Ids({1, 2}));
    SetList(*circulate, CirculateEventAttr::CirculatePortals::TypeId(), {Id(0), pair->GetGlobalID()});

    eventtest::ScopedCompiler engine;
    ASSERT_TRUE(circulate->CompileForSimulation(settings));
    EXPECT_EQ(engine.compiler->portals, Ids({0, 1, 2}));
    EXPECT_EQ(engine.compiler->portalWeights, (std::vector<double>{0.5, 0.25, 0.25}));
    EXPECT_EQ(engine.compiler->circulatedDrivers, 2u);
    EXPECT_EQ(circulate->GetDrivers().size(), 2u);
    EXPECT_TRUE(circulate->IsCompiled());
    EXPECT_TRUE(circulate->DeleteCompile());
    EXPECT_TRUE(circulate->GetDrivers().empty());
}

TEST_F(EventFixture, ACirculateEventTakesTheOnlyProfileAtStartUp)
{
    auto walker = std::make_shared<eventtest::TestProfile>(qxtest::IdEndingIn(30), 30, "Walker");
    ASSERT_TRUE(db.AddObject(walker));
    auto event = std::make_shared<CirculateEvent>(qxtest::IdEndingIn(40), 40, "Later");
    ASSERT_TRUE(db.AddObject(event));
    EXPECT_TRUE(event->Init(settings));
    EXPECT_EQ(event->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), walker->GetGlobalID());
}

}  // namespace
