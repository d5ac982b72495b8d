// Circulation elements among floors: the floors at their ends, the floors'
// connection sets, validation, the factory and the project file.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "attributes/Attribute.h"
#include "core/Tri3d.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectType.h"
#include "app/Log.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/CEGateController.h"
#include "model/actors/CENetworkCompiler.h"
#include "model/actors/FloorActor.h"
#include "model/actors/FloorAttr.h"
#include "model/actors/LinkActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/actors/VerticalCEActorAttr.h"
#include "model/scene/SimObjectFactory.h"
#include "project/QXProjectData.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/NumberedId.h"

namespace {

using qxtest::IdEndingIn;

constexpr int kBallToBox = static_cast<int>(qx::CEDirection::AlphaToOmega);
constexpr int kBoxToBall = static_cast<int>(qx::CEDirection::OmegaToAlpha);
constexpr int kTwoWay = static_cast<int>(qx::CEDirection::Bidirectional);

// A floor at height 0 over x in [x0, x1], z in [z0, z1].
std::shared_ptr<FloorActor> AddFloor(ObjectDB& db, std::uint8_t id, const std::string& name, double x0, double x1,
                                     double z0, double z1)
{
    auto floor = std::make_shared<FloorActor>(IdEndingIn(id), id, name);
    const Vec3d a(x0, 0, z0), b(x1, 0, z0), c(x1, 0, z1), d(x0, 0, z1);
    floor->ResetGeometry(new geometry::MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6));
    EXPECT_TRUE(db.AddObject(floor));
    return floor;
}

std::shared_ptr<LinkActor> AddLink(ObjectDB& db, std::uint8_t id, int direction)
{
    auto link = std::make_shared<LinkActor>(IdEndingIn(id), id, "Link");
    link->FindAttributeForUpdate(CEActorAttr::Direction::TypeId())->SetValue<int>(direction);
    EXPECT_TRUE(db.AddObject(link));
    return link;
}

std::vector<qx::GlobalID> Set(const SimObject& object, int typeId)
{
    return object.GetAttributeData(typeId).GetVectorGlobalIDCopy();
}

std::vector<qx::GlobalID> Visit(const CEActor& element, int which)
{
    std::vector<qx::GlobalID> ids;
    auto collect = [&ids](const qx::GlobalID& id) { ids.push_back(id); };
    if (which == 0)
        element.ForEachNetworkConnectedGlobalID(collect);
    else if (which == 1)
        element.ForEachNetworkConnectedInGlobalID(collect);
    else
        element.ForEachNetworkConnectedOutGlobalID(collect);
    return ids;
}

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

// A channel of the navigation network as the fake compiler makes it.
class FakeChannel : public NetworkChannel {
public:
    explicit FakeChannel(double height) : endHeight(height) {}
    int GetChannelIndex() const override { return -1; }
    void Unlink() override {}
    void DescribeChannel(zr::Log& /*log*/, const std::string& /*prefix*/) const override {}

    double endHeight;
    int slopeKind = -1;
};

class FakeGate : public CEGateController {
public:
    bool IsOpenToAll() const override { return open; }
    bool IsClosedToAll() const override { return !open; }
    bool open = false;
};

// Stands in for the navigation network: entries lead onto the element, exits
// off it towards the ball floor (height 0) and then the box floor (0.5).
class FakeCompiler : public CENetworkCompiler {
public:
    bool Compile(CEActor& element, const Settings& /*settings*/) override
    {
        ++compiles;
        for (int i = 0; i < entries; ++i) {
            channels.push_back(std::make_unique<FakeChannel>(0.5));
            element.AddInChannel(channels.back().get());
        }
        for (int i = 0; i < exits; ++i) {
            channels.push_back(std::make_unique<FakeChannel>(i == 0 ? 0.0 : 0.5));
            element.AddOutChannel(channels.back().get());
        }
        element.SetCompiledEnds(0, entries > 1 ? 1 : -1, ballGate, nullptr);
        return true;
    }
    double GetEndHeight(const NetworkChannel& channel) const override
    {
        return static_cast<const FakeChannel&>(channel).endHeight;
    }
    void SetSlopeKind(NetworkChannel& channel, int kind) override
    {
        static_cast<FakeChannel&>(channel).slopeKind = kind;
    }

    FakeChannel& Exit(int i) { return *channels.at(static_cast<size_t>(entries + i)); }

