#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "geometry/Axis3d.h"
#include "geometry/Frame3d.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "model/objects/Handle.h"
#include "tests/model/scene/BodyProbe.h"
#include "tests/support/ExpectMessage.h"

using bodytest::CallLog;
using bodytest::ProbeGeometry;
using bodytest::TestPolyline;
using geometry::ComponentHit;
using geometry::ComponentID;
using geometry::ComponentList;
using geometry::Geometry;

namespace {

constexpr int kVertex = 2;
constexpr int kRegion = 128;
constexpr int kHandleObject = 1024;
constexpr int kHandleOther = 4096;
const ComponentID kWhole(-1, 1, -1, -1);
const ComponentID kEmpty;

ComponentID Vertex(int geometryIndex, int index) { return {-1, kVertex, geometryIndex, index}; }

// Looking down -z from the origin; points on the axis are hit, nearer ones
// (smaller depth) win.
geometry::PickRay DownRay()
{
    const Frame3d view({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    return geometry::PickRay(Axis3d({0, 0, -1}, {0, 0, 0}), 0.0, 0.05, view,
                             -std::numeric_limits<double>::infinity());
}

// A body of three probes [0, 1, 2] (or null where `present` says so) that
// share one call log.
struct ProbeBody {
    Body body;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::vector<ProbeGeometry*> probes;

    explicit ProbeBody(std::vector<bool> present = {true, true, true})
    {
        std::vector<Geometry*> geometries;
        for (size_t i = 0; i < present.size(); ++i) {
            ProbeGeometry* probe = nullptr;
            if (present[i]) {
                probe = new ProbeGeometry(Vec3d(10.0 * static_cast<double>(i), 0, 0));
                probe->log = log;
            }
            // The fixture holds the originals too, so tests can look at them
            // after the body has swapped in edited clones.
            zr::AddReference(probe);
            probes.push_back(probe);
            geometries.push_back(probe);
        }
        body.SetGeometries(geometries, false);
    }
    ProbeBody(const ProbeBody&) = delete;
    ProbeBody& operator=(const ProbeBody&) = delete;
    ~ProbeBody()
    {
        for (ProbeGeometry* probe : probes) zr::ReleaseReference(probe);
    }

    const ProbeGeometry& At(int i) const { return *dynamic_cast<const ProbeGeometry*>(body.GetGeometryAtIndex(i)); }
    bool Replaced(int i) const { return body.GetGeometryAtIndex(i) != probes[static_cast<size_t>(i)]; }
};

// A handle of one probe entry at `position`.
std::shared_ptr<Handle> MakeHandle(const Vec3d& position, bool movable, bool pickable = true)
{
    auto handle = std::make_shared<Handle>();
    handle->movable = movable;
    handle->entries.emplace_back(new ProbeGeometry(position), pickable);
    return handle;
}

ProbeGeometry& EntryProbe(const std::shared_ptr<Handle>& handle, size_t k = 0)
{
    return const_cast<ProbeGeometry&>(dynamic_cast<const ProbeGeometry&>(*handle->entries[k].GetGeometry()));
}

class BodyOperations : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(ProbeGeometry::S_live, 0); }
};

}  // namespace

TEST_F(BodyOperations, GroupedEditsCloneEachNamedComponentOnceWithAllItsIds)
{
    ProbeBody p;
    // Whole-object, handle and out-of-range ids name nothing.
    p.body.TranslateComponents({kWhole, {-1, kHandleObject, -1, 0}, Vertex(7, 0), Vertex(-1, 0)}, {1, 0, 0});
    EXPECT_TRUE(p.log->empty());
    EXPECT_FALSE(p.Replaced(0) || p.Replaced(1) || p.Replaced(2));

    p.body.TranslateComponents({Vertex(2, 5), Vertex(0, 1), Vertex(2, 6)}, {1, 0, 0});
    ASSERT_EQ(p.log->size(), 2u);
    EXPECT_EQ((*p.log)[0].ids, (ComponentList{Vertex(0, 1)}));
    EXPECT_EQ((*p.log)[1].ids, (ComponentList{Vertex(2, 5), Vertex(2, 6)}));
    EXPECT_TRUE(p.Replaced(0));
    EXPECT_FALSE(p.Replaced(1));
    EXPECT_TRUE(p.Replaced(2));
    EXPECT_DOUBLE_EQ(p.At(2).position.x, 21.0);
    // The originals are untouched; the body dropped its hold on them.
    EXPECT_DOUBLE_EQ(p.probes[2]->position.x, 20.0);
}

