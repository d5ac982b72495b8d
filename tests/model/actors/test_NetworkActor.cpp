// The network-actor base: connectors, channels, counters, costs, zone sets,
// notifications and the description.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/scene/SceneObjectAttr.h"
#include "tests/model/SceneTestKinds.h"
#include "tests/model/actors/ActorTestKinds.h"
#include "tests/support/NumberedId.h"

namespace {

using namespace actortest;
using qxtest::IdEndingIn;

std::string DescriptionOf(const SimObject& object)
{
    std::ostringstream out;
    zr::Log log(&out);
    object.Describe(log);
    log.Flush();
    return out.str();
}

// The part of the description after the attribute block.
std::string NetworkLines(const SimObject& object)
{
    const std::string text = DescriptionOf(object);
    const std::string end = "</Attributes>\n";
    return text.substr(text.find(end) + end.size());
}

class NetworkActorFixture : public ::testing::Test {
protected:
    std::shared_ptr<TestNetworkActor> Add(int index, const std::string& name)
    {
        auto actor = std::make_shared<TestNetworkActor>(IdEndingIn(static_cast<std::uint8_t>(index)), index, name);
        EXPECT_TRUE(db.AddObject(actor));
        return actor;
    }

    ObjectDB db;
    Settings settings;
};

TEST(NetworkActor, ConnectorsCountEachNeighbourOnce)
{
    TestNetworkActor self(IdEndingIn(1), 1, "self");
    TestNetworkActor other(IdEndingIn(2), 2, "other");
    TestNetworkActor third(IdEndingIn(3), 3, "third");

    // Both ends on the same neighbour count twice; a connector back to this
    // actor counts nothing; null ends are skipped.
    FakeConnector twice(10, &other, &other);
    FakeConnector loop(11, &self, &self);
    FakeConnector half(12, &self, nullptr);
    FakeConnector toThird(13, &self, &third);
    for (FakeConnector* c : {&twice, &loop, &half, &toThird})
        self.AddConnector(c);
    ASSERT_EQ(self.GetConnectors().size(), 4u);
    ASSERT_EQ(self.GetConnectedActors().size(), 2u);
    EXPECT_EQ(self.GetConnectedActors().at(2).connectorCount, 2);
    EXPECT_EQ(self.GetConnectedActors().at(2).actor, &other);
    EXPECT_EQ(self.GetConnectedActors().at(3).connectorCount, 1);

    self.RemoveConnector(99);  // not attached
    EXPECT_EQ(self.GetConnectors().size(), 4u);
    self.RemoveConnector(10);
    EXPECT_EQ(self.GetConnectedActors().count(2), 0u);
    EXPECT_EQ(self.GetConnectors().size(), 3u);
}

TEST(NetworkActor, RemovingAConnectorIdRemovesOnlyTheFirstWithThatId)
{
    TestNetworkActor self(IdEndingIn(1), 1, "self");
    TestNetworkActor other(IdEndingIn(2), 2, "other");
    FakeConnector first(5, &self, &other);
    FakeConnector second(5, &other, &self);
    self.AddConnector(&first);
    self.AddConnector(&second);
    self.RemoveConnector(5);
    ASSERT_EQ(self.GetConnectors().size(), 1u);
    EXPECT_EQ(self.GetConnectors().front(), &second);
    EXPECT_EQ(self.GetConnectedActors().at(2).connectorCount, 1);
}

TEST(NetworkActor, ChannelsIgnoreNullAndLeaveByIndex)
{
    TestNetworkActor self(IdEndingIn(1), 1, "self");
    FakeChannel a(20, nullptr, &self);
    FakeChannel b(21, nullptr, &self);
    self.AddInChannel(nullptr);
    self.AddOutChannel(nullptr);
    self.AddInChannel(&a);
    self.AddInChannel(&b);
    self.AddInChannel(&a);  // no duplicate check
    ASSERT_EQ(self.GetInChannels().size(), 3u);
    EXPECT_TRUE(self.GetOutChannels().empty());
    self.RemoveInChannel(20);
    ASSERT_EQ(self.GetInChannels().size(), 2u);
    EXPECT_EQ(self.GetInChannels()[0], &b);
    EXPECT_EQ(self.GetInChannels()[1], &a);
    self.RemoveOutChannel(20);  // none there
    EXPECT_TRUE(self.GetOutChannels().empty());
}

TEST(NetworkActor, FlowRatesAreTheStoredConstants)
{
    TestNetworkActor actor;
    const std::uint32_t expected[] = {0x3EC44443, 0x3F0CCCCD, 0x3F511110, 0x3F8CCCCD, 0x3FAEEEEE, 0x3FAEEEEE};
    for (unsigned grade = 0; grade < 6; ++grade)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(actor.GetFlowRatePerMetre(grade)), expected[grade]) << grade;
    EXPECT_EQ(actor.GetFlowRatePerMetre(6), 0.0f);
}

