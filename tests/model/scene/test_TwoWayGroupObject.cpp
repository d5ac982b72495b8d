#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/SceneObjectAttr.h"
#include "tests/model/SceneTestKinds.h"

namespace {

using namespace scenetest;
using simobjecttest::MakeId;

struct TwoWayFixture : ::testing::Test {
    void SetUp() override
    {
        db = std::make_shared<ObjectDB>();
        group = std::make_shared<TestTransformGroup>(MakeId(10), 10, "Group");
        ASSERT_TRUE(db->AddObject(group));
        for (int i = 0; i < 3; ++i) {
            auto member = std::make_shared<GenericReferenceGeometry>(MakeId(static_cast<std::uint8_t>(i + 1)), i,
                                                                     std::string(1, static_cast<char>('A' + i)));
            ASSERT_TRUE(db->AddObject(member));
            members.push_back(member);
        }
        for (auto& member : members)
            member->Init(settings);
        group->Init(settings);
    }
    qx::GlobalID Id(int i) const { return members[i]->GetGlobalID(); }
    qx::GlobalID GroupOf(int i) const
    {
        return members[i]->GetAttributeData(SceneObjectAttr::TransformGroup::TypeId()).GetGlobalID();
    }
    void SetMembersFromGroupSide(const std::vector<qx::GlobalID>& ids) { group->SetBaseMembers(ids); }

    Settings settings;
    std::shared_ptr<ObjectDB> db;
    std::shared_ptr<TestTransformGroup> group;
    std::vector<std::shared_ptr<GenericReferenceGeometry>> members;
};

TEST_F(TwoWayFixture, GroupSideEditTellsJoinedThenLeftAndNothingEchoes)
{
    SetMembersFromGroupSide({Id(0), Id(1)});
    group->calls.clear();
    const int dirty = group->GetBaseMembersDirtyCount();

    SetMembersFromGroupSide({Id(1), Id(2)});
    EXPECT_EQ(group->calls, (std::vector<std::string>{"joined C", "left A"}));
    EXPECT_EQ(GroupOf(2), group->GetGlobalID());
    EXPECT_EQ(GroupOf(0), qx::GlobalID::Nil());
    // The members' quiet updates did not come back as member-side requests.
    EXPECT_EQ(group->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(1), Id(2)}));
    EXPECT_EQ(group->GetBaseMembersDirtyCount(), dirty + 1);
}

TEST_F(TwoWayFixture, MemberSideJoinAndLeaveKeepTheListFreeOfDuplicates)
{
    Attribute* transform = members[0]->FindAttributeForUpdate(SceneObjectAttr::TransformGroup::TypeId());
    transform->SetValue<qx::GlobalID>(group->GetGlobalID());
    EXPECT_EQ(group->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(0)}));
    EXPECT_TRUE(group->calls.empty()) << "a member-side change is not reported back";

    group->AddMember(Id(0));
    EXPECT_EQ(group->GetBaseMemberGlobalIDs().size(), 1u);

    const int dirty = group->GetBaseMembersDirtyCount();
    group->RemoveMember(Id(2));  // not a member: nothing stored
    EXPECT_EQ(group->GetBaseMembersDirtyCount(), dirty);

    transform->SetValue<qx::GlobalID>(qx::GlobalID::Nil());
    EXPECT_TRUE(group->GetBaseMemberGlobalIDs().empty());
}

TEST_F(TwoWayFixture, RequestsDuringABatchApplyInArrivalOrderAtItsEnd)
{
    SetMembersFromGroupSide({Id(0), Id(1)});
    group->calls.clear();
    const bool opened = db->BeginChangeBatch();
    group->MarkChanged();
    group->RemoveMember(Id(0));
    group->AddMember(Id(2));
    group->AddMember(Id(2));
    group->RemoveMember(Id(2));
    EXPECT_EQ(group->GetPendingCount(), 4u);
    EXPECT_EQ(group->GetBaseMemberGlobalIDs().size(), 2u) << "nothing applied during the batch";
    group->ClearChanged();
    db->EndChangeBatch(opened);
    EXPECT_EQ(group->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(1)}));
    EXPECT_EQ(group->GetPendingCount(), 0u);
    EXPECT_TRUE(group->calls.empty());
}

