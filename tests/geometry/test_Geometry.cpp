#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Log.h"
#include "core/Exception.h"
#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "core/Quat.h"
#include "core/Tri3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/Axis3d.h"
#include "geometry/DrawingShape.h"
#include "geometry/LineSeg3d.h"
#include "geometry/NumericXml.h"
#include "geometry/PickRay.h"
#include "geometry/Quad3d.h"
#include "geometry/TransformableGeometry.h"
#include "tests/support/ExpectMessage.h"

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::Geometry;
using geometry::GeometryEnums;

namespace {

// Counts destructions so tests can see that the factory and the holders free
// what they own.
std::atomic<int> g_destroyed{0};

// A test-only kind: one point (vertex 0) plus made-up component counts, so
// the root's helpers have something to enumerate. It stores its position in
// the element "Position" and fails to read without it.
class MarkerGeometry : public geometry::TransformableGeometry {
public:
    static constexpr const char* S_TypeName = "CuboidGeometry";

    MarkerGeometry() = default;
    explicit MarkerGeometry(const Vec3d& position) : position_(position) {}
    MarkerGeometry(const MarkerGeometry&) = default;
    ~MarkerGeometry() override { ++g_destroyed; }

    const Vec3d& GetPosition() const { return position_; }
    int counts[9] = {0, 1, 0, 0, 0, 0, 0, 0, 0};  // per kind bit 1, 2, 4, ... 256
    bool quadSides = false;
    ComponentList lastComponents;

    using Geometry::GetComponentID;

    Geometry* Clone() const override { return new MarkerGeometry(*this); }
    std::string GetTypeName() const override { return S_TypeName; }
    bool ReadXml(const xml::Group* group) override
    {
        if (group == nullptr || !TransformableGeometry::ReadXml(group) ||
            group->GetElement("Position", false) == nullptr) {
            return false;
        }
        if (group->GetElement("Corrupt", false) != nullptr) {
            throw zr::Exception("The marker's data is corrupt.");
        }
        position_ = xml::ReadVec3d(*group, "Position", Vec3d(), true);
        return true;
    }
    bool WriteXml(xml::Group* group) const override
    {
        if (group == nullptr || !TransformableGeometry::WriteXml(group)) {
            return false;
        }
        group->AddElement(xml::ElementForVec3d("Position", position_));
        return true;
    }

    bool HasVertices() const override { return true; }
    bool HasQuadSides() const override { return quadSides; }
    int GetComponentCount(int kindMask) const override
    {
        int total = 0;
        for (int bit = 0; bit < 9; ++bit) {
            if ((kindMask & (1 << bit)) != 0) {
                total += counts[bit];
            }
        }
        return total;
    }

