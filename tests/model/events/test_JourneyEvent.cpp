#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "model/issues/AttributeIssue.h"
#include "core/Distribution.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectKindTables.h"
#include "core/RandomGenerator.h"
#include "model/objects/SimObjectType.h"
#include "model/events/EventAttr.h"
#include "model/events/JourneyEvent.h"
#include "model/triggers/TimeTrigger.h"
#include "model/triggers/TriggerAttributeData.h"
#include "model/scene/SimObjectFactory.h"
#include "tests/model/events/EventFixture.h"
#include "tests/model/events/EventTestKinds.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

using eventtest::EventFixture;
using E = qx::EventEnums;

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

// ---- Creation ------------------------------------------------------------------

TEST(JourneyEventTest, FactoryMakesAJourneyWithTheSharedDefaults)
{
    std::unique_ptr<SimObject> byKind(CreateEmptySimObject(SimObjectEvent, E::EventJourney));
    std::unique_ptr<SimObject> byNames(CreateSimObjectFromTypeNames("Event", "EventJourney", ""));
    for (const SimObject* object : {byKind.get(), byNames.get()}) {
        const auto* journey = dynamic_cast<const JourneyEvent*>(object);
        ASSERT_NE(journey, nullptr);
        EXPECT_EQ(journey->GetTypeId(), SimObjectEvent);
        EXPECT_EQ(journey->GetEventType(), 12);
        EXPECT_EQ(journey->GetSubTypeId(), 12);
        EXPECT_EQ(journey->GetSubTypeName(), "EventJourney");
        EXPECT_EQ(journey->GetTypeDisplayName(), "Journey");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::PopulationCountType::TypeId()).GetString(),
                  "PopulationCountTotal");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::PopulationCount::TypeId()).GetInt(), 100);
        EXPECT_EQ(journey->GetAttributeData(EventAttr::PopulationCountByPortal::TypeId()).GetInt(), 1);
        EXPECT_EQ(journey->GetAttributeData(EventAttr::DemandType::TypeId()).GetString(), "DemandDistribution");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::DestinationAssignment::TypeId()).GetString(),
                  "DestinationAssigned");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::ColorType::TypeId()).GetString(), "EventColorObjectEqual");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::DurationDistribution::TypeId()).GetString(),
                  "[Uniform:min=0:max=60]");
        EXPECT_EQ(journey->GetAttributeData(EventAttr::PopulationDistribution::TypeId()).GetString(),
                  "[Uniform:min=50:max=100]");
        EXPECT_TRUE(journey->GetAttributeData(EventAttr::WeightedOrigins::TypeId()).IsEmpty());
        EXPECT_TRUE(journey->GetAttributeData(EventAttr::WeightedDestinations::TypeId()).IsEmpty());
        EXPECT_EQ(journey->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), qx::GlobalID::Nil());
        EXPECT_TRUE(journey->IsEnabled());
        const Trigger* start = GetTrigger(journey->GetAttributeData(EventAttr::StartTrigger::TypeId()));
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->Equals(*TimeTrigger::SimulationStart(0)));
        // The journey declares only what it uses.
        EXPECT_FALSE(journey->HasAttribute(EventAttr::StartTime::TypeId()));
        EXPECT_FALSE(journey->HasAttribute(EventAttr::CycleEnabled::TypeId()));
    }
    EXPECT_EQ(byNames->GetName(), "Journey");
    EXPECT_NE(dynamic_cast<JourneyEvent*>(std::unique_ptr<SimObject>(byKind->CreateBlank()).get()), nullptr);

    const Attribute* origins = byKind->FindAttribute(EventAttr::WeightedOrigins::TypeId());
    ASSERT_NE(origins, nullptr);
    EXPECT_EQ(origins->GetKey(), "AttrEventWeightedOrigins");
    EXPECT_EQ(origins->GetName(), "Origins");
    EXPECT_EQ(byKind->FindAttribute(EventAttr::DestinationAssignment::TypeId())->GetKey(), "AttrEventDestinationType");
    EXPECT_TRUE(byKind->FindAttribute(EventAttr::WeightedDestinations::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_TRUE(byKind->FindAttribute(EventAttr::BirthAction::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_FALSE(byKind->FindAttribute(EventAttr::BirthProfile::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_EQ(byKind->GetAttributeDependents(EventAttr::WeightedOrigins::TypeId()),
              (std::vector<int>{EventAttr::PopulationByOriginData::TypeId(),
                                EventAttr::PopulationByOriginDestinationData::TypeId()}));
}

TEST(JourneyEventTest, EventKindsNotBuiltYetStillRefuse)
{
    // The evacuation (3) shares the journey's base but is not part of this build.
    EXPECT_TRUE(qxtest::ThrowsWithMessage([] { delete CreateEmptySimObject(SimObjectEvent, 3); },
                                          "EventEvacuation (2:3) are not available in this build"));
    EXPECT_EQ(GetSimObjectFactory().SubTypeIdFromName(SimObjectEvent, "EventCirculate"), 10);
}

TEST_F(EventFixture, FiledInTheJourneyAndEventTables)
{
    const ObjectKindTables& tables = db.GetKindTables();
    EXPECT_EQ(tables.Get<JourneyEvent>().count(20), 1u);
    EXPECT_EQ(tables.Get<Event>().count(20), 1u);
    EXPECT_EQ(tables.Get<CirculateEvent>().count(21), 1u);
    EXPECT_EQ(tables.Get<Event>().count(21), 1u);
    db.DeleteObject(journey.get());
    EXPECT_EQ(tables.Get<JourneyEvent>().count(20), 0u);
    EXPECT_EQ(tables.Get<Event>().count(20), 0u);
    EXPECT_EQ(db.GetObjectById(qxtest::IdEndingIn(20)), nullptr);
}

// ---- Population settings -----------------------------------------------------------

TEST_F(EventFixture, JourneyWithAPopulationOriginsAndDestinations)
{
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({0, 1}));
    SetList(*journey, EventAttr::WeightedDestinations::TypeId(), Ids({2, 3}));
    // The tables follow the lists at once: zeros for the new entries.
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginData::TypeId()), (std::vector<double>{0, 0}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByDestinationData::TypeId()), (std::vector<double>{0, 0}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginDestinationData::TypeId()),
              (std::vector<double>{0, 0, 0, 0}));

    Attr(*journey, EventAttr::PopulationCountType::TypeId()).SetValue(E::PopulationCountMatrix);
    SetValues(*journey, EventAttr::PopulationByOriginDestinationData::TypeId(), {5, 0, 2.7, 1});
    IssueSet issues;
    // Without a profile (added without the empty-allowed flag) the journey
    // misses a value; nothing else is wrong.
    EXPECT_FALSE(journey->Validate(issues));
    EXPECT_EQ(Codes(issues), (std::vector<int>{AttributeIssue::S_MissingValue}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrEventBirthProfile");

    auto profile = std::make_shared<eventtest::TestProfile>(qxtest::IdEndingIn(30), 30, "Walker");
    ASSERT_TRUE(db.AddObject(profile));
    Attr(*journey, EventAttr::BirthProfile::TypeId()).SetValue(profile->GetGlobalID());
    IssueSet clean;
    EXPECT_TRUE(journey->Validate(clean));
    EXPECT_TRUE(clean.IsEmpty());
}

TEST_F(EventFixture, TablesKeepTheirCountsWithTheirObjectsWhenAListChanges)
{
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({0, 1, 2}));
    SetValues(*journey, EventAttr::PopulationByOriginData::TypeId(), {1, 2, 3});
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({2, 0}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginData::TypeId()), (std::vector<double>{3, 1}));
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({2, 0, 3}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginData::TypeId()), (std::vector<double>{3, 1, 0}));

    // A 2 x 2 matrix (1, -4; 0, 7) with its destinations reversed: values of
    // 0 or less are not carried over.
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({0, 1}));
    SetList(*journey, EventAttr::WeightedDestinations::TypeId(), Ids({2, 3}));
    SetValues(*journey, EventAttr::PopulationByOriginDestinationData::TypeId(), {1, -4, 0, 7});
    SetList(*journey, EventAttr::WeightedDestinations::TypeId(), Ids({3, 2}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginDestinationData::TypeId()),
              (std::vector<double>{0, 1, 7, 0}));
    // Removing an origin drops its row; adding one adds a row of zeros.
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({1, 3}));
    EXPECT_EQ(Values(*journey, EventAttr::PopulationByOriginDestinationData::TypeId()),
              (std::vector<double>{7, 0, 0, 0}));

    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), {});
    EXPECT_TRUE(Values(*journey, EventAttr::PopulationByOriginData::TypeId()).empty());
    EXPECT_TRUE(Values(*journey, EventAttr::PopulationByOriginDestinationData::TypeId()).empty());
}

