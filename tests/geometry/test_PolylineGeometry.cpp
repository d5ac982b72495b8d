#include "geometry/PolylineGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/Axis3d.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::Geometry;
using geometry::PickBeam;
using geometry::PickRay;
using geometry::PolylineGeometry;

namespace {

// The least concrete polyline: every vertex is a point for picking, and each
// change hook only records that it was called. Its "total length" is the
// vertex count, so tests can see which hook set it.
class RecordingPolyline : public PolylineGeometry {
public:
    RecordingPolyline() = default;
    explicit RecordingPolyline(std::vector<Vec3d> vertices)
    {
        SetVertices(std::move(vertices));
        log.clear();
    }

    std::vector<std::string> log;

    Geometry* Clone() const override { return new RecordingPolyline(*this); }
    std::string GetTypeName() const override { return "RecordingPolyline"; }

    float GetBoundingRadiusf() const override { return 0.0f; }
    BoundingBox3d GetBoundingBoxd(const ComponentList&) const override { return {}; }
    BoundingBox3d GetBoundingBoxd() const override
    {
        BoundingBox3d box;
        for (const Vec3d& v : vertices_) box.Extend(v);
        return box;
    }
    BoundingSphere3d GetBoundingSphered() const override { return {}; }
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList&, const Vec3d&, const Vec3d&,
                                        const Vec3d&) const override { return {}; }
    double GetFurthestDistanceFromPoint(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestDistanceFromPoint(const Vec3d&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&, const ComponentList&) const override { return 0; }
    double GetFurthestSignedDistanceInDirection(const Vec3d&) const override { return 0; }
    std::pair<Vec3d, double> GetCentroid(const ComponentList&) const override { return {{}, 0.0}; }
    std::pair<Vec3d, double> GetCentroid() const override
    {
        Vec3d sum;
        for (const Vec3d& v : vertices_) sum += v;
        return {sum / static_cast<double>(vertices_.size()), static_cast<double>(vertices_.size())};
    }
    /// Edge i connects vertices i and i + 1.
    std::vector<int> GetConnectedVertexIndices(const ComponentList& components) const override
    {
        std::vector<int> indices;
        for (const ComponentID& c : components) {
            if (c.kind == Edge) indices.insert(indices.end(), {c.index, c.index + 1});
        }
        return indices;
    }

    using Geometry::GetComponentID;
    ComponentID GetComponentID(const PickRay&, int, bool, Vec3d*, Vec3d*) const override { return {}; }
    std::vector<geometry::ComponentHit> GetComponentHits(const PickRay& ray, int, bool) const override
    {
        return GetVertexHits(ray);
    }
    ComponentList GetComponentIDs(const PickBeam&, int, bool) const override { return {}; }
    bool HasSameStructure(const Geometry* other) const override
    {
        return other && other->AsCurveGeometry();
    }

    bool DeletesWholeGeometry(const ComponentList&) const override { return false; }
    void DeleteComponents(const ComponentList&) override {}
    ComponentList SplitComponents(const ComponentList&) override { return {}; }
    ComponentList GrowComponents(const ComponentList&, const Vec3d&) override { return {}; }
    void Cut(const Plane3d&) override {}
    void CutComponents(ComponentList&, const Plane3d&) override {}
    bool SetEdgeLengths(const ComponentList&, double) override { return false; }

    Vec3f GetPointAtDistance(double) const override { return {}; }
    Vec3f GetPointAtParameter(double) const override { return {}; }
    Vec3f GetDirectionAtDistance(double) const override { return {}; }
    Vec3f GetDirectionAtParameter(double) const override { return {}; }
    using CurveGeometry::GetNearestParameter;
    double GetNearestParameter(const Vec3f&, double, double) const override { return 0.0; }

    bool IsVertexInPickBeam(int index, const PickBeam& beam) const override
    {
        return beam.ContainsPoint(vertices_[index]);
    }
    bool GetVertexHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* vertexPoint) const override
    {
        if (!ray.HitsPoint(vertices_[index], hitPoint)) return false;
        if (vertexPoint) *vertexPoint = vertices_[index];
        return true;
    }
    double GetVertexRadius() const override { return 0.0; }