TEST(NetworkActor, GoalRegistryKeepsADefaultAndKeyedGoals)
{
    TestNetworkActor actor;
    auto* goalA = reinterpret_cast<SeekableGoal*>(0x10);
    auto* goalB = reinterpret_cast<SeekableGoal*>(0x20);
    actor.RegisterGoal(-1, goalA);
    actor.RegisterGoal(3, goalB);
    EXPECT_EQ(actor.GetGoal(-5), goalA);
    EXPECT_EQ(actor.GetGoal(3), goalB);
    EXPECT_EQ(actor.GetGoal(4), nullptr);
    actor.ResetGoals();
    EXPECT_EQ(actor.GetGoal(-1), nullptr);
    EXPECT_EQ(actor.GetGoal(3), nullptr);
}

TEST_F(NetworkActorFixture, CostsReadAttributesUntilCompiledThenTheFrozenValues)
{
    auto actor = Add(1, "a");
    actor->FindAttributeForUpdate(NetworkActorAttr::DistanceCost::TypeId())->SetValue<double>(2.5);
    actor->FindAttributeForUpdate(NetworkActorAttr::QueueCostFactor::TypeId())->SetValue<double>(3.0);
    EXPECT_FLOAT_EQ(actor->GetDistanceCost(), 2.5f);
    EXPECT_FLOAT_EQ(actor->GetQueueMultiplier(), 3.0f);

    ASSERT_TRUE(actor->CompileForSimulation(settings));
    actor->FindAttributeForUpdate(NetworkActorAttr::DistanceCost::TypeId())->SetValue<double>(7.0);
    actor->FindAttributeForUpdate(NetworkActorAttr::QueueCostFactor::TypeId())->SetValue<double>(9.0);
    EXPECT_FLOAT_EQ(actor->GetDistanceCost(), 2.5f);
    EXPECT_FLOAT_EQ(actor->GetQueueMultiplier(), 3.0f);
    // A second compile changes nothing.
    ASSERT_TRUE(actor->CompileForSimulation(settings));
    EXPECT_FLOAT_EQ(actor->GetDistanceCost(), 2.5f);

    ASSERT_TRUE(actor->DeleteCompile());
    EXPECT_FLOAT_EQ(actor->GetDistanceCost(), 7.0f);
    EXPECT_FLOAT_EQ(actor->GetQueueMultiplier(), 9.0f);
    EXPECT_TRUE(actor->DeleteCompile());  // not compiled: nothing to do
}

TEST(NetworkActor, AMissingQueueCostCountsAsOne)
{
    TestWalkable walkable(IdEndingIn(1), 1, "w");
    EXPECT_FALSE(walkable.HasAttribute(NetworkActorAttr::QueueCostFactor::TypeId()));
    EXPECT_FLOAT_EQ(walkable.GetQueueMultiplier(), 1.0f);
}

TEST_F(NetworkActorFixture, GeometryChangesDirtyTheActorAndItsNeighbours)
{
    auto a = Add(1, "a");
    auto b = Add(2, "b");
    auto c = Add(3, "c");
    a->neighbours = {b->GetGlobalID(), c->GetGlobalID(), IdEndingIn(99)};
    c->SetInternalUpdate(true);  // busy changing itself: left alone

    a->ResetGeometryAtIndex(0, scenetest::MakeTriangle(Vec3d(0.0, 0.0, 0.0)));
    EXPECT_EQ(a->GetDirtyCount(), 1);
    EXPECT_EQ(b->GetDirtyCount(), 1);
    EXPECT_EQ(c->GetDirtyCount(), 0);

    a->SetInternalUpdate(true);
    a->DirtyNetworkAndNeighbors();
    a->DirtyNetwork();
    EXPECT_EQ(a->GetDirtyCount(), 1);
    EXPECT_EQ(b->GetDirtyCount(), 1);
    a->SetInternalUpdate(false);
    a->DirtyNetwork();
    EXPECT_EQ(a->GetDirtyCount(), 2);
    EXPECT_EQ(b->GetDirtyCount(), 1);
}

