#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "core/Exception.h"
#include "attributes/AgentActionAttributeData.h"
#include "attributes/Attribute.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectType.h"
#include "model/actors/FloorActor.h"
#include "model/actors/PortalActor.h"
#include "model/actors/PortalAttr.h"
#include "model/scene/SimObjectFactory.h"
#include "model/setup/Workbench.h"
#include "project/QXProjectData.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

geometry::MeshGeometry* Rectangle(double minX, double maxX, double minZ, double maxZ, double y)
{
    return new geometry::MeshGeometry(
        {Vec3d(minX, y, minZ), Vec3d(maxX, y, minZ), Vec3d(maxX, y, maxZ), Vec3d(minX, y, maxZ)},
        {{0, 1, 2}, {0, 2, 3}});
}

// The two goal points, the one with the smaller x (then z) first.
std::array<Vec3d, 2> SortedGoalLine(const PortalActor& portal)
{
    std::array<Vec3d, 2> line = portal.GetGoalLine();
    if (std::tie(line[1].x, line[1].z) < std::tie(line[0].x, line[0].z))
        std::swap(line[0], line[1]);
    return line;
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

std::string Description(const PortalActor& portal)
{
    std::ostringstream out;
    zr::Log log(&out);
    portal.Describe(log);
    log.Flush();
    return out.str();
}

TEST(PortalActorTest, ANewPortalHasTheSharedDefaultMeshAndAGoalLineAcrossIt)
{
    PortalActor first;
    PortalActor second;
    EXPECT_EQ(first.GetActorType(), 3);
    EXPECT_EQ(first.GetTypeId(), SimObjectActor);
    EXPECT_EQ(first.GetBody()->GetGeometryAtIndex(0), PortalActor::S_DefaultMesh());
    EXPECT_EQ(second.GetBody()->GetGeometryAtIndex(0), first.GetBody()->GetGeometryAtIndex(0));

    const std::array<Vec3d, 2> line = SortedGoalLine(first);
    ExpectNear(line[0], Vec3d(-2.3, 0.03, 0.0));
    ExpectNear(line[1], Vec3d(2.3, 0.03, 0.0));
    EXPECT_EQ(first.GetAttributeData(PortalAttr::Floor::TypeId()).GetGlobalID(), qx::GlobalID::Nil());
    EXPECT_EQ(first.GetAttributeData(PortalAttr::GoalPointFloorA::TypeId()).GetInt(), -1);
    EXPECT_TRUE(first.GetAttributeData(PortalAttr::ActionEnter::TypeId()).IsEmpty());
}

TEST(PortalActorTest, TheGoalLineFollowsTheGeometry)
{
    PortalActor portal;
    portal.Translate(Vec3d(10.0, 1.0, -4.0));
    std::array<Vec3d, 2> line = SortedGoalLine(portal);
    ExpectNear(line[0], Vec3d(7.7, 1.03, -4.0));
    ExpectNear(line[1], Vec3d(12.3, 1.03, -4.0));

    // A deeper than wide area: the line runs along z between the short sides.
    portal.SetGeometryAtIndex(0, Rectangle(0.0, 1.0, 0.0, 3.0, 0.0), false);
    line = SortedGoalLine(portal);
    ExpectNear(line[0], Vec3d(0.5, 0.01, 0.2));
    ExpectNear(line[1], Vec3d(0.5, 0.01, 2.8));

    // Without a mesh the goal line stays as it was.
    portal.ResetGeometryAtIndex(0, nullptr);
    EXPECT_EQ(SortedGoalLine(portal), line);
}

TEST(PortalActorTest, ExitAndEntranceByPortalType)
{
    const struct {
        int behavior;
        bool exit;
    } cases[] = {{PortalActorEnums::NetworkBehaviorAutomatic, true},
                 {PortalActorEnums::NetworkBehaviorEntranceOnly, false},
                 {PortalActorEnums::NetworkBehaviorEntranceAndWaypoint, true}};
    for (const auto& c : cases) {
        PortalActor portal;
        portal.FindAttributeForUpdate(PortalAttr::NetworkBehavior::TypeId())->SetValue<int>(c.behavior);
        EXPECT_EQ(portal.IsExit(), c.exit) << c.behavior;
        EXPECT_TRUE(portal.IsEntrance());
    }
    PortalActor portal;
    EXPECT_EQ(portal.GetDistribution(), PortalActorEnums::DistributionAlongLine);
    portal.SetDistribution(PortalActorEnums::DistributionOnPortalArea);
    EXPECT_EQ(portal.GetDistribution(), PortalActorEnums::DistributionOnPortalArea);
}

TEST(PortalActorTest, SpawnHeadingFacesAcrossTheGoalLine)
{
    PortalActor portal;
    // Along +Z the heading is the stored quarter turn: 89.99993 degrees,
    // which the description truncates to 89.
    portal.SetGeometryAtIndex(0, Rectangle(0.0, 1.0, 0.0, 3.0, 0.0), false);
    const std::array<Vec3d, 2> line = portal.GetGoalLine();
    const double alongZ = line[1].z > line[0].z ? 0.0 : M_PI;
    EXPECT_DOUBLE_EQ(portal.ComputeSpawnHeading(0.0), alongZ + PortalActor::S_quarterTurn);
    EXPECT_DOUBLE_EQ(portal.ComputeSpawnHeading(0.5), alongZ + PortalActor::S_quarterTurn + 0.5);
    portal.FindAttributeForUpdate(PortalAttr::SpawnAngleDegrees::TypeId())->SetValue<double>(90.0);
    EXPECT_DOUBLE_EQ(portal.GetSpawnHeading(), alongZ + PortalActor::S_quarterTurn + M_PI / 2.0);

    // A goal line without horizontal extent gives the start angle unchanged.
    Body* body = portal.GetBody();
    body->SetAttributeDataValue<std::vector<double>>(PortalAttr::GoalPointPositions::TypeId(),
                                                     {1.0, 0.0, 2.0, 1.0, 5.0, 2.0});
    EXPECT_DOUBLE_EQ(portal.ComputeSpawnHeading(0.25), 0.25);
    // Fewer than six values read as zeros.
    body->SetAttributeDataValue<std::vector<double>>(PortalAttr::GoalPointPositions::TypeId(), {1.0, 2.0});
    EXPECT_EQ(portal.GetGoalLine()[1], Vec3d(0.0, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(portal.ComputeSpawnHeading(-1.0), -1.0);
}

TEST(PortalActorTest, DescriptionLines)
{
    PortalActor portal(qx::GlobalID::Nil(), 4, "Gate");
    portal.SetGeometryAtIndex(0, Rectangle(0.0, 1.0, 0.0, 3.0, 0.0), false);
    // Make the line run along +Z whatever the mesh's edge order.
    portal.GetBody()->SetAttributeDataValue<std::vector<double>>(PortalAttr::GoalPointPositions::TypeId(),
                                                                 {0.5, 0.0, 0.2, 0.5, 0.0, 2.8});
    portal.FindAttributeForUpdate(PortalAttr::NetworkBehavior::TypeId())->SetValue<int>(1);
    portal.SetDistribution(2);
    const std::string text = Description(portal);
    EXPECT_NE(text.find("Is Entrance         : True\n"
                        "Is Exit             : False\n"
                        "Spawn Angle         : 89 degree\n"
                        "Distribution Type   : 2\n"
                        "Object Under Portal  : -1\n\n"),
              std::string::npos)
        << text;
}

TEST(PortalActorTest, CompilingRefusesInThisBuild)
{
    PortalActor portal;
    Settings settings;
    try {
        portal.CompileForSimulation(settings);
        ADD_FAILURE() << "compiled";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "Compiling a portal for a simulation is not available in this build.");
    }
    EXPECT_FALSE(portal.IsCompiled());
}

TEST(PortalActorTest, CopyTakesAnotherPortalsSettings)
{
    PortalActor source;
    source.SetDistribution(1);
    source.SetGeometryAtIndex(0, Rectangle(0.0, 1.0, 0.0, 3.0, 0.0), false);
    PortalActor copy;
    ASSERT_TRUE(copy.CopyFrom(&source));
    EXPECT_EQ(copy.GetDistribution(), 1);
    EXPECT_EQ(copy.GetGoalLine(), source.GetGoalLine());
}

TEST(PortalActorTest, FactoryMakesPortalsByKindAndByTypeNames)
{
    std::unique_ptr<SimObject> byKind(CreateEmptySimObject(SimObjectActor, 3));
    std::unique_ptr<SimObject> byNames(CreateSimObjectFromTypeNames("Actor", "PortalActor", ""));
    for (const SimObject* object : {byKind.get(), byNames.get()}) {
        const auto* portal = dynamic_cast<const PortalActor*>(object);
        ASSERT_NE(portal, nullptr);
        EXPECT_EQ(portal->GetIndex(), -1);
        EXPECT_EQ(portal->GetGlobalID(), qx::GlobalID::Nil());
        EXPECT_EQ(portal->GetSubTypeName(), "PortalActor");
        EXPECT_EQ(portal->GetTypeDisplayName(), "Portal");
    }
}

TEST(PortalActorTest, FiledInThePortalTableAndItsParents)
{
    ObjectDB db;
    auto portal = std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Door");
    ASSERT_TRUE(db.AddObject(portal));
    const int index = portal->GetIndex();
    EXPECT_EQ(db.GetKindTable<PortalActor>().count(index), 1u);
    EXPECT_EQ(db.GetKindTable<NetworkActor>().count(index), 1u);
    EXPECT_EQ(db.GetKindTable<Actor>().count(index), 1u);
    EXPECT_EQ(db.GetKindTable<SceneObject>().count(index), 1u);
    db.DeleteObject(portal.get());
    EXPECT_TRUE(db.GetKindTable<PortalActor>().empty());
    EXPECT_TRUE(db.GetKindTable<NetworkActor>().empty());
}

// ---- Project file ------------------------------------------------------------

class PortalFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = (folder.Path() / "portals.qxp").string(); }
    std::string ReadFile() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    PortalActor* Reopen(ObjectDB& back, const std::string& name)
    {
        Settings backSettings;
        IssueSet issues;
        QXProjectData(path).Open(back, backSettings, issues);
        return dynamic_cast<PortalActor*>(back.GetObjectByName(name));
    }

    qxtest::TempFolder folder{"qx_portal"};
    std::string path;
    ObjectDB db;
    Settings settings;
};

