// Floors: the default square, a walkable surface meshed from an outline with
// a hole, the factory, the connection sets, validation of the surface, the
// database tables and every stored form of a project.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "core/Tri3d.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "geometry/TriangleMesher.h"
#include "model/issues/GeometryIssue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "project/Project.h"
#include "model/issues/CompiledIssue.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/objects/ObjectKindTables.h"
#include "model/actors/FloorActor.h"
#include "model/actors/FloorAttr.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"
#include "model/scene/SimObjectFactory.h"
#include "project/LockedXmlProjectData.h"
#include "project/QXProjectData.h"
#include "project/StringXmlProjectData.h"
#include "project/ZippedXmlProjectData.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/NumberedId.h"
#include "tests/support/TempFolder.h"

namespace {

using qxtest::IdEndingIn;

// The floor plan meshed in the horizontal plane at height y: an outline and
// its holes, each a loop of (x, z) points.
geometry::MeshGeometry* MeshPlan(const std::vector<Vec2d>& outline, const std::vector<std::vector<Vec2d>>& holes,
                                 double y = 0.0)
{
    std::vector<Vec2d> points = outline;
    std::vector<int> outer;
    for (int i = 0; i < static_cast<int>(outline.size()); ++i)
        outer.push_back(i);
    std::vector<std::vector<int>> holeIndexes;
    for (const std::vector<Vec2d>& hole : holes) {
        holeIndexes.emplace_back();
        for (const Vec2d& p : hole) {
            holeIndexes.back().push_back(static_cast<int>(points.size()));
            points.push_back(p);
        }
    }
    std::vector<Tri3d> triangles;
    for (const Tri2d& t : TriangleMesher::TriangulatePolygon(points, outer, holeIndexes))
        triangles.push_back({Vec3d(t.a.x, y, t.a.y), Vec3d(t.b.x, y, t.b.y), Vec3d(t.c.x, y, t.c.y)});
    return new geometry::MeshGeometry(triangles, geometry::MeshGeometry::S_DefaultWeldTolerance);
}

geometry::MeshGeometry* Square(double size)
{
    return MeshPlan({{0, 0}, {size, 0}, {size, size}, {0, size}}, {});
}

template <class Decl, class T>
void Set(SimObject& object, const T& value)
{
    object.FindAttributeForUpdate(Decl::TypeId())->template SetValue<T>(value);
}

TEST(FloorActor, ANewFloorIsTheSharedTenMetreSquare)
{
    FloorActor a;
    FloorActor b;
    EXPECT_EQ(a.GetActorType(), 2);
    EXPECT_EQ(a.GetTypeId(), SimObjectActor);
    EXPECT_EQ(a.GetSubTypeName(), "FloorActor");
    EXPECT_EQ(a.GetTypeDisplayName(), "Floor");
    EXPECT_EQ(a.GetBody()->GetFirstGeometry(), FloorActor::GetDefaultMesh());
    EXPECT_EQ(b.GetBody()->GetFirstGeometry(), FloorActor::GetDefaultMesh());
    const BoundingBox3d box = a.GetBody()->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.min.x, -5.0);
    EXPECT_DOUBLE_EQ(box.max.x, 5.0);
    EXPECT_DOUBLE_EQ(box.min.z, -5.0);
    EXPECT_DOUBLE_EQ(box.max.z, 5.0);
    EXPECT_DOUBLE_EQ(box.min.y, 0.0);
    EXPECT_DOUBLE_EQ(box.max.y, 0.0);
    EXPECT_DOUBLE_EQ(FloorActor::GetDefaultMesh()->GetTotalArea(), 100.0);

    // The surface record took the square: 10 m across at 0.1 m cells.
    const WalkableSurface* surface = a.GetWalkableSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_FLOAT_EQ(surface->GetBoundsMin().x, -5.0f);
    EXPECT_FLOAT_EQ(surface->GetBoundsMax().z, 5.0f);
    EXPECT_FLOAT_EQ(surface->GetCellSize(), 0.1f);
    EXPECT_TRUE(a.SupportsPrimaryZoneMembership());
    EXPECT_FALSE(a.SupportsSecondaryZoneMembership());
}

