#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectType.h"
#include "model/objects/ObjectFilter.h"
#include "model/scene/Collection.h"
#include "model/scene/SimObjectFactory.h"
#include "model/setup/Network.h"
#include "model/setup/NetworkAttr.h"
#include "model/setup/NetworkObjectDB.h"
#include "model/setup/Profile.h"
#include "project/QXProjectData.h"
#include "tests/model/setup/SetupTestKinds.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/NumberedId.h"
#include "tests/support/TempFolder.h"

namespace {

using qxtest::IdEndingIn;
using setuptest::AddNetworkActor;
using A = qx::ActorEnums;

// A floor, a link, one of each kind a by-type network can switch off, a
// profile (no network actor) and a collection holding the floor and the
// stair.
struct NetworkFixture : ::testing::Test {
    void SetUp() override
    {
        floor = AddNetworkActor(db, A::FloorActor, "Floor", 1);
        link = AddNetworkActor(db, A::LinkActor, "Link", 2);
        stair = AddNetworkActor(db, A::StairActor, "Stair", 3);
        ramp = AddNetworkActor(db, A::RampActor, "Ramp", 4);
        escalator = AddNetworkActor(db, A::EscalatorActor, "Escalator", 5);
        path = AddNetworkActor(db, A::PathActor, "Path", 6);
        elevator = AddNetworkActor(db, A::ElevatorActor, "Elevator", 7);
        auto p = std::make_shared<Profile>(IdEndingIn(8), 8, "Walker");
        profile = p.get();
        ASSERT_TRUE(db.AddObject(p));
        auto c = std::make_shared<Collection>(IdEndingIn(9), 9, "FloorAndStair");
        group = c.get();
        ASSERT_TRUE(db.AddObject(c));
        group->SetBaseMembers(std::vector<qx::GlobalID>{floor->GetGlobalID(), stair->GetGlobalID()});
        auto n = std::make_shared<Network>(IdEndingIn(10), 10, "Net");
        network = n.get();
        ASSERT_TRUE(db.AddObject(n));
    }

    void Set(int typeId, bool value) { network->FindAttributeForUpdate(typeId)->SetValue<bool>(value); }
    void SetList(int typeId, const std::vector<qx::GlobalID>& ids)
    {
        network->FindAttributeForUpdate(typeId)->SetValue<std::vector<qx::GlobalID>>(ids);
    }
    void SetType(int type) { network->FindAttributeForUpdate(NetworkAttr::DefinitionType::TypeId())->SetValue<int>(type); }

    /// The names of the fixture's objects the network's filter accepts.
    std::vector<std::string> Members() const
    {
        std::vector<std::string> names;
        const auto filter = network->GetMemberFilter();
        const std::vector<const SimObject*> objects = {floor, link, stair, ramp, escalator, path, elevator,
                                                       profile, group};
        for (const SimObject* o : objects)
            if (filter->IncludeObject(o))
                names.push_back(o->GetName());
        return names;
    }

    ObjectDB db;
    Settings settings;
    SimObject* floor = nullptr;
    SimObject* link = nullptr;
    SimObject* stair = nullptr;
    SimObject* ramp = nullptr;
    SimObject* escalator = nullptr;
    SimObject* path = nullptr;
    SimObject* elevator = nullptr;
    Profile* profile = nullptr;
    Collection* group = nullptr;
    Network* network = nullptr;
};

using Names = std::vector<std::string>;
const Names kAll = {"Floor", "Link", "Stair", "Ramp", "Escalator", "Path", "Elevator", "Walker", "FloorAndStair"};

}  // namespace