TEST_F(EventFixture, WhichPopulationAttributesAreInUse)
{
    struct Row {
        int countType;
        int demandType;
        std::vector<int> inUse;
    };
    const int count = EventAttr::PopulationCount::TypeId();
    const int random = EventAttr::PopulationDistribution::TypeId();
    const int schedule = EventAttr::PopulationScheduleData::TypeId();
    const int byPortal = EventAttr::PopulationCountByPortal::TypeId();
    const int originTable = EventAttr::PopulationByOriginData::TypeId();
    const int destinationTable = EventAttr::PopulationByDestinationData::TypeId();
    const int matrix = EventAttr::PopulationByOriginDestinationData::TypeId();
    const int curve = EventAttr::DemandWeightData::TypeId();
    const int duration = EventAttr::DurationDistribution::TypeId();
    const std::vector<Row> rows = {
        // The total counts only with an arrival spread over a duration.
        {0, 2, {count, duration}},
        {0, 0, {}},
        {0, 3, {curve}},
        {1, 1, {random, duration}},
        // A schedule with a weighted curve: the schedule is the curve.
        {2, 3, {schedule}},
        {3, 0, {byPortal}},
        {4, 0, {byPortal}},
        {5, 0, {originTable}},
        {6, 0, {destinationTable}},
        {7, 0, {matrix}},
    };
    const std::vector<int> all = {count, random, schedule, byPortal, originTable, destinationTable, matrix, curve,
                                  duration};
    for (const Row& row : rows) {
        Attr(*journey, EventAttr::PopulationCountType::TypeId()).SetValue<int>(row.countType);
        Attr(*journey, EventAttr::DemandType::TypeId()).SetValue<int>(row.demandType);
        for (int id : all) {
            const bool expected = std::find(row.inUse.begin(), row.inUse.end(), id) != row.inUse.end();
            EXPECT_EQ(journey->IsAttributeIdInUse(id), expected)
                << "count type " << row.countType << ", demand type " << row.demandType << ", "
                << journey->GetAttributeKey(id);
        }
    }
}

