#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "core/EnumNameTable.h"
#include "core/Translator.h"
#include "model/objects/AgentActionTypeNames.h"
#include "model/objects/HasTrait.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/SimObject.h"

namespace {

// ---- Kind traits --------------------------------------------------------------

struct TraitRow {
    int kind;
    int subKind;
    bool filled;
    bool usedBySimulation;
    bool projectObject;
    bool createsAgents;
    bool mapQuery;
};

class ObjectTypeTraitsTable : public ::testing::TestWithParam<TraitRow> {};

TEST_P(ObjectTypeTraitsTable, RecordOfKindAndSubKind)
{
    const TraitRow& row = GetParam();
    const ObjectTypeTraits& traits = GetObjectTypeTraits(row.kind, row.subKind);
    EXPECT_EQ(traits.IsFilled(), row.filled);
    EXPECT_EQ(traits.IsUsedBySimulation(), row.usedBySimulation);
    EXPECT_EQ(traits.IsProjectObject(), row.projectObject);
    EXPECT_EQ(traits.IsCreatesAgents(), row.createsAgents);
    EXPECT_EQ(traits.IsMapQueryKind(), row.mapQuery);
    // The numbered test agrees with the named ones.
    EXPECT_EQ(traits.Has(ObjectTypeTraits::UsedBySimulation), row.usedBySimulation);
    EXPECT_EQ(traits.Has(ObjectTypeTraits::ProjectObject), row.projectObject);
    EXPECT_EQ(traits.Has(ObjectTypeTraits::CreatesAgents), row.createsAgents);
    EXPECT_EQ(traits.Has(ObjectTypeTraits::MapQueryKind), row.mapQuery);
}

constexpr bool Y = true;
constexpr bool N = false;

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectTypeTraitsTable,
    ::testing::Values(
        // Actors: the sixteen listed kinds, and the gaps between them.
        TraitRow{0, 2, Y, Y, Y, N, N}, TraitRow{0, 6, Y, Y, Y, N, N}, TraitRow{0, 12, Y, Y, Y, N, N},
        TraitRow{0, 19, Y, Y, Y, N, N}, TraitRow{0, 22, Y, Y, Y, N, N}, TraitRow{0, 26, Y, Y, Y, N, N},
        TraitRow{0, 0, N, N, N, N, N}, TraitRow{0, 1, N, N, N, N, N}, TraitRow{0, 10, N, N, N, N, N},
        TraitRow{0, 11, N, N, N, N, N}, TraitRow{0, 13, N, N, N, N, N}, TraitRow{0, 18, N, N, N, N, N},
        TraitRow{0, 21, N, N, N, N, N}, TraitRow{0, 27, N, N, N, N, N},
        // Agents, goals and waypoints are simulated run-time objects, not project objects.
        TraitRow{1, 0, Y, Y, N, N, N}, TraitRow{1, 7, Y, Y, N, N, N}, TraitRow{11, 1, Y, Y, N, N, N},
        TraitRow{12, 4, Y, Y, N, N, N},
        // Events: which ones create agents; 0 and 14 are unlisted.
        TraitRow{2, 1, Y, Y, Y, N, N}, TraitRow{2, 3, Y, Y, Y, Y, N}, TraitRow{2, 7, Y, Y, Y, Y, N},
        TraitRow{2, 12, Y, Y, Y, Y, N}, TraitRow{2, 13, Y, Y, Y, N, N}, TraitRow{2, 0, N, N, N, N, N},
        TraitRow{2, 14, N, N, N, N, N},
        // Kinds without sub-kinds keep their record whatever the sub-kind.
        TraitRow{3, 0, Y, Y, Y, N, N}, TraitRow{6, 99, Y, Y, Y, N, N}, TraitRow{9, 0, Y, Y, Y, N, N},
        TraitRow{10, 0, Y, Y, Y, N, N}, TraitRow{13, 0, Y, Y, Y, N, N}, TraitRow{21, 0, Y, Y, Y, N, N},
        // A camera is a project object that is not copied into a simulation.
        TraitRow{8, 0, Y, N, Y, N, N}, TraitRow{16, 0, Y, N, Y, N, N}, TraitRow{17, 3, Y, N, Y, N, N},
        // Groups: transform groups are not simulated; unlisted sub-kinds act like zones.
        TraitRow{14, 0, Y, Y, Y, N, N}, TraitRow{14, 5, Y, N, Y, N, N}, TraitRow{14, 99, Y, Y, Y, N, N},
        TraitRow{14, -1, Y, Y, Y, N, N},
        // Queries: only 11..31 are map queries.
        TraitRow{15, 1, Y, N, Y, N, N}, TraitRow{15, 10, Y, N, Y, N, N}, TraitRow{15, 11, Y, N, Y, N, Y},
        TraitRow{15, 31, Y, N, Y, N, Y}, TraitRow{15, 32, Y, N, Y, N, N}, TraitRow{15, 51, Y, N, Y, N, N},
        TraitRow{15, 0, N, N, N, N, N}, TraitRow{15, 52, N, N, N, N, N},
        // Reference geometry 0..3.
        TraitRow{18, 0, Y, N, Y, N, N}, TraitRow{18, 3, Y, N, Y, N, N}, TraitRow{18, 4, N, N, N, N, N},
        // Not kinds at all.
        TraitRow{22, 0, N, N, N, N, N}, TraitRow{-1, 0, N, N, N, N, N}));

