#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "app/MsgDelegate.h"
#include "attributes/GlobalIDAttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/Settings.h"
#include "tests/model/SimObjectTestKinds.h"

using simobjecttest::MakeId;
using simobjecttest::Token;
using simobjecttest::TargetsId;

namespace {

/// A single object reference.
struct Source : AttributeImpl<Source, GlobalIDAttributeData> {
    Source() : AttributeImpl(GlobalIDAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrMapSource");
        return S_statics;
    }
};

int SourceId()
{
    return Source::Statics().typeId;
}

/// A token with a single reference besides its list, which records what it is
/// told about the objects it uses.
class User : public Token {
public:
    User(const qx::GlobalID& id, int index, std::string name) : Token(id, index, std::move(name))
    {
        AddAttribute(std::make_unique<Source>());
    }
    void HandleReferencedAttributeChange(int referringTypeId, SimObject* object, const Attribute& changed,
                                         const AttributeData& previous) override
    {
        told.push_back(std::to_string(referringTypeId) + ":" + object->GetName() + ":" + changed.GetKey() +
                       " was " + previous.GetString());
    }
    std::vector<std::string> told;
};

using Tags = std::vector<int>;

class ObjectUsesTest : public ::testing::Test {
protected:
    template <class T = Token>
    std::shared_ptr<T> Add(const std::string& name, int index, std::uint8_t id)
    {
        auto object = std::make_shared<T>(MakeId(id), index, name);
        EXPECT_TRUE(db->AddObject(object));
        EXPECT_TRUE(object->Init(settings));
        return object;
    }
    void SetTargets(SimObject& user, const std::vector<qx::GlobalID>& ids)
    {
        user.FindAttributeForUpdate(TargetsId())->SetValue(ids);
    }
    std::vector<qx::GlobalID> Targets(const SimObject& user)
    {
        return user.FindAttribute(TargetsId())->GetVectorGlobalIDCopy();
    }
    /// The users map of the object, or a marker when it has none.
    ObjectDescription::UsersMap UsersOf(const SimObject& object)
    {
        const ObjectDescription::UsersMap* users = db->GetUsers(object.GetIndex());
        return users ? *users : ObjectDescription::UsersMap{{ObjectUse{-9, -9}, {}}};
    }

    Settings settings;
    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
};

TEST_F(ObjectUsesTest, ListReferencesAreRecordedWithTheirPositions)
{
    auto target = Add("Target", 3, 3);
    auto other = Add("Other", 4, 4);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(3), MakeId(4), MakeId(3)});
    EXPECT_EQ(UsersOf(*target), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{0, 2}}}));
    EXPECT_EQ(UsersOf(*other), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{1}}}));

    // A single reference has no positions.
    user->FindAttributeForUpdate(SourceId())->SetValue(MakeId(3));
    EXPECT_EQ(UsersOf(*target), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{0, 2}},
                                                             {ObjectUse{7, SourceId()}, Tags{}}}));

    // A changed value is registered afresh.
    SetTargets(*user, {MakeId(4)});
    EXPECT_EQ(UsersOf(*target), (ObjectDescription::UsersMap{{ObjectUse{7, SourceId()}, Tags{}}}));
    EXPECT_EQ(UsersOf(*other), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{0}}}));

    // Uninitialising the user forgets its uses; initialising records them again.
    user->Uninit();
    EXPECT_TRUE(UsersOf(*target).empty());
    EXPECT_TRUE(UsersOf(*other).empty());
    ASSERT_TRUE(user->Init(settings));
    EXPECT_EQ(UsersOf(*other).size(), 1u);
}

TEST_F(ObjectUsesTest, RegisterAndDeregisterDirectly)
{
    auto target = Add("Target", 3, 3);
    // An identifier that no object has records nothing.
    db->RegisterUse(7, TargetsId(), AttributeObjectReference{MakeId(99), 0});
    db->RegisterUse(7, TargetsId(), AttributeObjectReference{qx::GlobalID(), 0});
    EXPECT_TRUE(UsersOf(*target).empty());

    db->RegisterUse(7, TargetsId(), AttributeObjectReference{MakeId(3), 2});
    db->RegisterUse(7, TargetsId(), AttributeObjectReference{MakeId(3), 0});
    db->RegisterUse(7, TargetsId(), AttributeObjectReference{MakeId(3), 2});
    EXPECT_EQ(UsersOf(*target), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{2, 0, 2}}}));
    // Deregistering one reference erases the whole entry.
    db->DeregisterUse(7, TargetsId(), AttributeObjectReference{MakeId(3), 0});
    EXPECT_TRUE(UsersOf(*target).empty());
    db->DeregisterUse(7, TargetsId(), AttributeObjectReference{MakeId(3), 0});  // absent: passed over
}