TEST_F(NetworkActorFixture, RebuildRunsTheUpdateQuietlyAndRestoresTheFlag)
{
    auto a = Add(1, "a");
    for (bool before : {false, true}) {
        a->SetInternalUpdate(before);
        const int changes = a->GetChangeCount();
        a->RebuildNetworkReferences();
        EXPECT_TRUE(a->internalDuringUpdate);
        EXPECT_EQ(a->IsInternalUpdate(), before);
        EXPECT_EQ(a->GetChangeCount(), changes + 1);
    }
}

TEST_F(NetworkActorFixture, ZoneSetsAnswerBeforeCompilationByWhatTheKindSupports)
{
    // Any object stands in for a zone in the queries that read only the sets.
    auto zoneLike = Add(7, "zone");
    auto primaryOnly = Add(1, "primary");
    auto both = std::make_shared<TestNetworkActor>(IdEndingIn(2), 2, "both", true, true);
    ASSERT_TRUE(db.AddObject(both));

    for (TestNetworkActor* actor : {primaryOnly.get(), both.get()})
        actor->SetIds(NetworkActorAttr::ZonesAsSecondaryMember::TypeId(), {zoneLike->GetGlobalID()});
    EXPECT_FALSE(primaryOnly->IsInZone(zoneLike->GetGlobalID()));
    EXPECT_FALSE(primaryOnly->IsInAnyZone());
    EXPECT_TRUE(both->IsInZone(zoneLike->GetGlobalID()));
    EXPECT_TRUE(both->IsInZone(7));
    EXPECT_FALSE(both->IsInZone(12345));
    EXPECT_FALSE(both->IsInZone(static_cast<const Zone*>(nullptr)));
    EXPECT_TRUE(both->IsInAnyZone());

    both->SetIds(NetworkActorAttr::ZonesAsPrimaryMember::TypeId(), {zoneLike->GetGlobalID(), IdEndingIn(99)});
    std::vector<int> indexes{42};
    both->GetZoneIDs(indexes);
    // The earlier content stays; an unknown identifier is skipped; the index
    // found in both sets appears twice.
    EXPECT_EQ(indexes, (std::vector<int>{42, 7, 7}));

    // No zone kind in the database: no zone objects to return.
    std::vector<Zone*> zones;
    both->GetZones(zones);
    EXPECT_TRUE(zones.empty());
}

TEST_F(NetworkActorFixture, CompiledActorsAnswerZoneQueriesFromTheCompiledMap)
{
    auto actor = Add(1, "a");
    actor->SetIds(NetworkActorAttr::ZonesAsPrimaryMember::TypeId(), {IdEndingIn(50)});
    EXPECT_TRUE(actor->IsInZone(IdEndingIn(50)));
    ASSERT_TRUE(actor->CompileForSimulation(settings));
    // The identifier names no zone of the database, so nothing was compiled.
    EXPECT_FALSE(actor->IsInZone(IdEndingIn(50)));
    EXPECT_FALSE(actor->IsInAnyZone());
    std::vector<int> indexes;
    actor->GetZoneIDs(indexes);
    EXPECT_TRUE(indexes.empty());
}

TEST_F(NetworkActorFixture, DroppingTheCompileUnlinksChannelsAndDisconnectsConnectors)
{
    auto a = Add(1, "a");
    auto b = Add(2, "b");
    ASSERT_TRUE(a->CompileForSimulation(settings));
    ASSERT_TRUE(b->CompileForSimulation(settings));
    FakeChannel in(30, b.get(), a.get());
    FakeChannel out(31, a.get(), b.get());
    a->AddInChannel(&in);
    b->AddOutChannel(&in);
    a->AddOutChannel(&out);
    b->AddInChannel(&out);
    FakeConnector connector(40, a.get(), b.get());
    a->AddConnector(&connector);
    b->AddConnector(&connector);

    ASSERT_TRUE(a->DeleteCompile());
    EXPECT_FALSE(a->IsCompiled());
    EXPECT_EQ(in.unlinks, 1);
    EXPECT_EQ(out.unlinks, 1);
    EXPECT_TRUE(a->GetInChannels().empty());
    EXPECT_TRUE(a->GetOutChannels().empty());
    // Unlinking took the channels out of the other end's lists too.
    EXPECT_TRUE(b->GetOutChannels().empty());
    EXPECT_TRUE(b->GetInChannels().empty());
    EXPECT_EQ(connector.disconnects, 1);
    EXPECT_TRUE(a->GetConnectors().empty());
    EXPECT_TRUE(a->GetConnectedActors().empty());
    EXPECT_TRUE(b->GetConnectors().empty());
}

