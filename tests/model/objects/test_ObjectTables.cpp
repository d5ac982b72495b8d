#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Log.h"
#include "core/GlobalID.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectType.h"
#include "tests/support/GlobalLogCapture.h"

// Classes that have no table of their own.
class MultiDriverEvent;
class TwoWayGroupObject;

namespace {

// ---- A small class tree shaped like the database's longest chain -------------
//
//   TScene ─┬─ TActor ─ TNetwork ─ TWalkable ─ TCE ─ TVerticalCE ─ TStair
//           └─ TCamera
//   TGoal ─ TSeekable (also the own table of TAreaGoal)
//
// The level operations only use what every project object offers: index,
// name, kind.

struct TScene {
    TScene(int index, std::string name, int kind) : index_(index), name_(std::move(name)), kind_(kind) {}
    virtual ~TScene() = default;
    int GetId() const { return index_; }
    const std::string& GetName() const { return name_; }
    int GetTypeId() const { return kind_; }
    int index_;
    std::string name_;
    int kind_;
};
struct TActor : TScene {
    using TScene::TScene;
};
struct TNetwork : TActor {
    using TActor::TActor;
};
struct TWalkable : TNetwork {
    using TNetwork::TNetwork;
};
struct TCE : TWalkable {
    using TWalkable::TWalkable;
};
struct TVerticalCE : TCE {
    using TCE::TCE;
};
struct TStair : TVerticalCE {
    TStair(int index, std::string name) : TVerticalCE(index, std::move(name), SimObjectActor) {}
};
struct TCamera : TScene {
    TCamera(int index, std::string name) : TScene(index, std::move(name), SimObjectCamera) {}
};
struct TGoal {
    TGoal(int index, std::string name) : index_(index), name_(std::move(name)) {}
    virtual ~TGoal() = default;
    int GetId() const { return index_; }
    const std::string& GetName() const { return name_; }
    int GetTypeId() const { return SimObjectGoal; }
    int index_;
    std::string name_;
};
struct TSeekable : TGoal {
    using TGoal::TGoal;
};
struct TAreaGoal : TSeekable {
    using TSeekable::TSeekable;
};

using TestLevels = KindLevelList<KindLevel<TScene, void>, KindLevel<TActor, TScene>, KindLevel<TNetwork, TActor>,
                                 KindLevel<TWalkable, TNetwork>, KindLevel<TCE, TWalkable>,
                                 KindLevel<TVerticalCE, TCE>, KindLevel<TStair, TVerticalCE>,
                                 KindLevel<TCamera, TScene>, KindLevel<TGoal, void>, KindLevel<TSeekable, TGoal>>;

// Stands in for the database: the tables plus a registry of indexes.
class FakeDB {
public:
    BasicKindTables<TestLevels>& GetKindTables() { return tables_; }
    const BasicKindTables<TestLevels>& GetKindTables() const { return tables_; }

    template <class T>
    bool RegisterObject(T* object)
    {
        ++registerCalls;
        return registered_.try_emplace(object->GetId(), object).second && acceptRegistration;
    }
    template <class T>
    T* UnregisterObject(T* object)
    {
        ++unregisterCalls;
        return registered_.erase(object->GetId()) == 1 ? object : nullptr;
    }
    int GetObjectIndexByName(const std::string& name) const
    {
        const auto found = names.find(name);
        return found == names.end() ? -1 : found->second;
    }
    int GetObjectIndexById(const qx::GlobalID& id) const
    {
        const auto found = ids.find(id);
        return found == ids.end() ? -1 : found->second;
    }

    bool IsRegistered(int index) const { return registered_.count(index) != 0; }
    std::size_t EntryCount() const { return tables_.EntryCount(); }

