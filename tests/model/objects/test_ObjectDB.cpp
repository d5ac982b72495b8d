#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Log.h"
#include "app/MsgDelegate.h"
#include "core/GlobalIDText.h"
#include "model/objects/ObjectAddMsg.h"
#include "model/objects/ObjectAttributeChangeMsg.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectDBClearMsg.h"
#include "model/objects/ObjectNameChangeMsg.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/ObjectRemoveMsg.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/Settings.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/GlobalLogCapture.h"

using simobjecttest::Bare;
using simobjecttest::MakeId;
using simobjecttest::Token;

namespace {

/// A kind whose objects are not project objects (like run-time agents): their
/// names are not entered at add time.
class Walker : public SimObject {
public:
    explicit Walker(std::string name) : SimObject(qx::GlobalID(), -1, std::move(name)) {}
    SimObject* CreateBlank() const override { return new Walker(""); }
    int GetTypeId() const override { return SimObjectAgent; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

std::string Names(const std::vector<SimObject*>& objects)
{
    std::string text;
    for (const SimObject* object : objects)
        text += (text.empty() ? "" : ",") + (object ? object->GetName() : std::string("null"));
    return text;
}

/// Records every membership and change message of a database, in order.
struct MessageLog {
    explicit MessageLog(ObjectDB& db)
    {
        add.SetCallback([this](const ObjectAddMsg& m) { lines.push_back("add:" + Names(m.objects)); });
        preRemove.SetCallback(
            [this](const ObjectPreRemoveMsg& m) { lines.push_back("pre:" + Names(m.objects)); });
        remove.SetCallback([this](const ObjectRemoveMsg& m) { lines.push_back("remove:" + Names(m.objects)); });
        clear.SetCallback([this](const ObjectDBClearMsg&) { lines.push_back("clear"); });
        change.SetCallback([this](const ObjectChangeMsg& m) {
            std::string what = m.oldName ? "name was " + *m.oldName : m.attribute ? m.attribute->GetKey() : "other";
            lines.push_back("change:" + m.object->GetName() + ":" + what);
        });
        rename.SetCallback([this](const ObjectNameChangeMsg& m) {
            lines.push_back("rename:" + m.oldName + "->" + m.object->GetName());
        });
        for (MsgDelegateBase* d : std::initializer_list<MsgDelegateBase*>{&add, &preRemove, &remove, &clear, &change, &rename})
            d->Connect(&db);
    }
    MsgDelegate<ObjectAddMsg> add;
    MsgDelegate<ObjectPreRemoveMsg> preRemove;
    MsgDelegate<ObjectRemoveMsg> remove;
    MsgDelegate<ObjectDBClearMsg> clear;
    MsgDelegate<ObjectChangeMsg> change;
    MsgDelegate<ObjectNameChangeMsg> rename;
    std::vector<std::string> lines;
};

/// Collects what the global log receives at warning level while it lives.
class WarningCapture : public qxtest::GlobalLogCapture {
public:
    WarningCapture() : GlobalLogCapture(zr::kLogWarning) {}
};

class ObjectDBTest : public ::testing::Test {
protected:
    std::shared_ptr<Token> Add(const std::string& name, int index = -1, const qx::GlobalID& id = qx::GlobalID())
    {
        auto token = std::make_shared<Token>(id, index, name);
        EXPECT_TRUE(db->AddObject(token));
        return token;
    }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
};

TEST_F(ObjectDBTest, AddGivesIndexesAndIdentifiersAndRaisesTheNextIndex)
{
    auto first = Add("A");
    EXPECT_EQ(first->GetIndex(), 0);
    EXPECT_EQ(db->GetNextIndex(), 1);
    EXPECT_NE(first->GetGlobalID(), qx::GlobalID::Nil());

    auto own = Add("B", 41);
    EXPECT_EQ(own->GetIndex(), 41);
    EXPECT_EQ(db->GetNextIndex(), 42);
    auto next = Add("C");
    EXPECT_EQ(next->GetIndex(), 42);
    EXPECT_NE(next->GetGlobalID(), first->GetGlobalID());

    // Look-ups by index, identifier and name all reach the same object.
    for (const auto& token : {first, own, next}) {
        EXPECT_EQ(db->GetObjectByIndex(token->GetIndex()), token.get());
        EXPECT_EQ(db->GetObjectById(token->GetGlobalID()), token.get());
        EXPECT_EQ(db->GetObjectByName(token->GetName()), token.get());
        EXPECT_EQ(db->GetObjectIndexByName(token->GetName()), token->GetIndex());
        EXPECT_EQ(db->GetObjectIndexById(token->GetGlobalID()), token->GetIndex());
        EXPECT_EQ(token->GetObjectDB(), db.get());
        EXPECT_EQ(db->GetSharedObject(token->GetIndex()), token);
    }
    // Empty and nil keys find nothing.
    EXPECT_EQ(db->GetObjectByName(""), nullptr);
    EXPECT_FALSE(db->ContainsName(""));
    EXPECT_FALSE(db->ContainsId(qx::GlobalID::Nil()));
    EXPECT_EQ(db->GetObjectIndexById(qx::GlobalID::Nil()), -1);
    EXPECT_EQ(db->GetObjectByIndex(7), nullptr);
    EXPECT_FALSE(db->AddObject(nullptr));
}

// An object moves between databases only through a removal, so the first one
// announces its leaving and keeps no trace of it.
TEST_F(ObjectDBTest, ObjectOfAnotherDatabaseIsRefused)
{
    auto token = Add("Moving");
    ObjectDB other;
    MessageLog log(other);
    WarningCapture warnings;

    EXPECT_EQ(other.TryAddObject(token), ObjectDB::AddResult::InOtherDatabase);
    EXPECT_EQ(other.GetObjectCount(), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(token->GetObjectDB(), db.get());
    EXPECT_EQ(db->GetObjectByName("Moving"), token.get());
    EXPECT_NE(warnings.Text().find("Attempt to add Moving, which is still in another database."), std::string::npos)
        << warnings.Text();

    // Removed first, it may join the other database.
    std::shared_ptr<SimObject> owner = db->RemoveObject(token.get());
    EXPECT_TRUE(other.AddObject(owner));
    EXPECT_EQ(other.GetObjectByName("Moving"), token.get());
    other.Clear();
}

TEST_F(ObjectDBTest, ClashingIndexOrIdentifierIsRefusedWithNothingChanged)
{
    auto original = Add("Original", 5, MakeId(1));
    MessageLog log(*db);
    struct Case {
        const char* what;
        int index;
        qx::GlobalID id;
        ObjectDB::AddResult expected;
    };
    const Case cases[] = {
        {"same index", 5, MakeId(2), ObjectDB::AddResult::IndexTaken},
        {"same identifier", 6, MakeId(1), ObjectDB::AddResult::IdTaken},
        {"same identifier, no index", -1, MakeId(1), ObjectDB::AddResult::IdTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto intruder = std::make_shared<Token>(c.id, c.index, "Intruder");
        EXPECT_EQ(db->TryAddObject(intruder), c.expected);
        EXPECT_FALSE(db->AddObject(intruder));
        EXPECT_EQ(intruder->GetObjectDB(), nullptr);
        EXPECT_EQ(intruder->GetIndex(), c.index);  // not even an index was given
        EXPECT_EQ(db->GetObjectByIndex(5), original.get());
        EXPECT_EQ(db->GetObjectById(MakeId(1)), original.get());
        EXPECT_FALSE(db->ContainsName("Intruder"));
        EXPECT_FALSE(db->ContainsId(MakeId(2)));
        EXPECT_EQ(db->GetObjectCount(), 1);
        EXPECT_EQ(db->GetNextIndex(), 6);
    }
    EXPECT_TRUE(log.lines.empty());

    // Each refusal is reported as a warning, with the kind's display name.
    const std::string kind = original->GetTypeDisplayName();
    WarningCapture warnings;
    db->AddObject(std::make_shared<Token>(MakeId(2), 5, "Intruder"));
    db->AddObject(std::make_shared<Token>(MakeId(1), 6, "Intruder"));
    const std::string text = warnings.Text();
    EXPECT_NE(text.find("[WARNING] Internal DB: Attempt to add new " + kind +
                        " using existing ID: new=(Intruder,5), existing=(Original,5)."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[WARNING] Internal DB: Attempt to add new object " + kind +
                        " using existing GlobalID: new=(Intruder," + qx::GlobalIDToString(MakeId(1)) +
                        "), existing=(Original)."),
              std::string::npos)
        << text;

    // An object already in the database cannot be added again.
    EXPECT_EQ(db->TryAddObject(original), ObjectDB::AddResult::IndexTaken);
    EXPECT_EQ(db->TryAddObject(nullptr), ObjectDB::AddResult::NullObject);
}

TEST_F(ObjectDBTest, ClashingNamesOfProjectObjectsAreRepairedAndReported)
{
    ASSERT_TRUE(GetObjectTypeTraits(SimObjectToken, 0).IsProjectObject());
    Add("Door");
    auto second = std::make_shared<Token>(qx::GlobalID(), -1, "Door");
    auto third = std::make_shared<Token>(qx::GlobalID(), -1, "Door");
    MessageLog log(*db);
    EXPECT_EQ(db->TryAddObject(second), ObjectDB::AddResult::AddedRenamed);
    EXPECT_EQ(db->TryAddObject(third), ObjectDB::AddResult::AddedRenamed);
    EXPECT_EQ(second->GetName(), "Door1");
    EXPECT_EQ(third->GetName(), "Door2");
    EXPECT_EQ(db->GetObjectByName("Door2"), third.get());
    // The repair happens before the object is announced: no rename messages.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"add:Door1", "add:Door2"}));
}

TEST_F(ObjectDBTest, NamesOfOtherKindsAreNotEntered)
{
    ASSERT_FALSE(GetObjectTypeTraits(SimObjectAgent, 0).IsProjectObject());
    auto a = std::make_shared<Walker>("Pat");
    auto b = std::make_shared<Walker>("Pat");
    EXPECT_EQ(db->TryAddObject(a), ObjectDB::AddResult::Added);
    EXPECT_EQ(db->TryAddObject(b), ObjectDB::AddResult::Added);
    EXPECT_EQ(b->GetName(), "Pat");
    EXPECT_EQ(db->GetObjectByName("Pat"), nullptr);
    // A rename enters the name of any kind, and removal takes it out again.
    EXPECT_TRUE(db->RenameObject(a.get(), "Lee"));
    EXPECT_EQ(db->GetObjectByName("Lee"), a.get());
    db->DeleteObject(a.get());
    EXPECT_FALSE(db->ContainsName("Lee"));

    // An unentered name that another object holds stays that object's.
    auto door = Add("Door");
    auto walker = std::make_shared<Walker>("Door");
    ASSERT_TRUE(db->AddObject(walker));
    EXPECT_TRUE(db->RenameObject(walker.get(), "Gate"));
    EXPECT_EQ(db->GetObjectByName("Door"), door.get());
    db->DeleteObject(walker.get());
    EXPECT_EQ(db->GetObjectByName("Door"), door.get());
    EXPECT_FALSE(db->ContainsName("Gate"));
}

TEST_F(ObjectDBTest, MakeUniqueName)
{
    for (const char* taken : {"Room 12", "Exit2", "123", "A", "B7", "B8"})
        Add(taken);
    struct Case {
        const char* name;
        int start;
        const char* expected;
    };
    const Case cases[] = {
        {"Room 12", 1, "Room12"},  // the tail's space is not kept
        {"Exit2", 5, "Exit5"},     // the start wins over a smaller tail
        {"Exit2", 1, "Exit3"},     // Exit2 itself is taken
        {"123", 1, "1231"},        // digits only: no tail, the whole name is the stem
        {"A", 0, "A0"},
        {"B7", 1, "B9"},           // skips the taken B8
        {"Free", 1, "Free"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->MakeUniqueName(c.name, c.start), c.expected) << c.name << " from " << c.start;

    EXPECT_EQ(db->MakeUniqueNames("Floor", 3, 1), (std::vector<std::string>{"Floor", "Floor1", "Floor2"}));
    EXPECT_EQ(db->MakeUniqueNames("Exit2", 2, 1), (std::vector<std::string>{"Exit3", "Exit4"}));

    // A stored name may end in the largest int: counting goes on past it.
    Add("Door2147483647");
    EXPECT_EQ(db->MakeUniqueName("Door2147483647", 1), "Door2147483648");
    EXPECT_EQ(db->MakeUniqueNames("Door2147483647", 2, 1),
              (std::vector<std::string>{"Door2147483648", "Door2147483649"}));
    // A tail beyond the int range reads as the start number.
    Add("Hall99999999999");
    EXPECT_EQ(db->MakeUniqueName("Hall99999999999", 3), "Hall3");
}

TEST_F(ObjectDBTest, RenameAndIdentityChanges)
{
    auto a = Add("A");
    auto b = Add("B");
    MessageLog log(*db);
    EXPECT_FALSE(db->RenameObject(a.get(), "A"));  // its own name counts as taken
    EXPECT_FALSE(db->RenameObject(a.get(), "B"));
    EXPECT_FALSE(db->RenameObject(a.get(), ""));
    EXPECT_FALSE(db->RenameObject(nullptr, "Z"));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_TRUE(a->SetName("Z"));  // routed through the database
    EXPECT_EQ(log.lines, (std::vector<std::string>{"change:Z:name was A", "rename:A->Z"}));
    EXPECT_EQ(db->GetObjectByName("Z"), a.get());
    EXPECT_FALSE(db->ContainsName("A"));
    EXPECT_FALSE(b->SetName("Z"));
    EXPECT_EQ(b->GetName(), "B");

    const qx::GlobalID old = a->GetGlobalID();
    EXPECT_FALSE(db->SetObjectGlobalID(a.get(), old));
    EXPECT_FALSE(db->SetObjectGlobalID(a.get(), b->GetGlobalID()));
    EXPECT_FALSE(db->SetObjectGlobalID(a.get(), qx::GlobalID::Nil()));
    EXPECT_TRUE(db->SetObjectGlobalID(a.get(), MakeId(9)));
    EXPECT_EQ(db->GetObjectById(MakeId(9)), a.get());
    EXPECT_FALSE(db->ContainsId(old));

    a->SetIndex(77);
    EXPECT_EQ(a->GetIndex(), 0);
    EXPECT_FALSE(db->SetObjectIndex(a.get(), 77));
    EXPECT_EQ(log.lines.size(), 2u);  // identity changes other than names are silent
}

TEST_F(ObjectDBTest, MembershipMessagesInOrder)
{
    MessageLog log(*db);
    auto a = Add("a");
    auto b = Add("b");
    auto c = Add("c");
    auto removed = db->RemoveObjects({a.get(), nullptr, b.get()});
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0], a);
    EXPECT_EQ(a->GetObjectDB(), nullptr);
    EXPECT_TRUE(db->RemoveObjects({}).empty());
    auto d = Add("d");
    db->Clear();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"add:a", "add:b", "add:c", "pre:a,b", "remove:a,b", "add:d",
                                                   "pre:c", "remove:c", "pre:d", "remove:d", "clear"}));
    EXPECT_EQ(db->GetObjectCount(), 0);
    // Indexes continue after a clear.
    EXPECT_EQ(Add("e")->GetIndex(), 4);

