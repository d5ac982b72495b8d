#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/Log.h"
#include "app/MsgDelegate.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectType.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/scene/Collection.h"
#include "model/scene/CollectionAttr.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/SimObjectFactory.h"
#include "project/QXProjectData.h"
#include "tests/model/SceneTestKinds.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

namespace fs = std::filesystem;
using simobjecttest::MakeId;
using W = WeightedGlobalIDVector;

// ---- Creation and identity ---------------------------------------------------

TEST(CollectionTest, FactoryMakesAnEmptyCollectionByKindAndByTypeNames)
{
    std::unique_ptr<SimObject> byKind(CreateEmptySimObject(SimObjectGroup, 4));
    std::unique_ptr<SimObject> byNames(CreateSimObjectFromTypeNames("Group", "GroupCollection", ""));
    for (const SimObject* object : {byKind.get(), byNames.get()}) {
        const auto* collection = dynamic_cast<const Collection*>(object);
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->GetTypeId(), SimObjectGroup);
        EXPECT_EQ(collection->GetSubTypeId(), 4);
        EXPECT_EQ(collection->GetSubTypeName(), "GroupCollection");
        EXPECT_EQ(collection->GetTypeDisplayName(), "Collection");
        EXPECT_EQ(collection->AsGroupObject(), collection);
        EXPECT_EQ(collection->GetIndex(), -1);
        EXPECT_EQ(collection->GetGlobalID(), qx::GlobalID::Nil());
        EXPECT_TRUE(collection->GetBaseMembers().IsEmpty());
        EXPECT_EQ(collection->GetBaseMembers().GetWeightingType(), W::WeightedNone);
        EXPECT_FALSE(collection->UsesManualWeights());
    }
    // Without a name the factory names it after its kind.
    EXPECT_EQ(byNames->GetName(), "Collection");

    const Attribute* members = byKind->FindAttribute(CollectionAttr::BaseMembers::TypeId());
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->GetKey(), "AttrCollectionBaseMembers");
    EXPECT_EQ(members->GetContext(), "ctxCollection");
    EXPECT_EQ(members->GetName(), "Members");
    EXPECT_EQ(members->GetData().GetDataType(), 21);

    std::unique_ptr<SimObject> blank(byKind->CreateBlank());
    EXPECT_NE(dynamic_cast<Collection*>(blank.get()), nullptr);
}

TEST(CollectionTest, MembersAreProjectObjectsThatAreNotGroups)
{
    GenericReferenceGeometry mesh(MakeId(1), 1, "Mesh");
    simobjecttest::Token token(MakeId(2), 2, "Token");
    Collection other(MakeId(3), 3, "Other");
    scenetest::TestTransformGroup transform(MakeId(4), 4, "Transform");
    EXPECT_TRUE(CollectionAttr::BaseMembers::AcceptsObject(&mesh));
    EXPECT_TRUE(CollectionAttr::BaseMembers::AcceptsObject(&token));
    EXPECT_FALSE(CollectionAttr::BaseMembers::AcceptsObject(&other));
    EXPECT_FALSE(CollectionAttr::BaseMembers::AcceptsObject(&transform));
    EXPECT_FALSE(CollectionAttr::BaseMembers::AcceptsObject(nullptr));
}

// ---- Members and weights in a database ---------------------------------------

struct CollectionFixture : ::testing::Test {
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            auto member = std::make_shared<GenericReferenceGeometry>(MakeId(static_cast<std::uint8_t>(i + 1)), i,
                                                                     std::string(1, static_cast<char>('A' + i)));
            ASSERT_TRUE(db.AddObject(member));
            member->Init(settings);
            members.push_back(member.get());
        }
        collection = std::make_shared<Collection>(MakeId(20), 20, "Exits");
        ASSERT_TRUE(db.AddObject(collection));
        collection->Init(settings);
    }
    qx::GlobalID Id(int i) const { return members[i]->GetGlobalID(); }
    std::vector<std::pair<std::string, double>> Visited() const
    {
        std::vector<std::pair<std::string, double>> visited;
        collection->ForEachMemberWithWeight(
            [&](SimObject* member, double weight) { visited.emplace_back(member->GetName(), weight); });
        return visited;
    }
    using Visits = std::vector<std::pair<std::string, double>>;

    Settings settings;
    ObjectDB db;
    std::vector<SimObject*> members;
    std::shared_ptr<Collection> collection;
};