TEST(FloorActor, AttributesWithTheirStoredKeysFlagsAndDefaults)
{
    FloorActor floor;
    std::vector<std::string> keys;
    floor.GetAttributes().ForEachAttribute([&](const Attribute* attribute) { keys.push_back(attribute->GetKey()); });
    std::vector<std::string> expected = {
        "AttrObjectColor",
        // Scene object counters.
        "AttrSceneObjectGeometryChangeCount", "AttrSceneObjectHandleChangeCount",
        "AttrSceneObjectTextureDataChangeCount", "AttrSceneObjectColorFunctionChangeCount",
        // Network actor.
        "AttrVisible", "AttrNetworkActorDistanceCost", "AttrNetworkMemberDirtyCount", "AttrNetworkMemberChangeCount",
        // Walkable actor.
        "AttrWalkableActorLocalAgentRadius", "AttrWalkableActorLocalAgentRadiusEnabled", "AttrDrawObstacleMap",
        "AttrMapSource",
        // Floor.
        "AttrEnabled", "AttrSceneObjectTransformGroup", "AttrWalkableActorIsVirtual",
        "AttrWalkableActorIsIgnoreBarrieres", "AttrWalkableActorIsIgnoreNeighbors",
        "AttrWalkableActorLocalMovementStandardEnabled", "AttrWalkableActorLocalMovementStandard",
        "AttrWalkableActorLocalDirectionBias", "AttrWalkableActorLocalDirectionBiasEnabled",
        "AttrWalkableActorLocalMaxSpeedEnabled", "AttrWalkableActorLocalMaxSpeedFlat",
        "AttrNetworkZonesAsPrimaryMember", "AttrFloorConnectedIn", "AttrFloorConnectedOut",
        "AttrSurfaceMapResolution", "AttrNetworkMemberActionEnter", "AttrNetworkMemberActionExit"};
    // The set keeps no order of its own.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(floor.FindAttribute(FloorAttr::ConnectedIn::TypeId())->GetFlags(), 566u);
    EXPECT_EQ(floor.FindAttribute(NetworkActorAttr::ZonesAsPrimaryMember::TypeId())->GetFlags(), 320u);
    EXPECT_EQ(floor.GetAttributeData(WalkableActorAttr::LocalMovementStandard::TypeId()).GetString(),
              "MovementStandardFruin");
    EXPECT_EQ(floor.GetAttributeData(WalkableActorAttr::LocalDirectionBias::TypeId()).GetString(),
              "DirectionBiasRightStrong");
    EXPECT_EQ(floor.GetAttributeData(SurfaceAttr::MapResolution::TypeId()).GetString(), "SurfaceMapResolution10cm");
    // Entry and exit actions: the do-nothing action, which counts as set.
    EXPECT_TRUE(floor.GetAttributeData(NetworkMemberAttr::ActionEnter::TypeId()).IsEmpty());
    EXPECT_EQ(floor.FindAttribute(NetworkMemberAttr::ActionExit::TypeId())->GetFlags(), 64u);
}

TEST(FloorActor, FactoryMakesFloorsByKindAndByTypeNames)
{
    std::unique_ptr<SimObject> byKind(CreateEmptySimObject(SimObjectActor, 2));
    std::unique_ptr<SimObject> byNames(CreateSimObjectFromTypeNames("Actor", "FloorActor", ""));
    for (const SimObject* object : {byKind.get(), byNames.get()}) {
        const auto* floor = dynamic_cast<const FloorActor*>(object);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->GetIndex(), -1);
        EXPECT_EQ(floor->GetGlobalID(), qx::GlobalID::Nil());
    }
    EXPECT_EQ(byNames->GetName(), "Floor");
    std::unique_ptr<SimObject> blank(byKind->CreateBlank());
    EXPECT_NE(dynamic_cast<FloorActor*>(blank.get()), nullptr);
}

TEST(FloorActor, SurfaceIsMeshedFromTheOutlineAndItsHole)
{
    // A 30 m by 6 m concourse with a 2 m by 2 m light well.
    auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "Concourse");
    floor->ResetGeometryAtIndex(0, MeshPlan({{0, 0}, {30, 0}, {30, 6}, {0, 6}}, {{{10, 2}, {12, 2}, {12, 4}, {10, 4}}}));
    const auto* mesh = floor->GetBody()->GetFirstGeometry()->AsMeshGeometry();
    ASSERT_NE(mesh, nullptr);
    EXPECT_NEAR(mesh->GetTotalArea(), 30.0 * 6.0 - 4.0, 1e-9);
    EXPECT_TRUE(WalkableSurface::HasHorizontalArea(mesh));

    ObjectDB db;
    ASSERT_TRUE(db.AddObject(floor));
    Settings settings;
    ASSERT_TRUE(floor->CompileForSimulation(settings));
    const WalkableSurface* surface = floor->GetWalkableSurface();
    EXPECT_FLOAT_EQ(surface->GetBoundsMin().x, 0.0f);
    EXPECT_FLOAT_EQ(surface->GetBoundsMax().x, 30.0f);
    EXPECT_FLOAT_EQ(surface->GetBoundsMax().z, 6.0f);
    // 6 m across at 0.1 m is only 60 cells: fine; 40 cells would need 4 m.
    EXPECT_FLOAT_EQ(surface->GetCellSize(), 0.1f);

    // A narrow outline with a hole keeps 40 cells across its width.
    floor->DeleteCompile();
    floor->ResetGeometryAtIndex(0, MeshPlan({{0, 0}, {20, 0}, {20, 2}, {0, 2}}, {{{5, 0.5}, {6, 0.5}, {6, 1.5}, {5, 1.5}}}));
    ASSERT_TRUE(floor->CompileForSimulation(settings));
    EXPECT_FLOAT_EQ(floor->GetWalkableSurface()->GetCellSize(), 0.05f);
    IssueSet issues;
    EXPECT_TRUE(floor->Validate(issues));
}