TEST_F(TwoWayFixture, InitReannouncesTheWholeMembership)
{
    auto second = std::make_shared<TestTransformGroup>(MakeId(11), 11, "Second");
    second->SetBaseMembers({Id(0), Id(1)});
    EXPECT_FALSE(second->Init(settings)) << "outside a database nobody is told";
    EXPECT_TRUE(second->calls.empty());
    second->Uninit();

    ASSERT_TRUE(db->AddObject(second));
    EXPECT_TRUE(second->Init(settings));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"left B", "left A", "joined A", "joined B"}));
    EXPECT_EQ(GroupOf(1), second->GetGlobalID());
}

TEST_F(TwoWayFixture, DeletingAMemberKeepsTheOthers)
{
    SetMembersFromGroupSide({Id(0), Id(1), Id(2)});
    const qx::GlobalID removed = Id(1);
    db->DeleteObject(members[1].get());
    members[1].reset();
    std::vector<qx::GlobalID> remaining = group->GetBaseMemberGlobalIDs();
    EXPECT_EQ(remaining, (std::vector<qx::GlobalID>{Id(0), Id(2)}));
    EXPECT_EQ(GroupOf(0), group->GetGlobalID());
    EXPECT_EQ(GroupOf(2), group->GetGlobalID());
    (void)removed;
}

TEST_F(TwoWayFixture, DeletingTheGroupFreesItsMembers)
{
    SetMembersFromGroupSide({Id(0), Id(2)});
    db->DeleteObject(group.get());
    group.reset();
    EXPECT_EQ(GroupOf(0), qx::GlobalID::Nil());
    EXPECT_EQ(GroupOf(2), qx::GlobalID::Nil());
    EXPECT_EQ(db->GetObjectCount(), 3);
}

TEST_F(TwoWayFixture, AnEmptyGroupIsVisibleAndFollowsItsMembers)
{
    EXPECT_TRUE(group->IsVisible());
    SetMembersFromGroupSide({Id(0), Id(1)});
    members[0]->SetVisible(false);
    members[1]->SetVisible(false);
    group->UpdateVisible();
    EXPECT_FALSE(group->IsVisible());
    members[1]->SetVisible(true);
    group->UpdateVisible();
    EXPECT_TRUE(group->IsVisible());
}

TEST_F(TwoWayFixture, AutomaticWeightsCountUnresolvedIdentifiers)
{
    SetMembersFromGroupSide({Id(0), MakeId(99), Id(2), Id(1)});
    std::vector<double> weights;
    group->ForEachMemberWithWeight([&](SimObject*, double weight) { weights.push_back(weight); });
    EXPECT_EQ(weights, (std::vector<double>{0.25, 0.25, 0.25}));
}

}  // namespace

namespace {

using namespace scenetest;
using simobjecttest::MakeId;

TEST_F(TwoWayFixture, MovingAnObjectBetweenGroupsUpdatesBoth)
{
    auto other = std::make_shared<TestTransformGroup>(MakeId(12), 12, "Other");
    ASSERT_TRUE(db->AddObject(other));
    other->Init(settings);
    Attribute* transform = members[0]->FindAttributeForUpdate(SceneObjectAttr::TransformGroup::TypeId());
    transform->SetValue<qx::GlobalID>(group->GetGlobalID());
    transform->SetValue<qx::GlobalID>(other->GetGlobalID());
    EXPECT_TRUE(group->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(other->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{Id(0)}));

    // A change made from a group's side tells no group.
    members[0]->SetTransformGroupQuietly(group->GetGlobalID());
    EXPECT_TRUE(group->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(other->GetBaseMemberGlobalIDs().size(), 1u);
}

// A member initialised after the group joins the group its attribute names.
TEST_F(TwoWayFixture, InitBindsAnObjectIntoItsTransformGroup)
{
    auto late = std::make_shared<GenericReferenceGeometry>(MakeId(20), 20, "Late");
    late->SetTransformGroupQuietly(group->GetGlobalID());
    ASSERT_TRUE(db->AddObject(late));
    EXPECT_TRUE(group->GetBaseMemberGlobalIDs().empty());
    EXPECT_TRUE(late->Init(settings));
    EXPECT_EQ(group->GetBaseMemberGlobalIDs(), (std::vector<qx::GlobalID>{late->GetGlobalID()}));
}

}  // namespace