TEST_F(CollectionFixture, MembersAreVisitedWithTheirWeights)
{
    // Automatic weights count the identifier that names nothing.
    collection->SetBaseMembers(W(W::WeightedNone, {Id(0), MakeId(99), Id(1), Id(2)}, {0, 0, 0, 0}));
    EXPECT_EQ(Visited(), (Visits{{"A", 0.25}, {"B", 0.25}, {"C", 0.25}}));

    collection->SetBaseMembers(W(W::WeightedChoiceManual, {Id(0), Id(1), Id(2)}, {2, 1, 1}));
    EXPECT_TRUE(collection->UsesManualWeights());
    EXPECT_EQ(Visited(), (Visits{{"A", 2.0}, {"B", 1.0}, {"C", 1.0}}));

    // Back to automatic weights: the stored weights stay, but are not used.
    collection->SetAutomaticWeights();
    EXPECT_FALSE(collection->UsesManualWeights());
    EXPECT_EQ(collection->GetBaseMembers().GetWeights(), (std::vector<double>{2, 1, 1}));
    EXPECT_EQ(collection->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(0), Id(1), Id(2)}));
    EXPECT_EQ(Visited(), (Visits{{"A", 1.0 / 3}, {"B", 1.0 / 3}, {"C", 1.0 / 3}}));

    collection->SetManualWeights(5.0);
    EXPECT_EQ(collection->GetBaseMembers().GetWeightingType(), W::WeightedChoiceManual);
    EXPECT_EQ(collection->GetBaseMembers().GetWeights(), (std::vector<double>{5, 5, 5}));

    // A weighting kind other than the two the collection sets itself (as a
    // file may hold) uses the stored weights.
    collection->SetBaseMembers(W(W::WeightedChanceManual, {Id(3), Id(0)}, {30, 70}));
    EXPECT_FALSE(collection->UsesManualWeights());
    EXPECT_EQ(Visited(), (Visits{{"D", 30.0}, {"A", 70.0}}));
}

TEST_F(CollectionFixture, ManualWeightsOnNoMembersGiveAnEmptyManualValue)
{
    collection->SetManualWeights(5.0);
    EXPECT_TRUE(collection->UsesManualWeights());
    EXPECT_TRUE(collection->GetBaseMembers().IsEmpty());
    EXPECT_TRUE(collection->GetBaseMembers().GetWeights().empty());
}

TEST_F(CollectionFixture, PlainIdentifierListsKeepDuplicatesAndCountChanges)
{
    const int dirty = collection->GetBaseMembersDirtyCount();
    collection->SetBaseMembers(std::vector<qx::GlobalID>{Id(1), Id(1), Id(0)});
    EXPECT_EQ(collection->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(1), Id(1), Id(0)}));
    EXPECT_EQ(collection->GetBaseMembers().GetWeightingType(), W::WeightedNone);
    EXPECT_EQ(collection->GetBaseMembersDirtyCount(), dirty + 1);
    EXPECT_EQ(Visited(), (Visits{{"B", 1.0 / 3}, {"B", 1.0 / 3}, {"A", 1.0 / 3}}));
}

TEST_F(CollectionFixture, VisibilityFollowsTheMembers)
{
    collection->SetBaseMembers(W(W::WeightedNone, {Id(0), Id(1)}, {0, 0}));
    members[0]->SetVisible(false);
    members[1]->SetVisible(false);
    collection->UpdateVisible();
    EXPECT_FALSE(collection->IsVisible());
    members[1]->SetVisible(true);
    collection->UpdateVisible();
    EXPECT_TRUE(collection->IsVisible());
}

