// Circulation elements outside a simulation: goal lines, gates, flow limits,
// attributes in use, bank and perimeter membership.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/CEDrawFlagAttr.h"
#include "model/actors/LinkActor.h"
#include "model/actors/LinkAttr.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DistributionAttributeData.h"
#include "model/scene/TwoWayGroupObject.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/NumberedId.h"

namespace {

using qxtest::IdEndingIn;

void ExpectNear(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

void Set(SimObject& object, int typeId, const auto& value)
{
    Attribute* attribute = object.FindAttributeForUpdate(typeId);
    ASSERT_NE(attribute, nullptr);
    attribute->SetValue(value);
}

std::vector<int> GoalVertices(const CEActor& element)
{
    return element.GetBody()->GetAttributeOrDefault(CEActorAttr::GoalVertexIndices::TypeId()).GetVectorIntCopy();
}

// A group that takes circulation elements, standing in for route banks and
// perimeters.
class TestBank : public TwoWayGroupObject {
public:
    TestBank(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = std::string())
        : TwoWayGroupObject(id, index, std::move(name))
    {
        AddAttributeWithFlags(std::make_unique<simobjecttest::Targets>(), Attribute::EmptyAllowed);
    }
    SimObject* CreateBlank() const override { return new TestBank(); }
    int GetGroupType() const override { return 2; }
    int GetMembersAttributeId() const override { return simobjecttest::TargetsId(); }
    bool AcceptsMember(const SimObject* object) const override { return object != nullptr; }
    void OnMemberJoined(const qx::GlobalID& /*member*/) override {}
    void OnMemberLeft(const qx::GlobalID& /*member*/) override {}
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

}  // namespace

TEST(CEActor, NewLinkHasItsDefaultShapeGoalsAndNoCompiledState)
{
    LinkActor link;
    EXPECT_EQ(link.GetActorType(), 4);
    EXPECT_EQ(link.GetAttributeData(LinkAttr::GeometryType::TypeId()).GetInt(), 0);
    EXPECT_DOUBLE_EQ(link.GetAttributeData(LinkAttr::Width::TypeId()).GetDouble(), 1.0);
    EXPECT_DOUBLE_EQ(link.GetAttributeData(LinkAttr::Length::TypeId()).GetDouble(), 2.0);
    EXPECT_EQ(link.GetDirection(), static_cast<int>(qx::CEDirection::Bidirectional));

    const std::vector<int> expected = {link.GetNearestVertexIndex(Vec3d(0.5, 0.02, -1)),
                                       link.GetNearestVertexIndex(Vec3d(-0.5, 0.02, -1)),
                                       link.GetNearestVertexIndex(Vec3d(-0.5, 0.02, 1)),
                                       link.GetNearestVertexIndex(Vec3d(0.5, 0.02, 1))};
    EXPECT_EQ(GoalVertices(link), expected);
    // Each end: 0.2 m in from both corners, lifted 0.01 m above the surface.
    const LineSeg3d ball = link.GetBallGoalLine();
    const LineSeg3d box = link.GetBoxGoalLine();
    ExpectNear(ball.start, Vec3d(0.3, 0.03, -0.8));
    ExpectNear(ball.end, Vec3d(-0.3, 0.03, -0.8));
    ExpectNear(box.start, Vec3d(-0.3, 0.03, 0.8));
    ExpectNear(box.end, Vec3d(0.3, 0.03, 0.8));
    EXPECT_NEAR(link.GetGoalLineWidth(0), 1.0f, 1e-6);
    EXPECT_NEAR(link.GetGoalLineWidth(1), 1.0f, 1e-6);
    ExpectNear(link.GetBallToBoxVector(), Vec3d(0, 0, 1.6));

    EXPECT_EQ(link.GetBallEntryChannelIndex(), -1);
    EXPECT_EQ(link.GetBoxEntryChannelIndex(), -1);
    EXPECT_EQ(link.GetGateController(0), nullptr);
    EXPECT_FALSE(link.IsPriorityFlowActive());
    EXPECT_FALSE(link.HasDelayIn());
    EXPECT_FALSE(link.HasDelayOut());
}

TEST(CEActor, SwappingEndsTwiceRestoresThemAndNeedsFourVertices)
{
    LinkActor link;
    const std::vector<int> before = GoalVertices(link);
    const LineSeg3d ball = link.GetBallGoalLine();
    link.SwapEnds();
    EXPECT_EQ(GoalVertices(link), (std::vector<int>{before[2], before[3], before[0], before[1]}));
    ExpectNear(link.GetBoxGoalLine().start, ball.start);
    link.SwapEnds();
    EXPECT_EQ(GoalVertices(link), before);

    const std::vector<int> three = {before[0], before[1], before[2]};
    link.GetBody()->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), three);
    link.SwapEnds();
    EXPECT_EQ(GoalVertices(link), three);
    EXPECT_EQ(link.GetBallGoalLine().start, Vec3d());
    EXPECT_EQ(link.GetBoxGoalLine().end, Vec3d());
}