    void OnVerticesChanged() override
    {
        totalLength_ = static_cast<double>(vertices_.size());
        log.push_back("VerticesChanged");
    }
    void OnVertexInserted(int index) override { log.push_back("VertexInserted " + std::to_string(index)); }
    void OnVertexMoved(int index, const Vec3d&) override { log.push_back("VertexMoved " + std::to_string(index)); }
    void OnVertexRemoved(int index) override { log.push_back("VertexRemoved " + std::to_string(index)); }
    void OnTranslated(const Vec3d&) override { log.push_back("Translated"); }
    void OnScaledAbout(const Vec3d&, double) override { log.push_back("ScaledAbout"); }
    void UpdateBounds() override { log.push_back("UpdateBounds"); }
    void ExtendBounds(const Vec3d&) override { log.push_back("ExtendBounds"); }
    void TranslateBounds(const Vec3d&) override { log.push_back("TranslateBounds"); }
};

using Log = std::vector<std::string>;
const Log kGeneral = {"VerticesChanged", "UpdateBounds"};
const Log kNone = {};

ComponentID VertexId(int i) { return {-1, 2, -1, i}; }
ComponentID EdgeId(int i) { return {-1, 4, -1, i}; }

const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

}  // namespace

TEST(PolylineGeometry, EditsChangeVerticesAndReportTheirHooks)
{
    const std::vector<Vec3d> start = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const Vec3d c(1, 0, 0);
    const Axis3d xAxisAtOne({1, 0, 0}, {1, 0, 0});
    // Moves z by 5 and halves the offsets from c through the projective divide.
    const Matrix4d halve(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 2);
    const Plane3d mirror({0, 1, 0}, {0, 0.5, 0});
    using Action = std::function<std::optional<bool>(RecordingPolyline&)>;
    struct Case {
        std::string name;
        Action action;
        std::vector<Vec3d> vertices;
        Log hooks;
        std::optional<bool> result;
    };
    const std::vector<Case> cases = {
        // Whole-curve transforms.
        {"Translate", [](auto& p) { p.Translate({1, 2, 3}); return std::nullopt; },
         {{1, 2, 3}, {2, 2, 3}, {2, 3, 3}}, {"Translated", "TranslateBounds"}, std::nullopt},
        {"ScaleAbout", [&](auto& p) { p.ScaleAbout(c, 2); return std::nullopt; },
         {{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}}, {"ScaledAbout", "UpdateBounds"}, std::nullopt},
        {"ScaleAbout by 1 still reports", [&](auto& p) { p.ScaleAbout(c, 1); return std::nullopt; },
         start, {"ScaledAbout", "UpdateBounds"}, std::nullopt},
        {"ScaleAlong", [&](auto& p) { p.ScaleAlong(xAxisAtOne, 3); return std::nullopt; },
         {{-2, 0, 0}, {1, 0, 0}, {1, 1, 0}}, kGeneral, std::nullopt},
        {"TransformAbout", [&](auto& p) { p.TransformAbout(c, halve); return std::nullopt; },
         {{0.5, 0, 2.5}, {1, 0, 2.5}, {1, 0.5, 2.5}}, kGeneral, std::nullopt},
        {"MirrorAcross keeps the order", [&](auto& p) { p.MirrorAcross(mirror); return std::nullopt; },
         {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, kGeneral, std::nullopt},
        {"FlattenPosition moves", [](auto& p) { return p.FlattenPosition({0, 0, 2}, 1); },
         {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, {"Translated", "TranslateBounds"}, true},
        {"FlattenPosition already flat", [](auto& p) { return p.FlattenPosition({0, 0, 1}, 0); },
         start, kNone, false},
        // Component transforms: each named vertex moves once.
        {"TranslateComponents, repeats", [](auto& p) {
             p.TranslateComponents({VertexId(2), VertexId(2), EdgeId(1)}, {0, 0, 1});
             return std::nullopt; },
         {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}}, kGeneral, std::nullopt},
        {"TranslateComponents, whole object", [](auto& p) {
             p.TranslateComponents({ComponentID(-1, 1, -1, -1)}, {0, 0, 1}); return std::nullopt; },
         start, kGeneral, std::nullopt},
        {"TranslateComponents, out of range", [](auto& p) {
             p.TranslateComponents({EdgeId(2), VertexId(3), VertexId(-1), EdgeId(-1)}, {0, 0, 1});
             return std::nullopt; },
         start, kGeneral, std::nullopt},
        {"ScaleComponentsAbout", [&](auto& p) { p.ScaleComponentsAbout({VertexId(0)}, c, 2); return std::nullopt; },
         {{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, kGeneral, std::nullopt},
        {"ScaleComponentsAlong", [&](auto& p) {
             p.ScaleComponentsAlong({VertexId(0)}, xAxisAtOne, 3); return std::nullopt; },
         {{-2, 0, 0}, {1, 0, 0}, {1, 1, 0}}, kGeneral, std::nullopt},
        {"TransformComponentsAbout", [&](auto& p) {
             p.TransformComponentsAbout({VertexId(2)}, c, halve); return std::nullopt; },
         {{0, 0, 0}, {1, 0, 0}, {1, 0.5, 2.5}}, kGeneral, std::nullopt},
        {"MirrorComponentsAcross", [&](auto& p) { p.MirrorComponentsAcross({VertexId(0)}, mirror); return std::nullopt; },
         {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, kGeneral, std::nullopt},
        {"MirrorComponentsAcross, empty list", [&](auto& p) { p.MirrorComponentsAcross({}, mirror); return std::nullopt; },
         start, kNone, std::nullopt},
        {"FlattenComponentsPosition", [](auto& p) {
             return p.FlattenComponentsPosition({VertexId(1), EdgeId(1)}, {0, 0, 1}, 2); },
         {{0, 0, 0}, {1, 0, 2}, {1, 1, 2}}, kGeneral, true},
        {"FlattenComponentsPosition, already flat", [](auto& p) {
             return p.FlattenComponentsPosition({VertexId(0)}, {0, 0, 1}, 0); },
         start, kGeneral, false},
        {"FlattenComponentsPosition, out of range", [](auto& p) {
             return p.FlattenComponentsPosition({VertexId(7), EdgeId(2)}, {0, 0, 1}, 4); },
         start, kGeneral, false},
        {"FlattenComponentsPosition, empty list", [](auto& p) {
             return p.FlattenComponentsPosition({}, {0, 0, 1}, 2); },
         start, kNone, false},
        // Vertex editing.
        {"SetVertex", [](auto& p) { p.SetVertex(1, {5, 5, 5}); return std::nullopt; },
         {{0, 0, 0}, {5, 5, 5}, {1, 1, 0}}, kGeneral, std::nullopt},
        {"SetVertices", [](auto& p) { p.SetVertices({{9, 9, 9}}); return std::nullopt; },
         {{9, 9, 9}}, kGeneral, std::nullopt},
        {"Reverse", [](auto& p) { p.Reverse(); return std::nullopt; },
         {{1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, kGeneral, std::nullopt},
        {"AppendVertex", [](auto& p) { p.AppendVertex({2, 2, 2}); return std::nullopt; },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 2, 2}}, {"VertexInserted 3", "ExtendBounds"}, std::nullopt},
        {"PrependVertex", [](auto& p) { p.PrependVertex({2, 2, 2}); return std::nullopt; },
         {{2, 2, 2}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {"VertexInserted 0", "ExtendBounds"}, std::nullopt},
        {"InsertVertex", [](auto& p) { p.InsertVertex(1, {2, 2, 2}); return std::nullopt; },
         {{0, 0, 0}, {2, 2, 2}, {1, 0, 0}, {1, 1, 0}}, {"VertexInserted 1", "ExtendBounds"}, std::nullopt},
        {"InsertVertex at the end", [](auto& p) { p.InsertVertex(3, {2, 2, 2}); return std::nullopt; },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 2, 2}}, {"VertexInserted 3", "ExtendBounds"}, std::nullopt},
        {"TranslateVertex", [](auto& p) { p.TranslateVertex(2, {0, 0, 1}); return std::nullopt; },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}, {"VertexMoved 2", "UpdateBounds"}, std::nullopt},
        {"RemoveVertex", [](auto& p) { p.RemoveVertex(1); return std::nullopt; },
         {{0, 0, 0}, {1, 1, 0}}, {"VertexRemoved 1", "UpdateBounds"}, std::nullopt},
    };
    for (const Case& c : cases) {
        RecordingPolyline polyline(start);
        const std::optional<bool> result = c.action(polyline);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(polyline.log, c.hooks) << c.name;
        ASSERT_EQ(polyline.GetVertices().size(), c.vertices.size()) << c.name;
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_NEAR((polyline.GetVertices()[i] - c.vertices[i]).Length(), 0.0, 1e-12)
                << c.name << ", vertex " << i;
        }
    }

    // Reversing a single vertex keeps it and still reports the change.
    RecordingPolyline single({{1, 2, 3}});
    single.Reverse();
    EXPECT_EQ(single.GetVertices(), std::vector<Vec3d>({{1, 2, 3}}));
    EXPECT_EQ(single.log, kGeneral);
}

TEST(PolylineGeometry, ComponentIndicesAreSortedWithoutRepeats)
{
    EXPECT_EQ(PolylineGeometry::MakeVertexComponentIDs({3, 1, 3}),
              ComponentList({VertexId(3), VertexId(1), VertexId(3)}));
    struct Case {
        ComponentList components;
        std::vector<int> indices;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{VertexId(4), VertexId(1), VertexId(4)}, {1, 4}},
        {{EdgeId(2), VertexId(3)}, {2, 3}},
        {{ComponentID(-1, 8, -1, 0), EdgeId(5)}, {0, 1, 5, 6}},  // a curve segment counts as an edge
        {{ComponentID(-1, 1, -1, -1), ComponentID(-1, 16, -1, 0)}, {}},  // whole object and faces: nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolylineGeometry::GetVertexIndicesOfComponents(c.components), c.indices);
    }
}