    log.lines.clear();
    ObjectDB empty;
    MessageLog emptyLog(empty);
    empty.Clear();
    EXPECT_EQ(emptyLog.lines, (std::vector<std::string>{"clear"}));
}

TEST_F(ObjectDBTest, DeletionDestroysAndRemovalHandsBack)
{
    std::vector<std::string> destroyed;
    auto make = [&](const char* name) {
        auto object = std::make_shared<Bare>(&destroyed, name);
        EXPECT_TRUE(db->AddObject(object));
        return object.get();  // the database is the only owner
    };
    SimObject* a = make("a");
    SimObject* b = make("b");
    SimObject* c = make("c");
    make("d");
    make("e");

    std::shared_ptr<SimObject> kept = db->RemoveObject(b);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetName(), "b");
    db->DeleteObject(a);
    db->DeleteObjectAt(99);  // nothing there
    db->DeleteObjects({c, nullptr});
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a", "c"}));
    db.reset();  // the destructor clears
    EXPECT_EQ(destroyed.size(), 4u);
    EXPECT_EQ(kept->GetObjectDB(), nullptr);
}

TEST_F(ObjectDBTest, RemovalCompletesWhenASubscriberThrows)
{
    auto a = Add("a", -1, MakeId(1));
    std::vector<std::string> destroyed;
    auto bare = std::make_shared<Bare>(&destroyed, "bare");
    ASSERT_TRUE(db->AddObject(bare));
    SimObject* bareObject = bare.get();
    bare.reset();

    MessageLog log(*db);
    MsgDelegate<ObjectPreRemoveMsg> thrower([](const ObjectPreRemoveMsg&) { throw std::runtime_error("view failed"); });
    thrower.Connect(db.get());

    EXPECT_THROW(db->RemoveObject(a.get()), std::runtime_error);
    EXPECT_EQ(a->GetObjectDB(), nullptr);
    EXPECT_EQ(db->GetObjectByIndex(a->GetIndex()), nullptr);
    EXPECT_FALSE(db->ContainsId(MakeId(1)));
    EXPECT_FALSE(db->ContainsName("a"));
    // Subscribers after the failure still hear that the object left.
    EXPECT_EQ(log.lines.back(), "remove:a");

    EXPECT_THROW(db->DeleteObject(bareObject), std::runtime_error);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"bare"}));
    EXPECT_EQ(db->GetObjectCount(), 0);

    // The object can join again afterwards.
    thrower.Disconnect();
    EXPECT_TRUE(db->AddObject(a));
    EXPECT_EQ(db->GetObjectByName("a"), a.get());
}