    int entries = 2;
    int exits = 2;
    int compiles = 0;
    std::shared_ptr<FakeGate> ballGate = std::make_shared<FakeGate>();
    std::vector<std::unique_ptr<FakeChannel>> channels;
};

// Registers a fake compiler for the life of the test.
struct CompilerScope {
    CompilerScope() : compiler(std::make_shared<FakeCompiler>()) { SetCENetworkCompiler(compiler); }
    ~CompilerScope() { SetCENetworkCompiler(nullptr); }
    std::shared_ptr<FakeCompiler> compiler;
};

// A ramp on its two floors, its network references built.
std::shared_ptr<RampActor> RampOnFloors(ObjectDB& db)
{
    AddFloor(db, 1, "Low", -3, 3, -6, -3.1);
    auto high = std::make_shared<FloorActor>(IdEndingIn(2), 2, "High");
    const Vec3d a(-3, 0.5, 3.1), b(3, 0.5, 3.1), c(3, 0.5, 6), d(-3, 0.5, 6);
    high->ResetGeometry(new geometry::MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6));
    EXPECT_TRUE(db.AddObject(high));
    auto ramp = std::make_shared<RampActor>(IdEndingIn(3), 3, "Ramp");
    EXPECT_TRUE(db.AddObject(ramp));
    ramp->RebuildNetworkReferences();
    return ramp;
}

}  // namespace

// The default link's ends lie at z = -0.8 and z = 0.8, 0.03 m above ground.
TEST(CEActorFloors, OneWayLinkJoinsTheFloorsAtItsEnds)
{
    ObjectDB db;
    auto a = AddFloor(db, 1, "A", -3, 3, -4, -0.5);
    auto b = AddFloor(db, 2, "B", -3, 3, 0.5, 4);
    auto link = AddLink(db, 3, kBallToBox);
    link->RebuildNetworkReferences();

    EXPECT_EQ(link->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID(), a->GetGlobalID());
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID(), b->GetGlobalID());
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::GoalPointFloorAlphaA::TypeId()).GetInt(), 1);
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::GoalPointFloorOmegaB::TypeId()).GetInt(), 2);
    const std::vector<qx::GlobalID> self = {link->GetGlobalID()};
    EXPECT_EQ(Set(*a, FloorAttr::ConnectedOut::TypeId()), self);
    EXPECT_TRUE(Set(*a, FloorAttr::ConnectedIn::TypeId()).empty());
    EXPECT_EQ(Set(*b, FloorAttr::ConnectedIn::TypeId()), self);
    EXPECT_TRUE(Set(*b, FloorAttr::ConnectedOut::TypeId()).empty());
    EXPECT_EQ(Visit(*link, 0), (std::vector<qx::GlobalID>{a->GetGlobalID(), b->GetGlobalID()}));
    EXPECT_EQ(Visit(*link, 1), (std::vector<qx::GlobalID>{a->GetGlobalID()}));
    EXPECT_EQ(Visit(*link, 2), (std::vector<qx::GlobalID>{b->GetGlobalID()}));

    IssueSet issues;
    EXPECT_TRUE(link->Validate(issues));
    EXPECT_TRUE(Codes(issues).empty());

    // Two-way: in both sets of both floors; moving the floors out from under
    // the ends takes the element out of them again.
    link->FindAttributeForUpdate(CEActorAttr::Direction::TypeId())->SetValue<int>(kTwoWay);
    link->RebuildNetworkReferences();
    EXPECT_EQ(Set(*a, FloorAttr::ConnectedIn::TypeId()), self);
    EXPECT_EQ(Set(*b, FloorAttr::ConnectedOut::TypeId()), self);
    link->Translate(Vec3d(20, 0, 0));
    link->RebuildNetworkReferences();
    EXPECT_TRUE(Set(*a, FloorAttr::ConnectedOut::TypeId()).empty());
    EXPECT_TRUE(Set(*b, FloorAttr::ConnectedIn::TypeId()).empty());
    EXPECT_TRUE(link->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID() == qx::GlobalID::Nil());
}