TEST(FloorActor, ConnectionSetsChangeOnlyWhenTheyMustAndReportEachActorOnce)
{
    ObjectDB db;
    auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "F");
    ASSERT_TRUE(db.AddObject(floor));
    const int dirty = floor->GetDirtyCount();
    floor->AddConnectedIn(IdEndingIn(5));
    EXPECT_EQ(floor->GetDirtyCount(), dirty + 1);
    floor->AddConnectedIn(IdEndingIn(5));
    floor->RemoveConnectedOut(IdEndingIn(5));
    EXPECT_EQ(floor->GetDirtyCount(), dirty + 1);
    floor->AddConnectedOut(IdEndingIn(5));
    floor->AddConnectedOut(IdEndingIn(6));
    floor->AddConnectedIn(IdEndingIn(7));
    EXPECT_EQ(floor->GetDirtyCount(), dirty + 4);

    std::vector<qx::GlobalID> all;
    floor->ForEachNetworkConnectedGlobalID([&](const qx::GlobalID& id) { all.push_back(id); });
    EXPECT_EQ(all, (std::vector<qx::GlobalID>{IdEndingIn(5), IdEndingIn(7), IdEndingIn(6)}));
    std::vector<qx::GlobalID> out;
    floor->ForEachNetworkConnectedOutGlobalID([&](const qx::GlobalID& id) { out.push_back(id); });
    EXPECT_EQ(out, (std::vector<qx::GlobalID>{IdEndingIn(5), IdEndingIn(6)}));
    floor->RemoveConnectedIn(IdEndingIn(5));
    EXPECT_EQ(floor->GetDirtyCount(), dirty + 5);
}

TEST(FloorActor, ValidationReportsUnwalkableAndOversizedSurfaces)
{
    struct Case {
        const char* what;
        geometry::MeshGeometry* geometry;
        int resolution;
        bool valid;
        int code;
        int level;
    };
    auto wall = new geometry::MeshGeometry(
        std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, std::vector<std::array<int32_t, 3>>{{0, 1, 2}, {0, 2, 3}});
    const Case cases[] = {
        {"vertical only", wall, 2, false, GeometryIssue::S_NotWalkable, 3},
        {"1 km at 10 cm", Square(1000.0), 2, true, 0, 0},
        {"1 km at 5 cm", Square(1000.0), 3, false, GeometryIssue::S_GeometryVeryLarge, 2},
        {"1 km at 1 cm", Square(1000.0), 5, false, GeometryIssue::S_GeometryTooLarge, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectDB db;
        auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "F");
        ASSERT_TRUE(db.AddObject(floor));
        floor->ResetGeometryAtIndex(0, c.geometry);
        Set<SurfaceAttr::MapResolution>(*floor, c.resolution);
        IssueSet issues;
        EXPECT_EQ(floor->Validate(issues), c.valid);
        if (c.code == 0) {
            EXPECT_TRUE(issues.IsEmpty());
            continue;
        }
        ASSERT_EQ(issues.GetIssues().size(), 1u);
        const Issue& issue = *issues.GetIssues().front();
        EXPECT_EQ(issue.GetCode(), c.code);
        EXPECT_EQ(issue.GetLevel(), c.level);
    }
}