    bool acceptRegistration = true;
    int registerCalls = 0;
    int unregisterCalls = 0;
    std::map<std::string, int> names;
    std::map<qx::GlobalID, int> ids;

private:
    BasicKindTables<TestLevels> tables_;
    std::map<int, const void*> registered_;
};

// Collects what the global log receives at warning level.
class WarningCapture : public qxtest::GlobalLogCapture {
public:
    WarningCapture() : GlobalLogCapture(zr::kLogWarning) {}
};

std::vector<int> Keys(const auto& table)
{
    std::vector<int> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    return keys;
}

// ---- Level operations ---------------------------------------------------------

TEST(ObjectTableLevels, StairEntersEveryTableOfItsChainAndLeavesThemAll)
{
    FakeDB db;
    TStair stair(4, "Stair");
    ASSERT_TRUE(ObjectTable::Add<TStair>(db, &stair));

    auto& t = db.GetKindTables();
    EXPECT_EQ(t.Get<TStair>().at(4), &stair);
    EXPECT_EQ(t.Get<TVerticalCE>().at(4), &stair);
    EXPECT_EQ(t.Get<TCE>().at(4), &stair);
    EXPECT_EQ(t.Get<TWalkable>().at(4), &stair);
    EXPECT_EQ(t.Get<TNetwork>().at(4), &stair);
    EXPECT_EQ(t.Get<TActor>().at(4), &stair);
    EXPECT_EQ(t.Get<TScene>().at(4), &stair);
    EXPECT_EQ(db.EntryCount(), 7u);
    EXPECT_TRUE(db.IsRegistered(4));
    EXPECT_EQ(db.registerCalls, 1);

    TScene* removed = ObjectTable::Remove<TStair>(db, &stair);
    EXPECT_EQ(removed, &stair);
    EXPECT_EQ(db.EntryCount(), 0u);
    EXPECT_FALSE(db.IsRegistered(4));
}

TEST(ObjectTableLevels, SharedOwnTableHoldsObjectsOfDerivedClasses)
{
    FakeDB db;
    TAreaGoal area(2, "");
    TSeekable seekable(1, "");
    ASSERT_TRUE(ObjectTable::Add<TSeekable>(db, &area));
    ASSERT_TRUE(ObjectTable::Add<TSeekable>(db, &seekable));
    EXPECT_EQ(Keys(db.GetKindTables().Get<TSeekable>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Keys(db.GetKindTables().Get<TGoal>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(ObjectTable::Find<TSeekable>(db, 2), &area);
    EXPECT_EQ(ObjectTable::Remove<TSeekable>(db, &area), &area);
    EXPECT_EQ(Keys(db.GetKindTables().Get<TGoal>()), (std::vector<int>{1}));
}

TEST(ObjectTableLevels, AttachingTwiceWarnsAndChangesNothing)
{
    FakeDB db;
    TStair stair(9, "Stair 1");
    ASSERT_TRUE(ObjectTable::Add<TStair>(db, &stair));
    WarningCapture log;
    EXPECT_FALSE(ObjectTable::Add<TStair>(db, &stair));
    EXPECT_EQ(db.EntryCount(), 7u);
    EXPECT_EQ(db.registerCalls, 1);  // the clash stops before the registration
    EXPECT_NE(log.Text().find("[WARNING] Internal DB: Attempt to add new 0 using existing ID: "
                              "new=(Stair 1,9), existing=(Stair 1,9)."),
              std::string::npos)
        << log.Text();
}

TEST(ObjectTableLevels, ClashAtABaseLevelStopsTheChainThere)
{
    FakeDB db;
    TCamera camera(5, "Cam");
    ASSERT_TRUE(ObjectTable::Add<TCamera>(db, &camera));
    TStair stair(5, "Stair");
    WarningCapture log;
    EXPECT_FALSE(ObjectTable::Add<TStair>(db, &stair));
    // The levels below the scene table keep the entries they made.
    EXPECT_EQ(db.GetKindTables().Get<TActor>().at(5), &stair);
    EXPECT_EQ(db.GetKindTables().Get<TScene>().at(5), &camera);
    EXPECT_EQ(db.registerCalls, 1);
    EXPECT_NE(log.Text().find("new=(Stair,5), existing=(Cam,5)."), std::string::npos) << log.Text();
    EXPECT_EQ(ObjectTable::Find<TStair>(db, 5), &stair);
}

TEST(ObjectTableLevels, RefusedRegistrationMakesTheAddFalse)
{
    FakeDB db;
    db.acceptRegistration = false;
    TCamera camera(1, "Cam");
    EXPECT_FALSE(ObjectTable::Add<TCamera>(db, &camera));
    EXPECT_EQ(db.registerCalls, 1);
}

TEST(ObjectTableLevels, DetachingAnUnattachedObjectWarnsFromItsOwnTable)
{
    FakeDB db;
    TStair attached(1, "Kept");
    ASSERT_TRUE(ObjectTable::Add<TStair>(db, &attached));
    TStair stranger(3, "Stranger");
    WarningCapture log;
    EXPECT_EQ(ObjectTable::Remove<TStair>(db, &stranger), nullptr);
    EXPECT_EQ(db.unregisterCalls, 0);
    EXPECT_EQ(db.EntryCount(), 7u);
    EXPECT_TRUE(db.IsRegistered(1));
    const std::string text = log.Text();
    EXPECT_NE(text.find("[WARNING] Internal DB: Attempt to remove unknown object Stranger with ID 3"),
              std::string::npos)
        << text;
}

TEST(ObjectTableLevels, RemovalErasesWhateverTheTableHoldsUnderTheIndex)
{
    FakeDB db;
    TStair stair(6, "Stair");
    ASSERT_TRUE(ObjectTable::Add<TStair>(db, &stair));
    // Another object with the same index: the tables are keyed by index alone.
    TStair twin(6, "Twin");
    EXPECT_EQ(ObjectTable::Remove<TStair>(db, &twin), &twin);
    EXPECT_EQ(db.EntryCount(), 0u);
}

TEST(ObjectTableLevels, RootNotRegisteredGivesNull)
{
    FakeDB db;
    TCamera camera(2, "Cam");
    db.GetKindTables().Get<TCamera>().emplace(2, &camera);
    db.GetKindTables().Get<TScene>().emplace(2, &camera);
    EXPECT_EQ(ObjectTable::Remove<TCamera>(db, &camera), nullptr);
    EXPECT_EQ(db.unregisterCalls, 1);
    EXPECT_EQ(db.EntryCount(), 0u);
}

TEST(ObjectTableLevels, NullObjectIsRefusedSilently)
{
    FakeDB db;
    WarningCapture log;
    EXPECT_FALSE(ObjectTable::Add<TStair>(db, nullptr));
    EXPECT_EQ(ObjectTable::Remove<TStair>(db, nullptr), nullptr);
    EXPECT_EQ(db.registerCalls + db.unregisterCalls, 0);
    EXPECT_EQ(log.Text().find("Internal DB"), std::string::npos);
}

TEST(ObjectTableLookup, TypedLookupByIndexIdAndName)
{
    FakeDB db;
    TStair stair(3, "Stair");
    TCamera camera(8, "Cam");
    ASSERT_TRUE(ObjectTable::Add<TStair>(db, &stair));
    ASSERT_TRUE(ObjectTable::Add<TCamera>(db, &camera));
    qx::GlobalID stairId;
    stairId.bytes[0] = 1;
    db.ids[stairId] = 3;
    db.names["Cam"] = 8;

    EXPECT_EQ(ObjectTable::Find<TStair>(db, 3), &stair);
    EXPECT_EQ(ObjectTable::Find<TActor>(db, 3), &stair);
    // An index the database knows but this table lacks: another class.
    EXPECT_EQ(ObjectTable::Find<TStair>(db, 8), nullptr);
    EXPECT_EQ(ObjectTable::FindById<TStair>(db, stairId), &stair);
    EXPECT_EQ(ObjectTable::FindById<TStair>(db, qx::GlobalID{}), nullptr);
    EXPECT_EQ(ObjectTable::FindByName<TCamera>(db, "Cam"), &camera);
    EXPECT_EQ(ObjectTable::FindByName<TActor>(db, "Cam"), nullptr);
    EXPECT_EQ(ObjectTable::FindByName<TCamera>(db, "Nobody"), nullptr);
}

// ---- Listing ------------------------------------------------------------------

TEST(ObjectTableListing, AppendsInAscendingOrderAfterExistingValues)
{
    FakeDB db;
    TCamera c7(7, "a"), c3(3, "b"), c5(5, "c");
    for (TCamera* camera : {&c7, &c3, &c5})
        ASSERT_TRUE(ObjectTable::Add<TCamera>(db, camera));

    std::vector<std::int32_t> indexes = {42, -1};
    EXPECT_EQ(db.GetKindTables().AppendKindIndexes<TCamera>(indexes), 3u);
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{42, -1, 3, 5, 7}));

    EXPECT_EQ(db.GetKindTables().AppendKindIndexes<TStair>(indexes), 0u);
    EXPECT_EQ(indexes.size(), 5u);
}

// The listings read only keys, so the tables are filled with placeholders here.
template <class T>
void Fill(ObjectKindTables& tables, std::initializer_list<int> indexes)
{
    for (int index : indexes)
        tables.Get<T>().emplace(index, nullptr);
}

struct ListingRow {
    int kind;
    int subKind;
    std::vector<std::int32_t> expected;
};

TEST(ObjectTableListing, ByKindAndSubKindReadTheRightTable)
{
    ObjectKindTables t;
    Fill<Actor>(t, {1, 2, 3});
    Fill<StairActor>(t, {2});
    Fill<FloorActor>(t, {3});
    Fill<Event>(t, {10, 11, 12});
    Fill<JourneyEvent>(t, {11});
    Fill<Goal>(t, {20, 21, 22});
    Fill<SeekableGoal>(t, {20});
    Fill<EvacZoneGoal>(t, {21});
    Fill<SeekZoneGoal>(t, {22});
    Fill<Waypoint>(t, {30, 31, 32});
    Fill<Channel>(t, {30, 31});
    Fill<PortalWaypoint>(t, {31});
    Fill<ElevatorBoardingChannel>(t, {32});
    Fill<query::Query>(t, {40, 41, 42, 43, 44});
    Fill<query::TallyGraphQuery>(t, {40});
    Fill<query::AverageDensityMapQuery>(t, {41});
    Fill<query::TimeInProximityMapQuery>(t, {42});
    Fill<query::AreaODMatrixCountQuery>(t, {43});
    Fill<query::ProximityTableQuery>(t, {44});
    Fill<TransformGroup>(t, {50});
    Fill<PdfImageLayerReferenceGeometry>(t, {60});
    Fill<ScriptObject>(t, {70});

    const std::vector<ListingRow> byKind = {
        {0, 0, {1, 2, 3}}, {2, 0, {10, 11, 12}}, {11, 0, {20, 21, 22}}, {15, 0, {40, 41, 42, 43, 44}},
        {21, 0, {70}},     {14, 0, {}},          {22, 0, {}},           {-1, 0, {}},
    };
    for (const ListingRow& row : byKind) {
        SCOPED_TRACE(row.kind);
        std::vector<std::int32_t> indexes;
        EXPECT_EQ(AppendIndexesOfType(t, row.kind, indexes), row.expected.size());
        EXPECT_EQ(indexes, row.expected);
    }

    const std::vector<ListingRow> bySubKind = {
        // Actors by their own class; unlisted actor sub-kinds give nothing.
        {0, 6, {2}}, {0, 2, {3}}, {0, 10, {}},
        // Event 7 (multi-driver) has no table of its own.
        {2, 12, {11}}, {2, 7, {}},
        // Goal 1 is the evacuation-zone goals only, though seek-zone goals share it.
        {11, 0, {20}}, {11, 1, {21}}, {11, 2, {}},
        // Waypoint 0 is the channel table, with portal waypoints in it; 4 lists nothing.
        {12, 0, {30, 31}}, {12, 1, {31}}, {12, 4, {}},
        // Query sub-kinds at the family boundaries.
        {15, 10, {40}}, {15, 11, {41}}, {15, 31, {42}}, {15, 32, {43}}, {15, 51, {44}}, {15, 0, {}}, {15, 52, {}},
        {14, 5, {50}}, {14, 6, {}}, {18, 3, {60}}, {18, 4, {}},
        // Kinds without sub-kinds ignore the sub-kind.
        {21, 7, {70}}, {22, 0, {}},
    };
    for (const ListingRow& row : bySubKind) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.subKind));
        std::vector<std::int32_t> indexes = {-5};
        EXPECT_EQ(AppendIndexesOfTypeAndSubType(t, row.kind, row.subKind, indexes), row.expected.size());
        std::vector<std::int32_t> expected = {-5};
        expected.insert(expected.end(), row.expected.begin(), row.expected.end());
        EXPECT_EQ(indexes, expected);
    }
}