TEST_F(PortalFileTest, SavedAndReopenedWithItsAttributes)
{
    auto portal = std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Entrance");
    ASSERT_TRUE(db.AddObject(portal));
    portal->SetGeometryAtIndex(0, Rectangle(0.0, 1.0, 0.0, 3.0, 0.5), false);
    portal->FindAttributeForUpdate(PortalAttr::SpawnAngleDegrees::TypeId())->SetValue<double>(30.0);
    portal->FindAttributeForUpdate(PortalAttr::NetworkBehavior::TypeId())->SetValue<int>(1);
    portal->SetDistribution(PortalActorEnums::DistributionOnFloorArea);
    QXProjectData(path).Save(db, settings);
    const std::string text = ReadFile();
    EXPECT_NE(text.find("NetworkBehaviorEntranceOnly"), std::string::npos) << text;
    EXPECT_NE(text.find("DistributionOnFloorArea"), std::string::npos) << text;
    // The floor link is rebuilt, never stored.
    EXPECT_EQ(text.find("AttrPortalFloor"), std::string::npos) << text;

    ObjectDB back;
    PortalActor* reopened = Reopen(back, "Entrance");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetIndex(), portal->GetIndex());
    EXPECT_EQ(reopened->GetGlobalID(), portal->GetGlobalID());
    EXPECT_FALSE(reopened->IsExit());
    EXPECT_EQ(reopened->GetDistribution(), PortalActorEnums::DistributionOnFloorArea);
    EXPECT_DOUBLE_EQ(reopened->GetAttributeData(PortalAttr::SpawnAngleDegrees::TypeId()).GetDouble(), 30.0);
    // Meshes are stored in single precision; the goal line is derived again.
    for (int end = 0; end < 2; ++end)
        ExpectNear(reopened->GetGoalLine()[end], portal->GetGoalLine()[end]);
    EXPECT_TRUE(reopened->GetBody()->GetGeometryAtIndex(0) != PortalActor::S_DefaultMesh());
    EXPECT_TRUE(reopened->Equals(portal.get()));
}