TEST(CEActorFloors, EndsOffTheFloorsOrOnOneFloorAreIssues)
{
    ObjectDB db;
    // The ball end lies 0.1 m inside floor A's edge: the probe towards the
    // edge misses, so that end has no floor.
    auto a = AddFloor(db, 1, "A", -3, 3, -4, -0.7);
    auto b = AddFloor(db, 2, "B", -3, 3, 0.5, 4);
    auto link = AddLink(db, 3, kTwoWay);
    link->RebuildNetworkReferences();
    EXPECT_TRUE(link->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID() == qx::GlobalID::Nil());
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::GoalPointFloorAlphaA::TypeId()).GetInt(), -1);
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID(), b->GetGlobalID());
    IssueSet issues;
    EXPECT_FALSE(link->Validate(issues));
    ASSERT_EQ(Codes(issues), (std::vector<int>{NetworkIssue::S_GoalLineEndsOffFloor}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("GoalLineType").GetString(), "Ball goal line");

    // Both ends on one floor: recorded, registered with neither set.
    ObjectDB one;
    auto ground = AddFloor(one, 1, "Ground", -3, 3, -4, 4);
    auto same = AddLink(one, 3, kTwoWay);
    same->RebuildNetworkReferences();
    EXPECT_EQ(same->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID(), ground->GetGlobalID());
    EXPECT_EQ(same->GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID(), ground->GetGlobalID());
    EXPECT_TRUE(Set(*ground, FloorAttr::ConnectedIn::TypeId()).empty());
    EXPECT_TRUE(Set(*ground, FloorAttr::ConnectedOut::TypeId()).empty());
    EXPECT_TRUE(Visit(*same, 0).empty());
    EXPECT_TRUE(Visit(*same, 1).empty());
    IssueSet sameIssues;
    EXPECT_FALSE(same->Validate(sameIssues));
    EXPECT_EQ(Codes(sameIssues), (std::vector<int>{NetworkIssue::S_GoalLinesOnSameFloor}));

    // No floor at all: both ends reported.
    ObjectDB none;
    auto alone = AddLink(none, 3, kTwoWay);
    alone->RebuildNetworkReferences();
    IssueSet noneIssues;
    EXPECT_FALSE(alone->Validate(noneIssues));
    EXPECT_EQ(Codes(noneIssues),
              (std::vector<int>{NetworkIssue::S_GoalLineEndsOffFloor, NetworkIssue::S_GoalLineEndsOffFloor}));
}

TEST(CEActorFloors, OtherPairingOfGoalEdgesIsTakenWhenOnlyItLandsOnFloors)
{
    // Floors left and right of the link: the ends along z land on both at
    // once, the ends along x each on one.
    ObjectDB db;
    auto left = AddFloor(db, 1, "Left", -4, -0.1, -3, 3);
    auto right = AddFloor(db, 2, "Right", 0.1, 4, -3, 3);
    auto link = AddLink(db, 3, kTwoWay);
    ASSERT_FALSE(link->IsGoalLineTransposed());
    link->RebuildNetworkReferences();
    EXPECT_TRUE(link->IsGoalLineTransposed());
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID(), left->GetGlobalID());
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID(), right->GetGlobalID());
    EXPECT_NEAR(link->GetBallGoalLine().start.x, -0.3, 1e-6);
    EXPECT_NEAR(link->GetGoalLineWidth(0), 2.0f, 1e-6);
}

TEST(CEActorFloors, RampAndStairJoinTheFloorsAtTheirLandings)
{
    ObjectDB db;
    auto low = AddFloor(db, 1, "Low", -3, 3, -6, -3.1);
    // The upper floor lies under the upper landing only.
    auto high = std::make_shared<FloorActor>(IdEndingIn(2), 2, "High");
    const Vec3d a(-3, 0.5, 3.1), b(3, 0.5, 3.1), c(3, 0.5, 6), d(-3, 0.5, 6);
    high->ResetGeometry(new geometry::MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6));
    ASSERT_TRUE(db.AddObject(high));
    auto ramp = std::make_shared<RampActor>(IdEndingIn(3), 3, "Ramp");
    ASSERT_TRUE(db.AddObject(ramp));
    ramp->RebuildNetworkReferences();
    EXPECT_EQ(ramp->GetAttributeData(CEActorAttr::FloorAlpha::TypeId()).GetGlobalID(), low->GetGlobalID());
    EXPECT_EQ(ramp->GetAttributeData(CEActorAttr::FloorOmega::TypeId()).GetGlobalID(), high->GetGlobalID());
    IssueSet issues;
    EXPECT_TRUE(ramp->Validate(issues)) << issues.GetCount();

    // A stair with nothing under its upper end.
    auto stair = std::make_shared<StairActor>(IdEndingIn(4), 4, "Stair");
    ASSERT_TRUE(db.AddObject(stair));
    stair->Translate(Vec3d(0, 0, -1));
    stair->RebuildNetworkReferences();
    IssueSet stairIssues;
    EXPECT_FALSE(stair->Validate(stairIssues));
    ASSERT_EQ(stairIssues.GetCount(), 1);
    EXPECT_EQ(stairIssues.GetIssues()[0]->GetData("GoalLineType").GetString(), "Box goal line");
}