TEST_F(CollectionFixture, DeletingObjectsKeepsTheOtherMembersAndTheirWeights)
{
    collection->SetBaseMembers(W(W::WeightedChoiceManual, {Id(0), Id(1), Id(2)}, {3, 2, 1}));

    int membersChanges = 0;
    int otherChanges = 0;
    MsgDelegate<ObjectChangeMsg> changes([&](const ObjectChangeMsg& message) {
        if (message.object != collection.get())
            return;
        if (message.attribute && message.attribute->GetTypeId() == CollectionAttr::BaseMembers::TypeId())
            ++membersChanges;
        else if (message.attribute == nullptr || !message.attribute->HasAnyFlag(Attribute::NotSaved))
            ++otherChanges;
    });
    changes.Connect(&db);

    // An object that is not a member leaves: the collection is not touched.
    db.DeleteObject(members[3]);
    EXPECT_EQ(membersChanges, 0);
    EXPECT_EQ(collection->GetBaseMembers(), W(W::WeightedChoiceManual, {Id(0), Id(1), Id(2)}, {3, 2, 1}));

    const qx::GlobalID deleted = Id(1);
    db.DeleteObject(members[1]);
    EXPECT_EQ(membersChanges, 1);
    EXPECT_EQ(otherChanges, 0);
    EXPECT_EQ(collection->GetBaseMembers(), W(W::WeightedChoiceManual, {Id(0), Id(2)}, {3, 1}));
    EXPECT_FALSE(collection->HasBaseMemberGlobalID(deleted));
    EXPECT_EQ(Visited(), (Visits{{"A", 3.0}, {"C", 1.0}}));
}

TEST_F(CollectionFixture, DeletingTheCollectionLeavesItsMembersAlone)
{
    collection->SetBaseMembers(W(W::WeightedNone, {Id(0), Id(1)}, {0, 0}));
    const int before = db.GetObjectCount();
    db.DeleteObject(collection.get());
    collection.reset();
    EXPECT_EQ(db.GetObjectCount(), before - 1);
    EXPECT_NE(db.GetObjectById(MakeId(1)), nullptr);
    EXPECT_NE(db.GetObjectById(MakeId(2)), nullptr);
}

// ---- Filing in the database ----------------------------------------------------

TEST_F(CollectionFixture, FiledInTheCollectionAndGroupTables)
{
    std::vector<int> indexes;
    db.GetObjectIndexesOfTypeAndSubType(SimObjectGroup, 4, indexes);
    EXPECT_EQ(indexes, (std::vector<int>{20}));
    indexes.clear();
    db.GetObjectIndexesOfType(SimObjectGroup, indexes);
    EXPECT_EQ(indexes, (std::vector<int>{20}));

    db.DeleteObject(collection.get());
    collection.reset();
    indexes.clear();
    db.GetObjectIndexesOfTypeAndSubType(SimObjectGroup, 4, indexes);
    EXPECT_TRUE(indexes.empty());
}