TEST(CEActor, GoalVerticesComeBackFromStoredPositions)
{
    // A file that stored only the goal positions.
    LinkActor link;
    const LineSeg3d ball = link.GetBallGoalLine();
    const std::vector<int> before = GoalVertices(link);
    link.GetBody()->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), {});
    link.UpdateGoalGeometry();
    EXPECT_EQ(GoalVertices(link), before);
    ExpectNear(link.GetBallGoalLine().start, ball.start);
}

TEST(CEActor, FlowLimitsAreAgentsPerSecondPerEnd)
{
    LinkActor link;
    EXPECT_EQ(link.GetFlowRateLimit(0), -1.0f);
    Set(link, CEActorAttr::ControlFlowEnabled::TypeId(), true);
    Set(link, CEActorAttr::ControlFlowRate::TypeId(), 60.0);
    EXPECT_FLOAT_EQ(link.GetFlowRateLimit(0), 1.0f);
    EXPECT_FLOAT_EQ(link.GetFlowRateLimit(1), 1.0f);
    // Per metre of goal line: the default ends are 1 m wide.
    Set(link, CEActorAttr::ControlFlowType::TypeId(), static_cast<int>(qx::FlowRatePerMeter));
    Set(link, CEActorAttr::ControlFlowRatePerMeter::TypeId(), 30.0);
    EXPECT_NEAR(link.GetFlowRateLimit(0), 0.5f, 1e-6);
    EXPECT_NEAR(link.GetFlowRateLimit(1), 0.5f, 1e-6);
}

TEST(CEActor, GateStatesBeforeCompilation)
{
    LinkActor link;
    EXPECT_FALSE(link.IsGated());
    EXPECT_EQ(link.GetGateState(0), CEActor::GateStateOpenToAll);
    EXPECT_EQ(link.GetDefaultGateState(), CEActor::GateStateClosed);

    Set(link, CEDrawFlagAttr::DrawGate::TypeId(), false);
    Set(link, CEActorAttr::GateEnabled::TypeId(), true);
    // Switching the gate shows it again.
    EXPECT_TRUE(link.GetAttributeData(CEDrawFlagAttr::DrawGate::TypeId()).GetBool());
    EXPECT_TRUE(link.IsGated());
    EXPECT_EQ(link.GetGateState(0), CEActor::GateStateUncontrolled);
    EXPECT_EQ(link.GetGateState(1), CEActor::GateStateUncontrolled);
    Set(link, CEActorAttr::GateDefaultState::TypeId(), static_cast<int>(ControllerEnums::CommandOpen));
    EXPECT_EQ(link.GetDefaultGateState(), CEActor::GateStateOpenToAll);
}

TEST(CEActor, SwitchesDecideWhichAttributesAreInUse)
{
    LinkActor link;
    auto inUse = [&link](int typeId) { return link.IsAttributeIdInUse(typeId); };
    const int gate[] = {CEActorAttr::GateDefaultState::TypeId(), CEActorAttr::GateCost::TypeId(),
                        CEActorAttr::GateIgnoreOthersWhenWaiting::TypeId(), CEActorAttr::GateWaitStyle::TypeId()};
    const int flow[] = {CEActorAttr::ControlFlowType::TypeId(), CEActorAttr::ControlFlowRate::TypeId(),
                        CEActorAttr::ControlFlowRatePerMeter::TypeId()};
    const int priority[] = {CEActorAttr::PriorityDirection::TypeId(), CEActorAttr::PriorityCost::TypeId(),
                            CEActorAttr::PrioritySecondsUntilOpen::TypeId()};
    const int rectangle[] = {LinkAttr::Width::TypeId(), LinkAttr::Length::TypeId()};
    for (int id : gate)
        EXPECT_FALSE(inUse(id));
    for (int id : flow)
        EXPECT_FALSE(inUse(id));
    for (int id : priority)
        EXPECT_FALSE(inUse(id));
    for (int id : rectangle)
        EXPECT_FALSE(inUse(id));
    EXPECT_TRUE(inUse(CEActorAttr::PriorityEnabled::TypeId()));

    Set(link, CEActorAttr::GateEnabled::TypeId(), true);
    Set(link, CEActorAttr::ControlFlowEnabled::TypeId(), true);
    Set(link, CEActorAttr::PriorityEnabled::TypeId(), true);
    for (int id : gate)
        EXPECT_TRUE(inUse(id));
    for (int id : flow)
        EXPECT_TRUE(inUse(id));
    for (int id : priority)
        EXPECT_TRUE(inUse(id));
}