TEST(FloorActor, EntersTheFloorAndWalkableTablesAndLeavesThem)
{
    ObjectDB db;
    auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "F");
    ASSERT_TRUE(db.AddObject(floor));
    EXPECT_EQ(ObjectTable::Find<FloorActor>(db, 1), floor.get());
    EXPECT_EQ(ObjectTable::Find<WalkableActor>(db, 1), floor.get());
    EXPECT_EQ(ObjectTable::Find<NetworkActor>(db, 1), floor.get());
    EXPECT_EQ(ObjectTable::FindById<FloorActor>(db, IdEndingIn(1)), floor.get());
    std::vector<std::int32_t> indexes;
    EXPECT_EQ(AppendIndexesOfTypeAndSubType(db.GetKindTables(), SimObjectActor, 2, indexes), 1u);
    db.RemoveObject(floor.get());
    EXPECT_EQ(ObjectTable::Find<FloorActor>(db, 1), nullptr);
    EXPECT_EQ(ObjectTable::Find<WalkableActor>(db, 1), nullptr);

    // Entering a floor table that already holds the index only warns.
    qxtest::GlobalLogCapture log(zr::kLogWarning);
    ObjectDB other;
    FloorActor first(IdEndingIn(2), 4, "First");
    FloorActor second(IdEndingIn(3), 4, "Second");
    EXPECT_TRUE(ObjectTable::Add<FloorActor>(other, &first));
    EXPECT_FALSE(ObjectTable::Add<FloorActor>(other, &second));
    EXPECT_EQ(ObjectTable::Find<FloorActor>(other, 4), &first);
    EXPECT_NE(log.Text().find("Internal DB: Attempt to add new 0 using existing ID: new=(Second,4), existing=(First,4)."),
              std::string::npos);
    ObjectTable::Remove<FloorActor>(other, &first);

    // Removing a floor that already left only warns.
    EXPECT_EQ(ObjectTable::Remove<FloorActor>(db, floor.get()), nullptr);
    EXPECT_NE(log.Text().find("Internal DB: Attempt to remove unknown object F with ID 1"), std::string::npos);
}

// A floor with a value in every attribute that is stored.
std::shared_ptr<FloorActor> EditedFloor()
{
    auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "Level 1");
    floor->ResetGeometryAtIndex(0, MeshPlan({{0, 0}, {12, 0}, {12, 8}, {0, 8}}, {{{4, 3}, {6, 3}, {6, 5}, {4, 5}}}, 3.5));
    Set<WalkableActorAttr::LocalAgentRadius>(*floor, 0.3);
    Set<WalkableActorAttr::LocalAgentRadiusEnabled>(*floor, true);
    Set<WalkableActorAttr::IsIgnoreBarriers>(*floor, true);
    Set<WalkableActorAttr::LocalMovementStandardEnabled>(*floor, true);
    Set<WalkableActorAttr::LocalMovementStandard>(*floor, 2);
    Set<WalkableActorAttr::LocalDirectionBias>(*floor, 1);
    Set<WalkableActorAttr::LocalMaxSpeedFlat>(*floor, 0.9);
    Set<NetworkActorAttr::DistanceCost>(*floor, 2.5);
    Set<SurfaceAttr::MapResolution>(*floor, 1);
    Set<SimObjectAttr::Enabled>(*floor, false);
    floor->FindAttributeForUpdate(NetworkActorAttr::ZonesAsPrimaryMember::TypeId())
        ->SetData(GlobalIDSetAttributeData({IdEndingIn(40), IdEndingIn(41)}));
    return floor;
}