// ---- Validation --------------------------------------------------------------------------

struct ShortTableCase {
    int countType;
    int table;
    std::vector<double> values;
    bool warned;
};

TEST_F(EventFixture, ATableShorterThanItsListsIsReported)
{
    auto profile = std::make_shared<eventtest::TestProfile>(qxtest::IdEndingIn(30), 30, "Walker");
    ASSERT_TRUE(db.AddObject(profile));
    Attr(*journey, EventAttr::BirthProfile::TypeId()).SetValue(profile->GetGlobalID());
    SetList(*journey, EventAttr::WeightedOrigins::TypeId(), Ids({0, 1}));
    SetList(*journey, EventAttr::WeightedDestinations::TypeId(), Ids({1, 2, 3}));
    const int matrix = EventAttr::PopulationByOriginDestinationData::TypeId();
    const int origins = EventAttr::PopulationByOriginData::TypeId();
    const int destinations = EventAttr::PopulationByDestinationData::TypeId();
    const std::vector<ShortTableCase> cases = {
        // 2 origins x 3 destinations need 6 values.
        {7, matrix, {0, 5, 0, 2.7, 0}, true},
        {7, matrix, {0, 5, 0, 2.7, 0, 1}, false},
        {5, origins, {4}, true},
        {5, origins, {4, 5}, false},
        {6, destinations, {1, 2}, true},
        // A table not in use is not checked.
        {0, matrix, {1}, false},
    };
    for (const ShortTableCase& c : cases) {
        Attr(*journey, EventAttr::PopulationCountType::TypeId()).SetValue<int>(c.countType);
        SetValues(*journey, c.table, c.values);
        IssueSet issues;
        // A warning only: files with short tables have always run.
        EXPECT_TRUE(journey->Validate(issues));
        ASSERT_EQ(issues.GetCount(), c.warned ? 1 : 0) << journey->GetAttributeKey(c.table);
        if (!c.warned)
            continue;
        const Issue& issue = *issues.GetIssues()[0];
        EXPECT_EQ(issue.GetCode(), AttributeIssue::S_ShortPopulationTable);
        EXPECT_EQ(issue.GetLevel(), Issue::WARNING);
        EXPECT_EQ(issue.GetData("AttributeName").GetString(), journey->GetAttributeKey(c.table));
    }
    // The message says what is short, by how much, and what it costs.
    Attr(*journey, EventAttr::PopulationCountType::TypeId()).SetValue(E::PopulationCountMatrix);
    SetValues(*journey, matrix, {0, 5, 0, 2.7, 0});
    IssueSet issues;
    journey->Validate(issues);
    ASSERT_EQ(issues.GetCount(), 1);
    const CompiledIssue record = issues.GetIssues()[0]->Compile(std::shared_ptr<ObjectContainer>(std::shared_ptr<ObjectContainer>(), &db));
    EXPECT_NE(record.description.find("holds 5 values but its origins and destinations need 6"), std::string::npos)
        << record.description;
    EXPECT_NE(record.description.find("No agents are created for the missing entries."), std::string::npos);
}