TEST(CEActor, EndActionsAreInUseAtTheEndsAgentsStepOnOrOff)
{
    LinkActor link;
    auto inUse = [&link](int typeId) { return link.IsAttributeIdInUse(typeId); };
    const struct {
        qx::CEDirection direction;
        bool alphaEnter, alphaExit, omegaEnter, omegaExit;
    } cases[] = {
        {qx::CEDirection::Bidirectional, true, true, true, true},
        {qx::CEDirection::AlphaToOmega, true, false, false, true},
        {qx::CEDirection::OmegaToAlpha, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        link.FindAttributeForUpdate(CEActorAttr::Direction::TypeId())->SetData(EnumAttributeData<qx::CEDirection>(c.direction));
        EXPECT_EQ(inUse(CEActorAttr::ActionAlphaEnter::TypeId()), c.alphaEnter);
        EXPECT_EQ(inUse(CEActorAttr::ActionAlphaExit::TypeId()), c.alphaExit);
        EXPECT_EQ(inUse(CEActorAttr::ActionOmegaEnter::TypeId()), c.omegaEnter);
        EXPECT_EQ(inUse(CEActorAttr::ActionOmegaExit::TypeId()), c.omegaExit);
    }
    EXPECT_TRUE(link.GetAttributeData(CEActorAttr::ActionAlphaEnter::TypeId()).IsEmpty());
}

TEST(CEActor, PriorityFlowNeedsTwoWayTravel)
{
    LinkActor link;
    Set(link, CEDrawFlagAttr::DrawPriorityFlow::TypeId(), false);
    link.SetPriorityDirection(static_cast<int>(qx::CEDirection::OmegaToAlpha));
    EXPECT_TRUE(link.GetAttributeData(CEActorAttr::PriorityEnabled::TypeId()).GetBool());
    EXPECT_EQ(link.GetAttributeData(CEActorAttr::PriorityDirection::TypeId()).GetInt(), 1);
    EXPECT_TRUE(link.GetAttributeData(CEDrawFlagAttr::DrawPriorityFlow::TypeId()).GetBool());
    EXPECT_TRUE(link.IsPriorityFlowActive());
    Set(link, CEActorAttr::Direction::TypeId(), static_cast<int>(qx::CEDirection::AlphaToOmega));
    EXPECT_FALSE(link.IsPriorityFlowActive());
}

TEST(CEActor, RectangleGeometryIsRefusedLoudly)
{
    LinkActor link;
    Attribute* type = link.FindAttributeForUpdate(LinkAttr::GeometryType::TypeId());
    try {
        type->SetValue<int>(LinkActorEnums::RectangleGeometry);
        FAIL() << "expected a refusal";
    } catch (const zr::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("is not available in this build."), std::string::npos);
    }
    EXPECT_EQ(link.GetAttributeData(LinkAttr::GeometryType::TypeId()).GetInt(), LinkActorEnums::MeshGeometry);
}

TEST(CEActor, BankMembershipFollowsTheAttribute)
{
    ObjectDB db;
    auto bankA = std::make_shared<TestBank>(IdEndingIn(1), 1, "Bank A");
    auto bankB = std::make_shared<TestBank>(IdEndingIn(2), 2, "Bank B");
    auto link = std::make_shared<LinkActor>(IdEndingIn(3), 3, "Link");
    ASSERT_TRUE(db.AddObject(bankA));
    ASSERT_TRUE(db.AddObject(bankB));
    ASSERT_TRUE(db.AddObject(link));
    Settings settings;
    ASSERT_TRUE(bankA->Init(settings));
    ASSERT_TRUE(bankB->Init(settings));

    Set(*link, CEActorAttr::Bank::TypeId(), bankA->GetGlobalID());
    ASSERT_TRUE(link->Init(settings));
    EXPECT_TRUE(bankA->HasBaseMemberGlobalID(link->GetGlobalID()));
    EXPECT_EQ(link->GetBankIndex(), 1);

    Set(*link, CEActorAttr::Bank::TypeId(), bankB->GetGlobalID());
    EXPECT_FALSE(bankA->HasBaseMemberGlobalID(link->GetGlobalID()));
    EXPECT_TRUE(bankB->HasBaseMemberGlobalID(link->GetGlobalID()));

    // From the bank's side only the element's own record changes.
    link->SetBank(bankA->GetGlobalID());
    EXPECT_TRUE(bankB->HasBaseMemberGlobalID(link->GetGlobalID()));
    EXPECT_FALSE(bankA->HasBaseMemberGlobalID(link->GetGlobalID()));
    EXPECT_EQ(link->GetBankIndex(), 1);
    link->ClearBankIf(bankB->GetGlobalID());
    EXPECT_EQ(link->GetBankIndex(), 1);
    link->ClearBankIf(bankA->GetGlobalID());
    EXPECT_EQ(link->GetBankIndex(), -1);
}

