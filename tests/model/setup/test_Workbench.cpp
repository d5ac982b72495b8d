#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/PortalActor.h"
#include "model/scene/Collection.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/GroupObject.h"
#include "model/setup/Workbench.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/NumberedId.h"

namespace {

// A flat square mesh of side `size` whose lower corner is (x, y, z).
geometry::MeshGeometry* Square(double x, double y, double z, double size)
{
    return new geometry::MeshGeometry({Vec3d(x, y, z), Vec3d(x + size, y, z), Vec3d(x + size, y, z + size),
                                       Vec3d(x, y, z + size)},
                                      {{0, 1, 2}, {0, 2, 3}});
}

// A network actor of a chosen actor kind, filed in the network-actor table,
// that counts its rebuilds.
class TestNetworkActor : public NetworkActor {
public:
    TestNetworkActor(int actorType, const std::string& name)
        : NetworkActor(qx::GlobalID::Nil(), -1, name), actorType_(actorType)
    {
        AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    }
    ~TestNetworkActor() override { SimObject::Uninit(); }
    SimObject* CreateBlank() const override { return new TestNetworkActor(actorType_, ""); }
    int GetActorType() const override { return actorType_; }
    void AttachToObjectDB(ObjectDB& db) override { ObjectTable::Add<NetworkActor>(db, this); }
    void DetachFromObjectDB(ObjectDB& db) override { ObjectTable::Remove<NetworkActor>(db, this); }
    void ForEachNetworkConnectedGlobalID(const GlobalIDVisitor& /*visit*/) const override {}
    void ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor& /*visit*/) const override {}
    void ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor& /*visit*/) const override {}
    bool SupportsPrimaryZoneMembership() const override { return false; }
    bool SupportsSecondaryZoneMembership() const override { return true; }
    void UpdateNetworkReferences() override { ++rebuilds; }

    int rebuilds = 0;

private:
    int actorType_;
};

// A group of kind 14, sub-kind 0 (the zone's numbers) with a dirty counter.
class TestZone : public GroupObject {
public:
    TestZone() : GroupObject(qx::GlobalID::Nil(), -1, "Zone")
    {
        AddInternalAttribute(std::make_unique<NetworkMemberAttr::DirtyCount>());
    }
    ~TestZone() override { SimObject::Uninit(); }
    SimObject* CreateBlank() const override { return new TestZone(); }
    int GetGroupType() const override { return 0; }
    int GetMembersAttributeId() const override { return -1; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

void Bump(SimObject& object, int typeId)
{
    Attribute* attribute = object.FindAttributeForUpdate(typeId);
    ASSERT_NE(attribute, nullptr);
    attribute->SetValue<int>(object.GetAttributeData(typeId).GetInt() + 1);
}

class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override { workbench.SetObjectDB(db); }
    void TearDown() override { workbench.SetObjectDB(nullptr); }

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> object)
    {
        EXPECT_TRUE(db->AddObject(object));
        return object;
    }
    // A link-kind walkable actor on a square.
    std::shared_ptr<TestNetworkActor> AddWalkable(const std::string& name, double x, double z)
    {
        auto actor = std::make_shared<TestNetworkActor>(qx::ActorEnums::LinkActor, name);
        actor->ResetGeometryAtIndex(0, Square(x, 0.0, z, 1.0));
        return Add(actor);
    }
    std::shared_ptr<TestNetworkActor> AddFloor(const std::string& name, double x, double z, double size)
    {
        auto floor = std::make_shared<TestNetworkActor>(qx::ActorEnums::FloorActor, name);
        floor->ResetGeometryAtIndex(0, Square(x, 0.0, z, size));
        return Add(floor);
    }
    static std::vector<int> Sorted(const std::unordered_set<int>& set)
    {
        std::vector<int> list(set.begin(), set.end());
        std::sort(list.begin(), list.end());
        return list;
    }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
    Workbench workbench;
};