TEST(ObjectTypeTraits, RecordsAreSharedPerFamily)
{
    // Callers hold references: one record per family, one empty record.
    EXPECT_EQ(&GetObjectTypeTraits(0, 2), &GetObjectTypeTraits(3, 0));
    EXPECT_EQ(&GetObjectTypeTraits(15, 11), &GetObjectTypeTraits(15, 31));
    EXPECT_EQ(&GetObjectTypeTraits(22, 0), &GetObjectTypeTraits(0, 10));
    EXPECT_NE(&GetObjectTypeTraits(15, 10), &GetObjectTypeTraits(15, 11));
}

TEST(ObjectTypeTraits, BitLayoutAndTraitRange)
{
    // Bit 0 marks a listed record, trait N sits at bit N+1.
    EXPECT_EQ(GetObjectTypeTraits(2, 3).Bits(), (1u << 0) | (1u << 2) | (1u << 8) | (1u << 9));
    EXPECT_EQ(GetObjectTypeTraits(15, 20).Bits(), (1u << 0) | (1u << 8) | (1u << 10));
    EXPECT_EQ(GetObjectTypeTraits(-1, 0).Bits(), 0u);
    const ObjectTypeTraits all(0xFFFF);
    EXPECT_TRUE(all.Has(0));
    EXPECT_TRUE(all.Has(12));
    EXPECT_FALSE(all.Has(13));
    EXPECT_FALSE(all.Has(-1));
}

// An object of any kind and sub-kind.
class KindProbe : public SimObject {
public:
    KindProbe(int kind, int subKind, int index = 4)
        : SimObject(qx::GlobalID{}, index, "probe"), kind_(kind), subKind_(subKind)
    {
    }
    SimObject* CreateBlank() const override { return new KindProbe(kind_, subKind_, -1); }
    int GetTypeId() const override { return kind_; }
    int GetSubTypeId() const override { return subKind_; }
    void AttachToObjectDB(ObjectDB&) override {}
    void DetachFromObjectDB(ObjectDB&) override {}

private:
    int kind_;
    int subKind_;
};

TEST(ObjectTypeTraits, HasTraitReadsTheObjectsKindAndSubKind)
{
    const KindProbe journey(2, 12);
    const KindProbe tallyChange(2, 13);
    const KindProbe camera(8, 0);
    const KindProbe agent(1, 0);
    const KindProbe densityMap(15, 11);
    const KindProbe unlistedActor(0, 10);

    EXPECT_EQ(GetObjectTypeId(&journey), 2);
    EXPECT_EQ(GetObjectSubTypeId(&journey), 12);
    EXPECT_EQ(GetObjectIdNumber(&journey), 4);

    EXPECT_TRUE(HasTrait<8>::S_IncludeObject(&journey));
    EXPECT_FALSE(HasTrait<8>::S_IncludeObject(&tallyChange));
    EXPECT_TRUE(HasTrait<7>::S_IncludeObject(&camera));
    EXPECT_FALSE(HasTrait<1>::S_IncludeObject(&camera));
    EXPECT_TRUE(HasTrait<1>::S_IncludeObject(&agent));
    EXPECT_FALSE(HasTrait<7>::S_IncludeObject(&agent));
    EXPECT_TRUE(HasTrait<9>().IncludeObject(&densityMap));
    EXPECT_FALSE(HasTrait<1>::S_IncludeObject(&unlistedActor));
    EXPECT_FALSE(HasTrait<7>::S_IncludeObject(&unlistedActor));

    // The object's own record is the one of its kind and sub-kind.
    EXPECT_EQ(&journey.GetTypeTraits(), &GetObjectTypeTraits(2, 12));
    EXPECT_EQ(&camera.GetTypeTraits(), &GetObjectTypeTraits(8, 0));
}