TEST_F(PortalFileTest, AStoredGoalLineThatDisagreesWithTheMeshIsReplaced)
{
    auto portal = std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Entrance");
    ASSERT_TRUE(db.AddObject(portal));
    const std::array<Vec3d, 2> line = portal->GetGoalLine();
    QXProjectData(path).Save(db, settings);
    std::string text = ReadFile();
    // Replace the stored goal points by hand.
    const std::size_t key = text.find("AttrPortalGoalPointPositions");
    ASSERT_NE(key, std::string::npos) << text;
    const std::size_t open = text.find('[', key);
    const std::size_t close = text.find(']', open);
    ASSERT_NE(close, std::string::npos) << text;
    text.replace(open + 1, close - open - 1, "99,0,0,98,0,0");
    WriteFile(text);

    ObjectDB back;
    PortalActor* reopened = Reopen(back, "Entrance");
    ASSERT_NE(reopened, nullptr);
    for (int end = 0; end < 2; ++end)
        ExpectNear(reopened->GetGoalLine()[end], line[end]);
}

TEST_F(PortalFileTest, EntryActionsTravelThroughTheFileUnchanged)
{
    auto portal = std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, "Entrance");
    ASSERT_TRUE(db.AddObject(portal));
    xml::Group attribute("AttrPortalActionEnter");
    xml::Group* data = attribute.AddGroup("Data");
    data->AddElement(std::make_unique<xml::Element>("ActionType", "ActionSetTally"));
    AgentActionAttributeData action;
    ASSERT_TRUE(action.ReadFromXml(&attribute, "Data"));
    portal->FindAttributeForUpdate(PortalAttr::ActionEnter::TypeId())->SetData(action);
    QXProjectData(path).Save(db, settings);
    EXPECT_NE(ReadFile().find("ActionSetTally"), std::string::npos);

    ObjectDB back;
    PortalActor* reopened = Reopen(back, "Entrance");
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->GetAttributeData(PortalAttr::ActionEnter::TypeId()).IsEqual(action));
    EXPECT_TRUE(reopened->GetAttributeData(PortalAttr::ActionWaypoint::TypeId()).IsEmpty());
}

}  // namespace

