#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "app/MsgManager.h"
#include "attributes/IntAttributeData.h"
#include "model/scene/Body.h"
#include "model/objects/ObjectAddMsg.h"
#include "model/objects/ObjectAttributeChangeDelegate.h"
#include "model/objects/ObjectAttributeChangeMsg.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectDBClearMsg.h"
#include "model/objects/ObjectGeometryChangeMsg.h"
#include "model/objects/ObjectNameChangeMsg.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/ObjectRemoveMsg.h"
#include "tests/model/SimObjectTestKinds.h"

namespace {

using namespace simobjecttest;

template <class T>
std::int32_t DelegateTypeId()
{
    return MsgDelegate<T>().GetTypeId();
}

TEST(ObjectMessagesTest, TypeIdsShareTheSystemNumbering)
{
    struct Case {
        const char* name;
        std::int32_t messageId;
        std::int32_t delegateId;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"ObjectAddMsg", ObjectAddMsg().GetTypeId(), DelegateTypeId<ObjectAddMsg>(), 3},
        {"ObjectPreRemoveMsg", ObjectPreRemoveMsg().GetTypeId(), DelegateTypeId<ObjectPreRemoveMsg>(), 4},
        {"ObjectRemoveMsg", ObjectRemoveMsg().GetTypeId(), DelegateTypeId<ObjectRemoveMsg>(), 5},
        {"ObjectChangeMsg", ObjectChangeMsg().GetTypeId(), DelegateTypeId<ObjectChangeMsg>(), 6},
        {"ObjectNameChangeMsg", ObjectNameChangeMsg().GetTypeId(), DelegateTypeId<ObjectNameChangeMsg>(), 7},
        {"ObjectGeometryChangeMsg", ObjectGeometryChangeMsg().GetTypeId(),
         DelegateTypeId<ObjectGeometryChangeMsg>(), 8},
        {"ObjectDBClearMsg", ObjectDBClearMsg().GetTypeId(), DelegateTypeId<ObjectDBClearMsg>(), 9},
        // The plain delegate listens to the channel of the object with index 0.
        {"ObjectAttributeChangeMsg", ObjectAttributeChangeMsg().GetTypeId(),
         DelegateTypeId<ObjectAttributeChangeMsg>(), 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.messageId, c.expected) << c.name;
        EXPECT_EQ(c.delegateId, c.expected) << c.name;
    }
}

TEST(ObjectMessagesTest, AttributeChangeTypeIdFollowsTheObjectIndex)
{
    const IntAttributeData previous(1);
    for (int index : {0, 5, 40}) {
        Token token(MakeId(1), index, "T");
        EXPECT_EQ(ObjectAttributeChangeMsg(&token, nullptr, previous).GetTypeId(), 12 + index);
    }
    EXPECT_EQ(ObjectAttributeChangeMsg(nullptr, nullptr, previous).GetTypeId(), 12);
}

TEST(ObjectMessagesTest, MessagesOwnCopiesOfThePreviousValueAndName)
{
    Token token(MakeId(1), 2, "T");
    const Attribute* count = token.FindAttribute(CountId());
    auto previous = std::make_unique<IntAttributeData>(4);

    ObjectChangeMsg change = ObjectChangeMsg::ForAttribute(&token, count, *previous);
    ObjectAttributeChangeMsg attributeChange(&token, count, *previous);
    previous.reset();  // the sender's value is gone; the messages keep theirs
    ASSERT_NE(change.oldValue, nullptr);
    EXPECT_EQ(change.oldValue->GetInt(), 4);
    ASSERT_NE(attributeChange.oldValue, nullptr);
    EXPECT_EQ(attributeChange.oldValue->GetInt(), 4);
    EXPECT_NE(change.oldValue.get(), attributeChange.oldValue.get());
    EXPECT_EQ(change.attribute, count);
    EXPECT_EQ(change.oldName, nullptr);
    EXPECT_EQ(change.oldGeometry, nullptr);

    std::string name = "Before";
    ObjectChangeMsg rename = ObjectChangeMsg::ForName(&token, name);
    name = "changed";
    ASSERT_NE(rename.oldName, nullptr);
    EXPECT_EQ(*rename.oldName, "Before");
    EXPECT_EQ(rename.attribute, nullptr);
    EXPECT_EQ(rename.oldValue, nullptr);

    auto body = std::make_shared<Body>();
    ObjectChangeMsg geometry = ObjectChangeMsg::ForGeometry(&token, body);
    ObjectGeometryChangeMsg geometryChange(&token, body);
    EXPECT_EQ(geometry.oldGeometry.get(), body.get());
    EXPECT_EQ(geometryChange.oldGeometry.get(), body.get());
    EXPECT_EQ(body.use_count(), 3) << "shared, not copied";
    EXPECT_EQ(geometry.oldName, nullptr);
    EXPECT_EQ(geometry.oldValue, nullptr);
}