TEST_F(ObjectUsesTest, DeletingAnObjectTakesItOutOfItsUsersFirst)
{
    auto target = Add("Target", 3, 3);
    auto other = Add("Other", 4, 4);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(3), MakeId(4), MakeId(3)});
    user->FindAttributeForUpdate(SourceId())->SetValue(MakeId(3));
    user->changes.clear();

    std::vector<std::string> order;
    MsgDelegate<ObjectChangeMsg> change([&](const ObjectChangeMsg& m) {
        order.push_back("change " + m.object->GetName() + " " + m.attribute->GetKey());
    });
    MsgDelegate<ObjectPreRemoveMsg> pre([&](const ObjectPreRemoveMsg&) { order.push_back("pre"); });
    change.Connect(db.get());
    pre.Connect(db.get());

    db->DeleteObject(target.get());
    EXPECT_EQ(Targets(*user), (std::vector<qx::GlobalID>{MakeId(4)}));
    EXPECT_TRUE(user->FindAttribute(SourceId())->GetData().IsEqual(GlobalIDAttributeData()));
    // One request per user attribute, and all of them before the object leaves.
    EXPECT_EQ(user->changes.size(), 2u);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), "pre");
    // The surviving reference moved to position 0.
    EXPECT_EQ(UsersOf(*other), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{0}}}));
}

TEST_F(ObjectUsesTest, IssuesAboutADeletedObjectShowItAsUnknown)
{
    auto target = Add("Target", 3, 3);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(3)});
    // A user that refuses to let go keeps its reference to the deleted object.
    user->veto = [](const Attribute& attribute, const AttributeData&) { return attribute.GetTypeId() != TargetsId(); };

    IssueSet issues;
    issues.PushObjectContext(target.get());
    issues.AddIssue(MakeMissingValueIssue(target->FindAttribute(simobjecttest::CountId())));
    issues.PopContext();
    const Issue::ObjectStore store = db;
    EXPECT_EQ(issues.GetIssues()[0]->Compile(store).title, "Target");

    db->DeleteObject(target.get());
    EXPECT_EQ(Targets(*user), (std::vector<qx::GlobalID>{MakeId(3)}));
    EXPECT_EQ(db->GetObjectById(MakeId(3)), nullptr);
    EXPECT_EQ(issues.GetIssues()[0]->Compile(store).title, "<unknown>");
}

TEST_F(ObjectUsesTest, RemovingSeveralObjectsRewritesEachUserAttributeOnce)
{
    auto a = Add("A", 1, 1);
    auto b = Add("B", 2, 2);
    auto keep = Add("Keep", 3, 3);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(1), MakeId(3), MakeId(2), MakeId(1)});
    user->changes.clear();

    auto removed = db->RemoveObjects({a.get(), b.get()});
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(Targets(*user), (std::vector<qx::GlobalID>{MakeId(3)}));
    EXPECT_EQ(user->changes.size(), 1u);
    // Removed objects keep their identity and state; the caller owns them.
    EXPECT_EQ(a->GetIndex(), 1);
    EXPECT_TRUE(a->IsInitialized());
}

TEST_F(ObjectUsesTest, ClearDoesNotMakeUsersRewriteTheirReferences)
{
    auto target = Add("Target", 3, 3);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(3)});
    user->changes.clear();
    int changeMessages = 0;
    MsgDelegate<ObjectChangeMsg> change([&](const ObjectChangeMsg&) { ++changeMessages; });
    change.Connect(db.get());

    db->Clear();
    EXPECT_EQ(db->GetObjectCount(), 0);
    EXPECT_TRUE(user->changes.empty());
    EXPECT_EQ(changeMessages, 0);
}

TEST_F(ObjectUsesTest, ReplacementTakesOverTheRecordOfUsers)
{
    auto old = Add("Old", 3, 3);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(4), MakeId(3)});
    auto fresh = std::make_shared<Token>(MakeId(3), -1, "Fresh");
    ASSERT_EQ(db->ReplaceObject(fresh), old);
    EXPECT_EQ(Targets(*user), (std::vector<qx::GlobalID>{MakeId(4), MakeId(3)}));
    EXPECT_EQ(UsersOf(*fresh), (ObjectDescription::UsersMap{{ObjectUse{7, TargetsId()}, Tags{1}}}));

    // So the new object's removal still takes it out of its users.
    db->DeleteObject(fresh.get());
    EXPECT_EQ(Targets(*user), (std::vector<qx::GlobalID>{MakeId(4)}));
}

