#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/FloorLookup.h"
#include "tests/model/SceneTestKinds.h"

namespace {

using scenetest::TestActor;

// A square floor of side `size` at height y, its corner at the origin.
std::unique_ptr<TestActor> Floor(int index, double size, double y)
{
    auto floor = std::make_unique<TestActor>(qx::GlobalID(), index, "Floor");
    const Vec3d a(0, y, 0), b(size, y, 0), c(size, y, size), d(0, y, size);
    floor->ResetGeometryAtIndex(0, new geometry::MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6));
    return floor;
}

}  // namespace

TEST(FloorLookup, NearestHitBelowWinsAndTiesKeepTheEarlierCandidate)
{
    auto low = Floor(1, 10.0, 0.0);
    auto high = Floor(2, 10.0, 1.0);
    auto twin = Floor(3, 10.0, 1.0);
    const std::vector<SceneObject*> candidates = {low.get(), high.get(), twin.get()};
    EXPECT_EQ(FindNearestObjectBelow(Vec3d(5, 1.2, 5), candidates, 2.0), high.get());
    EXPECT_EQ(FindNearestObjectBelow(Vec3d(5, 0.5, 5), candidates, 2.0), low.get());
    // Too far below, or above the point: nothing.
    EXPECT_EQ(FindNearestObjectBelow(Vec3d(5, 0.5, 5), candidates, 0.25), nullptr);
    EXPECT_EQ(FindNearestObjectBelow(Vec3d(5, -0.5, 5), candidates, 2.0), nullptr);
}

TEST(FloorLookup, SegmentEndsNeedTheFootprintInsideTheFloor)
{
    auto floor = Floor(1, 4.0, 0.0);
    const std::vector<SceneObject*> candidates = {floor.get()};
    // Start 0.3 m inside the edge, end 0.1 m inside it: the probe towards
    // the edge misses for the end only.
    const LineSeg3d segment(Vec3d(0.3, 0.03, 2.0), Vec3d(0.1, 0.03, 2.5));
    const std::vector<SceneObject*> found = FindFloorsAtSegmentEnds({segment}, candidates, 0.15, 0.25);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], floor.get());
    EXPECT_EQ(found[1], nullptr);
    // 0.3 m above the floor is beyond the 0.25 m drop.
    const LineSeg3d high(Vec3d(2.0, 0.3, 2.0), Vec3d(2.5, 0.3, 2.0));
    EXPECT_EQ(FindFloorsAtSegmentEnds({high}, candidates, 0.15, 0.25), (std::vector<SceneObject*>{nullptr, nullptr}));
    EXPECT_TRUE(FindFloorsAtSegmentEnds({}, candidates, 0.15, 0.25).empty());
}