TEST_F(NetworkActorFixture, NotificationsClearTheSurfaceOfEveryAgent)
{
    auto a = Add(1, "a");
    ASSERT_TRUE(a->CompileForSimulation(settings));
    FakeAgent one;
    FakeAgent two;
    a->OnAgentPlaced(&one);
    a->OnAgentPlaced(nullptr);
    a->OnAgentsArrived({&one, &two}, a.get());  // a move within the actor
    a->OnAgentsLeft({&two}, nullptr);
    a->OnAgentRemoved(&one);
    EXPECT_EQ(one.surfaceChanges, 3);
    EXPECT_EQ(two.surfaceChanges, 2);
    EXPECT_EQ(one.surface, nullptr);
}

TEST_F(NetworkActorFixture, DescriptionListsCostNeighboursAndChannels)
{
    auto a = Add(1, "a");
    auto b = Add(2, "b");
    a->FindAttributeForUpdate(NetworkActorAttr::DistanceCost::TypeId())->SetValue<double>(0.000004);
    ASSERT_TRUE(a->CompileForSimulation(settings));
    EXPECT_EQ(NetworkLines(*a),
              "Distance Cost Offset (m)  : 0.000000\n"
              "\n"
              "Connected Actors          : 0\n"
              "\n"
              "Channels IN               : 0\n"
              "\n"
              "Channels OUT              : 0\n");
    ASSERT_TRUE(a->DeleteCompile());

    a->FindAttributeForUpdate(NetworkActorAttr::DistanceCost::TypeId())->SetValue<double>(0.5);
    FakeConnector connector(1, a.get(), b.get());
    FakeChannel in(9, b.get(), a.get());
    a->AddConnector(&connector);
    a->AddInChannel(&in);
    EXPECT_EQ(NetworkLines(*a),
              "Distance Cost Offset (m)  : 0.500000\n"
              "\n"
              "Connected Actors          : 1\n"
              "    2:b\n"
              "\n"
              "Channels IN               : 1\n"
              "    Channel 0       : channel 9\n"
              "        detail\n"
              "\n"
              "Channels OUT              : 0\n");
}

TEST_F(NetworkActorFixture, CopyTakesTheFrozenDistanceCostOnlyFromNetworkActors)
{
    auto a = Add(1, "a");
    a->FindAttributeForUpdate(NetworkActorAttr::DistanceCost::TypeId())->SetValue<double>(4.0);
    ASSERT_TRUE(a->CompileForSimulation(settings));
    TestNetworkActor copy;
    ASSERT_TRUE(copy.CopyFrom(a.get()));
    EXPECT_DOUBLE_EQ(copy.GetAttributeData(NetworkActorAttr::DistanceCost::TypeId()).GetDouble(), 4.0);
}

TEST_F(NetworkActorFixture, SetHelpersStoreQuietly)
{
    auto a = Add(1, "a");
    const int typeId = NetworkActorAttr::ZonesAsPrimaryMember::TypeId();
    a->AddGlobalIDToSetAttribute(typeId, IdEndingIn(5));
    a->AddGlobalIDToSetAttribute(typeId, IdEndingIn(5));
    a->AddGlobalIDToSetAttribute(typeId, IdEndingIn(6));
    EXPECT_EQ(a->GetAttributeData(typeId).GetSize(), 2);
    a->RemoveGlobalIDFromSetAttribute(typeId, IdEndingIn(5));
    a->RemoveGlobalIDFromSetAttribute(typeId, IdEndingIn(77));
    EXPECT_EQ(a->GetAttributeData(typeId).GetVectorGlobalIDCopy(), (std::vector<qx::GlobalID>{IdEndingIn(6)}));
    EXPECT_FALSE(a->IsInternalUpdate());
}

}  // namespace