TEST(ObjectTypeTraits, HasTraitRejectsNull)
{
    EXPECT_FALSE(HasTrait<1>::S_IncludeObject(nullptr));
    EXPECT_FALSE(HasTrait<7>::S_IncludeObject(nullptr));
    EXPECT_FALSE(HasTrait<8>().IncludeObject(nullptr));
    EXPECT_FALSE(HasTrait<0>::S_IncludeObject(nullptr));
    EXPECT_EQ(GetObjectIdNumber(nullptr), -1);
}

// ---- Names --------------------------------------------------------------------

struct KindNameRow {
    int kind;
    const char* identifier;
    const char* displayName;
};

TEST(ObjectTypeNames, EveryKindHasItsIdentifierAndDisplayName)
{
    const std::vector<KindNameRow> rows = {
        {0, "Actor", "Actor"},
        {1, "Agent", "Agent"},
        {2, "Event", "Event"},
        {3, "Token", "Token"},
        {4, "Tally", "Tally"},
        {5, "Profile", "Profile"},
        {6, "AgentAction", "Action"},
        {7, "AgentTest", "Test"},
        {8, "Camera", "Camera"},
        {9, "Bookmark", "Bookmark"},
        {10, "Dispatch", "Dispatch"},
        {11, "Goal", "Goal"},
        {12, "Waypoint", "Waypoint"},
        {13, "SimulationRun", "Simulation Run"},
        {14, "Group", "Group"},
        {15, "Query", "Query"},
        {16, "NamedAgentFilter", "Filter"},
        {17, "NamedTrip", "Trip"},
        {18, "ReferenceGeometry", "Reference Geometry"},
        {19, "Trigger", "Trigger"},
        {20, "Network", "Network"},
        {21, "Script", "Script"},
    };
    for (const KindNameRow& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(GetObjectTypeIdentifier(row.kind), row.identifier);
        EXPECT_EQ(GetObjectTypeName(row.kind), row.displayName);
        EXPECT_EQ(GetObjectTypeFromIdentifier(row.identifier), row.kind);
    }
    EXPECT_EQ(GetObjectTypeNameTable().Size(), rows.size());
    // Stored order: groups come right after tests, queries after trips.
    const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13, 16, 17, 15, 18, 19, 20, 21};
    EXPECT_EQ(GetObjectTypeNameTable().Values(), order);
    EXPECT_TRUE(GetObjectTypeNameTable().Context().empty());
}

TEST(ObjectTypeNames, UnlistedKindsAndIdentifiers)
{
    EXPECT_EQ(GetObjectTypeIdentifier(22), "<unknown>");
    EXPECT_EQ(GetObjectTypeName(22), "Undefined");
    EXPECT_EQ(GetObjectTypeIdentifier(-1), "<unknown>");
    // Display names are not identifiers; the comparison is exact.
    EXPECT_EQ(GetObjectTypeFromIdentifier("Trip"), -1);
    EXPECT_EQ(GetObjectTypeFromIdentifier("actor"), -1);
    EXPECT_EQ(GetObjectTypeFromIdentifier(" Actor"), -1);
    EXPECT_EQ(GetObjectTypeFromIdentifier(""), -1);
    EXPECT_FALSE(GetObjectTypeNameTable().HasIdentifier("<unknown>"));
}