TEST_F(BodyOperations, EveryGroupedEditForwardsToTheNamedComponent)
{
    const ComponentList ids{Vertex(1, 0)};
    const std::vector<std::pair<std::string, std::function<void(Body&)>>> edits = {
        {"ScaleComponentsAbout", [&](Body& b) { b.ScaleComponentsAbout(ids, {}, 2.0); }},
        {"ScaleComponentsAlong", [&](Body& b) { b.ScaleComponentsAlong(ids, Axis3d({1, 0, 0}, {}), 2.0); }},
        {"TransformComponentsAbout", [&](Body& b) { b.TransformComponentsAbout(ids, {}, Matrix4d()); }},
        {"MirrorComponentsAcross", [&](Body& b) { b.MirrorComponentsAcross(ids, Plane3d()); }},
        {"DeleteComponents", [&](Body& b) { b.DeleteComponents(ids); }},
    };
    for (const auto& [name, edit] : edits) {
        ProbeBody p;
        edit(p.body);
        ASSERT_EQ(p.log->size(), 1u) << name;
        EXPECT_EQ((*p.log)[0].operation, name);
        EXPECT_EQ((*p.log)[0].ids, ids) << name;
        EXPECT_TRUE(p.Replaced(1)) << name;
    }
}

TEST_F(BodyOperations, WholeBodyEditsSkipNullAndFixedComponents)
{
    ProbeBody p({true, false, true});
    p.probes[2]->transformable = false;
    const std::vector<std::pair<std::string, std::function<void(Body&)>>> edits = {
        {"Translate", [](Body& b) { b.Translate({1, 0, 0}); }},
        {"ScaleAbout", [](Body& b) { b.ScaleAbout({}, 2.0); }},
        {"ScaleAlong", [](Body& b) { b.ScaleAlong(Axis3d({1, 0, 0}, {}), 2.0); }},
        {"TransformAbout", [](Body& b) { b.TransformAbout({}, Matrix4d()); }},
        {"MirrorAcross", [](Body& b) { b.MirrorAcross(Plane3d()); }},
        {"Cut", [](Body& b) { b.Cut(Plane3d()); }},
    };
    for (const auto& [name, edit] : edits) {
        p.log->clear();
        edit(p.body);
        ASSERT_EQ(p.log->size(), 1u) << name;
        EXPECT_EQ((*p.log)[0].operation, name);
    }
    EXPECT_TRUE(p.Replaced(0));
    EXPECT_EQ(p.body.GetGeometryAtIndex(1), nullptr);
    EXPECT_FALSE(p.Replaced(2));
}

TEST_F(BodyOperations, ConditionalEditsKeepTheComponentWhenTheyAnswerFalse)
{
    ProbeBody p;
    p.probes[2]->answer = true;  // clones inherit the answer
    EXPECT_TRUE(p.body.SetEdgeLengths({Vertex(0, 0), Vertex(2, 0)}, 1.5));
    EXPECT_FALSE(p.Replaced(0));
    EXPECT_TRUE(p.Replaced(2));

    EXPECT_FALSE(p.body.FlattenComponentsPosition({Vertex(0, 0), Vertex(1, 0)}, {0, 1, 0}, 0.0));
    EXPECT_FALSE(p.Replaced(0) || p.Replaced(1));
    EXPECT_FALSE(p.body.SetEdgeLengths({kWhole}, 1.0));
}