TEST(ObjectMessagesTest, EachObjectHasItsOwnAttributeChangeChannel)
{
    MsgManager manager;
    std::vector<std::string> calls;
    ObjectAttributeChangeDelegate followFive(5, [&](const ObjectAttributeChangeMsg& m) {
        calls.push_back("five:" + m.object->GetName());
    });
    MsgDelegate<ObjectAttributeChangeMsg> plain(
        [&](const ObjectAttributeChangeMsg& m) { calls.push_back("plain:" + m.object->GetName()); });
    followFive.Connect(&manager);
    plain.Connect(&manager);
    EXPECT_EQ(followFive.GetTypeId(), 17);

    Token zero(MakeId(1), 0, "zero");
    Token five(MakeId(2), 5, "five");
    Token seven(MakeId(3), 7, "seven");
    const IntAttributeData previous(0);
    for (Token* token : {&zero, &five, &seven})
        manager.SendMsg(ObjectAttributeChangeMsg(token, nullptr, previous));
    EXPECT_EQ(calls, (std::vector<std::string>{"plain:zero", "five:five"}));

    calls.clear();
    followFive.SetObjectIndex(7);
    EXPECT_TRUE(followFive.IsConnected());
    EXPECT_EQ(followFive.GetTypeId(), 19);
    for (Token* token : {&five, &seven})
        manager.SendMsg(ObjectAttributeChangeMsg(token, nullptr, previous));
    EXPECT_EQ(calls, (std::vector<std::string>{"five:seven"}));
}

// Records the object messages of one database as lines of text, in order.
class Recorder {
public:
    explicit Recorder(ObjectDB& db, int followedIndex)
        : attributeChange(followedIndex, [this](const ObjectAttributeChangeMsg& m) {
              lines.push_back("Attribute " + m.object->GetName() + " " + m.attribute->GetKey() + " was " +
                              m.oldValue->GetString());
          })
    {
        change.SetCallback([this](const ObjectChangeMsg& m) {
            std::string line = "Change " + m.object->GetName();
            if (m.attribute)
                line += " attribute " + m.attribute->GetKey();
            if (m.oldValue)
                line += " was " + m.oldValue->GetString();
            if (m.oldName)
                line += " oldName " + *m.oldName;
            if (m.oldGeometry)
                line += " geometry";
            lines.push_back(line);
        });
        name.SetCallback([this](const ObjectNameChangeMsg& m) {
            lines.push_back("Name " + m.object->GetName() + " from " + m.oldName);
        });
        geometry.SetCallback([this](const ObjectGeometryChangeMsg& m) {
            lines.push_back(std::string("Geometry ") + m.object->GetName() + (m.oldGeometry ? " body" : ""));
        });
        change.Connect(&db);
        name.Connect(&db);
        geometry.Connect(&db);
        attributeChange.Connect(&db);
    }

    std::vector<std::string> lines;

private:
    MsgDelegate<ObjectChangeMsg> change;
    MsgDelegate<ObjectNameChangeMsg> name;
    MsgDelegate<ObjectGeometryChangeMsg> geometry;
    ObjectAttributeChangeDelegate attributeChange;
};

TEST(ObjectMessagesTest, RenameSendsChangeThenNameChangeAndOnlyForARealChange)
{
    auto db = std::make_shared<ObjectDB>();
    auto token = std::make_shared<Token>(MakeId(1), 3, "Old");
    ASSERT_TRUE(db->AddObject(token));
    Recorder recorder(*db, 3);

    EXPECT_TRUE(token->SetName("New"));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"Change New oldName Old", "Name New from Old"}));
    EXPECT_FALSE(token->IsChanged()) << "a rename does not mark the object";

    recorder.lines.clear();
    EXPECT_FALSE(token->SetName("New")) << "its own name counts as taken";
    token->StoreName("New");
    EXPECT_TRUE(recorder.lines.empty());
}

TEST(ObjectMessagesTest, AttributeChangeSendsChangeThenTheObjectsAttributeMessage)
{
    auto db = std::make_shared<ObjectDB>();
    auto token = std::make_shared<Token>(MakeId(1), 5, "Five");
    ASSERT_TRUE(db->AddObject(token));
    Recorder recorder(*db, 5);
    Attribute* count = token->FindAttributeForUpdate(CountId());

    EXPECT_FALSE(count->SetData(IntAttributeData(3))) << "equal value";
    token->veto = [](const Attribute&, const AttributeData&) { return false; };
    EXPECT_FALSE(count->SetData(IntAttributeData(4))) << "vetoed";
    EXPECT_TRUE(recorder.lines.empty());

    token->veto = nullptr;
    EXPECT_TRUE(count->SetData(IntAttributeData(4)));
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{"Change Five attribute AttrQueryMapEvalCount was 3",
                                        "Attribute Five AttrQueryMapEvalCount was 3"}));
    EXPECT_FALSE(token->IsChanged()) << "outside a change batch nothing stays marked";

    // Outside a database an attribute change sends nothing anywhere.
    recorder.lines.clear();
    Token loose(MakeId(2), 5, "Loose");
    loose.FindAttributeForUpdate(CountId())->SetData(IntAttributeData(9));
    EXPECT_TRUE(recorder.lines.empty());
}

TEST(ObjectMessagesTest, GeometryAndPlainChangeNotifiers)
{
    auto db = std::make_shared<ObjectDB>();
    auto token = std::make_shared<Token>(MakeId(1), 2, "Shape");
    ASSERT_TRUE(db->AddObject(token));
    Recorder recorder(*db, 2);

    db->NotifyGeometryChange(token.get(), std::make_shared<Body>());
    db->NotifyChange(token.get());
    db->NotifyChange(nullptr);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"Change Shape geometry", "Geometry Shape body", "Change Shape"}));
}

}  // namespace