// ---- On floors -------------------------------------------------------------------

class PortalOnFloorTest : public ::testing::Test {
protected:
    // A floor on the default 10 m square moved by `offset`.
    std::shared_ptr<FloorActor> AddFloor(const std::string& name, const Vec3d& offset)
    {
        auto floor = std::make_shared<FloorActor>(qx::GlobalID::Nil(), -1, name);
        EXPECT_TRUE(db->AddObject(floor));
        floor->Translate(offset);
        return floor;
    }
    std::shared_ptr<PortalActor> AddPortal(const std::string& name, const Vec3d& offset)
    {
        auto portal = std::make_shared<PortalActor>(qx::GlobalID::Nil(), -1, name);
        EXPECT_TRUE(db->AddObject(portal));
        portal->Translate(offset);
        return portal;
    }
    static qx::GlobalID FloorOf(const PortalActor& portal)
    {
        return portal.GetAttributeData(PortalAttr::Floor::TypeId()).GetGlobalID();
    }
    static std::vector<qx::GlobalID> ConnectedOut(const FloorActor& floor)
    {
        std::vector<qx::GlobalID> ids;
        floor.ForEachNetworkConnectedOutGlobalID([&](const qx::GlobalID& id) { ids.push_back(id); });
        return ids;
    }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
};

TEST_F(PortalOnFloorTest, APortalOnAFloorIsLinkedToItBothWays)
{
    auto floor = AddFloor("Ground", Vec3d(0.0, 0.0, 0.0));
    auto portal = AddPortal("Door", Vec3d(1.0, 0.1, 2.0));
    portal->RebuildNetworkReferences();

    EXPECT_EQ(FloorOf(*portal), floor->GetGlobalID());
    EXPECT_EQ(portal->GetAttributeData(PortalAttr::GoalPointFloorA::TypeId()).GetInt(), floor->GetIndex());
    EXPECT_EQ(portal->GetAttributeData(PortalAttr::GoalPointFloorB::TypeId()).GetInt(), floor->GetIndex());
    EXPECT_EQ(ConnectedOut(*floor), std::vector<qx::GlobalID>{portal->GetGlobalID()});
    std::vector<qx::GlobalID> connected;
    portal->ForEachNetworkConnectedGlobalID([&](const qx::GlobalID& id) { connected.push_back(id); });
    portal->ForEachNetworkConnectedInGlobalID([&](const qx::GlobalID& id) { connected.push_back(id); });
    portal->ForEachNetworkConnectedOutGlobalID([&](const qx::GlobalID& id) { connected.push_back(id); });
    EXPECT_EQ(connected, (std::vector<qx::GlobalID>{floor->GetGlobalID(), floor->GetGlobalID()}));

    IssueSet issues;
    EXPECT_TRUE(portal->Validate(issues));
    EXPECT_EQ(issues.GetIssues().size(), 0u);
}