TEST_F(BodyOperations, SplitAndGrowCollectIdsAndSkipGroupsNamingNothing)
{
    ProbeBody p({true, false});
    p.probes[0]->created = {Vertex(-1, 8), Vertex(-1, 9)};
    const ComponentList ids{Vertex(0, 1), Vertex(1, 0), Vertex(5, 0)};
    EXPECT_EQ(p.body.SplitComponents(ids), p.probes[0]->created);
    EXPECT_EQ(p.body.GrowComponents(ids, {0, 1, 0}), p.probes[0]->created);
    ASSERT_EQ(p.log->size(), 2u);
    EXPECT_EQ((*p.log)[1].ids, (ComponentList{Vertex(0, 1)}));
}

TEST_F(BodyOperations, CutComponentsHandsBackEachGroupsUpdatedList)
{
    ProbeBody p;
    p.probes[1]->created = {Vertex(1, 40)};
    ComponentList ids{Vertex(1, 3), kWhole};
    p.body.CutComponents(ids, Plane3d());
    // The whole-object group keeps its id; component 1 rewrote its own.
    EXPECT_EQ(ids, (ComponentList{kWhole, Vertex(1, 40)}));
    EXPECT_TRUE(p.Replaced(1));
}

TEST_F(BodyOperations, QuestionsAskComponentsWithoutCloning)
{
    ProbeBody p;
    p.probes[2]->answer = true;
    const ComponentList both{Vertex(0, 0), Vertex(2, 0)};
    EXPECT_TRUE(p.body.CanDeleteComponents(both));
    EXPECT_TRUE(p.body.CanSplitComponents(both));
    EXPECT_TRUE(p.body.CanGrowComponents(both));
    EXPECT_TRUE(p.body.CanCutComponents(both));
    EXPECT_TRUE(p.body.CanSetEdgeLengths(both));
    EXPECT_TRUE(p.body.DeletesWholeGeometry(both));
    EXPECT_TRUE(p.body.CanCut());
    EXPECT_FALSE(p.body.CanDeleteComponents({Vertex(0, 0)}));
    // Nothing named: false, even where the interface would default to true.
    EXPECT_FALSE(p.body.CanSetEdgeLengths({kWhole, Vertex(9, 0)}));
    EXPECT_FALSE(p.Replaced(0) || p.Replaced(1) || p.Replaced(2));
    EXPECT_EQ(ProbeGeometry::S_live, 3);
}

TEST_F(BodyOperations, FlattenMovesTheCentroidOntoTheLevel)
{
    Body body;
    auto* probe = new ProbeGeometry({1, 5, 2});
    body.SetGeometry(probe, false);
    EXPECT_TRUE(body.FlattenPosition({0, 2, 0}, 3.0));
    const auto* moved = dynamic_cast<const ProbeGeometry*>(body.GetFirstGeometry());
    EXPECT_EQ(moved->position, Vec3d(1, 3, 2));
    EXPECT_EQ(moved->log->back().operation, "Translate");

    Body fixed;
    auto* still = new ProbeGeometry();
    still->transformable = false;
    fixed.SetGeometry(still, false);
    EXPECT_FALSE(fixed.FlattenPosition({0, 1, 0}, 3.0));
}

TEST_F(BodyOperations, FailedEditKeepsEarlierReplacementsAndLeaksNothing)
{
    ProbeBody p;
    p.probes[1]->throwOnEdit = true;
    EXPECT_THROW(p.body.Translate({1, 0, 0}), std::runtime_error);
    EXPECT_TRUE(p.Replaced(0));
    EXPECT_FALSE(p.Replaced(1));
    EXPECT_FALSE(p.Replaced(2));
    EXPECT_EQ(ProbeGeometry::S_live, 4);  // three probes plus the new component 0
    EXPECT_EQ(p.probes[1]->GetReferenceCount(), 2);  // the body's and the fixture's
}