    float GetBoundingRadiusf() const override { return 0.0f; }
    BoundingBox3d GetBoundingBoxd(const ComponentList&) const override { return GetBoundingBoxd(); }
    BoundingBox3d GetBoundingBoxd() const override { return BoundingBox3d(position_, position_ + Vec3d(1, 2, 3)); }
    BoundingSphere3d GetBoundingSphered() const override { return BoundingSphere3d(position_, 0.25); }
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList&, const Vec3d&, const Vec3d&,
                                        const Vec3d&) const override
    {
        return {};
    }
    double GetFurthestDistanceFromPoint(const Vec3d& p, const ComponentList&) const override
    {
        return GetFurthestDistanceFromPoint(p);
    }
    double GetFurthestDistanceFromPoint(const Vec3d& p) const override { return (p - position_).Length(); }
    double GetFurthestSignedDistanceInDirection(const Vec3d& d, const ComponentList&) const override
    {
        return position_.Dot(d) + 100.0;  // told apart from the whole form
    }
    double GetFurthestSignedDistanceInDirection(const Vec3d& d) const override { return position_.Dot(d); }
    std::pair<Vec3d, double> GetCentroid(const ComponentList&) const override { return GetCentroid(); }
    std::pair<Vec3d, double> GetCentroid() const override { return {position_, 1.0}; }
    ComponentID GetComponentID(const geometry::PickRay&, int, bool, Vec3d* hitPoint,
                               Vec3d* componentPoint) const override
    {
        if (hitPoint != nullptr) *hitPoint = position_;
        if (componentPoint != nullptr) *componentPoint = position_;
        return ComponentID(-1, Vertex, -1, 0);
    }
    std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay&, int, bool) const override
    {
        return {};
    }
    ComponentList GetComponentIDs(const geometry::PickBeam&, int, bool) const override { return {}; }
    bool HasSameStructure(const Geometry* other) const override
    {
        return other != nullptr && other->GetTypeName() == GetTypeName();
    }
    bool IsEqual(const Geometry* other, double tolerance) const override
    {
        if (!HasSameStructure(other)) return false;
        const auto* marker = static_cast<const MarkerGeometry*>(other);
        return (marker->position_ - position_).LengthSquared() <= tolerance;
    }

    void Translate(const Vec3d& offset) override { position_ += offset; }
    void TranslateComponents(const ComponentList& c, const Vec3d& offset) override
    {
        lastComponents = c;
        Translate(offset);
    }
    void ScaleAbout(const Vec3d&, double) override {}
    void ScaleComponentsAbout(const ComponentList&, const Vec3d&, double) override {}
    void ScaleAlong(const Axis3d&, double) override {}
    void ScaleComponentsAlong(const ComponentList&, const Axis3d&, double) override {}
    // The contract of every kind: (p - centre, 1) times m, divided by w.
    void TransformAbout(const Vec3d& centre, const Matrix4d& m) override
    {
        const Vec3d d = position_ - centre;
        const double w = d.x * m(0, 3) + d.y * m(1, 3) + d.z * m(2, 3) + m(3, 3);
        Vec3d out;
        double* coords[3] = {&out.x, &out.y, &out.z};
        for (int k = 0; k < 3; ++k) {
            *coords[k] = (d.x * m(0, k) + d.y * m(1, k) + d.z * m(2, k) + m(3, k)) / w;
        }
        position_ = centre + out;
    }
    void TransformComponentsAbout(const ComponentList& c, const Vec3d& centre, const Matrix4d& m) override
    {
        lastComponents = c;
        TransformAbout(centre, m);
    }
    void MirrorAcross(const Plane3d&) override {}
    void MirrorComponentsAcross(const ComponentList&, const Plane3d&) override {}
    bool FlattenPosition(const Vec3d&, double) override { return false; }
    bool FlattenComponentsPosition(const ComponentList&, const Vec3d&, double) override { return false; }
    bool DeletesWholeGeometry(const ComponentList&) const override { return true; }
    void DeleteComponents(const ComponentList&) override {}
    ComponentList SplitComponents(const ComponentList&) override { return {}; }
    ComponentList GrowComponents(const ComponentList&, const Vec3d&) override { return {}; }
    void Cut(const Plane3d&) override {}
    void CutComponents(ComponentList&, const Plane3d&) override {}
    bool SetEdgeLengths(const ComponentList&, double) override { return false; }

private:
    Vec3d position_;
};

// Registers the test kind for one test and puts back whatever was registered
// before, so real kinds linked into this executable keep working.
class GeometryFactory : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = Geometry::S_GetRegisteredType(MarkerGeometry::S_TypeName);
        ASSERT_TRUE(Geometry::S_RegisterType(MarkerGeometry::S_TypeName,
                                             []() -> Geometry* { return new MarkerGeometry(); }));
    }
    void TearDown() override { Geometry::S_RegisterType(MarkerGeometry::S_TypeName, previous_); }

    Geometry::CreateFunction previous_ = nullptr;
};

void ExpectNear(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

}  // namespace

TEST(GeometryReferenceCount, NewGeometriesAndCopiesStartWithoutHolders)
{
    MarkerGeometry original(Vec3d(1, 2, 3));
    zr::AddReference(&original);
    zr::AddReference(&original);
    ASSERT_EQ(original.GetReferenceCount(), 2);

    MarkerGeometry copy(original);
    EXPECT_EQ(copy.GetReferenceCount(), 0);
    std::unique_ptr<Geometry> clone(original.Clone());
    EXPECT_EQ(clone->GetReferenceCount(), 0);

    // Assignment copies the contents, never the holders.
    copy.IncrementReferenceCount();
    copy = original;
    EXPECT_EQ(copy.GetReferenceCount(), 1);
    EXPECT_EQ(original.GetReferenceCount(), 2);
    copy.DecrementReferenceCount();
    original.DecrementReferenceCount();
    original.DecrementReferenceCount();
}

