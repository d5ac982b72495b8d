// The walkable-actor base: local overrides read from attributes until
// compiled and from the caches after, the flat-surface answers, the surface
// record it owns, and the agent bookkeeping under parallel updates.

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/EngineEnums.h"
#include "core/Exception.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"
#include "tests/model/actors/ActorTestKinds.h"
#include "tests/support/NumberedId.h"

namespace {

using namespace actortest;
using qxtest::IdEndingIn;

class WalkableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        walkable = std::make_shared<TestWalkable>(IdEndingIn(1), 1, "surface");
        ASSERT_TRUE(db.AddObject(walkable));
    }

    template <class Decl, class T>
    void Set(const T& value)
    {
        walkable->FindAttributeForUpdate(Decl::TypeId())->template SetValue<T>(value);
    }

    ObjectDB db;
    Settings settings;
    std::shared_ptr<TestWalkable> walkable;
};

TEST(WalkableActor, AbsentAttributesGiveTheirStatedAnswers)
{
    TestWalkable bare(IdEndingIn(1), 1, "bare", false);
    EXPECT_FALSE(bare.IsVirtual());
    EXPECT_FALSE(bare.IsIgnoreBarriers());
    EXPECT_FALSE(bare.IsIgnoreNeighbors());
    EXPECT_EQ(bare.GetLocalMovementStandard(), 1);
    EXPECT_FALSE(bare.HasLocalMovementStandard());
    EXPECT_FLOAT_EQ(bare.GetLocalDirectionBias(), -1.0f);
    EXPECT_FALSE(bare.HasLocalDirectionBias());
    EXPECT_FLOAT_EQ(bare.GetLocalMaxSpeedUp(), -1.0f);
    EXPECT_FLOAT_EQ(bare.GetLocalMaxSpeedDownOrFlat(), -1.0f);
    EXPECT_FALSE(bare.HasLocalMaxSpeed());
    EXPECT_FALSE(bare.HasSurfaceMapResolution());
    EXPECT_FLOAT_EQ(bare.GetSurfaceMapResolution(), 0.0f);
    // The radius pair is the base's own.
    EXPECT_FLOAT_EQ(bare.GetLocalAgentBodyRadius(), 0.25f);
    EXPECT_FALSE(bare.HasLocalAgentBodyRadius());
    // Flat-surface defaults.
    EXPECT_FALSE(bare.IsInclined());
    EXPECT_FLOAT_EQ(bare.GetRiseAngle(), 0.0f);
    EXPECT_FLOAT_EQ(bare.GetEchoRange(), 5.0f);
    EXPECT_EQ(bare.GetLevelOfServiceKind(), 0);
    EXPECT_FLOAT_EQ(bare.GetSpeedFactor(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(bare.GetSpeedConstant(0, 2), 1.4f);
    EXPECT_FLOAT_EQ(bare.GetSpeedConstant(0, 1), 1.0f);
    EXPECT_EQ(bare.AsWalkableActor(), &bare);
    EXPECT_EQ(bare.AsNetworkActor(), &bare);
}

TEST_F(WalkableFixture, OverridesReadAttributesUntilCompiledThenTheCaches)
{
    Set<WalkableActorAttr::LocalAgentRadius>(0.3);
    Set<WalkableActorAttr::LocalAgentRadiusEnabled>(true);
    Set<WalkableActorAttr::LocalMovementStandardEnabled>(true);
    Set<WalkableActorAttr::LocalMovementStandard>(static_cast<int>(qx::MovementStandard::PD7974));
    Set<WalkableActorAttr::LocalDirectionBiasEnabled>(true);
    Set<WalkableActorAttr::LocalDirectionBias>(static_cast<int>(qx::DirectionBias::DirectionBiasLeftWeak));
    Set<WalkableActorAttr::LocalMaxSpeedEnabled>(true);
    Set<WalkableActorAttr::LocalMaxSpeedUp>(0.8);
    Set<WalkableActorAttr::LocalMaxSpeedDown>(1.2);

    EXPECT_FLOAT_EQ(walkable->GetLocalAgentBodyRadius(), 0.3f);
    EXPECT_EQ(walkable->GetLocalMovementStandard(), 2);
    EXPECT_FLOAT_EQ(walkable->GetLocalDirectionBias(), 0.5f);
    EXPECT_FLOAT_EQ(walkable->GetLocalMaxSpeedDownOrFlat(), 1.2f);

    ASSERT_TRUE(walkable->CompileForSimulation(settings));
    // Edits during a run take effect at the next compilation.
    Set<WalkableActorAttr::LocalAgentRadius>(0.5);
    Set<WalkableActorAttr::LocalMovementStandardEnabled>(false);
    Set<WalkableActorAttr::LocalDirectionBias>(static_cast<int>(qx::DirectionBias::DirectionBiasRightWeak));
    Set<WalkableActorAttr::LocalMaxSpeedUp>(2.0);
    Set<WalkableActorAttr::IsVirtual>(true);
    EXPECT_FLOAT_EQ(walkable->GetLocalAgentBodyRadius(), 0.3f);
    EXPECT_TRUE(walkable->HasLocalAgentBodyRadius());
    EXPECT_TRUE(walkable->HasLocalMovementStandard());
    EXPECT_EQ(walkable->GetLocalMovementStandard(), 2);
    EXPECT_FLOAT_EQ(walkable->GetLocalDirectionBias(), 0.5f);
    EXPECT_FLOAT_EQ(walkable->GetLocalMaxSpeedUp(), 0.8f);
    EXPECT_FALSE(walkable->IsVirtual());

    ASSERT_TRUE(walkable->DeleteCompile());
    EXPECT_FLOAT_EQ(walkable->GetLocalAgentBodyRadius(), 0.5f);
    EXPECT_FALSE(walkable->HasLocalMovementStandard());
    EXPECT_FLOAT_EQ(walkable->GetLocalDirectionBias(), -0.5f);
    EXPECT_TRUE(walkable->IsVirtual());
}

TEST_F(WalkableFixture, OverridesSwitchedOffOrNotPositiveCompileToAbsent)
{
    // With the switch off the radius still reads from the attribute, but the
    // compiled cache has no override.
    Set<WalkableActorAttr::LocalAgentRadius>(0.4);
    EXPECT_FLOAT_EQ(walkable->GetLocalAgentBodyRadius(), 0.4f);
    // A speed limit switched on with a flat/down limit of 0 counts as none.
    Set<WalkableActorAttr::LocalMaxSpeedEnabled>(true);
    Set<WalkableActorAttr::LocalMaxSpeedDown>(0.0);
    EXPECT_TRUE(walkable->HasLocalMaxSpeed());

    ASSERT_TRUE(walkable->CompileForSimulation(settings));
    EXPECT_FLOAT_EQ(walkable->GetLocalAgentBodyRadius(), -1.0f);
    EXPECT_FALSE(walkable->HasLocalAgentBodyRadius());
    EXPECT_FALSE(walkable->HasLocalMaxSpeed());
    EXPECT_FLOAT_EQ(walkable->GetLocalDirectionBias(), -1.0f);
    EXPECT_FLOAT_EQ(walkable->ClampToLocalMaxSpeed(3.0f, 0, 1), 3.0f);
}

TEST_F(WalkableFixture, SpeedIsClampedByTheLimitOfTheMoveState)
{
    Set<WalkableActorAttr::LocalMaxSpeedUp>(0.8);
    Set<WalkableActorAttr::LocalMaxSpeedDown>(1.2);
    EXPECT_FLOAT_EQ(walkable->ClampToLocalMaxSpeed(2.0f, 3, 1), 2.0f);  // no override yet
    Set<WalkableActorAttr::LocalMaxSpeedEnabled>(true);
    struct Case {
        float speed;
        int moveState;
        float expected;
    };
    for (const Case& c : {Case{2.0f, 3, 0.8f}, Case{2.0f, 4, 1.2f}, Case{0.5f, 3, 0.5f}, Case{1.0f, 0, 1.0f}}) {
        for (int standard : {0, 1, 2})
            EXPECT_FLOAT_EQ(walkable->ClampToLocalMaxSpeed(c.speed, c.moveState, standard), c.expected);
    }
}

TEST_F(WalkableFixture, AVirtualSurfaceIgnoresBarriersAndNeighbours)
{
    const Attribute* barriers = walkable->FindAttribute(WalkableActorAttr::IsIgnoreBarriers::TypeId());
    const Attribute* neighbours = walkable->FindAttribute(WalkableActorAttr::IsIgnoreNeighbors::TypeId());
    EXPECT_TRUE(walkable->IsAttributeInUse(*barriers));
    Set<WalkableActorAttr::IsVirtual>(true);
    EXPECT_TRUE(walkable->IsIgnoreBarriers());
    EXPECT_TRUE(walkable->IsIgnoreNeighbors());
    EXPECT_FALSE(walkable->IsAttributeInUse(*barriers));
    EXPECT_FALSE(walkable->IsAttributeInUse(*neighbours));
}

TEST_F(WalkableFixture, OverrideValuesAreInUseOnlyWhileSwitchedOn)
{
    using namespace WalkableActorAttr;
    struct Case {
        int value;
        int toggle;
    };
    const Case cases[] = {
        {LocalAgentRadius::TypeId(), LocalAgentRadiusEnabled::TypeId()},
        {LocalDirectionBias::TypeId(), LocalDirectionBiasEnabled::TypeId()},
        {LocalMaxSpeedUp::TypeId(), LocalMaxSpeedEnabled::TypeId()},
        {LocalMaxSpeedDown::TypeId(), LocalMaxSpeedEnabled::TypeId()},
        {LocalMovementStandard::TypeId(), LocalMovementStandardEnabled::TypeId()},
    };
    for (const Case& c : cases) {
        const Attribute* value = walkable->FindAttribute(c.value);
        EXPECT_FALSE(walkable->IsAttributeInUse(*value)) << value->GetKey();
        walkable->FindAttributeForUpdate(c.toggle)->SetValue<bool>(true);
        EXPECT_TRUE(walkable->IsAttributeInUse(*value)) << value->GetKey();
        walkable->FindAttributeForUpdate(c.toggle)->SetValue<bool>(false);
    }
    EXPECT_TRUE(walkable->IsAttributeInUse(*walkable->FindAttribute(SurfaceAttr::MapResolution::TypeId())));
}

TEST_F(WalkableFixture, TheSurfaceRecordTakesTheBodyAndTheResolution)
{
    walkable->ResetGeometryAtIndex(
        0, new geometry::MeshGeometry({Vec3d(0, 0, 0), Vec3d(20, 0, 0), Vec3d(20, 0, 20), Vec3d(0, 0, 20)},
                                      {{0, 1, 2}, {0, 2, 3}}));
    Set<SurfaceAttr::MapResolution>(static_cast<int>(qx::SurfaceMapResolution::Resolution50cm));
    walkable->SetWalkableSurface(new WalkableSurface());
    WalkableSurface* surface = walkable->GetWalkableSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_FLOAT_EQ(surface->GetBoundsMax().x, 20.0f);
    // Handing over bounds the request by the record's own maximum (0.1).
    EXPECT_FLOAT_EQ(surface->GetCellSize(), 0.1f);
    EXPECT_FALSE(walkable->HasValidCompiledSurface());

    // Compiling makes the resolution the maximum first.
    ASSERT_TRUE(walkable->CompileForSimulation(settings));
    EXPECT_FLOAT_EQ(surface->GetMaxCellSize(), 0.5f);
    EXPECT_FLOAT_EQ(surface->GetCellSize(), 0.5f);
    ASSERT_TRUE(walkable->DeleteCompile());
    EXPECT_EQ(walkable->GetWalkableSurface(), surface);

    // A copy clones the record: same cell sizes, refreshed from its own body.
    TestWalkable copy;
    ASSERT_TRUE(copy.CopyFrom(walkable.get()));
    ASSERT_NE(copy.GetWalkableSurface(), nullptr);
    EXPECT_NE(copy.GetWalkableSurface(), surface);
    EXPECT_FLOAT_EQ(copy.GetWalkableSurface()->GetMaxCellSize(), 0.5f);

    walkable->SetWalkableSurface(nullptr);
    EXPECT_EQ(walkable->GetWalkableSurface(), nullptr);
}

TEST_F(WalkableFixture, AgentsChangeThePopulationOnlyWhenTheyCrossIn)
{
    auto other = std::make_shared<TestWalkable>(IdEndingIn(2), 2, "other");
    ASSERT_TRUE(db.AddObject(other));
    ASSERT_TRUE(walkable->CompileForSimulation(settings));
    ASSERT_TRUE(other->CompileForSimulation(settings));
    FakeAgent a, b, c;

    walkable->OnAgentsArrived({&a, &b, &c}, nullptr);  // created here
    EXPECT_EQ(walkable->GetPopulation(), 3);
    EXPECT_EQ(walkable->GetCreatedHereCount(), 1);
    EXPECT_EQ(a.surface, walkable.get());
    EXPECT_EQ(a.visits, std::vector<int>{1});

    walkable->OnAgentsLeft({&a, &b, &c}, other.get());
    other->OnAgentsArrived({&a, &b, &c}, walkable.get());
    EXPECT_EQ(walkable->GetPopulation(), 0);
    EXPECT_EQ(other->GetPopulation(), 3);
    EXPECT_EQ(other->GetCreatedHereCount(), 0);
    EXPECT_EQ(a.surface, other.get());

    other->OnAgentsArrived({&a}, other.get());  // within the same actor
    EXPECT_EQ(other->GetPopulation(), 3);
    EXPECT_EQ(a.visits, (std::vector<int>{1, 2}));
    other->OnAgentRemoved(&b);
    EXPECT_EQ(other->GetPopulation(), 2);
    EXPECT_EQ(other->GetRemovedHereCount(), 1);
    EXPECT_EQ(b.surface, nullptr);

    // A new compile starts counting afresh.
    ASSERT_TRUE(other->DeleteCompile());
    ASSERT_TRUE(other->CompileForSimulation(settings));
    EXPECT_EQ(other->GetPopulation(), 0);
    EXPECT_EQ(other->GetRemovedHereCount(), 0);
}

TEST_F(WalkableFixture, ParallelUpdatesLoseNoCount)
{
    auto other = std::make_shared<TestWalkable>(IdEndingIn(2), 2, "other");
    ASSERT_TRUE(db.AddObject(other));
    ASSERT_TRUE(walkable->CompileForSimulation(settings));
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            FakeAgent agent;
            FakeAgent partner;
            for (int i = 0; i < kRounds; ++i) {
                walkable->OnAgentsArrived({&agent, &partner}, nullptr);
                walkable->OnAgentsLeft({&partner}, other.get());
                walkable->OnAgentsArrived({&partner}, other.get());
                walkable->OnAgentsLeft({&agent, &partner}, nullptr);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(walkable->GetPopulation(), 0);
    EXPECT_EQ(walkable->GetCreatedHereCount(), kThreads * kRounds);
    EXPECT_EQ(walkable->GetRemovedHereCount(), kThreads * kRounds);
}

TEST_F(WalkableFixture, PlacementAndMarshalsRefuseInThisBuild)
{
    FakeAgent agent;
    EXPECT_THROW(walkable->PlaceAgentAtRandom(&agent), zr::Exception);
    EXPECT_THROW(walkable->CreateMarshal(nullptr), zr::Exception);
    EXPECT_THROW(walkable->CreateEmptyObstacleMap(), zr::Exception);
}

}  // namespace