TEST_F(EventFixture, APopulationCountBelowOneIsOutOfRange)
{
    Attr(*journey, EventAttr::PopulationCount::TypeId()).SetValue<int>(0);
    IssueSet issues;
    EXPECT_FALSE(journey->Validate(issues));
    bool found = false;
    for (const auto& issue : issues.GetIssues()) {
        if (issue->GetCode() != AttributeIssue::S_ValueBelowMinimum)
            continue;
        found = true;
        EXPECT_EQ(issue->GetData("DataMin").GetString(), "1");
        EXPECT_EQ(issue->GetData("AttributeName").GetString(), "AttrEventPopulationCount");
    }
    EXPECT_TRUE(found);
}

// ---- Schedule and count ----------------------------------------------------------------------

TEST_F(EventFixture, AWeightedCurveScheduleAndTheCountFollowEachOther)
{
    const int schedule = EventAttr::PopulationScheduleData::TypeId();
    const int count = EventAttr::PopulationCount::TypeId();
    Attr(*journey, EventAttr::DemandType::TypeId()).SetValue(E::DemandTable);
    SetValues(*journey, schedule, {10, 5, 0, 7, 20, -3, 30, 15});
    EXPECT_EQ(journey->GetAttributeData(count).GetInt(), 20);
    Attr(*journey, count).SetValue<int>(40);
    EXPECT_EQ(Values(*journey, schedule), (std::vector<double>{10, 10, 0, 7, 20, -3, 30, 30}));

    // With another arrival type neither follows the other.
    Attr(*journey, EventAttr::DemandType::TypeId()).SetValue(E::DemandDistribution);
    SetValues(*journey, schedule, {10, 1});
    Attr(*journey, count).SetValue<int>(7);
    EXPECT_EQ(journey->GetAttributeData(count).GetInt(), 7);
    EXPECT_EQ(Values(*journey, schedule), (std::vector<double>{10, 1}));

    // No positive pair: the count changes alone.
    Attr(*journey, EventAttr::DemandType::TypeId()).SetValue(E::DemandTable);
    SetValues(*journey, schedule, {0, 5, 10, 0});
    Attr(*journey, count).SetValue<int>(50);
    EXPECT_EQ(Values(*journey, schedule), (std::vector<double>{0, 5, 10, 0}));
}

// ---- Start-up and compiling ----------------------------------------------------------------------

TEST_F(EventFixture, AJourneyWithoutAProfileTakesTheOnlyProfileAtStartUp)
{
    auto fresh = [&](int index) {
        auto event = std::make_shared<JourneyEvent>(qxtest::IdEndingIn(static_cast<std::uint8_t>(index)), index,
                                                    "J" + std::to_string(index));
        EXPECT_TRUE(db.AddObject(event));
        return event;
    };
    auto none = fresh(40);
    none->Init(settings);
    EXPECT_EQ(none->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), qx::GlobalID::Nil());

    auto walker = std::make_shared<eventtest::TestProfile>(qxtest::IdEndingIn(30), 30, "Walker");
    ASSERT_TRUE(db.AddObject(walker));
    auto one = fresh(41);
    one->Init(settings);
    EXPECT_EQ(one->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), walker->GetGlobalID());

    auto runner = std::make_shared<eventtest::TestProfile>(qxtest::IdEndingIn(31), 31, "Runner");
    ASSERT_TRUE(db.AddObject(runner));
    auto two = fresh(42);
    two->Init(settings);
    EXPECT_EQ(two->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), qx::GlobalID::Nil());

    // A profile already chosen stays, as does an initialised event.
    db.DeleteObject(walker.get());
    auto chosen = fresh(43);
    Attr(*chosen, EventAttr::BirthProfile::TypeId()).SetValue(qxtest::IdEndingIn(3));
    chosen->Init(settings);
    EXPECT_EQ(chosen->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), qxtest::IdEndingIn(3));
    none->Init(settings);
    EXPECT_EQ(none->GetAttributeData(EventAttr::BirthProfile::TypeId()).GetGlobalID(), qx::GlobalID::Nil());
}