TEST(GeometryReferenceCount, LastHolderDeletesThroughTheRoot)
{
    const int before = g_destroyed;
    Geometry* geometry = new MarkerGeometry();
    zr::AddReference(geometry);
    zr::AddReference(geometry);
    zr::ReleaseReference(geometry);
    EXPECT_EQ(g_destroyed, before);
    zr::ReleaseReference(geometry);  // runs ~MarkerGeometry through the root
    EXPECT_EQ(g_destroyed, before + 1);

    zr::AddReference<Geometry>(nullptr);  // null holders are ignored
    zr::ReleaseReference<Geometry>(nullptr);
}

TEST(GeometryReferenceCount, HoldersOnManyThreadsKeepTheCountExact)
{
    const int before = g_destroyed;
    Geometry* geometry = new MarkerGeometry();
    zr::AddReference(geometry);  // the test's own hold keeps it alive

    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([geometry] {
            for (int i = 0; i < 20000; ++i) {
                zr::AddReference(geometry);
                zr::ReleaseReference(geometry);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(geometry->GetReferenceCount(), 1);
    EXPECT_EQ(g_destroyed, before);
    zr::ReleaseReference(geometry);
    EXPECT_EQ(g_destroyed, before + 1);
}

TEST(GeometryXml, WriteAddsTheTypeElementBeforeTheKindsOwn)
{
    MarkerGeometry marker(Vec3d(1, 2, 3));
    EXPECT_FALSE(marker.WriteXml(nullptr));

    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("GeometryType", std::string("Stale")));
    ASSERT_TRUE(marker.WriteXml(&group));

    const xml::Element* type = group.GetElement("GeometryType", true);
    EXPECT_EQ(type->GetValue(), "CuboidGeometry");
    EXPECT_EQ(type->GetType(), xml::Element::S_KindText);
    EXPECT_NE(group.GetElement("Position", false), nullptr);
    std::vector<const xml::Node*> children;
    group.GetNodes(children);
    EXPECT_EQ(children.size(), 2u);

    EXPECT_FALSE(marker.ReadXml(nullptr));
}

TEST_F(GeometryFactory, RebuildsARegisteredKindFromItsGroup)
{
    MarkerGeometry marker(Vec3d(1.5, -2, 0.25));
    xml::Group group("Geometry3");
    ASSERT_TRUE(marker.WriteXml(&group));

    std::unique_ptr<Geometry> read(Geometry::S_CreateFromXml(&group));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetReferenceCount(), 0);
    EXPECT_EQ(read->GetTypeName(), "CuboidGeometry");
    EXPECT_TRUE(read->IsNearlyEqual(&marker));
    ExpectNear(static_cast<MarkerGeometry&>(*read).GetPosition(), Vec3d(1.5, -2, 0.25));
}

TEST_F(GeometryFactory, RefusesGroupsItCannotRebuild)
{
    struct Case {
        const char* label;
        const char* typeText;  // null: no "GeometryType" element at all
        bool withPosition;
    };
    const Case cases[] = {
        {"no type element", nullptr, true},
        {"blank type", "  ", true},
        {"empty type", "", true},
        {"lower case", "cuboidgeometry", true},
        {"held by its own reader", "FrameGeometry", true},
        {"camera path", "CameraPositionGeometry", true},
        {"known name, kind not registered", "WaitSpaceGoalGeometry", true},
        {"kind's ReadXml fails", "CuboidGeometry", false},
    };
    EXPECT_EQ(Geometry::S_CreateFromXml(nullptr), nullptr);
    // A name the factory knows whose kind is not linked in: withdrawn for
    // this test, put back after it.
    const Geometry::CreateFunction waitSpaceGoal = Geometry::S_GetRegisteredType("WaitSpaceGoalGeometry");
    ASSERT_TRUE(Geometry::S_RegisterType("WaitSpaceGoalGeometry", nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        xml::Group group("Geometry0");
        if (c.typeText != nullptr) {
            group.AddElement(std::make_unique<xml::Element>("GeometryType", std::string(c.typeText)));
        }
        if (c.withPosition) {
            group.AddElement(xml::ElementForVec3d("Position", Vec3d(1, 2, 3)));
        }
        const int before = g_destroyed;
        EXPECT_EQ(Geometry::S_CreateFromXml(&group), nullptr);
        if (!c.withPosition) {
            EXPECT_EQ(g_destroyed, before + 1) << "the half-read geometry must be freed";
        }
    }
    Geometry::S_RegisterType("WaitSpaceGoalGeometry", waitSpaceGoal);
}

TEST_F(GeometryFactory, FreesTheGeometryWhenItsReaderThrows)
{
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("GeometryType", std::string("CuboidGeometry")));
    group.AddElement(xml::ElementForVec3d("Position", Vec3d(1, 2, 3)));
    group.AddElement(xml::ElementForDouble("Corrupt", 1.0));
    const int before = g_destroyed;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { Geometry::S_CreateFromXml(&group); }, "The marker's data is corrupt."));
    EXPECT_EQ(g_destroyed, before + 1);
}