TEST_F(CollectionFixture, FilingClashesOnlyWarn)
{
    qxtest::GlobalLogCapture log(zr::kLogWarning);
    // The database itself refuses a taken index before filing; the hooks are
    // called directly here to reach their own checks.
    Collection second(MakeId(21), 20, "Second");
    second.AttachToObjectDB(db);
    EXPECT_EQ(db.GetObjectById(MakeId(21)), nullptr);
    EXPECT_EQ(db.GetObjectByIndex(20), collection.get());

    Collection stranger(MakeId(22), 22, "Stranger");
    stranger.DetachFromObjectDB(db);
    EXPECT_EQ(db.GetObjectByIndex(20), collection.get());

    const std::string text = log.Text();
    EXPECT_NE(text.find("[WARNING] Internal DB: Attempt to add new 14 using existing ID: "
                        "new=(Second,20), existing=(Exits,20)."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[WARNING] Internal DB: Attempt to remove unknown object Stranger with ID 22"),
              std::string::npos)
        << text;
}

// ---- Project file ------------------------------------------------------------

struct CollectionFileFixture : CollectionFixture {
    void SetUp() override
    {
        CollectionFixture::SetUp();
        folder = fs::temp_directory_path() / ("qx_collection_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "collections.qxp").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string ReadFile() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    fs::path folder;
    std::string path;
};

TEST_F(CollectionFileFixture, SavedAndReopenedWithMembersAndWeights)
{
    collection->SetBaseMembers(W(W::WeightedChoiceManual, {Id(2), Id(0), Id(3)}, {0.5, 2, 1.25}));
    auto automatic = std::make_shared<Collection>(MakeId(21), 21, "Entrances");
    ASSERT_TRUE(db.AddObject(automatic));
    automatic->SetBaseMembers(std::vector<qx::GlobalID>{Id(1), Id(3)});
    auto empty = std::make_shared<Collection>(MakeId(22), 22, "Nothing");
    ASSERT_TRUE(db.AddObject(empty));
    QXProjectData(path).Save(db, settings);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(path).Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), db.GetObjectCount());

    auto* exits = dynamic_cast<Collection*>(back.GetObjectByName("Exits"));
    ASSERT_NE(exits, nullptr);
    EXPECT_EQ(exits->GetIndex(), 20);
    EXPECT_EQ(exits->GetBaseMembers(), collection->GetBaseMembers());
    EXPECT_TRUE(exits->UsesManualWeights());
    std::vector<std::pair<std::string, double>> visited;
    exits->ForEachMemberWithWeight(
        [&](SimObject* member, double weight) { visited.emplace_back(member->GetName(), weight); });
    EXPECT_EQ(visited, (Visits{{"C", 0.5}, {"A", 2.0}, {"D", 1.25}}));

    auto* entrances = dynamic_cast<Collection*>(back.GetObjectByName("Entrances"));
    ASSERT_NE(entrances, nullptr);
    EXPECT_EQ(entrances->GetBaseMembers(), automatic->GetBaseMembers());
    EXPECT_FALSE(entrances->UsesManualWeights());

    auto* nothing = dynamic_cast<Collection*>(back.GetObjectByName("Nothing"));
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->GetBaseMembers().IsEmpty());

    // Once initialised (as the project does after reading), the reopened
    // collection loses a deleted member like the original.
    for (int index : back.GetAllObjectIndexes())
        back.GetObjectByIndex(index)->Init(backSettings);
    back.DeleteObject(back.GetObjectByName("A"));
    EXPECT_EQ(exits->GetBaseMembers(), W(W::WeightedChoiceManual, {Id(2), Id(3)}, {0.5, 1.25}));
}

TEST_F(CollectionFileFixture, AMembersGroupWithoutItsValueIsReported)
{
    collection->SetBaseMembers(W(W::WeightedNone, {Id(0)}, {0}));
    QXProjectData(path).Save(db, settings);
    std::string text = ReadFile();
    const std::size_t group = text.find("AttrCollectionBaseMembers");
    ASSERT_NE(group, std::string::npos) << text;
    // The value is the attribute group's child group "Data"; rename it, as a
    // hand edit of the file might.
    const std::size_t open = text.find("<Data>", group);
    const std::size_t close = text.find("</Data>", group);
    ASSERT_NE(open, std::string::npos) << text;
    ASSERT_NE(close, std::string::npos) << text;
    text.replace(close, 7, "</Values>");
    text.replace(open, 6, "<Values>");
    WriteFile(text);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    try {
        QXProjectData(path).Open(back, backSettings, issues);
        ADD_FAILURE() << "the damaged file opened";
    } catch (const zr::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to find group Data in group AttrCollectionBaseMembers"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