TEST_F(ObjectDBTest, SubscriberThatUnsubscribesDuringADispatch)
{
    std::vector<std::string> heard;
    MsgDelegate<ObjectAddMsg> once;
    MsgDelegate<ObjectAddMsg> always([&](const ObjectAddMsg& m) { heard.push_back("always " + Names(m.objects)); });
    once.SetCallback([&](const ObjectAddMsg& m) {
        heard.push_back("once " + Names(m.objects));
        once.Disconnect();
    });
    once.Connect(db.get());
    always.Connect(db.get());
    Add("a");
    Add("b");
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"always a", "always b", "once a"}));
}

TEST_F(ObjectDBTest, ChangeBatchMarksEachObjectOnce)
{
    auto a = Add("a");
    auto b = Add("b");
    Attribute* count = a->FindAttributeForUpdate(simobjecttest::CountId());
    ASSERT_NE(count, nullptr);

    // Outside a batch: messages, no mark.
    MessageLog log(*db);
    EXPECT_TRUE(count->SetValue(4));
    EXPECT_FALSE(a->IsChanged());
    EXPECT_EQ(log.lines.back(), "change:a:AttrQueryMapEvalCount");
    EXPECT_EQ(a->beginChanges, 0);

    const bool opened = db->BeginChangeBatch();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(db->BeginChangeBatch());  // nested callers do not own it
    count->SetValue(5);
    count->SetValue(6);
    db->NotifyChange(b.get());
    EXPECT_TRUE(a->IsChanged());
    EXPECT_EQ(a->beginChanges, 1);
    EXPECT_TRUE(a->SetName("renamed"));
    db->EndChangeBatch(false);
    EXPECT_TRUE(db->IsChangeBatchOpen());
    db->EndChangeBatch(opened);
    EXPECT_FALSE(db->IsChangeBatchOpen());
    EXPECT_FALSE(a->IsChanged());
    EXPECT_FALSE(b->IsChanged());
    EXPECT_EQ(a->endChanges, 1);
    EXPECT_EQ(b->endChanges, 1);

    // Leaving the database ends the object's change.
    const bool second = db->BeginChangeBatch();
    count->SetValue(7);
    auto removed = db->RemoveObject(a.get());
    EXPECT_FALSE(a->IsChanged());
    EXPECT_EQ(a->endChanges, 2);
    db->EndChangeBatch(second);
    EXPECT_EQ(a->endChanges, 2);
}