TEST_F(GeometryFactory, AcceptsBlanksAroundTheTypeNameButNotAGroupInItsPlace)
{
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("GeometryType", std::string(" CuboidGeometry ")));
    group.AddElement(xml::ElementForVec3d("Position", Vec3d(4, 5, 6)));
    std::unique_ptr<Geometry> read(Geometry::S_CreateFromXml(&group));
    ASSERT_NE(read, nullptr);

    xml::Group nested("Geometry1");
    nested.AddGroup("GeometryType");
    nested.AddElement(xml::ElementForVec3d("Position", Vec3d(4, 5, 6)));
    EXPECT_EQ(Geometry::S_CreateFromXml(&nested), nullptr);
}

// This file never names these kinds' classes, so the factory must know
// them without any of their code being referenced from here.
TEST(GeometryFactoryRegistration, BuiltInKindsAreKnownWithoutBeingReferenced)
{
    for (const char* name : {"MeshGeometry", "CuboidGeometry", "DrawingGeometry", "PipeGeometry"}) {
        EXPECT_NE(geometry::Geometry::S_GetRegisteredType(name), nullptr) << name;
    }
}

TEST(GeometryFactoryRegistration, OnlyTheFactorysTypeNamesCanBeRegistered)
{
    const Geometry::CreateFunction create = []() -> Geometry* { return new MarkerGeometry(); };
    for (const char* name : {"FrameGeometry", "AgentGeometry", "CameraTrackingGeometry", "", "meshgeometry"}) {
        EXPECT_FALSE(Geometry::S_RegisterType(name, create)) << name;
        EXPECT_EQ(Geometry::S_GetRegisteredType(name), nullptr) << name;
    }
}

TEST(GeometryComponents, GetAllComponentsListsKindsInBitOrder)
{
    MarkerGeometry marker;
    EXPECT_TRUE(marker.GetAllComponents(5, 7, GeometryEnums::Whole).empty());
    EXPECT_EQ(marker.GetAllComponents(5, 7, GeometryEnums::Vertex), (ComponentList{ComponentID(5, 2, 7, 0)}));

    // vertex 2, edge 1, face 1, quad side 2; the whole kind (1) never appears
    marker.counts[0] = 3;
    marker.counts[1] = 2;
    marker.counts[2] = 1;
    marker.counts[4] = 1;
    marker.counts[8] = 2;
    const ComponentList expected = {
        ComponentID(0, 2, 1, 0),   ComponentID(0, 2, 1, 1),  ComponentID(0, 4, 1, 0),
        ComponentID(0, 16, 1, 0),  ComponentID(0, 256, 1, 0), ComponentID(0, 256, 1, 1),
    };
    EXPECT_EQ(marker.GetAllComponents(0, 1, 0x1ff), expected);
    EXPECT_EQ(marker.GetAllComponents(0, 1, GeometryEnums::Face | GeometryEnums::Vertex),
              (ComponentList{expected[0], expected[1], expected[3]}));
}

TEST(GeometryComponents, HasComponentsOfKindsIgnoresWholeAndQuadSides)
{
    MarkerGeometry marker;  // has vertices only
    marker.quadSides = true;
    const struct {
        int mask;
        bool expected;
    } cases[] = {
        {GeometryEnums::Vertex, true},
        {GeometryEnums::Edge | GeometryEnums::Vertex, true},
        {GeometryEnums::Edge | GeometryEnums::Face | GeometryEnums::DrawingRegion, false},
        {GeometryEnums::QuadSide, false},  // HasQuadSides is never asked
        {GeometryEnums::Whole, false},
        {0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marker.HasComponentsOfKinds(c.mask), c.expected) << "mask " << c.mask;
    }
}