TEST(ObjectKindTables, TreeShape)
{
    using L = ObjectKindLevels;
    static_assert(L::Count == 128);
    static_assert(kind_table_detail::ListInfo<L>::RootCount == 17);
    static_assert(KindChainLength<L, StairActor>() == 7);
    static_assert(KindChainLength<L, EscalatorActor>() == 7);
    static_assert(KindChainLength<L, LinkActor>() == 6);
    static_assert(KindChainLength<L, PortalActor>() == 4);
    static_assert(KindChainLength<L, ElevatorBoardingChannel>() == 3);
    static_assert(KindChainLength<L, query::SimulationODMatrixTimeQuery>() == 4);
    static_assert(KindChainLength<L, ScriptObject>() == 1);
    static_assert(std::is_same_v<KindTableRoot<L, StairActor>, SceneObject>);
    static_assert(std::is_same_v<KindTableRoot<L, query::TallyGraphQuery>, query::Query>);
    static_assert(std::is_same_v<KindTableParent<L, SeekZoneGoal>, Goal>);
    static_assert(!HasKindTable<L, MultiDriverEvent>);
    static_assert(!HasKindTable<L, TwoWayGroupObject>);
    static_assert(HasKindTable<L, SeekableGoal> && HasKindTable<L, query::ODMatrixQuery>);
    SUCCEED();
}

}  // namespace