TEST_F(BodyOperations, RealGeometriesAreClonedNotChanged)
{
    Body body;
    auto* polyline = new TestPolyline({{0, 0, 0}, {1, 0, 0}});
    auto* mesh = new geometry::MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    body.SetGeometries({polyline}, false);
    std::unique_ptr<Body> before(body.Clone());

    body.Translate({0, 0, 3});
    EXPECT_DOUBLE_EQ(body.GetBoundingBoxd().min.z, 3.0);
    EXPECT_DOUBLE_EQ(before->GetBoundingBoxd().min.z, 0.0);
    EXPECT_EQ(polyline->GetVertices()[1], Vec3d(1, 0, 0));

    // A shared mesh is cloned too: the body moves its copy, the original stays.
    zr::AddReference(mesh);
    body.SetGeometries({body.GetFirstGeometry(), mesh}, false);
    body.Translate({1, 0, 0});
    EXPECT_NE(body.GetGeometryAtIndex(1), mesh);
    EXPECT_EQ(mesh->GetReferenceCount(), 1);
    EXPECT_EQ(mesh->GetVertices()[0], Vec3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(body.GetGeometryAtIndex(1)->GetBoundingBoxd().min.x, 1.0);
    zr::ReleaseReference(mesh);

    // An edit the mesh refuses propagates and leaves the body's mesh in place.
    const geometry::Geometry* held = body.GetGeometryAtIndex(1);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { body.MirrorAcross(Plane3d(Vec3d(1, 0, 0), Vec3d())); },
                                          "is not available in this build"));
    EXPECT_EQ(body.GetGeometryAtIndex(1), held);
    EXPECT_EQ(held->GetReferenceCount(), 1);
}

TEST_F(BodyOperations, BoundsAndCentroidCountHandlesByTheirRules)
{
    Body body;
    body.SetGeometry(new ProbeGeometry({0, 0, 0}), false);
    body.SetHandleCount(kHandleOther, 1);
    const ComponentID handleId(-1, kHandleOther, -1, 0);
    body.SetHandle(handleId, MakeHandle({10, 0, 0}, /*movable=*/false));

    EXPECT_DOUBLE_EQ(body.GetBoundingBoxd().max.x, 11.0);
    EXPECT_DOUBLE_EQ(body.GetBoundingSphered().radius, 6.0);
    EXPECT_DOUBLE_EQ(body.GetBoundingSphered().centre.x, 5.0);
    EXPECT_FLOAT_EQ(body.GetBoundingRadius(), 6.0f);
    // A handle that stays put does not pull the centre ...
    EXPECT_EQ(body.GetCentroid(), std::make_pair(Vec3d(0, 0, 0), 1.0));
    // ... unless asked for by its id.
    EXPECT_EQ(body.GetCentroid({Vertex(0, 0), handleId}), std::make_pair(Vec3d(5, 0, 0), 2.0));
    EXPECT_DOUBLE_EQ(body.GetBoundingBoxd({handleId}).min.x, 9.0);

    body.GetHandle(handleId)->movable = true;
    EXPECT_EQ(body.GetCentroid(), std::make_pair(Vec3d(5, 0, 0), 2.0));
}

TEST_F(BodyOperations, BodiesWithoutComponentsHaveEmptyBoundsEvenWithHandles)
{
    Body body;
    body.SetHandleCount(kHandleObject, 1);
    body.SetHandle({-1, kHandleObject, -1, 0}, MakeHandle({1, 1, 1}, true));
    const BoundingBox3d box = body.GetBoundingBoxd();
    EXPECT_GT(box.min.x, box.max.x);
    EXPECT_TRUE(std::isinf(body.GetBoundingBoxf().min.x));
    EXPECT_EQ(body.GetBoundingSphered().radius, -1.0);
    EXPECT_EQ(body.GetBoundingRadius(), 0.0f);
    EXPECT_EQ(body.GetCentroid(), std::make_pair(Vec3d(), 0.0));
    EXPECT_EQ(body.GetComponentID(DownRay(), -1, false, nullptr, nullptr), kEmpty);
    EXPECT_TRUE(body.GetComponentHits(DownRay(), -1, false).empty());
    EXPECT_FALSE(body.HasComponentsOfKinds(kHandleObject));
}