TEST(ObjectTypeNames, LogWritesTheKindIdentifier)
{
    std::ostringstream out;
    zr::Log log(&out);
    log.SetFlushPerLine(true);
    // The kind's own overload, not the generic one that would print the number.
    log.WriteLevel(zr::kLogInfo) << SimObjectAgentAction << " " << static_cast<SimObjectType>(22) << std::endl;
    EXPECT_EQ(out.str(), "[INFO] AgentAction <unknown>\n");
}

TEST(AgentActionTypeNames, ListedTypesByValueNotPosition)
{
    const EnumNameTable& table = GetAgentActionTypeNameTable();
    EXPECT_EQ(table.Size(), 41u);
    EXPECT_EQ(table.Context(), "ctxActionType");
    EXPECT_EQ(GetAgentActionTypeName(0), "Do nothing");
    EXPECT_EQ(GetAgentActionTypeName(9), "Assign colour");
    EXPECT_EQ(GetAgentActionTypeName(37), "Circulate");
    EXPECT_EQ(GetAgentActionTypeName(38), "Apply action");
    EXPECT_EQ(GetAgentActionTypeName(39), "Follow sign");
    EXPECT_EQ(GetAgentActionTypeName(40), "Exit simulation");
    EXPECT_EQ(GetAgentActionTypeName(41), "Undefined");
    EXPECT_EQ(GetAgentActionTypeName(-1), "Undefined");
    EXPECT_EQ(table.IdentifierFromValue(37), "ActionCirculate");
    EXPECT_EQ(table.ValueFromIdentifier("ActionFollowSign"), 39);
    // 38 and 39 are stored before 37.
    EXPECT_EQ(table.Values()[37], 38);
    EXPECT_EQ(table.Values()[39], 37);

    EXPECT_EQ(GetActionListOrderNameTable().Context(), "ctxActionListOrder");
    EXPECT_EQ(GetActionListOrderName(0), "Given order");
    EXPECT_EQ(GetActionListOrderName(1), "Random order");
    EXPECT_EQ(GetActionListOrderNameTable().IdentifierFromValue(1), "GAListRandom");
    EXPECT_EQ(GetActionListOrderName(2), "Undefined");
}

TEST(AgentActionTypeNames, TaskAndModifyCategories)
{
    for (int type = -1; type <= 42; ++type) {
        SCOPED_TRACE(type);
        const bool task = (type >= 18 && type <= 21) || (type >= 30 && type <= 40);
        const bool modify = type >= 7 && type <= 16;
        EXPECT_EQ(IsTaskActionType(type), task);
        EXPECT_EQ(IsModifyActionType(type), modify);
    }
    EXPECT_FALSE(IsTaskActionType(17));
    EXPECT_FALSE(IsModifyActionType(17));
    EXPECT_TRUE(IsTaskActionType(18));
    EXPECT_TRUE(IsTaskActionType(40));
    EXPECT_FALSE(IsModifyActionType(6));
    EXPECT_TRUE(IsModifyActionType(16));
}

// Marks every text with the context it was translated in.
class ContextMarkingTranslator : public Translator {
public:
    std::string GetTranslation(const std::string& context, const std::string& sourceText, int) const override
    {
        return context + ":" + sourceText;
    }
    const std::uint64_t& GetLocaleValue() const override { return locale_; }

private:
    std::uint64_t locale_ = 0;
};

TEST(ObjectKindNames, DisplayNamesTranslateInTheirTablesContext)
{
    InstallTranslator(std::make_unique<ContextMarkingTranslator>());
    const std::string kindName = GetObjectTypeName(6);
    const std::string unknownKind = GetObjectTypeName(22);
    const std::string identifier = GetObjectTypeIdentifier(6);
    const std::string actionName = GetAgentActionTypeName(9);
    const std::string unknownAction = GetAgentActionTypeName(41);
    const std::string orderName = GetActionListOrderName(1);
    InstallTranslator(nullptr);

    EXPECT_EQ(kindName, "ctxDefault:Action");
    EXPECT_EQ(unknownKind, "ctxDefault:Undefined");
    EXPECT_EQ(identifier, "AgentAction");  // identifiers are never translated
    EXPECT_EQ(actionName, "ctxActionType:Assign colour");
    EXPECT_EQ(unknownAction, "ctxActionType:Undefined");
    EXPECT_EQ(orderName, "ctxActionListOrder:Random order");
}

}  // namespace
