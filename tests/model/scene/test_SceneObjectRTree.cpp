#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "model/scene/SceneObjectRTree.h"
#include "tests/model/SceneTestKinds.h"
#include "tests/support/NumberedId.h"

namespace {

using scenetest::MakeTriangle;
using scenetest::TestActor;

// An actor with a unit triangle whose first corner is `corner` (box from the
// corner to corner + (1, 0, 1)).
std::unique_ptr<TestActor> MakeActorAt(int index, const Vec3d& corner)
{
    auto actor = std::make_unique<TestActor>(qxtest::IdEndingIn(static_cast<std::uint8_t>(index + 1)), index,
                                             "A" + std::to_string(index));
    actor->ResetGeometryAtIndex(0, MakeTriangle(corner));
    return actor;
}

std::vector<SceneObject*> Query(const SceneObjectRTree& tree, const BoundingBox3d& box, double margin)
{
    std::vector<SceneObject*> found;
    tree.GetObjects(box, margin, found);
    return found;
}

BoundingBox3d Box(const Vec3d& min, const Vec3d& max)
{
    return BoundingBox3d(min, max);
}

TEST(SceneObjectRTree, FindsObjectsNearABoxWithTheMargin)
{
    SceneObjectRTree tree;
    auto near = MakeActorAt(0, Vec3d(0.0, 0.0, 0.0));
    auto far = MakeActorAt(1, Vec3d(10.0, 0.0, 0.0));
    tree.AddObject(near.get());
    tree.AddObject(far.get());
    ASSERT_EQ(tree.GetCount(), 2);

    // A box that starts 0.4 beyond the near triangle: found with margin 0.5,
    // not with margin 0.3; the far one never.
    const BoundingBox3d probe = Box(Vec3d(1.4, 0.0, 0.0), Vec3d(2.0, 0.0, 1.0));
    EXPECT_EQ(Query(tree, probe, 0.5), std::vector<SceneObject*>{near.get()});
    EXPECT_TRUE(Query(tree, probe, 0.3).empty());

    // Touching faces meet; the default margin reaches 0.001 further.
    EXPECT_EQ(Query(tree, Box(Vec3d(1.0, 0.0, 0.0), Vec3d(2.0, 0.0, 0.0)), 0.0).size(), 1u);
    std::vector<SceneObject*> found;
    tree.GetObjects(Box(Vec3d(1.0009, 0.0, 0.0), Vec3d(2.0, 0.0, 0.0)), found);
    EXPECT_EQ(found.size(), 1u);
    // The vector is appended to, not cleared.
    tree.GetObjects(Box(Vec3d(1.0009, 0.0, 0.0), Vec3d(2.0, 0.0, 0.0)), found);
    EXPECT_EQ(found.size(), 2u);
}

TEST(SceneObjectRTree, AnInvalidQueryBoxFindsNothingWhateverTheMargin)
{
    SceneObjectRTree tree;
    auto actor = MakeActorAt(0, Vec3d(0.0, 0.0, 0.0));
    tree.AddObject(actor.get());
    EXPECT_TRUE(Query(tree, Box(Vec3d(0.6, 0.0, 0.0), Vec3d(0.4, 1.0, 1.0)), 10.0).empty());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Query(tree, Box(Vec3d(0.0, nan, 0.0), Vec3d(1.0, 1.0, 1.0)), 10.0).empty());
    EXPECT_TRUE(Query(tree, BoundingBox3d(), 10.0).empty());
}

TEST(SceneObjectRTree, ObjectsWithoutGeometryAreNotFiledAndUpdateNeverFilesThem)
{
    SceneObjectRTree tree;
    TestActor empty(qxtest::IdEndingIn(1), 0, "empty");
    tree.AddObject(&empty);
    tree.AddObject(nullptr);
    EXPECT_EQ(tree.GetCount(), 0);

    empty.ResetGeometryAtIndex(0, MakeTriangle(Vec3d()));
    tree.UpdateObject(&empty);
    EXPECT_FALSE(tree.Contains(&empty));
    tree.AddObject(&empty);
    EXPECT_TRUE(tree.Contains(&empty));
}

TEST(SceneObjectRTree, UpdateRefilesAMovedObjectAndDropsOneThatLostItsGeometry)
{
    SceneObjectRTree tree;
    auto actor = MakeActorAt(0, Vec3d(0.0, 0.0, 0.0));
    tree.AddObject(actor.get());
    const BoundingBox3d oldPlace = Box(Vec3d(0.0, 0.0, 0.0), Vec3d(1.0, 0.0, 1.0));
    const BoundingBox3d newPlace = Box(Vec3d(20.0, 0.0, 0.0), Vec3d(21.0, 0.0, 1.0));

    actor->Translate(Vec3d(20.0, 0.0, 0.0));
    // Queries see the old box until the owner re-files the object.
    EXPECT_EQ(Query(tree, oldPlace, 0.0).size(), 1u);
    tree.UpdateObject(actor.get());
    EXPECT_TRUE(Query(tree, oldPlace, 0.0).empty());
    EXPECT_EQ(Query(tree, newPlace, 0.0).size(), 1u);

    actor->ResetGeometryAtIndex(0, nullptr);
    tree.UpdateObject(actor.get());
    EXPECT_FALSE(tree.Contains(actor.get()));
    EXPECT_TRUE(Query(tree, newPlace, 1.0).empty());
}

TEST(SceneObjectRTree, RemoveFindsAnObjectThatMovedSinceItWasFiled)
{
    SceneObjectRTree tree;
    std::vector<std::unique_ptr<TestActor>> actors;
    // Enough objects for the tree to split, so a wrong box would miss.
    for (int i = 0; i < 40; ++i) {
        actors.push_back(MakeActorAt(i, Vec3d(3.0 * i, 0.0, 0.0)));
        tree.AddObject(actors.back().get());
    }
    TestActor* moved = actors[7].get();
    moved->Translate(Vec3d(500.0, 0.0, 0.0));
    tree.RemoveObject(moved);
    EXPECT_FALSE(tree.Contains(moved));
    const std::vector<SceneObject*> all =
        Query(tree, Box(Vec3d(-1000.0, -1000.0, -1000.0), Vec3d(1000.0, 1000.0, 1000.0)), 0.0);
    EXPECT_EQ(all.size(), 39u);
    EXPECT_EQ(std::count(all.begin(), all.end(), moved), 0);

    tree.Clear();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_TRUE(Query(tree, Box(Vec3d(-1000.0, -1000.0, -1000.0), Vec3d(1000.0, 1000.0, 1000.0)), 0.0).empty());
    tree.RemoveObject(actors[0].get());
    tree.UpdateObject(actors[0].get());
    EXPECT_EQ(tree.GetCount(), 0);
}

}  // namespace