void ExpectSameFloor(const ObjectDB& back, const FloorActor& original)
{
    ASSERT_EQ(back.GetObjectCount(), 1);
    const auto* floor = dynamic_cast<const FloorActor*>(back.GetObjectByName("Level 1"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetGlobalID(), original.GetGlobalID());
    EXPECT_TRUE(floor->Equals(&original));
    EXPECT_TRUE(floor->GetBody()->Equals(original.GetBody()));
    EXPECT_EQ(floor->GetAttributeData(WalkableActorAttr::LocalMovementStandard::TypeId()).GetInt(), 2);
    EXPECT_EQ(floor->GetAttributeData(NetworkActorAttr::ZonesAsPrimaryMember::TypeId()).GetSize(), 2);
}

TEST(FloorActor, SavedAndReopenedInEveryStoredForm)
{
    ObjectDB db;
    auto floor = EditedFloor();
    ASSERT_TRUE(db.AddObject(floor));
    // The derived connection sets are not stored.
    floor->AddConnectedIn(IdEndingIn(9));
    Settings settings;

    StringXmlProjectData text;
    text.Save(db, settings);
    ASSERT_NE(text.GetText().find("AttrWalkableActorIsIgnoreBarrieres"), std::string::npos);
    EXPECT_EQ(text.GetText().find("AttrFloorConnectedIn"), std::string::npos);
    ZippedXmlProjectData zipped;
    zipped.Save(db, settings);
    LockedXmlProjectData locked;
    locked.Save(db, settings);

    std::vector<std::unique_ptr<XmlProjectData>> readers;
    readers.push_back(std::make_unique<StringXmlProjectData>(text.GetText()));
    readers.push_back(std::make_unique<ZippedXmlProjectData>(zipped.GetBytes()));
    readers.push_back(std::make_unique<LockedXmlProjectData>(locked.GetBytes()));
    qxtest::TempFolder folder("qx_floor");
    const std::string path = folder.File("floor.qx");
    QXProjectData(path).Save(db, settings);
    readers.push_back(std::make_unique<QXProjectData>(path));
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader->GetStoredForm());
        ObjectDB back;
        Settings backSettings;
        IssueSet issues;
        reader->Open(back, backSettings, issues);
        EXPECT_TRUE(issues.IsEmpty());
        ExpectSameFloor(back, *floor);
        const auto* copy = dynamic_cast<const FloorActor*>(back.GetObjectByName("Level 1"));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->GetAttributeData(FloorAttr::ConnectedIn::TypeId()).IsEmpty());
        // Compiling gives the surface record the geometry read back.
        auto* floorBack = dynamic_cast<FloorActor*>(back.GetObjectByName("Level 1"));
        floorBack->SetEnabled(true);
        ASSERT_TRUE(floorBack->CompileForSimulation(backSettings));
        EXPECT_FLOAT_EQ(floorBack->GetWalkableSurface()->GetBoundsMax().x, 12.0f);
        EXPECT_FLOAT_EQ(floorBack->GetWalkableSurface()->GetBoundsMin().y, 3.5f);
        EXPECT_FLOAT_EQ(floorBack->GetWalkableSurface()->GetCellSize(), 0.2f);
    }
}

TEST(FloorActor, OpeningAProjectRebuildsTheNetworkReferencesOfItsFloors)
{
    qxtest::TempFolder folder("qx_floor_project");
    const std::string path = folder.File("floors.qx");
    {
        ObjectDB db;
        ASSERT_TRUE(db.AddObject(std::make_shared<FloorActor>(IdEndingIn(1), 1, "Ground")));
        ASSERT_TRUE(db.AddObject(std::make_shared<FloorActor>(IdEndingIn(2), 2, "First")));
        Settings settings;
        QXProjectData(path).Save(db, settings);
    }
    Project project;
    IssueSet issues;
    QXProjectData data(path);
    project.Open(data, issues);
    ASSERT_TRUE(project.IsOpen());
    for (const char* name : {"Ground", "First"}) {
        const auto* floor = dynamic_cast<const FloorActor*>(project.GetObjectDB()->GetObjectByName(name));
        ASSERT_NE(floor, nullptr) << name;
        EXPECT_EQ(floor->GetChangeCount(), 1) << name;
        EXPECT_FALSE(floor->IsInternalUpdate()) << name;
    }
}

TEST(GeometryIssueTest, TextsLevelsAndTheDefaultTitle)
{
    struct Case {
        std::shared_ptr<GeometryIssue> issue;
        int code;
        int level;
        const char* summary;
    };
    const Case cases[] = {
        {MakeGeometryVeryLargeIssue(), 11011, 2,
         "Geometry is very large - consider reducing size or increasing map resolution."},
        {MakeGeometryTooLargeIssue(), 11012, 3, "Geometry is too large - reduce size or increase map resolution."},
        {MakeNotWalkableIssue(), 11013, 3, "Geometry is not walkable."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), c.level);
        const CompiledIssue record = c.issue->Compile(nullptr);
        EXPECT_EQ(record.title, "Geometry") << c.code;
        EXPECT_EQ(record.summary, c.summary) << c.code;
        EXPECT_TRUE(record.description.empty()) << c.code;
    }
    // A floor in the context names the issue.
    ObjectDB db;
    auto floor = std::make_shared<FloorActor>(IdEndingIn(1), 1, "Mezzanine");
    ASSERT_TRUE(db.AddObject(floor));
    auto wall = new geometry::MeshGeometry(std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                                           std::vector<std::array<int32_t, 3>>{{0, 1, 2}});
    floor->ResetGeometryAtIndex(0, wall);
    IssueSet issues;
    EXPECT_FALSE(floor->Validate(issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    auto store = std::shared_ptr<ObjectContainer>(&db, [](ObjectContainer*) {});
    EXPECT_EQ(issues.GetIssues().front()->Compile(store).title, "Mezzanine");
}

}  // namespace