TEST_F(EventFixture, CompilingRefusesUntilTheEngineCompilesEvents)
{
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { journey->CompileForSimulation(settings); },
                                          "Compiling the agent population of an event is not available in this build."));
    EXPECT_TRUE(journey->GetDrivers().empty());
}

TEST_F(EventFixture, CompilingBuildsNamesAndCompilesTheDriversOnce)
{
    eventtest::ScopedCompiler engine;
    ASSERT_TRUE(journey->CompileForSimulation(settings));
    const auto& made = engine.compiler->made;
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(journey->GetDrivers().size(), 2u);
    EXPECT_EQ(journey->GetCompiledDrivers().size(), 2u);
    for (const auto& driver : made) {
        EXPECT_EQ(driver->name, "Journey");
        EXPECT_EQ(driver->owner, 20);
        EXPECT_NE(driver->generator, nullptr);
        EXPECT_EQ(driver->compileCount, 1);
    }
    // Each driver draws from a generator of its own.
    EXPECT_NE(made[0]->generator, made[1]->generator);
    EXPECT_NE(journey->GetRandomGenerator(), nullptr);
    // The builder learns where each population setting lives, and gets its
    // own copy of the start trigger.
    const PopulationAttributeIds& ids = engine.compiler->lastIds;
    EXPECT_EQ(ids.countType, 0);
    EXPECT_EQ(ids.count, 100);
    EXPECT_EQ(ids.origins, EventAttr::WeightedOrigins::TypeId());
    EXPECT_EQ(ids.originDestinationMatrix, EventAttr::PopulationByOriginDestinationData::TypeId());
    ASSERT_NE(engine.compiler->lastStart, nullptr);
    EXPECT_TRUE(engine.compiler->lastStart->Equals(*TimeTrigger::SimulationStart(0)));
    EXPECT_NE(engine.compiler->lastStart.get(),
              GetTrigger(journey->GetAttributeData(EventAttr::StartTrigger::TypeId())));

    // Compiling again builds nothing new.
    EXPECT_TRUE(journey->CompileForSimulation(settings));
    EXPECT_EQ(engine.compiler->populationCalls, 1);

    EXPECT_TRUE(journey->DeleteCompile());
    EXPECT_TRUE(journey->GetDrivers().empty());
    EXPECT_EQ(made[0]->resetCount, 1);
    // Not compiled: nothing to drop.
    EXPECT_TRUE(journey->DeleteCompile());
}

TEST_F(EventFixture, TheSameSeedGivesTheDriversTheSameDraws)
{
    eventtest::ScopedCompiler engine;
    const auto firstDraws = [&] {
        EXPECT_TRUE(journey->CompileForSimulation(settings));
        std::vector<double> draws;
        for (const auto& driver : engine.compiler->made)
            draws.push_back(driver->generator->NextUniform());
        engine.compiler->made.clear();
        journey->DeleteCompile();
        return draws;
    };
    const std::vector<double> first = firstDraws();
    const std::vector<double> second = firstDraws();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0], first[1]);
}

TEST_F(EventFixture, ADriverThatFailsToCompileIsLoggedAndFailsTheEvent)
{
    struct FailingCompiler : eventtest::RecordingCompiler {
        std::vector<std::shared_ptr<EventDriver>> BuildPopulationDrivers(Event&, const Settings&,
                                                                         const PopulationAttributeIds&,
                                                                         std::shared_ptr<Trigger>) override
        {
            return {std::make_shared<eventtest::RecordingDriver>(false), std::make_shared<eventtest::RecordingDriver>()};
        }
    };
    RegisterEventCompiler(std::make_shared<FailingCompiler>());
    qxtest::GlobalLogCapture log(zr::kLogWarning);
    EXPECT_FALSE(journey->CompileForSimulation(settings));
    RegisterEventCompiler(nullptr);
    EXPECT_EQ(journey->GetDrivers().size(), 2u);
    EXPECT_EQ(journey->GetCompiledDrivers().size(), 1u);
    EXPECT_NE(log.Text().find("Unable to compile event Journey for simulation"), std::string::npos) << log.Text();
}

}  // namespace