TEST(GeometryDefaults, RootAndTransformableAnswersAreNeutral)
{
    MarkerGeometry marker(Vec3d(1, 1, 1));
    const Geometry& root = marker;
    const ComponentID vertex(0, GeometryEnums::Vertex, 0, 0);

    EXPECT_EQ(root.AsTransformableGeometry(), &marker);
    EXPECT_EQ(marker.AsTransformableGeometry(), &marker);
    EXPECT_EQ(root.AsMeshGeometry(), nullptr);
    EXPECT_EQ(root.AsCurveGeometry(), nullptr);
    EXPECT_EQ(root.AsCuboidGeometry(), nullptr);
    EXPECT_EQ(root.AsViewpoint(), nullptr);

    EXPECT_EQ(root.GetComponentPoint(vertex), Vec3d());
    EXPECT_EQ(root.GetComponentDrawingShape(vertex).GetKind(), geometry::DrawingShape::Invalid);
    EXPECT_GT(root.GetComponentDrawingShape(vertex).GetBoundingBox().min.x,
              root.GetComponentDrawingShape(vertex).GetBoundingBox().max.x);
    EXPECT_EQ(root.GetComponentEdge(vertex).end, Vec3d());
    EXPECT_TRUE(root.GetComponentCurveSegment(vertex).controlPoints.empty());
    EXPECT_EQ(root.GetComponentFace(vertex), Tri3d());
    EXPECT_EQ(root.GetComponentQuad(vertex).corners[3], Vec3d());
    EXPECT_EQ(root.GetComponentRegionMesh(vertex), nullptr);
    EXPECT_TRUE(root.GetConnectedVertexIndices({vertex}).empty());
    EXPECT_TRUE(root.GetConnectedComponents({vertex}).empty());
    int calls = 0;
    root.ForEachEdge([&calls](const LineSeg3d&) { ++calls; });
    root.ForEachFace([&calls](const Tri3d&) { ++calls; });
    EXPECT_EQ(calls, 0);

    std::unique_ptr<Geometry> plain(root.CloneAsPlainGeometry());
    EXPECT_TRUE(plain->IsNearlyEqual(&marker));

    const geometry::Transformable& editing = marker;
    EXPECT_FALSE(editing.SupportsFreeformEditing());
    EXPECT_FALSE(editing.CanDeleteComponents({vertex}));
    EXPECT_FALSE(editing.CanSplitComponents({vertex}));
    EXPECT_FALSE(editing.CanGrowComponents({vertex}));
    EXPECT_FALSE(editing.IsMeshBased());
    EXPECT_FALSE(editing.CanCut());
    EXPECT_FALSE(editing.CanCutComponents({vertex}));
    EXPECT_TRUE(editing.CanSetEdgeLengths({vertex}));
}

TEST(GeometryHelpers, SinglePrecisionBoundsAndPlaneDistances)
{
    MarkerGeometry marker(Vec3d(1, 2, 3));
    const geometry::BoundingBox3f box = marker.GetBoundingBoxf();
    EXPECT_EQ(box.min, Vec3f(1, 2, 3));
    EXPECT_EQ(box.max, Vec3f(2, 4, 6));
    const BoundingSphere3f sphere = marker.GetBoundingSpheref();
    EXPECT_EQ(sphere.centre, Vec3f(1, 2, 3));
    EXPECT_FLOAT_EQ(sphere.radius, 0.25f);

    // furthest extent along +y is 2; the plane lies at y = 0.5
    const Axis3d axis(Vec3d(0, 1, 0), Vec3d(7, 0.5, -4));
    EXPECT_DOUBLE_EQ(marker.GetFurthestSignedDistanceFromPlane(axis), 1.5);
    EXPECT_DOUBLE_EQ(marker.GetFurthestSignedDistanceFromPlane(Plane3d(Vec3d(0, 1, 0), Vec3d(7, 0.5, -4))), 1.5);
    EXPECT_DOUBLE_EQ(marker.GetFurthestSignedDistanceFromPlane(ComponentList{}, axis), 101.5);
    EXPECT_DOUBLE_EQ(
        marker.GetFurthestSignedDistanceFromPlane(ComponentList{}, Plane3d(Vec3d(0, 2, 0), Vec3d(0, 0.5, 0))),
        101.5);

    // the short form reaches the kind's picking with no point outputs
    EXPECT_EQ(marker.GetComponentID(geometry::PickRay(), GeometryEnums::Vertex, false),
              ComponentID(-1, GeometryEnums::Vertex, -1, 0));
}