TEST(CEActor, PerimetersAreASetKeptFromBothSides)
{
    ObjectDB db;
    auto perimeter = std::make_shared<TestBank>(IdEndingIn(1), 1, "Perimeter");
    auto link = std::make_shared<LinkActor>(IdEndingIn(3), 3, "Link");
    ASSERT_TRUE(db.AddObject(perimeter));
    ASSERT_TRUE(db.AddObject(link));
    Settings settings;
    ASSERT_TRUE(perimeter->Init(settings));
    ASSERT_TRUE(link->Init(settings));

    int changes = 0;
    MsgDelegate<ObjectChangeMsg> counter;
    counter.SetCallback([&changes](const ObjectChangeMsg&) { ++changes; });
    counter.Connect(&db);
    link->AddPerimeter(perimeter->GetGlobalID());
    EXPECT_EQ(changes, 1);
    link->AddPerimeter(perimeter->GetGlobalID());
    EXPECT_EQ(changes, 1);
    // The group's side is the group's business.
    EXPECT_FALSE(perimeter->HasBaseMemberGlobalID(link->GetGlobalID()));
    std::vector<int> indices;
    link->GetCompiledPerimeterIDs(indices);
    EXPECT_EQ(indices, (std::vector<int>{1}));

    link->RemovePerimeter(IdEndingIn(9));
    EXPECT_EQ(changes, 1);
    link->RemovePerimeter(perimeter->GetGlobalID());
    link->SetPerimeters({perimeter->GetGlobalID(), perimeter->GetGlobalID()});
    EXPECT_EQ(link->GetAttributeData(CEActorAttr::Perimeters::TypeId()).GetVectorGlobalIDCopy().size(), 1u);
    EXPECT_TRUE(perimeter->HasBaseMemberGlobalID(link->GetGlobalID()));
}

TEST(CEActor, CompilingWithoutTheNavigationNetworkRefuses)
{
    ObjectDB db;
    auto link = std::make_shared<LinkActor>(IdEndingIn(3), 3, "Link");
    ASSERT_TRUE(db.AddObject(link));
    Settings settings;
    try {
        link->CompileForSimulation(settings);
        FAIL() << "expected a refusal";
    } catch (const zr::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("is not available in this build."), std::string::npos);
    }
    EXPECT_FALSE(link->IsCompiled());
}

TEST(CEActor, BodyWithoutAttributesKeepsNoGoalGeometry)
{
    LinkActor link;
    auto* body = new Body();
    body->SetGeometry(LinkActor::S_GetDefaultMesh(), false);
    link.SetBody(body, true);
    link.ComputeGoalVertexIndices();
    link.UpdateGoalGeometry();
    EXPECT_FALSE(link.GetBody()->HasAttributeSet());
    EXPECT_EQ(link.GetBallGoalLine().start, Vec3d());
    EXPECT_EQ(link.GetBoxGoalLine().end, Vec3d());
    EXPECT_TRUE(link.GetGoalPointPositions().empty());
}

TEST(CEActor, DelaysCountOnlyWhenNotZero)
{
    LinkActor link;
    EXPECT_FALSE(link.HasDelayIn());
    const ConstantDistribution twoSeconds(2.0);
    ASSERT_TRUE(link.FindAttributeForUpdate(CEActorAttr::DelayInDistribution::TypeId())
                    ->SetData(DistributionAttributeData(&twoSeconds)));
    EXPECT_TRUE(link.HasDelayIn());
    EXPECT_FALSE(link.HasDelayOut());
    const ConstantDistribution almostZero(5e-8);
    link.FindAttributeForUpdate(CEActorAttr::DelayInDistribution::TypeId())
        ->SetData(DistributionAttributeData(&almostZero));
    EXPECT_FALSE(link.HasDelayIn());
}