TEST_F(ObjectUsesTest, UsersAreToldOfChangesOfTheObjectsTheyUse)
{
    auto target = Add("Target", 3, 3);
    auto user = Add<User>("User", 7, 7);
    auto bystander = Add<User>("Bystander", 8, 8);
    SetTargets(*user, {MakeId(3)});
    user->FindAttributeForUpdate(SourceId())->SetValue(MakeId(3));

    target->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(9);
    // Once per referring attribute; objects that do not refer hear nothing.
    const std::string targets = std::to_string(TargetsId()) + ":Target:AttrQueryMapEvalCount was 3";
    const std::string source = std::to_string(SourceId()) + ":Target:AttrQueryMapEvalCount was 3";
    std::vector<std::string> told = user->told;
    std::sort(told.begin(), told.end());
    std::vector<std::string> expected{targets, source};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(bystander->told.empty());

    // Inside a batch the user is marked changed as well.
    const bool opened = db->BeginChangeBatch();
    target->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(10);
    EXPECT_TRUE(user->IsChanged());
    EXPECT_FALSE(bystander->IsChanged());
    db->EndChangeBatch(opened);
}

TEST_F(ObjectUsesTest, DumpObjectsListsObjectsAndTheirUsers)
{
    auto target = Add("Target", 3, 3);
    auto lonely = Add("Lonely", 5, 5);
    auto user = Add<User>("User", 7, 7);
    SetTargets(*user, {MakeId(3), MakeId(5), MakeId(3)});
    user->FindAttributeForUpdate(SourceId())->SetValue(MakeId(3));

    auto dump = [&](const std::vector<int>& indexes) {
        std::ostringstream out;
        {
            zr::Log log(&out);
            log.SetFlushPerLine(true);
            log.WriteLevel(zr::kLogInfo);
            db->DumpObjects(indexes, log, "> ");
            log.Flush();
        }
        return out.str();
    };
    EXPECT_NE(dump({}).find("> <empty>"), std::string::npos);

    const std::string text = dump({3, -1, 5});
    const std::string typeName = target->GetTypeDisplayName();
    const char* const expectedLines[] = {
        "> Count=3",
        "  ID=3, Name=Target, Type=",
        ", Users=2",
        "> ",
    };
    for (const char* line : expectedLines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    const std::string listLine = ">     Referenced by ID = 7, Name=User, AttrID=" + std::to_string(TargetsId()) +
                                 ", AttrName=AttrQueryMapSurfaceActors, AttrTags=[0,2]";
    const std::string singleLine = ">     Referenced by ID = 7, Name=User, AttrID=" + std::to_string(SourceId()) +
                                   ", AttrName=AttrMapSource, AttrTags=[]";
    EXPECT_NE(text.find(listLine), std::string::npos) << text;
    EXPECT_NE(text.find(singleLine), std::string::npos) << text;
    EXPECT_NE(text.find("<null>"), std::string::npos) << text;
    EXPECT_NE(text.find("  ID=5, Name=Lonely, Type=" + typeName + ", Users=1"), std::string::npos) << text;
    EXPECT_NE(text.find("Type=" + typeName + ", Users=2"), std::string::npos) << text;

    // A user that no longer exists, and a user without the recorded attribute.
    auto orphaned = Add("Orphaned", 6, 6);
    db->RegisterUse(42, TargetsId(), AttributeObjectReference{MakeId(6), 1});
    db->RegisterUse(5, SourceId(), AttributeObjectReference{MakeId(6), -1});
    const std::string orphanText = dump({6});
    EXPECT_NE(orphanText.find("> Count=1"), std::string::npos) << orphanText;
    EXPECT_NE(orphanText.find(">     Referenced by ID = 42, Name=, AttrID=" + std::to_string(TargetsId()) +
                              ", AttrName=<none>, AttrTags=[1]"),
              std::string::npos)
        << orphanText;
    EXPECT_NE(orphanText.find(">     Referenced by ID = 5, Name=Lonely, AttrID=" + std::to_string(SourceId()) +
                              ", AttrName=<none>, AttrTags=[]"),
              std::string::npos)
        << orphanText;
}

}  // namespace