TEST_F(BodyOperations, BoxInFrameWithAWholeObjectIdIsTheWholeBox)
{
    ProbeBody p;
    const Vec3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const BoundingBox3d whole = p.body.GetBoundingBoxInFrame(x, y, z);
    const BoundingBox3d withIds = p.body.GetBoundingBoxInFrame({Vertex(1, 0), kWhole}, x, y, z);
    EXPECT_EQ(withIds.min, whole.min);
    EXPECT_EQ(withIds.max, whole.max);
    EXPECT_DOUBLE_EQ(whole.max.x, 20.0);
    const BoundingBox3d one = p.body.GetBoundingBoxInFrame({Vertex(1, 0)}, x, y, z);
    EXPECT_DOUBLE_EQ(one.min.x, 10.0);
    EXPECT_DOUBLE_EQ(one.max.x, 10.0);
}

TEST_F(BodyOperations, NearestHitPrefersTheNearerCandidateAndFillsTheGeometryIndex)
{
    ProbeBody p({true, true});
    p.probes[0]->pickId = Vertex(-1, 4);
    p.probes[0]->pickHit = {0, 0, -5};
    p.probes[1]->pickId = Vertex(-1, 7);
    p.probes[1]->pickHit = {0, 0, -3};
    p.probes[1]->pickPoint = {1, 2, 3};
    Vec3d hit, point;
    EXPECT_EQ(p.body.GetComponentID(DownRay(), kVertex, false, &hit, &point), Vertex(1, 7));
    EXPECT_EQ(hit, Vec3d(0, 0, -3));
    EXPECT_EQ(point, Vec3d(1, 2, 3));
}

TEST_F(BodyOperations, HandleHitsNameTheHandleOrTheWholeObjectByKind)
{
    struct Case {
        int kind;
        int mask;
        ComponentID expected;
    };
    const Case cases[] = {
        {kHandleOther, kHandleOther | 1, kWhole},
        {kHandleOther, kHandleOther, {-1, kHandleOther, -1, 0}},
        {kHandleObject, kHandleObject | 1, {-1, kHandleObject, -1, 0}},
    };
    for (const Case& c : cases) {
        Body body;
        body.SetGeometry(new ProbeGeometry({0, 0, -9}), false);  // answers no pick
        body.SetHandleCount(c.kind, 1);
        auto handle = MakeHandle({0, 0, -2}, true);
        EntryProbe(handle).pickId = {-1, kVertex, -1, 0};
        EntryProbe(handle).pickHit = {0, 0, -2};
        body.SetHandle({-1, c.kind, -1, 0}, handle);
        EXPECT_EQ(body.GetComponentID(DownRay(), c.mask, false, nullptr, nullptr), c.expected) << c.kind;

        const auto hits = body.GetComponentHits(DownRay(), c.mask, false);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].component, c.expected);
        EXPECT_DOUBLE_EQ(hits[0].depth, 2.0);
        const ComponentID second = c.kind == kHandleObject ? ComponentID(0, kVertex, -1, 0) : kEmpty;
        EXPECT_EQ(hits[0].secondComponent, second);

        // Entries that do not take part in picking are not asked.
        handle->entries[0].pickable = false;
        EXPECT_EQ(body.GetComponentID(DownRay(), c.mask, false, nullptr, nullptr), kEmpty);
    }
}