TEST_F(WorkbenchTest, UpdateDoesNothingWhileDetachedOrClean)
{
    Workbench detached;
    auto link = std::make_shared<TestNetworkActor>(qx::ActorEnums::LinkActor, "L");
    ASSERT_TRUE(db->AddObject(link));
    qxtest::GlobalLogCapture log;
    workbench.Update();
    link->rebuilds = 0;
    detached.Update();
    workbench.Update();
    EXPECT_EQ(link->rebuilds, 0);
    EXPECT_FALSE(workbench.HasPendingWork());
    EXPECT_EQ(log.Text().find("Rebuild of 0"), std::string::npos) << log.Text();
}

TEST_F(WorkbenchTest, AddingAFloorRebuildsItAndTheWalkableActorsNearItsBox)
{
    auto near = AddWalkable("Near", 10.3, 0.0);  // 0.3 beyond the floor's edge at x = 10
    auto far = AddWalkable("Far", 11.0, 0.0);    // 1.0 beyond it
    auto portal = Add(std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Door"));
    workbench.Update();
    near->rebuilds = far->rebuilds = 0;
    const int portalChanges = portal->GetChangeCount();

    qxtest::GlobalLogCapture log;
    auto floor = AddFloor("Ground", 0.0, -5.0, 10.0);
    EXPECT_EQ(Sorted(workbench.GetPendingGeometry()), std::vector<int>{floor->GetIndex()});
    EXPECT_TRUE(workbench.GetPendingNetwork().empty());
    workbench.Update();

    EXPECT_EQ(floor->rebuilds, 1);
    EXPECT_EQ(near->rebuilds, 1);
    EXPECT_EQ(far->rebuilds, 0);
    // The default portal lies around the origin, on the floor's box.
    EXPECT_EQ(portal->GetChangeCount(), portalChanges + 1);
    EXPECT_FALSE(workbench.HasPendingWork());
    const std::string text = log.Text();
    EXPECT_NE(text.find("[DEBUG] Rebuild of 1 geometry objects took 0 second"), std::string::npos) << text;
    EXPECT_NE(text.find("[DEBUG] Rebuild of 3 network objects took 0 second"), std::string::npos) << text;
}

TEST_F(WorkbenchTest, RemovingAFloorRebuildsTheActorsAroundWhereItWas)
{
    auto floor = AddFloor("Ground", 0.0, 0.0, 10.0);
    auto near = AddWalkable("Near", 4.0, 4.0);
    auto far = AddWalkable("Far", 30.0, 0.0);
    workbench.Update();
    near->rebuilds = far->rebuilds = floor->rebuilds = 0;

    std::shared_ptr<SimObject> removed = db->RemoveObject(floor.get());
    ASSERT_EQ(removed, floor);
    ASSERT_EQ(workbench.GetFloorBoxes().count(floor->GetIndex()), 1u);
    EXPECT_DOUBLE_EQ(workbench.GetFloorBoxes().at(floor->GetIndex()).max.x, 10.0);
    workbench.Update();
    EXPECT_EQ(near->rebuilds, 1);
    EXPECT_EQ(far->rebuilds, 0);
    EXPECT_EQ(floor->rebuilds, 0) << "the removed floor itself is not rebuilt";
    EXPECT_FALSE(workbench.HasPendingWork());
}

TEST_F(WorkbenchTest, WhatEachMessageMarks)
{
    // A non-walkable scene object goes to the network set, which the network
    // step then skips (it has no network-actor entry).
    auto reference = Add(std::make_shared<GenericReferenceGeometry>());
    EXPECT_EQ(Sorted(workbench.GetPendingNetwork()), std::vector<int>{reference->GetIndex()});
    // Objects that are not scene objects are ignored.
    Add(std::make_shared<Collection>(qx::GlobalID::Nil(), -1, "Group"));
    EXPECT_EQ(workbench.GetPendingNetwork().size(), 1u);
    workbench.Update();
    EXPECT_FALSE(workbench.HasPendingWork());

    auto portal = Add(std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Door"));
    auto zone = Add(std::make_shared<TestZone>());
    workbench.Update();
    ASSERT_FALSE(workbench.HasPendingWork());

    // Attributes other than the three watched ones mark nothing.
    portal->SetDistribution(PortalActorEnums::DistributionOnFloorArea);
    Bump(*portal, NetworkMemberAttr::ChangeCount::TypeId());
    EXPECT_FALSE(workbench.HasPendingWork());

    Bump(*portal, NetworkMemberAttr::DirtyCount::TypeId());
    Bump(*zone, NetworkMemberAttr::DirtyCount::TypeId());
    EXPECT_EQ(Sorted(workbench.GetPendingNetwork()), std::vector<int>{portal->GetIndex()});
    EXPECT_EQ(Sorted(workbench.GetPendingZones()), std::vector<int>{zone->GetIndex()});

    // A portal is no walkable actor of its own, so its visibility is not
    // watched; a geometry change marks it for the geometry step.
    portal->SetVisible(false);
    EXPECT_TRUE(workbench.GetPendingVisibility().empty());
    portal->Translate(Vec3d(1.0, 0.0, 0.0));
    EXPECT_EQ(Sorted(workbench.GetPendingGeometry()), std::vector<int>{portal->GetIndex()});

    // Zones that are not in the zone table are skipped (the step still
    // reports what it was given); everything is clean afterwards.
    qxtest::GlobalLogCapture log;
    workbench.Update();
    EXPECT_FALSE(workbench.HasPendingWork());
    EXPECT_NE(log.Text().find("[DEBUG] Rebuild of 1 zones took 0 second"), std::string::npos) << log.Text();
}

TEST_F(WorkbenchTest, TheRebuildsOwnChangesMarkNothing)
{
    auto floor = AddFloor("Ground", 0.0, 0.0, 10.0);
    auto portal = Add(std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Door"));
    workbench.Update();
    const int changes = portal->GetChangeCount();
    // The rebuild raised the change counters; none of it came back.
    EXPECT_GT(changes, 0);
    EXPECT_FALSE(workbench.HasPendingWork());
    workbench.Update();
    EXPECT_EQ(portal->GetChangeCount(), changes);
}

TEST_F(WorkbenchTest, VisibilityChangesWithoutRunsAreDroppedQuietly)
{
    auto walkable = AddWalkable("Stairs", 0.0, 0.0);
    workbench.Update();
    // The test kind is a network actor, not a walkable one, so mark it as
    // the visibility handler would.
    walkable->SetVisible(false);
    EXPECT_TRUE(workbench.GetPendingVisibility().empty());
    EXPECT_FALSE(workbench.HasPendingWork());
}

TEST_F(WorkbenchTest, AttachingKeepsPendingWorkAndRefillsTheIndexFromTheNewDatabase)
{
    auto walkable = AddWalkable("Link", 0.0, 0.0);
    auto floor = AddFloor("Ground", 0.0, 0.0, 10.0);
    EXPECT_EQ(workbench.GetSpatialIndex().GetCount(), 1) << "floors never enter the index";
    workbench.SetObjectDB(db);
    EXPECT_EQ(Sorted(workbench.GetPendingGeometry()).size(), 2u);

    auto other = std::make_shared<ObjectDB>();
    auto a = std::make_shared<TestNetworkActor>(qx::ActorEnums::RampActor, "A");
    a->ResetGeometryAtIndex(0, Square(50.0, 0.0, 0.0, 1.0));
    auto empty = std::make_shared<TestNetworkActor>(qx::ActorEnums::StairActor, "Empty");
    ASSERT_TRUE(other->AddObject(a));
    ASSERT_TRUE(other->AddObject(empty));
    workbench.SetObjectDB(other);
    // Pending work stays; the index holds the new database's actors with a box.
    EXPECT_EQ(workbench.GetPendingGeometry().size(), 2u);
    EXPECT_EQ(workbench.GetSpatialIndex().GetCount(), 1);
    EXPECT_TRUE(workbench.GetSpatialIndex().Contains(a.get()));

    // Messages of the old database reach it no more.
    AddWalkable("Late", 3.0, 3.0);
    EXPECT_EQ(workbench.GetPendingGeometry().size(), 2u);

    // The pending indexes are looked up in the attached database.
    workbench.Update();
    EXPECT_FALSE(workbench.HasPendingWork());
    workbench.SetObjectDB(nullptr);
}

}  // namespace