TEST(GeometryHelpers, GeometriesDifferByNullityAndTolerance)
{
    MarkerGeometry a(Vec3d(0, 0, 0));
    MarkerGeometry near(Vec3d(0.0005, 0, 0));  // squared distance 2.5e-7 <= 1e-6
    MarkerGeometry far(Vec3d(0.01, 0, 0));
    const struct {
        const Geometry* a;
        const Geometry* b;
        bool differ;
    } cases[] = {
        {nullptr, nullptr, false}, {&a, nullptr, true}, {nullptr, &a, true},
        {&a, &a, false},           {&a, &near, false},  {&a, &far, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(geometry::GeometriesDiffer(c.a, c.b), c.differ);
    }
    EXPECT_FALSE(geometry::GeometryStructuresDiffer(nullptr, nullptr));
    EXPECT_TRUE(geometry::GeometryStructuresDiffer(&a, nullptr));
    EXPECT_FALSE(geometry::GeometryStructuresDiffer(&a, &far));
}

TEST(TransformableRotation, RotatesAboutTheAxisThroughItsOrigin)
{
    const double quarter = std::acos(0.0);
    const struct {
        Axis3d axis;
        double angle;
        Vec3d from;
        Vec3d to;
    } cases[] = {
        // right-handed quarter turn about +y takes +x to -z
        {Axis3d(Vec3d(0, 1, 0), Vec3d()), quarter, Vec3d(1, 0, 0), Vec3d(0, 0, -1)},
        // the axis need not be unit length
        {Axis3d(Vec3d(0, 0, 5), Vec3d()), quarter, Vec3d(1, 0, 0), Vec3d(0, 1, 0)},
        // centred on the axis origin, not the world origin
        {Axis3d(Vec3d(0, 1, 0), Vec3d(1, 0, 0)), 2 * quarter, Vec3d(2, 0, 0), Vec3d(0, 0, 0)},
        // a zero-length axis rotates nothing
        {Axis3d(Vec3d(), Vec3d(3, 3, 3)), quarter, Vec3d(1, 2, 3), Vec3d(1, 2, 3)},
    };
    for (const auto& c : cases) {
        MarkerGeometry marker(c.from);
        marker.RotateAboutAxis(c.axis, c.angle);
        ExpectNear(marker.GetPosition(), c.to);
    }
}

TEST(TransformableRotation, ComponentAndQuaternionFormsUseTheirTransforms)
{
    const double quarter = std::acos(0.0);
    const ComponentList vertex0 = {ComponentID(-1, GeometryEnums::Vertex, -1, 0)};

    MarkerGeometry byComponents(Vec3d(1, 0, 0));
    byComponents.RotateComponentsAboutAxis(vertex0, Axis3d(Vec3d(0, 1, 0), Vec3d()), quarter);
    EXPECT_EQ(byComponents.lastComponents, vertex0);
    ExpectNear(byComponents.GetPosition(), Vec3d(0, 0, -1));

    Quat q;
    q.MakeRotate(quarter, Vec3d(0, 0, 1));
    MarkerGeometry byQuat(Vec3d(2, 1, 0));
    byQuat.RotateAbout(Vec3d(1, 1, 0), q);
    ExpectNear(byQuat.GetPosition(), Vec3d(1, 2, 0));

    MarkerGeometry byQuatComponents(Vec3d(2, 1, 0));
    byQuatComponents.RotateComponentsAbout(vertex0, Vec3d(1, 1, 0), q);
    EXPECT_EQ(byQuatComponents.lastComponents, vertex0);
    ExpectNear(byQuatComponents.GetPosition(), Vec3d(1, 2, 0));
}

TEST_F(GeometryFactory, LogsWhichTypeItCouldNotRebuild)
{
    const std::filesystem::path logPath =
        std::filesystem::temp_directory_path() / ("geometry_factory_" + std::to_string(::getpid()) + ".log");
    zr::Log& log = zr::GlobalLog();
    const int streamId = log.AddFileStream(logPath.string(), zr::kLogWarning, false);
    ASSERT_GE(streamId, 0);

    xml::Group group("Geometry4");
    group.AddElement(std::make_unique<xml::Element>("GeometryType", std::string("HologramGeometry")));
    EXPECT_EQ(Geometry::S_CreateFromXml(&group), nullptr);

    log.Lock();
    log.SetConsoleStreamLevel(static_cast<std::uint32_t>(streamId), zr::kLogOff);
    log.Unlock();
    std::ifstream file(logPath);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(logPath);
    EXPECT_NE(text.find("[WARNING] Unknown geometry type \"HologramGeometry\" in group \"Geometry4\""),
              std::string::npos)
        << text;
}