TEST_F(BodyOperations, HitsAreSortedByDepthAndRunsOfOneIdReduced)
{
    auto hit = [](int index, double depth) {
        ComponentHit h;
        h.component = Vertex(-1, index);
        h.depth = depth;
        return h;
    };
    ProbeBody p({true, true});
    p.probes[0]->hits = {hit(1, 4.0), hit(1, 2.0), hit(2, 3.0)};
    p.probes[1]->hits = {hit(1, 2.5), hit(3, 1.0)};
    const auto hits = p.body.GetComponentHits(DownRay(), kVertex, false);
    std::vector<std::pair<ComponentID, double>> seen;
    for (const ComponentHit& h : hits) seen.emplace_back(h.component, h.depth);
    const std::vector<std::pair<ComponentID, double>> expected = {
        {Vertex(1, 3), 1.0}, {Vertex(0, 1), 2.0}, {Vertex(1, 1), 2.5}, {Vertex(0, 2), 3.0}, {Vertex(0, 1), 4.0}};
    EXPECT_EQ(seen, expected);

    // Same id at neighbouring depths: only the nearer stays.
    p.probes[1]->hits = {hit(1, 2.5)};
    p.probes[0]->hits = {hit(1, 2.0), hit(1, 2.1)};
    const auto reduced = p.body.GetComponentHits(DownRay(), kVertex, false);
    ASSERT_EQ(reduced.size(), 2u);
    EXPECT_EQ(reduced[0].depth, 2.0);
}

TEST_F(BodyOperations, BeamIdsAreSortedUniqueWithEachHandleOnce)
{
    ProbeBody p({true, true});
    p.probes[1]->beamIds = {Vertex(-1, 3), Vertex(-1, 1), kWhole};
    p.probes[0]->beamIds = {Vertex(-1, 2), kWhole};
    p.body.SetHandleCount(kHandleObject, 1);
    auto handle = MakeHandle({0, 0, 0}, false, /*pickable=*/false);
    handle->entries.push_back(handle->entries[0]);
    EntryProbe(handle).beamIds = {kWhole};
    p.body.SetHandle({-1, kHandleObject, -1, 0}, handle);

    const ComponentList ids = p.body.GetComponentIDs(geometry::PickBeam(), kVertex | 1 | kHandleObject, false);
    const ComponentList expected = {kWhole, {-1, kHandleObject, -1, 0}, Vertex(0, 2), Vertex(1, 1), Vertex(1, 3)};
    EXPECT_EQ(ids, expected);
}

TEST_F(BodyOperations, AllComponentsListsGeometryIdsThenStoredHandles)
{
    Body body;
    body.SetGeometries({nullptr, new TestPolyline({{0, 0, 0}, {1, 0, 0}})}, false);
    body.SetHandleCount(kHandleObject, 2);
    body.SetHandle({-1, kHandleObject, -1, 1}, MakeHandle({}, true));
    const ComponentList ids = body.GetAllComponents(7, kVertex | kHandleObject);
    const ComponentList expected = {{7, kVertex, 1, 0}, {7, kVertex, 1, 1}, {7, kHandleObject, -1, 1}};
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(body.HasComponentsOfKinds(kVertex));
    EXPECT_TRUE(body.HasComponentsOfKinds(kHandleObject));
    EXPECT_FALSE(body.HasComponentsOfKinds(16));
}

TEST_F(BodyOperations, TransformableIdsAreThoseThatMove)
{
    Body body;
    body.SetHandleCount(kHandleObject, 2);
    body.SetHandle({-1, kHandleObject, -1, 0}, MakeHandle({}, /*movable=*/true));
    struct Case {
        ComponentList ids;
        bool expected;
    };
    const Case cases[] = {
        {{}, false},
        {{{-1, kRegion, 0, 0}, {-1, kRegion, 0, 1}}, false},
        {{Vertex(0, 0)}, true},
        {{kEmpty}, true},
        {{{-1, kHandleObject, -1, 1}}, false},  // empty slot
        {{{-1, kRegion, 0, 0}, {-1, kHandleObject, -1, 0}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(body.HasTransformableComponents(c.ids), c.expected);
}

TEST_F(BodyOperations, LookupsForwardToTheNamedComponent)
{
    ProbeBody p({true, false});
    EXPECT_EQ(p.body.GetVertexPosition(Vertex(0, 3)), Vec3d(3, 0, 0));
    for (const ComponentID& id : {Vertex(1, 3), Vertex(2, 3), Vertex(-1, 3)}) {
        EXPECT_EQ(p.body.GetVertexPosition(id), Vec3d());
        EXPECT_EQ(p.body.GetFaceTriangle(id).first, Vec3d());
    }
}