TEST_F(PortalOnFloorTest, PlacementsThatLeaveThePortalWithoutAFloor)
{
    const struct {
        const char* name;
        Vec3d offset;
        bool endAOnFloor;
        bool endBOnFloor;
    } cases[] = {
        // One end on each of two floors side by side.
        {"straddling", Vec3d(5.0, 0.0, 0.0), true, true},
        {"over nothing", Vec3d(100.0, 0.0, 0.0), false, false},
        // The goal line lies 0.33 above the floor, beyond the 0.25 tolerance.
        {"too high", Vec3d(0.0, 0.3, 0.0), false, false},
        // One end 0.1 inside the outer edge of the second floor: the probe
        // 0.15 further out finds no floor.
        {"at the edge", Vec3d(12.6, 0.0, 0.0), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db = std::make_shared<ObjectDB>();
        AddFloor("West", Vec3d(0.0, 0.0, 0.0));
        AddFloor("East", Vec3d(10.0, 0.0, 0.0));
        auto portal = AddPortal("Door", c.offset);
        portal->RebuildNetworkReferences();
        EXPECT_EQ(FloorOf(*portal), qx::GlobalID::Nil());
        const int a = portal->GetAttributeData(PortalAttr::GoalPointFloorA::TypeId()).GetInt();
        const int b = portal->GetAttributeData(PortalAttr::GoalPointFloorB::TypeId()).GetInt();
        EXPECT_EQ((a >= 0) + (b >= 0), int(c.endAOnFloor) + int(c.endBOnFloor)) << a << " " << b;

        IssueSet issues;
        issues.PushObjectContext(portal.get());
        EXPECT_FALSE(portal->Validate(issues));
        ASSERT_EQ(issues.GetIssues().size(), 1u);
        const std::shared_ptr<Issue>& issue = issues.GetIssues().front();
        EXPECT_EQ(issue->GetCode(), NetworkIssue::S_GoalLineEndsOffFloor);
        const CompiledIssue record = issue->Compile(db);
        EXPECT_EQ(record.title, "Door");
        EXPECT_EQ(record.summary, "Portal goal line not connected to a floor");
    }
}

TEST_F(PortalOnFloorTest, AMovedPortalChangesFloorsThroughTheWorkbench)
{
    Workbench workbench;
    workbench.SetObjectDB(db);
    auto west = AddFloor("West", Vec3d(0.0, 0.0, 0.0));
    auto east = AddFloor("East", Vec3d(20.0, 0.0, 0.0));
    auto portal = AddPortal("Door", Vec3d(0.0, 0.0, 0.0));
    workbench.Update();
    EXPECT_EQ(FloorOf(*portal), west->GetGlobalID());
    EXPECT_EQ(ConnectedOut(*west), std::vector<qx::GlobalID>{portal->GetGlobalID()});

    portal->Translate(Vec3d(20.0, 0.0, 0.0));
    workbench.Update();
    EXPECT_EQ(FloorOf(*portal), east->GetGlobalID());
    EXPECT_TRUE(ConnectedOut(*west).empty());
    EXPECT_EQ(ConnectedOut(*east), std::vector<qx::GlobalID>{portal->GetGlobalID()});

    // A disabled floor holds up nothing; switching it off rebuilds the
    // portal on it.
    east->SetEnabled(false);
    workbench.Update();
    EXPECT_EQ(FloorOf(*portal), qx::GlobalID::Nil());
    EXPECT_TRUE(ConnectedOut(*east).empty());
    workbench.SetObjectDB(nullptr);
}