TEST_F(ObjectDBTest, AttributeChangeMessagesGoToTheObjectsOwnChannel)
{
    auto a = Add("a", 5);
    int onOwnChannel = 0;
    int onBase = 0;
    MsgDelegate<ObjectAttributeChangeMsg> base([&](const ObjectAttributeChangeMsg&) { ++onBase; });
    base.Connect(db.get());
    // A subscriber following object 5 hears it under 12 + 5.
    struct Channel : MsgDelegateBase {
        std::int32_t GetTypeId() const override { return ObjectAttributeChangeMsg::GetTypeIdFor(5); }
        void DisconnectFromManager() override { Disconnect(); }
        ~Channel() override { Disconnect(); }
        void Listen(Callback callback) { SetBaseCallback(std::move(callback)); }
    } channel;
    channel.Listen([&](const Msg& m) {
        const auto& change = static_cast<const ObjectAttributeChangeMsg&>(m);
        EXPECT_EQ(change.object, a.get());
        EXPECT_EQ(change.oldValue->GetString(), "3");
        ++onOwnChannel;
    });
    channel.Connect(db.get());
    a->FindAttributeForUpdate(simobjecttest::CountId())->SetValue(8);
    EXPECT_EQ(onOwnChannel, 1);
    EXPECT_EQ(onBase, 0);
}

TEST_F(ObjectDBTest, ReplaceObjectTakesTheOldIndex)
{
    auto old = Add("Old", 3, MakeId(4));
    MessageLog log(*db);
    auto fresh = std::make_shared<Token>(MakeId(4), -1, "Fresh");
    std::shared_ptr<SimObject> replaced = db->ReplaceObject(fresh);
    EXPECT_EQ(replaced, old);
    EXPECT_EQ(fresh->GetIndex(), 3);
    EXPECT_EQ(db->GetObjectById(MakeId(4)), fresh.get());
    EXPECT_EQ(old->GetObjectDB(), nullptr);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"pre:Old", "remove:Old", "add:Fresh"}));

    auto unknown = std::make_shared<Token>(MakeId(5), -1, "New");
    EXPECT_EQ(db->ReplaceObject(unknown), nullptr);
    EXPECT_EQ(db->GetObjectById(MakeId(5)), unknown.get());
}

}  // namespace