TEST(CEActorFloors, FactoryMakesEachKindByNumberAndByTypeName)
{
    const struct {
        int subType;
        const char* name;
    } kinds[] = {{4, "LinkActor"}, {5, "RampActor"}, {6, "StairActor"}};
    for (const auto& kind : kinds) {
        std::unique_ptr<SimObject> byNumber(CreateEmptySimObject(SimObjectActor, kind.subType));
        std::unique_ptr<SimObject> byName(CreateSimObjectFromTypeNames("Actor", kind.name, "Named"));
        ASSERT_NE(byNumber, nullptr) << kind.name;
        ASSERT_NE(byName, nullptr) << kind.name;
        EXPECT_EQ(byNumber->GetSubTypeId(), kind.subType);
        EXPECT_EQ(byName->GetSubTypeName(), kind.name);
        EXPECT_EQ(byName->GetName(), "Named");
        EXPECT_NE(dynamic_cast<CEActor*>(byName.get()), nullptr);
    }
}

TEST(CEActorFloors, ElementsKeepTheirAttributesThroughAProjectFile)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("qx_ce_project_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "elements.qxp").string();

    ObjectDB db;
    AddFloor(db, 1, "A", -3, 3, -4, -0.5);
    AddFloor(db, 2, "B", -3, 3, 0.5, 4);
    auto link = AddLink(db, 3, kBoxToBall);
    link->FindAttributeForUpdate(CEActorAttr::GateEnabled::TypeId())->SetValue<bool>(true);
    link->FindAttributeForUpdate(CEActorAttr::ControlFlowRate::TypeId())->SetValue<double>(42.5);
    link->SwapEnds();
    link->RebuildNetworkReferences();
    auto ramp = std::make_shared<RampActor>(IdEndingIn(4), 4, "Ramp");
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleUseCustom::TypeId())->SetValue<bool>(true);
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleDegree::TypeId())->SetValue<double>(12.5);
    ramp->Translate(Vec3d(0, 0, 10));
    ASSERT_TRUE(db.AddObject(ramp));
    ASSERT_TRUE(db.AddObject(std::make_shared<StairActor>(IdEndingIn(5), 5, "Stair")));
    Settings settings;
    QXProjectData(path).Save(db, settings);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(path).Open(back, backSettings, issues);
    EXPECT_EQ(issues.GetCount(), 0);
    auto* linkBack = dynamic_cast<LinkActor*>(back.GetObjectByName("Link"));
    auto* rampBack = dynamic_cast<RampActor*>(back.GetObjectByName("Ramp"));
    ASSERT_NE(linkBack, nullptr);
    ASSERT_NE(rampBack, nullptr);
    ASSERT_NE(dynamic_cast<StairActor*>(back.GetObjectByName("Stair")), nullptr);
    EXPECT_TRUE(linkBack->GetAttributes().Equals(link->GetAttributes()));
    EXPECT_TRUE(rampBack->GetAttributes().Equals(ramp->GetAttributes()));
    EXPECT_EQ(linkBack->GetDirection(), kBoxToBall);
    EXPECT_DOUBLE_EQ(linkBack->GetAttributeData(CEActorAttr::ControlFlowRate::TypeId()).GetDouble(), 42.5);
    // The swapped ends come back with the goal geometry.
    EXPECT_EQ(linkBack->GetBody()->GetAttributeOrDefault(CEActorAttr::GoalVertexIndices::TypeId()).GetVectorIntCopy(),
              link->GetBody()->GetAttributeOrDefault(CEActorAttr::GoalVertexIndices::TypeId()).GetVectorIntCopy());
    EXPECT_NEAR(linkBack->GetBallGoalLine().start.z, link->GetBallGoalLine().start.z, 1e-6);
    EXPECT_NEAR(rampBack->GetRiseAngle(), ramp->GetRiseAngle(), 1e-6);
    EXPECT_NEAR(rampBack->GetBallGoalLine().start.z, ramp->GetBallGoalLine().start.z, 1e-6);

    fs::remove_all(folder);
}