TEST(PolylineGeometry, QueriesOnVerticesAndEmptyCurves)
{
    RecordingPolyline polyline({{0.1, 0.2, 0.3}, {1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(polyline.GetStartPoint(), Vec3f(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(polyline.GetEndPoint(), Vec3f(4, 5, 6));
    EXPECT_TRUE(polyline.HasVertices());
    EXPECT_EQ(polyline.GetComponentPoint(VertexId(1)), Vec3d(1, 2, 3));
    EXPECT_EQ(polyline.GetComponentPoint(VertexId(3)), Vec3d());
    EXPECT_EQ(polyline.GetComponentPoint(VertexId(-1)), Vec3d());
    EXPECT_EQ(polyline.GetComponentPoint(EdgeId(0)), Vec3d());
    std::vector<Vec3d> visited;
    polyline.ForEachVertex([&](const Vec3d& v) { visited.push_back(v); });
    EXPECT_EQ(visited, polyline.GetVertices());
    EXPECT_THROW(polyline.ForEachVertex(Geometry::VertexCallback()), std::bad_function_call);

    EXPECT_EQ(polyline.AsCurveGeometry(), &polyline);
    EXPECT_EQ(polyline.AsPolylineGeometry(), &polyline);
    EXPECT_EQ(polyline.AsLineStripGeometry(), nullptr);
    EXPECT_EQ(polyline.AsPipeGeometry(), nullptr);
    EXPECT_EQ(polyline.AsBezierGeometry(), nullptr);

    const RecordingPolyline empty;
    EXPECT_EQ(empty.GetStartPoint(), Vec3f());
    EXPECT_EQ(empty.GetEndPoint(), Vec3f());
    EXPECT_FALSE(empty.HasVertices());
    empty.ForEachVertex(Geometry::VertexCallback());  // nothing to pass, nothing called
    const PickRay ray(Axis3d({0, 0, -1}, {0, 0, 0}), 0.0, 0.5, kView, 0.0);
    EXPECT_TRUE(empty.GetVertexHits(ray).empty());
    EXPECT_EQ(empty.GetNearestVertexHit(ray, nullptr, nullptr), -1);
}

TEST(PolylineGeometry, EqualityComparesSquaredVertexDistances)
{
    const RecordingPolyline a({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(a.IsEqual(&a, 0.0));
    EXPECT_FALSE(a.IsEqual(nullptr, 1.0));

    const RecordingPolyline close({{0, 0, 0}, {1.0005, 0, 0}});  // squared distance 2.5e-7
    const RecordingPolyline far({{0, 0, 0}, {1.002, 0, 0}});
    EXPECT_TRUE(a.IsNearlyEqual(&close));
    EXPECT_FALSE(a.IsNearlyEqual(&far));
    // Different vertex counts are never equal, whichever curve asks.
    const RecordingPolyline shorter({{0, 0, 0}});
    const RecordingPolyline longer({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(a.IsEqual(&shorter, 1.0));
    EXPECT_FALSE(shorter.IsEqual(&a, 1.0));
    EXPECT_FALSE(a.IsEqual(&longer, 1.0));
}

TEST(PolylineGeometry, WritesItsVerticesAsRawPoints)
{
    RecordingPolyline polyline({{0, 0, 0}, {1.5, 0, 2}});
    xml::Group group("Geometry0");
    ASSERT_TRUE(polyline.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GeometryType", true)->GetValue(), "RecordingPolyline");
    const xml::Element* raw = group.GetGroup("CurveData", true)->GetElement("RawPoints", true);
    EXPECT_EQ(raw->GetValue(), "[0.000000,0.000000,0.000000,1.500000,0.000000,2.000000]");
    EXPECT_EQ(raw->GetType(), 2);

    // Writing again replaces the curve data rather than adding to it.
    ASSERT_TRUE(RecordingPolyline().WriteXml(&group));
    EXPECT_EQ(group.GetGroup("CurveData", true)->GetElement("RawPoints", true)->GetValue(), "[]");

    RecordingPolyline restored;
    polyline.WriteXml(&group);
    ASSERT_TRUE(restored.ReadXml(&group));
    EXPECT_EQ(restored.GetVertices(), polyline.GetVertices());
    EXPECT_EQ(restored.log, kGeneral);  // stored through SetVertices

    EXPECT_FALSE(polyline.WriteXml(nullptr));
    EXPECT_FALSE(polyline.ReadXml(nullptr));
    EXPECT_EQ(polyline.GetVertices().size(), 2u);
}

TEST(PolylineGeometry, ReadsRawPointsInTriples)
{
    struct Case {
        std::string name;
        std::optional<std::string> rawPoints;
        std::vector<Vec3d> vertices;
    };
    const std::vector<Case> cases = {
        {"seven numbers", "[1,2,3,4,5,6,7]", {{1, 2, 3}, {4, 5, 6}}},
        {"an item that is no number", "[1,x,3]", {{1, 0, 3}}},
        {"numbers that are not finite", "[1,2,nan,inf,-inf,6]", {{1, 2, 0}, {0, 0, 6}}},
        {"without brackets", "1, 2, 3", {{1, 2, 3}}},
        {"empty list", "[]", {}},
        {"fewer than three", "[1,2]", {}},
        {"no RawPoints", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        xml::Group group("Geometry0");
        xml::Group* curveData = group.AddGroup("CurveData");
        if (c.rawPoints) curveData->AddElement(std::make_unique<xml::Element>("RawPoints", *c.rawPoints));
        RecordingPolyline polyline({{9, 9, 9}});
        ASSERT_TRUE(polyline.ReadXml(&group)) << c.name;
        EXPECT_EQ(polyline.GetVertices(), c.vertices) << c.name;
        EXPECT_EQ(polyline.GetTotalLength(), static_cast<double>(c.vertices.size())) << c.name;
    }

    // Without "CurveData" the read fails loudly; the vertices stay, the
    // length has been reset.
    xml::Group bare("Geometry0");
    RecordingPolyline polyline({{9, 9, 9}});
    ASSERT_EQ(polyline.GetTotalLength(), 1.0);
    try {
        polyline.ReadXml(&bare);
        FAIL() << "no exception";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to read curve data.");
    }
    EXPECT_EQ(polyline.GetVertices(), std::vector<Vec3d>({{9, 9, 9}}));
    EXPECT_EQ(polyline.GetTotalLength(), 0.0);
}

TEST(PolylineGeometry, VertexPickingKeepsTheNearestHit)
{
    // The eye looks along -z; vertex 1 lies on the line of sight, vertex 2
    // slightly off it but nearer, vertex 3 outside the cone.
    RecordingPolyline polyline({{0, 0, 5}, {0, 0, -20}, {0.05, 0, -10}, {5, 0, -10}});
    const PickRay ray(Axis3d({0, 0, -1}, {0, 0, 0}), 0.0, 0.01, kView, 0.0);

    const auto hits = polyline.GetVertexHits(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].component, VertexId(1));
    EXPECT_EQ(hits[0].hitPoint, Vec3d(0, 0, -20));
    EXPECT_DOUBLE_EQ(hits[0].depth, 20.0);
    EXPECT_EQ(hits[0].componentPoint, Vec3d(0, 0, -20));
    EXPECT_EQ(hits[0].secondComponent, ComponentID());
    EXPECT_EQ(hits[1].component, VertexId(2));
    EXPECT_DOUBLE_EQ(hits[1].depth, 10.0);

    // Vertex 2 is 0.005 radians off the axis: more than 0.001 worse than
    // vertex 1, so the farther vertex on the axis wins.
    Vec3d hit(7, 7, 7), vertex(7, 7, 7);
    EXPECT_EQ(polyline.GetNearestVertexHit(ray, &hit, &vertex), 1);
    EXPECT_EQ(hit, Vec3d(0, 0, -20));
    EXPECT_EQ(vertex, Vec3d(0, 0, -20));
    // Brought within 0.001 radians of the axis it is nearer the viewer and wins.
    polyline.SetVertex(2, {0.005, 0, -10});
    EXPECT_EQ(polyline.GetNearestVertexHit(ray, &hit, nullptr), 2);
    EXPECT_EQ(hit, Vec3d(0.005, 0, -10));

    // A ray that cannot reach the curve's box finds nothing.
    const PickRay away(Axis3d({0, 0, 1}, {0, 0, 10}), 0.0, 0.01, kView, -100.0);
    EXPECT_TRUE(polyline.GetVertexHits(away).empty());
    EXPECT_EQ(polyline.GetNearestVertexHit(away, &hit, &vertex), -1);
}

TEST(PolylineGeometry, BeamSelectsVerticesInsideIt)
{
    const std::array<Plane3d, 4> planes = {
        Plane3d({1, 0, 0}, {1, 0, 0}), Plane3d({-1, 0, 0}, {-1, 0, 0}),
        Plane3d({0, 1, 0}, {0, 1, 0}), Plane3d({0, -1, 0}, {0, -1, 0})};
    const PickBeam beam(planes, {}, kView, 0.0, false, nullptr);
    const RecordingPolyline polyline({{0, 0, -1}, {3, 0, -1}, {0.5, 0.5, -4}, {0, 0, 2}});
    EXPECT_EQ(polyline.GetVertexIndicesInPickBeam(beam), std::vector<int>({0, 2}));
    const RecordingPolyline outside({{3, 0, -1}, {4, 0, -1}});
    EXPECT_TRUE(outside.GetVertexIndicesInPickBeam(beam).empty());
    EXPECT_TRUE(RecordingPolyline().GetVertexIndicesInPickBeam(beam).empty());
}
