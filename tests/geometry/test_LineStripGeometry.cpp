// The line strip's own behaviour (lengths, bounds, centroid, evaluation by arc
// length, picking and component edits), through the pipe, its concrete kind.

#include "geometry/PipeGeometry.h"

#include "geometry/Frame3d.h"
#include "core/Plane3d.h"
#include "geometry/Axis3d.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::PipeGeometry;
using K = geometry::GeometryEnums;

ComponentID C(int kind, int index)
{
    return ComponentID(-1, kind, -1, index);
}

// An L of two edges: (0,0,0) -> (3,0,0) -> (3,4,0), lengths 3 and 4, no radii.
PipeGeometry L()
{
    return PipeGeometry({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 0.0, 0.0);
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected, const char* what = "", double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectNear(const Vec3f& actual, const Vec3d& expected, const char* what = "")
{
    ExpectNear(Vec3d(actual.x, actual.y, actual.z), expected, what, 1e-6);
}

void ExpectLengths(const PipeGeometry& strip, const std::vector<double>& lengths, const char* what)
{
    ASSERT_EQ(strip.GetSegmentLengths().size(), lengths.size()) << what;
    double total = 0.0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_NEAR(strip.GetSegmentLengths()[i], lengths[i], 1e-12) << what << " edge " << i;
        total += lengths[i];
    }
    EXPECT_NEAR(strip.GetTotalLength(), total, 1e-12) << what;
}

TEST(LineStripGeometry, LengthsFollowEveryEdit)
{
    PipeGeometry strip = L();
    EXPECT_EQ(strip.GetEdgeCount(), 2);
    EXPECT_TRUE(strip.HasEdges());
    ExpectLengths(strip, {3, 4}, "made");

    strip.InsertVertex(1, Vec3d(0, 4, 0));
    ExpectLengths(strip, {4, 5, 4}, "vertex inserted");
    strip.TranslateVertex(1, Vec3d(0, -4, 0));
    ExpectLengths(strip, {0, 3, 4}, "vertex moved onto the first");
    strip.RemoveVertex(0);
    ExpectLengths(strip, {3, 4}, "first vertex removed");

    strip.ScaleAbout(Vec3d(3, 0, 0), 2.0);
    ExpectLengths(strip, {6, 8}, "scaled");
    // A negative factor reflects through the centre; lengths stay lengths.
    strip.ScaleAbout(Vec3d(3, 0, 0), -0.5);
    ExpectLengths(strip, {3, 4}, "scaled by a negative factor");
    ExpectNear(strip.GetVertices()[0], Vec3d(6, 0, 0));

    strip.Translate(Vec3d(1, 1, 1));
    ExpectLengths(strip, {3, 4}, "translated");
    strip.ScaleAlong(Axis3d(Vec3d(0, 1, 0), Vec3d()), 0.0);
    ExpectLengths(strip, {3, 0}, "flattened along y");

    PipeGeometry single({{1, 2, 3}}, 0.0, 0.0);
    EXPECT_EQ(single.GetEdgeCount(), 0);
    EXPECT_FALSE(single.HasEdges());
    ExpectLengths(single, {}, "one vertex");
}

TEST(LineStripGeometry, BoundsArePaddedByTheLargerRadiusAndFollowMoves)
{
    PipeGeometry strip({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 0.25, 0.5);
    EXPECT_EQ(strip.GetBoundingBoxd().min, Vec3d(-0.5, -0.5, -0.5));
    EXPECT_EQ(strip.GetBoundingBoxd().max, Vec3d(3.5, 4.5, 0.5));
    EXPECT_GE(strip.GetBoundingSphered().radius, 2.5 + 0.5);
    for (const Vec3d& v : strip.GetVertices()) {
        EXPECT_LE((v - strip.GetBoundingSphered().centre).Length(), strip.GetBoundingSphered().radius - 0.5 + 1e-12);
    }

    strip.Translate(Vec3d(10, 0, 0));
    EXPECT_EQ(strip.GetBoundingBoxd().min, Vec3d(9.5, -0.5, -0.5));
    strip.SetVertex(0, Vec3d(10, -2, 0));
    EXPECT_EQ(strip.GetBoundingBoxd().min, Vec3d(9.5, -2.5, -0.5));

    // Components: only the named vertices, unpadded; a whole entry gives the stored box.
    const auto edge = strip.GetBoundingBoxd({C(K::Edge, 1)});
    EXPECT_EQ(edge.min, Vec3d(13, 0, 0));
    EXPECT_EQ(edge.max, Vec3d(13, 4, 0));
    EXPECT_EQ(strip.GetBoundingBoxd({C(K::Vertex, 2), C(K::Whole, 0)}).min, Vec3d(9.5, -2.5, -0.5));
    EXPECT_EQ(strip.GetBoundingBoxd({C(K::Vertex, 3), C(K::Edge, 2)}).min.x, std::numeric_limits<double>::max());

    const auto inFrame = strip.GetBoundingBoxInFrame({C(K::Vertex, 2)}, {0, 1, 0}, {1, 0, 0}, {0, 0, 2});
    EXPECT_EQ(inFrame.min, Vec3d(4, 13, 0));
    const auto whole = strip.GetBoundingBoxInFrame({C(K::Whole, 0)}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(whole.min, Vec3d(10, -2, 0));
    EXPECT_EQ(whole.max, Vec3d(13, 4, 0));

    const PipeGeometry empty({}, 0.25, 0.5);
    EXPECT_EQ(empty.GetBoundingBoxd().min.x, std::numeric_limits<double>::max());
    EXPECT_LT(empty.GetBoundingSphered().radius, 0.0);
}

TEST(LineStripGeometry, CentroidWeighsEdgesByLength)
{
    const PipeGeometry strip = L();
    const auto [centre, length] = strip.GetCentroid();
    ExpectNear(centre, Vec3d(16.5 / 7, 8.0 / 7, 0));
    EXPECT_DOUBLE_EQ(length, 7.0);

    struct Case {
        const char* what;
        ComponentList list;
        Vec3d centre;
        double weight;
    };
    const Case cases[] = {
        {"one vertex", {C(K::Vertex, 2)}, {3, 4, 0}, 1},
        {"two vertices", {C(K::Vertex, 0), C(K::Vertex, 1)}, {1.5, 0, 0}, 2},
        {"one edge", {C(K::Edge, 1)}, {3, 2, 0}, 4},
        {"the whole", {C(K::Vertex, 0), C(K::Whole, 0)}, {16.5 / 7, 8.0 / 7, 0}, 7},
        {"nothing in range", {C(K::Vertex, 3), C(K::Edge, 2), C(K::Edge, -1), C(16, 0)}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const auto [p, w] = strip.GetCentroid(c.list);
        ExpectNear(p, c.centre, c.what);
        EXPECT_DOUBLE_EQ(w, c.weight) << c.what;
    }

    // Without length there is no centre to weigh.
    const auto [origin, zero] = PipeGeometry({{5, 5, 5}}, 0.0, 0.0).GetCentroid();
    EXPECT_EQ(origin, Vec3d());
    EXPECT_EQ(zero, 0.0);
}

TEST(LineStripGeometry, EvaluationByArcLength)
{
    const PipeGeometry strip = L();
    struct Case {
        double distance;
        Vec3d point;
        Vec3d direction;
    };
    const Case cases[] = {
        {-1.0, {0, 0, 0}, {1, 0, 0}},  // clamped to the start
        {0.0, {0, 0, 0}, {1, 0, 0}},
        {1.5, {1.5, 0, 0}, {1, 0, 0}},
        {3.0, {3, 0, 0}, {1, 0, 0}},  // a corner belongs to the edge before it
        {5.0, {3, 2, 0}, {0, 1, 0}},
        {7.0, {3, 4, 0}, {0, 1, 0}},
        {99.0, {3, 4, 0}, {0, 1, 0}},  // clamped to the end
    };
    for (const Case& c : cases) {
        ExpectNear(strip.GetPointAtDistance(c.distance), c.point, "point");
        ExpectNear(strip.GetDirectionAtDistance(c.distance), c.direction, "direction");
    }
    ExpectNear(strip.GetPointAtParameter(0.5), Vec3d(3, 0.5, 0), "halfway");
    ExpectNear(strip.GetDirectionAtParameter(0.25), Vec3d(1, 0, 0), "a quarter");

    // The nearest parameter, within the bounds given.
    EXPECT_NEAR(strip.GetNearestParameter(Vec3f(1.5f, -2.0f, 0.0f), 0.0, 1.0), 1.5 / 7, 1e-6);
    EXPECT_NEAR(strip.GetNearestParameter(Vec3f(5.0f, 2.0f, 0.0f), 0.0, 1.0), 5.0 / 7, 1e-6);
    EXPECT_NEAR(strip.GetNearestParameter(Vec3f(5.0f, 2.0f, 0.0f), 0.0, 0.5), 0.5, 1e-6);

    const PipeGeometry empty({}, 0.0, 0.0);
    EXPECT_EQ(empty.GetPointAtDistance(1.0), Vec3f());
    EXPECT_EQ(empty.GetDirectionAtDistance(1.0), Vec3f());
    EXPECT_EQ(empty.GetNearestParameter(Vec3f(1, 1, 1), 0.25, 1.0), 0.25);
    const PipeGeometry single({{1, 2, 3}}, 0.0, 0.0);
    ExpectNear(single.GetPointAtDistance(5.0), Vec3d(1, 2, 3), "one vertex");
}

TEST(LineStripGeometry, ConnectedVerticesAndComponentEdits)
{
    const PipeGeometry strip = L();
    EXPECT_EQ(strip.GetConnectedVertexIndices({C(K::Edge, 1)}), (std::vector<int>{1, 2}));
    EXPECT_EQ(strip.GetConnectedVertexIndices({C(K::Vertex, 1)}), (std::vector<int>{0, 2}));
    EXPECT_EQ(strip.GetConnectedVertexIndices({C(K::Vertex, 0), C(K::Vertex, 2)}), (std::vector<int>{1}));
    EXPECT_EQ(strip.GetConnectedVertexIndices({C(K::Edge, 2), C(K::Vertex, 3)}), std::vector<int>{});

    EXPECT_FALSE(strip.DeletesWholeGeometry({C(K::Vertex, 0)}));
    EXPECT_TRUE(strip.DeletesWholeGeometry({C(K::Vertex, 0), C(K::Vertex, 2)}));
    EXPECT_FALSE(strip.DeletesWholeGeometry({C(K::Vertex, 5), C(K::Vertex, -1)}));

    // Listed vertices go, each once, whatever the order; other kinds stay.
    PipeGeometry edited({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 0.0, 0.0);
    edited.DeleteComponents({C(K::Vertex, 1), C(K::Vertex, 3), C(K::Vertex, 1), C(K::Edge, 0), C(K::Vertex, 9)});
    ASSERT_EQ(edited.GetVertices().size(), 3u);
    EXPECT_EQ(edited.GetVertices()[1], Vec3d(2, 0, 0));
    ExpectLengths(edited, {2, 2}, "after deleting");

    // Topology edits are not offered by a line strip and change nothing.
    const auto before = edited.GetVertices();
    EXPECT_TRUE(edited.SplitComponents({C(K::Edge, 0)}).empty());
    EXPECT_TRUE(edited.GrowComponents({C(K::Edge, 0)}, Vec3d(0, 1, 0)).empty());
    edited.Cut(Plane3d(Vec3d(1, 0, 0), Vec3d(1, 0, 0)));
    ComponentList list{C(K::Edge, 0)};
    edited.CutComponents(list, Plane3d(Vec3d(1, 0, 0), Vec3d(1, 0, 0)));
    EXPECT_FALSE(edited.SetEdgeLengths({C(K::Edge, 0)}, 5.0));
    EXPECT_EQ(edited.GetVertices(), before);
    EXPECT_EQ(list.size(), 1u);
}

// The eye at the origin looks down -z; rays run down from z = 10.
const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

geometry::PickRay RayAt(double x, double y)
{
    return geometry::PickRay(Axis3d({0, 0, -1}, {x, y, 10}), 0.0, 0.0, kView,
                             -std::numeric_limits<double>::infinity());
}

TEST(LineStripGeometry, PickingByRayAndBeam)
{
    const PipeGeometry strip({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 0.1, 0.2);
    Vec3d hit, point;
    EXPECT_EQ(strip.GetComponentID(RayAt(3, 2), K::Edge | K::Vertex, false, &hit, &point), C(K::Edge, 1));
    ExpectNear(point, Vec3d(3, 2, 0), "the edge point", 1e-9);
    EXPECT_NEAR(hit.z, 0.1, 1e-9);  // on the top of the edge's cylinder
    EXPECT_EQ(strip.GetComponentID(RayAt(3, 4), K::Vertex, false), C(K::Vertex, 2));
    EXPECT_EQ(strip.GetComponentID(RayAt(3, 2), K::Vertex, false).kind, 0);
    EXPECT_EQ(strip.GetComponentID(RayAt(1, 0), K::Whole, false).kind, K::Whole);
    EXPECT_EQ(strip.GetComponentID(RayAt(1, 3), K::Whole | K::Edge | K::Vertex, false).kind, 0);

    const auto hits = strip.GetComponentHits(RayAt(3, 0), K::Vertex | K::Edge, false);
    // The corner vertex and both edges meeting there.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].component, C(K::Vertex, 1));
    EXPECT_EQ(hits[1].component, C(K::Edge, 0));
    EXPECT_EQ(hits[2].component, C(K::Edge, 1));
    EXPECT_NEAR(hits[0].depth, 9.8, 1e-9);

    // An orthographic beam over x, y in [-10, 10] holds everything.
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, {10, 0, 0}), Plane3d({-1, 0, 0}, {-10, 0, 0}),
                                           Plane3d({0, 1, 0}, {0, 10, 0}), Plane3d({0, -1, 0}, {0, -10, 0})};
    const std::array<Axis3d, 4> corners = {Axis3d({0, 0, -1}, {-10, -10, 20}), Axis3d({0, 0, -1}, {10, -10, 20}),
                                           Axis3d({0, 0, -1}, {10, 10, 20}), Axis3d({0, 0, -1}, {-10, 10, 20})};
    const geometry::PickBeam beam(planes, corners, Frame3d({0, 0, 20}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0,
                                  false, nullptr);
    const ComponentList all = strip.GetComponentIDs(beam, K::Whole | K::Edge | K::Vertex, false);
    const ComponentList expected{C(K::Vertex, 0), C(K::Vertex, 1), C(K::Vertex, 2), C(K::Edge, 0),
                                 C(K::Edge, 1),   C(K::Whole, 0)};
    EXPECT_EQ(all, expected);
}

}  // namespace