TEST(CEActorCompile, SlopedElementFixesItsAngleFactorsAndChannelKinds)
{
    CompilerScope scope;
    ObjectDB db;
    auto ramp = RampOnFloors(db);
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleUseCustom::TypeId())->SetValue<bool>(true);
    Settings settings;
    ASSERT_TRUE(ramp->CompileForSimulation(settings));
    EXPECT_TRUE(ramp->IsCompiled());
    EXPECT_NEAR(ramp->GetCompiledRiseAngle(), 0.642281f, 1e-6);
    EXPECT_NEAR(ramp->GetEchoRange(), 1.67091f, 1e-4);
    // The ball-side exit ends lower than the box-side one.
    EXPECT_EQ(scope.compiler->Exit(0).slopeKind, 4);
    EXPECT_EQ(scope.compiler->Exit(1).slopeKind, 3);
    EXPECT_NEAR(ramp->GetSpeedFactor(3, 0), 0.75f, 1e-6);
    EXPECT_FLOAT_EQ(ramp->GetSpeedFactor(4, 0), 1.0f);
    EXPECT_FLOAT_EQ(ramp->GetSpeedConstant(3, 2), 1.4f);
    EXPECT_EQ(ramp->GetBallEntryChannelIndex(), 0);
    EXPECT_TRUE(ramp->IsGated());

    // Compiled answers stay until the compile is dropped.
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleDegree::TypeId())->SetValue<double>(2.0);
    EXPECT_NEAR(ramp->GetRiseAngle(), 0.642281f, 1e-6);
    EXPECT_TRUE(ramp->CompileForSimulation(settings));
    EXPECT_EQ(scope.compiler->compiles, 1);

    // Gates answer from their controllers while compiled.
    EXPECT_EQ(ramp->GetGateState(0), CEActor::GateStateClosed);
    scope.compiler->ballGate->open = true;
    EXPECT_EQ(ramp->GetGateState(0), CEActor::GateStateOpenToAll);
    EXPECT_EQ(ramp->GetGateState(1), CEActor::GateStateUncontrolled);

    EXPECT_TRUE(ramp->DeleteCompile());
    EXPECT_EQ(ramp->GetBallEntryChannelIndex(), -1);
    EXPECT_EQ(ramp->GetGateController(0), nullptr);
    EXPECT_NEAR(ramp->GetRiseAngle(), 2.0 * 3.141592653589793 / 180.0, 1e-6);
    EXPECT_FALSE(ramp->IsInclined());
}

TEST(CEActorCompile, LevelAngleMarksChannelsLevelAndWrongCountsFail)
{
    CompilerScope scope;
    ObjectDB db;
    auto ramp = RampOnFloors(db);
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleUseCustom::TypeId())->SetValue<bool>(true);
    ramp->FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleDegree::TypeId())->SetValue<double>(4.99);
    Settings settings;
    ASSERT_TRUE(ramp->CompileForSimulation(settings));
    EXPECT_EQ(scope.compiler->Exit(0).slopeKind, 0);
    EXPECT_EQ(scope.compiler->Exit(1).slopeKind, 0);
    EXPECT_FLOAT_EQ(ramp->GetSpeedFactor(3, 0), 1.0f);

    // A one-way element whose network made two entries.
    ObjectDB other;
    auto oneWay = RampOnFloors(other);
    oneWay->FindAttributeForUpdate(CEActorAttr::Direction::TypeId())->SetValue<int>(kBallToBox);
    oneWay->RebuildNetworkReferences();
    EXPECT_FALSE(oneWay->CompileForSimulation(settings));
}

TEST(CEActorCompile, ElementWithoutEndFloorsLogsBothEndsAndFails)
{
    CompilerScope scope;
    ObjectDB db;
    auto link = AddLink(db, 3, kTwoWay);
    link->RebuildNetworkReferences();
    qxtest::GlobalLogCapture log(zr::kLogError);
    Settings settings;
    EXPECT_FALSE(link->CompileForSimulation(settings));
    EXPECT_EQ(scope.compiler->compiles, 0);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Link Link: could not find floor below ball goal line."), std::string::npos) << text;
    EXPECT_NE(text.find("Link Link could not find floor below box goal line."), std::string::npos) << text;
    EXPECT_EQ(text.find("is connected to the same floor"), std::string::npos) << text;
}