TEST(NetworkKind, MadeByTheFactoryWithItsDefaults)
{
    std::unique_ptr<SimObject> byKind(CreateEmptySimObject(SimObjectNetwork, 0));
    std::unique_ptr<SimObject> byName(CreateSimObjectFromTypeNames("Network", "", ""));
    ASSERT_NE(dynamic_cast<Network*>(byKind.get()), nullptr);
    ASSERT_NE(dynamic_cast<Network*>(byName.get()), nullptr);
    const Network& n = static_cast<const Network&>(*byKind);
    EXPECT_EQ(n.GetTypeId(), 20);
    EXPECT_EQ(n.GetDefinitionType(), Network::NetworkIncludeAll);
    EXPECT_TRUE(n.IsEnabled());
    for (int id : {NetworkAttr::ByTypeStairs::TypeId(), NetworkAttr::ByTypeRamps::TypeId(),
                   NetworkAttr::ByTypeEscalators::TypeId(), NetworkAttr::ByTypeElevators::TypeId(),
                   NetworkAttr::ByTypePaths::TypeId()})
        EXPECT_TRUE(n.GetAttributeData(id).GetBool()) << n.GetAttributeKey(id);
    EXPECT_TRUE(n.FindAttribute(NetworkAttr::ByTypeObjects::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_FALSE(n.FindAttribute(NetworkAttr::IncludeObjects::TypeId())->HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_EQ(n.GetAttributes().GetAttributeCount(), 11);  // ten of its own and the object colour
    EXPECT_EQ(Network::GetWorldName(), "World");
}

TEST_F(NetworkFixture, ANewNetworkHoldsEveryObject)
{
    EXPECT_EQ(Members(), kAll);
    EXPECT_TRUE(network->GetMemberFilter()->IncludeObject(nullptr));
}

TEST_F(NetworkFixture, ByTypeLeavesOutTheSwitchedOffKindsUnlessListed)
{
    SetType(Network::NetworkByType);
    EXPECT_EQ(Members(), (Names{"Floor", "Link", "Stair", "Ramp", "Escalator", "Path", "Elevator"}));
    for (int id : {NetworkAttr::ByTypeStairs::TypeId(), NetworkAttr::ByTypeRamps::TypeId(),
                   NetworkAttr::ByTypeEscalators::TypeId(), NetworkAttr::ByTypeElevators::TypeId(),
                   NetworkAttr::ByTypePaths::TypeId()})
        Set(id, false);
    // Floors and links are always members; a profile never is.
    EXPECT_EQ(Members(), (Names{"Floor", "Link"}));
    SetList(NetworkAttr::ByTypeObjects::TypeId(), {stair->GetGlobalID(), profile->GetGlobalID()});
    EXPECT_EQ(Members(), (Names{"Floor", "Link", "Stair"}));
    Set(NetworkAttr::ByTypePaths::TypeId(), true);
    EXPECT_EQ(Members(), (Names{"Floor", "Link", "Stair", "Path"}));
    EXPECT_FALSE(network->GetMemberFilter()->IncludeObject(nullptr));
}

TEST_F(NetworkFixture, IncludingAndExcludingResolveGroupsToTheirNetworkActors)
{
    SetType(Network::NetworkObjectsInclude);
    EXPECT_EQ(Members(), Names{});  // an empty include list has no members
    SetList(NetworkAttr::IncludeObjects::TypeId(), {group->GetGlobalID(), ramp->GetGlobalID()});
    EXPECT_EQ(Members(), (Names{"Floor", "Stair", "Ramp"}));  // not the group itself

    SetType(Network::NetworkObjectsExclude);
    EXPECT_EQ(Members(), kAll);  // an empty exclude list keeps everything
    SetList(NetworkAttr::ExcludeObjects::TypeId(), {group->GetGlobalID(), IdEndingIn(99)});
    EXPECT_EQ(Members(), (Names{"Link", "Ramp", "Escalator", "Path", "Elevator", "Walker", "FloorAndStair"}));
}

TEST_F(NetworkFixture, GatheringTakesEachNetworkActorOnceInListOrder)
{
    std::vector<int> indexes;
    const std::vector<qx::GlobalID> ids = {group->GetGlobalID(), stair->GetGlobalID(), profile->GetGlobalID(),
                                           IdEndingIn(99), link->GetGlobalID()};
    EXPECT_EQ(GatherNetworkActorIndexesFromIds(db, ids, indexes), 3);
    EXPECT_EQ(indexes, (std::vector<int>{1, 3, 2}));

    std::vector<NetworkActor*> actors;
    EXPECT_EQ(GatherNetworkActorsFromIds(db, ids, actors), 3);
    ASSERT_EQ(actors.size(), 3u);
    EXPECT_EQ(actors[0], floor->AsSceneObject()->AsActor()->AsNetworkActor());

    // A filter is asked for groups and their members, not for plain objects.
    struct NoStairs : ObjectFilter {
        bool IncludeObject(const SimObject* o) const override { return o != nullptr && o->GetName() != "Stair"; }
    } noStairs;
    indexes.clear();
    EXPECT_EQ(GatherNetworkActorIndexesFromIds(db, ids, indexes, &noStairs), 3);
    EXPECT_EQ(indexes, (std::vector<int>{1, 3, 2}));  // the stair still comes in by itself
    indexes.clear();
    EXPECT_EQ(GatherNetworkActorIndexesFromIds(db, {group->GetGlobalID()}, indexes, &noStairs), 1);
    EXPECT_EQ(indexes, (std::vector<int>{1}));
}

TEST_F(NetworkFixture, InUseAttributesFollowTheDefinitionType)
{
    const auto inUse = [&](int id) { return network->IsAttributeIdInUse(id); };
    const int byType[] = {NetworkAttr::ByTypeStairs::TypeId(), NetworkAttr::ByTypeRamps::TypeId(),
                          NetworkAttr::ByTypeEscalators::TypeId(), NetworkAttr::ByTypeElevators::TypeId(),
                          NetworkAttr::ByTypePaths::TypeId(), NetworkAttr::ByTypeObjects::TypeId()};
    SetType(Network::NetworkByType);
    for (int id : byType)
        EXPECT_TRUE(inUse(id));
    EXPECT_FALSE(inUse(NetworkAttr::IncludeObjects::TypeId()));
    SetType(Network::NetworkObjectsInclude);
    for (int id : byType)
        EXPECT_FALSE(inUse(id));
    EXPECT_TRUE(inUse(NetworkAttr::IncludeObjects::TypeId()));
    EXPECT_FALSE(inUse(NetworkAttr::ExcludeObjects::TypeId()));
    SetType(Network::NetworkObjectsExclude);
    EXPECT_TRUE(inUse(NetworkAttr::ExcludeObjects::TypeId()));
    EXPECT_TRUE(inUse(NetworkAttr::DefinitionType::TypeId()));

    // An empty include list in use is a missing value; the by-type list may be empty.
    IssueSet issues;
    SetType(Network::NetworkByType);
    EXPECT_TRUE(network->Validate(issues));
    SetType(Network::NetworkObjectsInclude);
    EXPECT_FALSE(network->Validate(issues));
}

TEST_F(NetworkFixture, TheCompiledFilterStaysUntilTheNextCompilation)
{
    SetType(Network::NetworkObjectsInclude);
    SetList(NetworkAttr::IncludeObjects::TypeId(), {floor->GetGlobalID()});
    ASSERT_TRUE(network->CompileForSimulation(settings));
    const auto compiled = network->GetMemberFilter();
    EXPECT_EQ(network->GetMemberFilter(), compiled);  // shared, not rebuilt
    SetList(NetworkAttr::IncludeObjects::TypeId(), {link->GetGlobalID()});
    EXPECT_EQ(Members(), Names{"Floor"});
    ASSERT_TRUE(network->DeleteCompile());
    EXPECT_EQ(Members(), Names{"Link"});
    ASSERT_TRUE(network->CompileForSimulation(settings));
    EXPECT_EQ(Members(), Names{"Link"});
}

TEST_F(NetworkFixture, FiledInTheNetworkTableAndRemovedOnce)
{
    EXPECT_EQ(db.GetKindTable<Network>().count(10), 1u);
    std::vector<int> listed;
    db.GetObjectIndexesOfType(SimObjectNetwork, listed);
    EXPECT_EQ(listed, std::vector<int>{10});

    // Leaving the database runs RemoveNetwork; the caller keeps the object.
    std::shared_ptr<SimObject> removed = db.RemoveObject(network);
    ASSERT_EQ(removed.get(), network);
    EXPECT_EQ(db.GetObjectById(IdEndingIn(10)), nullptr);
    EXPECT_EQ(db.GetObjectByName("Net"), nullptr);
    EXPECT_TRUE(db.GetKindTable<Network>().empty());

    qxtest::GlobalLogCapture log(zr::kLogWarning);
    EXPECT_EQ(RemoveNetwork(db, network), nullptr);
    EXPECT_NE(log.Text().find("Internal DB: Attempt to remove unknown object Net with ID 10"), std::string::npos)
        << log.Text();
    EXPECT_EQ(RemoveNetwork(db, nullptr), nullptr);
}

TEST(NetworkFile, SavedAndReopenedWithItsRule)
{
    ObjectDB db;
    Settings settings;
    auto network = std::make_shared<Network>(IdEndingIn(10), 10, "Net");
    ASSERT_TRUE(db.AddObject(network));
    auto plain = std::make_shared<Network>(IdEndingIn(11), 11, "Plain");
    ASSERT_TRUE(db.AddObject(plain));
    const auto set = [&](int id, const auto& value) {
        network->FindAttributeForUpdate(id)->SetValue<std::decay_t<decltype(value)>>(value);
    };
    set(NetworkAttr::DefinitionType::TypeId(), int{Network::NetworkByType});
    set(NetworkAttr::ByTypeStairs::TypeId(), false);
    set(NetworkAttr::ByTypeElevators::TypeId(), false);
    set(NetworkAttr::ByTypeObjects::TypeId(), std::vector<qx::GlobalID>{IdEndingIn(3)});
    set(NetworkAttr::ExcludeObjects::TypeId(), std::vector<qx::GlobalID>{IdEndingIn(9), IdEndingIn(2)});
    network->SetEnabled(false);

    qxtest::TempFolder folder("qx_network");
    const std::string file = folder.File("networks.qxp");
    QXProjectData(file).Save(db, settings);
    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(file).Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), 2);
    auto* read = dynamic_cast<Network*>(back.GetObjectByName("Net"));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Equals(network.get()));
    EXPECT_EQ(read->GetDefinitionType(), Network::NetworkByType);
    EXPECT_FALSE(read->IsEnabled());
    EXPECT_EQ(read->GetAttributeData(NetworkAttr::ExcludeObjects::TypeId()).GetVectorGlobalIDCopy(),
              (std::vector<qx::GlobalID>{IdEndingIn(9), IdEndingIn(2)}));
    auto* readPlain = dynamic_cast<Network*>(back.GetObjectByName("Plain"));
    ASSERT_NE(readPlain, nullptr);
    EXPECT_TRUE(readPlain->Equals(plain.get()));
    EXPECT_EQ(back.GetKindTable<Network>().size(), 2u);
}
