#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "core/EnumNameTable.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectDBClearMsg.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/Selection.h"
#include "model/objects/SelectionChangeMsg.h"
#include "model/objects/SelectionModeChangeMsg.h"
#include "model/objects/SelectionModeNames.h"
#include "tests/model/SimObjectTestKinds.h"

using geometry::ComponentID;
using simobjecttest::Token;

namespace {

// Items as short text: "5@3" is object 5 with order 3; "2v0.7@4" is vertex 7
// of geometry 0 of object 2 with order 4 (f face, h handle, a agent, p process).
std::string Text(const SelectionItem& item)
{
    const ComponentID& id = item.id;
    std::string text = std::to_string(id.objectIndex);
    if (id.kind != ComponentObject) {
        const char* letter = id.kind == ComponentVertex          ? "v"
                             : id.kind == ComponentFace          ? "f"
                             : id.kind == ComponentHandleObject  ? "h"
                             : id.kind == ComponentPlaybackAgent ? "a"
                             : id.kind == ComponentHandleProcess ? "p"
                                                                 : "?";
        text += letter + std::to_string(id.geometryIndex) + "." + std::to_string(id.index);
    }
    return text + "@" + std::to_string(item.order);
}

std::string Text(const std::vector<SelectionItem>& items)
{
    std::string text;
    for (const SelectionItem& item : items)
        text += (text.empty() ? "" : " ") + Text(item);
    return text;
}

// "+added / -removed" of a change.
std::string Text(const SelectionChangePtr& change)
{
    return "+" + Text(change->added) + " -" + Text(change->removed);
}

// Everything selected, in store order.
std::string Contents(const Selection& selection)
{
    std::vector<SelectionItem> items;
    selection.GetData().ForEach(S_componentMaskAll, [&](const SelectionItem& item) { items.push_back(item); });
    return Text(items);
}

ComponentID Vertex(int object, int index, int geometry = 0) { return ComponentID(object, ComponentVertex, geometry, index); }
ComponentID Face(int object, int index) { return ComponentID(object, ComponentFace, 0, index); }
ComponentID Handle(int object, int index) { return ComponentID(object, ComponentHandleObject, -1, index); }
ComponentID Agent(int object) { return ComponentID(object, ComponentPlaybackAgent, -1, 0); }

class SelectionTest : public ::testing::Test {
protected:
    SelectionTest()
    {
        changeDelegate.SetCallback([this](const SelectionChangeMsg& m) {
            EXPECT_EQ(m.selection, &selection());
            lastMessage = m.change;
            log.push_back("change " + Text(m.change));
        });
        modeDelegate.SetCallback([this](const SelectionModeChangeMsg& m) {
            EXPECT_EQ(m.selection, &selection());
            log.push_back("mode was " + std::to_string(m.previousMode) + " now " +
                          std::to_string(m.selection->GetMode()));
        });
        changeDelegate.Connect(db.get());
        modeDelegate.Connect(db.get());
    }

    Selection& selection() { return db->GetSelection(); }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
    MsgDelegate<SelectionChangeMsg> changeDelegate;
    MsgDelegate<SelectionModeChangeMsg> modeDelegate;
    std::vector<std::string> log;
    SelectionChangePtr lastMessage;
};

TEST_F(SelectionTest, StartsEmptyInObjectModeOwnedByItsDatabase)
{
    EXPECT_EQ(selection().GetObjectDB(), db.get());
    EXPECT_EQ(selection().GetMode(), S_componentMaskObjectMode);
    EXPECT_TRUE(selection().GetData().IsEmpty());
    EXPECT_TRUE(selection().Clear()->IsEmpty());
    EXPECT_TRUE(log.empty());
}

TEST_F(SelectionTest, AddNumbersItemsAndIgnoresWhatIsAlreadySelected)
{
    SelectionChangePtr first = selection().Add(5);
    EXPECT_EQ(Text(first), "+5@1 -");
    EXPECT_EQ(lastMessage, first);  // the message shares the returned change

    // Already selected: nothing changes and nothing is sent, yet a number is used.
    log.clear();
    EXPECT_TRUE(selection().Add(5)->IsEmpty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Text(selection().Add(std::vector<int>{6, 5, 7})), "+6@3 7@5 -");

    // Three adds, one remove: unselected.
    selection().Add(5);
    EXPECT_EQ(Text(selection().Remove(5)), "+ -5@1");
    EXPECT_FALSE(selection().IsSelected(5));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SelectionTest, InvalidItemsAreIgnoredButUseNumbers)
{
    const std::vector<ComponentID> invalid = {
        ComponentID(),                                   // no object
        Selection::ToComponentID(-1),                    // object index -1
        Vertex(2, -1),                                   // component without index
        Handle(2, -3),                                   // handle without index
        ComponentID(2, ComponentVertex | ComponentEdge, 0, 1),  // two bits
        ComponentID(2, 0, 0, 1),                         // no type
        ComponentID(2, 16384, 0, 1),                     // beyond the fourteen bits
    };
    for (const ComponentID& id : invalid) {
        EXPECT_TRUE(selection().Add(id)->IsEmpty());
        EXPECT_TRUE(selection().Toggle(id)->IsEmpty());
    }
    EXPECT_TRUE(selection().Add(static_cast<const SimObject*>(nullptr))->IsEmpty());
    EXPECT_TRUE(selection().GetData().IsEmpty());
    EXPECT_TRUE(log.empty());
    // 14 numbers were used above; a null object uses none.
    EXPECT_EQ(Text(selection().Add(Vertex(2, 0))), "+2v0.0@15 -");
}

TEST_F(SelectionTest, ComponentListsKeepOrderNumberOrder)
{
    selection().AddItems({SelectionItem(Vertex(1, 9), 9), SelectionItem(Vertex(1, 4), 4),
                          SelectionItem(Vertex(1, 6), 6), SelectionItem(Vertex(1, 6), 12)});
    EXPECT_EQ(Contents(selection()), "1v0.4@4 1v0.6@6 1v0.9@9");
    EXPECT_TRUE(selection().IsSelected(Vertex(1, 6)));
    EXPECT_FALSE(selection().IsSelected(Vertex(1, 6, 1)));  // another geometry
    EXPECT_FALSE(selection().IsSelected(1));                // only components
}

TEST_F(SelectionTest, RemovedObjectsTakeTheirGeometryComponentsOnly)
{
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(3), Vertex(3, 1), Handle(3, 0), Agent(3),
                                             Face(4, 2)});
    // Object 3 with its vertex; its handle and agent stay.
    EXPECT_EQ(Text(selection().Remove(3)), "+ -3@1 3v0.1@2");
    EXPECT_EQ(Contents(selection()), "3a-1.0@4 3h-1.0@3 4f0.2@5");

    // Object 4 is not selected itself: its face stays and nothing changes.
    log.clear();
    EXPECT_TRUE(selection().Remove(4)->IsEmpty());
    EXPECT_TRUE(selection().IsSelected(Face(4, 2)));
    EXPECT_TRUE(log.empty());

    // Removing a list: orphans follow, object by object, after the items named.
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(4), Selection::ToComponentID(6), Vertex(6, 0)});
    EXPECT_EQ(Text(selection().Remove(std::vector<int>{6, 4})), "+ -6@7 4@6 6v0.0@8 4f0.2@5");
}

TEST_F(SelectionTest, ToggleFlipsEachItemInListOrder)
{
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(1), Vertex(1, 0)});
    // 5 is added then removed again; 1 is removed with its vertex.
    EXPECT_EQ(Text(selection().Toggle(std::vector<int>{5, 5, 1})), "+5@3 -5@3 1@1 1v0.0@2");
    EXPECT_TRUE(selection().GetData().IsEmpty());
    // Order numbers of prepared items are ignored.
    EXPECT_EQ(Text(selection().Toggle(std::vector<SelectionItem>{SelectionItem(Vertex(2, 1), 99)})), "+2v0.1@4 -");
}

TEST_F(SelectionTest, SetReplacesTheItemsOfTheMask)
{
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(1), Selection::ToComponentID(3), Vertex(3, 0),
                                             Vertex(8, 0)});
    // 1 reported in both lists, with a new number; 3 takes its vertex along.
    EXPECT_EQ(Text(selection().Set(ComponentObject, std::vector<int>{1, 2})), "+1@5 2@6 -1@1 3@2 3v0.0@3");
    // From a list only items of the mask's types are added...
    EXPECT_EQ(Text(selection().Set(ComponentObject, std::vector<ComponentID>{Vertex(2, 5)})), "+ -1@5 2@6");
    // ...a single item whatever its type.
    selection().Add(1);
    EXPECT_EQ(Text(selection().Set(ComponentObject, Vertex(2, 5))), "+2v0.5@9 -1@8");
    EXPECT_EQ(Contents(selection()), "2v0.5@9 8v0.0@4");
}

TEST_F(SelectionTest, SetObjectSwitchesToObjectModeFirst)
{
    selection().Add(std::vector<ComponentID>{Vertex(2, 0), Selection::ToComponentID(4), Vertex(4, 1), Agent(9)});
    selection().SetMode(ComponentVertex);
    log.clear();

    const SelectionChangePtr change = selection().SetObject(7);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "mode was 2 now 1537");
    EXPECT_EQ(log[1], "change +7@5 -4@2 9a-1.0@4 4v0.1@3");
    EXPECT_EQ(change, lastMessage);
    // The vertex of object 2, which was not selected itself, stays.
    EXPECT_EQ(Contents(selection()), "2v0.0@1 7@5");

    // Already in object mode: no mode message. A null object leaves none selected.
    log.clear();
    EXPECT_EQ(Text(selection().SetObject(static_cast<const SimObject*>(nullptr))), "+ -7@5");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(selection().GetData().GetCount(S_componentMaskObjectMode), 0);

    EXPECT_EQ(Text(selection().SetObjects(std::vector<int>{3, 1})), "+3@6 1@7 -");
}

TEST_F(SelectionTest, ModeIsAnnouncedOnlyWhenItChanges)
{
    selection().SetMode(S_componentMaskObjectMode);
    EXPECT_TRUE(log.empty());
    selection().SetMode(ComponentFace | ComponentHandleObject);
    EXPECT_EQ(selection().GetObjectMode(), ComponentHandleObject);
    EXPECT_EQ(selection().GetComponentMode(), ComponentFace);
    EXPECT_TRUE(selection().IsInMode(ComponentFace | ComponentEdge));
    EXPECT_FALSE(selection().IsInMode(ComponentEdge));
    selection().SendModeChange(99);  // sends, changes nothing
    EXPECT_EQ(log, (std::vector<std::string>{"mode was 1537 now 1040", "mode was 99 now 1040"}));
}

TEST_F(SelectionTest, BlockedChangeMessagesStillEditAndReturnTheChange)
{
    selection().SetChangeMessagesBlocked(true);
    EXPECT_EQ(Text(selection().Add(4)), "+4@1 -");
    EXPECT_TRUE(selection().IsSelected(4));
    selection().SetMode(ComponentVertex);
    EXPECT_EQ(log, (std::vector<std::string>{"mode was 1537 now 2"}));
    selection().SetChangeMessagesBlocked(false);
    selection().SendChange(MakeSelectionData());  // sent whatever it holds
    EXPECT_EQ(log.back(), "change + -");
}

TEST_F(SelectionTest, ClearByMaskAndClearComponents)
{
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(1), Vertex(1, 0), Handle(1, 2), Face(2, 3),
                                             Selection::ToComponentID(2)});
    log.clear();
    EXPECT_TRUE(selection().Clear(0)->IsEmpty());
    EXPECT_TRUE(log.empty());

    // Components of an object, not the object itself, and no orphan step.
    EXPECT_EQ(Text(selection().ClearComponents(2)), "+ -2f0.3@4");
    EXPECT_TRUE(selection().IsSelected(2));
    EXPECT_TRUE(selection().ClearComponents(static_cast<const SimObject*>(nullptr))->IsEmpty());

    // Objects only: their geometry components follow, handles stay.
    EXPECT_EQ(Text(selection().Clear(ComponentObject)), "+ -1@1 2@5 1v0.0@2");
    EXPECT_EQ(Contents(selection()), "1h-1.2@3");
    EXPECT_EQ(Text(selection().Clear()), "+ -1h-1.2@3");
    EXPECT_TRUE(selection().GetData().IsEmpty());
}

TEST_F(SelectionTest, RevertAndApplyARecordedChange)
{
    const SelectionChangePtr added = selection().Add(4);
    selection().RevertChange(added);
    EXPECT_FALSE(selection().IsSelected(4));
    selection().Add(6);
    selection().ApplyChange(added);
    EXPECT_EQ(Contents(selection()), "4@1 6@2");  // the recorded number is back

    // A recorded removal with orphans restores the object and its vertex.
    selection().Add(Vertex(4, 0));
    const SelectionChangePtr removed = selection().Remove(4);
    log.clear();
    selection().RevertChange(removed);
    EXPECT_EQ(Contents(selection()), "4@1 4v0.0@3 6@2");
    EXPECT_EQ(log, (std::vector<std::string>{"change +4@1 4v0.0@3 -"}));
    selection().ApplyChange(removed);
    EXPECT_EQ(Contents(selection()), "6@2");

    // Nothing to do: no message.
    log.clear();
    selection().ApplyChange(removed);
    selection().ApplyChange(nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(SelectionWithoutOwner, EditsWorkAndNothingIsSent)
{
    Selection selection(nullptr);
    EXPECT_EQ(Text(selection.Add(std::vector<int>{1, 2})), "+1@1 2@2 -");
    EXPECT_EQ(Text(selection.SetObject(3)), "+3@3 -1@1 2@2");
    selection.SetMode(ComponentVertex);
    selection.SendModeChange(1);
    selection.SendChange(MakeSelectionData());
    EXPECT_EQ(selection.GetMode(), ComponentVertex);
    EXPECT_EQ(selection.GetObjectDB(), nullptr);
}

// ---- With objects of the database ----------------------------------------------------

class SelectionObjectDBTest : public SelectionTest {
protected:
    std::shared_ptr<Token> Add(const std::string& name)
    {
        auto token = std::make_shared<Token>(qx::GlobalID(), -1, name);
        EXPECT_TRUE(db->AddObject(token));
        return token;
    }
};

TEST_F(SelectionObjectDBTest, ObjectsAreSelectedThroughPointersAndAnswerIsSelected)
{
    auto a = Add("A");
    auto b = Add("B");
    EXPECT_FALSE(a->IsSelected());
    selection().Add(std::vector<Token*>{a.get(), nullptr, b.get()});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(selection().IsSelected(b.get()));
    EXPECT_FALSE(selection().IsSelected(static_cast<const SimObject*>(nullptr)));
    selection().Remove(std::vector<SimObject*>{b.get()});
    EXPECT_FALSE(b->IsSelected());
    Token outside;
    EXPECT_FALSE(outside.IsSelected());
}

TEST_F(SelectionObjectDBTest, ObjectsLeavingTheDatabaseAreUnselectedFirst)
{
    MsgDelegate<ObjectPreRemoveMsg> preRemove([this](const ObjectPreRemoveMsg& m) {
        log.push_back("pre-remove " + std::to_string(m.objects.size()));
    });
    MsgDelegate<ObjectDBClearMsg> cleared([this](const ObjectDBClearMsg&) { log.push_back("db clear"); });
    preRemove.Connect(db.get());
    cleared.Connect(db.get());

    auto a = Add("A");  // index 0
    auto b = Add("B");
    auto c = Add("C");
    auto d = Add("D");
    selection().Add(std::vector<ComponentID>{Selection::ToComponentID(0), Vertex(0, 1), Selection::ToComponentID(1),
                                             Selection::ToComponentID(2), Selection::ToComponentID(3)});
    log.clear();

    std::shared_ptr<SimObject> removed = db->RemoveObject(a.get());
    EXPECT_FALSE(selection().IsSelected(0));
    EXPECT_FALSE(selection().IsSelected(Vertex(0, 1)));
    EXPECT_FALSE(removed->IsSelected());
    EXPECT_EQ(log, (std::vector<std::string>{"change + -0@1 0v0.1@2", "pre-remove 1"}));

    log.clear();
    db->RemoveObjects({b.get(), nullptr, c.get()});
    EXPECT_EQ(log, (std::vector<std::string>{"change + -1@3 2@4", "pre-remove 2"}));

    log.clear();
    db->Clear();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "change + -3@5");
    EXPECT_EQ(log.back(), "db clear");
    EXPECT_TRUE(selection().GetData().IsEmpty());

    // Static helper: nothing for a null selection or an empty list.
    ObjectDB::DeselectObjects(nullptr, {b.get()});
    ObjectDB::DeselectObjects(&selection(), {});
}

// Components can be selected while their object is not; they must not outlive
// the object, since the next project opened can hand its index out again.
TEST_F(SelectionObjectDBTest, ComponentsOfUnselectedObjectsLeaveWithThem)
{
    auto a = Add("A");  // index 0
    auto b = Add("B");
    auto c = Add("C");
    selection().Add(std::vector<ComponentID>{Vertex(0, 1), Face(1, 2), Vertex(2, 3)});
    log.clear();

    db->RemoveObject(a.get());
    EXPECT_FALSE(selection().IsSelected(Vertex(0, 1)));
    EXPECT_EQ(log, (std::vector<std::string>{"change + -0v0.1@1"}));

    db->RemoveObjects({b.get()});
    EXPECT_FALSE(selection().IsSelected(Face(1, 2)));

    db->Clear();
    EXPECT_TRUE(selection().GetData().IsEmpty());
    EXPECT_EQ(Contents(selection()), "");
}

TEST_F(SelectionTest, SubscribersSeeTheNewStateAndMayLeaveOrEditDuringADispatch)
{
    // One subscriber leaves at its first message, another adds object 9 in
    // reply to object 1: the reply is a change of its own, announced in turn.
    auto leaving = std::make_unique<MsgDelegate<SelectionChangeMsg>>();
    int leavingCalls = 0;
    leaving->SetCallback([&](const SelectionChangeMsg&) {
        ++leavingCalls;
        leaving->Disconnect();
    });
    leaving->Connect(db.get());
    MsgDelegate<SelectionChangeMsg> replying([this](const SelectionChangeMsg& m) {
        EXPECT_TRUE(m.selection->IsSelected(m.change->added.empty() ? -1 : m.change->added[0].id.objectIndex));
        if (!m.change->added.empty() && m.change->added[0].id.objectIndex == 1)
            m.selection->Add(9);
    });
    replying.Connect(db.get());

    selection().Add(1);
    selection().Add(2);
    EXPECT_EQ(leavingCalls, 1);
    EXPECT_EQ(Contents(selection()), "1@1 2@3 9@2");
    // Whether the reply reaches the logging subscriber before or after the
    // first change depends on the order of subscribers, which is not fixed.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"change +1@1 -", "change +2@3 -", "change +9@2 -"}));
}

TEST(SelectionDataTest, WalksSearchesAndCountsFollowTheStoreOrder)
{
    SelectionData data;
    std::vector<SelectionItem> added;
    const SelectionItem object5(Selection::ToComponentID(5), 1);
    const SelectionItem vertex7(Vertex(3, 7), 2);
    const SelectionItem object2(Selection::ToComponentID(2), 3);
    const SelectionItem vertex4(Vertex(3, 4, 1), 4);
    const SelectionItem face1(Face(3, 1), 0);
    for (const SelectionItem& item : {object5, vertex7, object2, vertex4, face1})
        data.Add(item, added);
    ASSERT_EQ(added.size(), 5u);

    std::vector<SelectionItem> visited;
    data.ForEach(S_componentMaskAll, [&](const SelectionItem& item) { visited.push_back(item); });
    EXPECT_EQ(Text(visited), "2@3 3v0.7@2 3v1.4@4 3f0.1@0 5@1");
    std::vector<int> objects;
    data.ForEachObjectID([&](int index) { objects.push_back(index); });
    EXPECT_EQ(objects, (std::vector<int>{2, 3, 5}));

    // Counts and emptiness by mask; object 3 has components only.
    EXPECT_EQ(data.GetCount(ComponentObject), 2);
    EXPECT_EQ(data.GetCount(ComponentVertex), 2);
    EXPECT_FALSE(data.IsEmpty(ComponentFace));
    EXPECT_TRUE(data.IsEmpty(ComponentEdge | ComponentHandleObject));
    EXPECT_TRUE(data.IsEmpty(0));
    EXPECT_EQ(data.GetChildCount(3, S_componentMaskAll), 3);
    EXPECT_EQ(data.GetChildCount(3, ComponentFace), 1);
    EXPECT_EQ(data.GetChildCount(5, S_componentMaskAll), 0);  // its own item is not a child
    EXPECT_EQ(data.GetChildCount(8, S_componentMaskAll), 0);  // no record
    EXPECT_TRUE(data.HasChildren(3, ComponentVertex));
    EXPECT_FALSE(data.HasChildren(3, ComponentEdge));

    // The earliest item counting for the mask; the none item when nothing counts.
    EXPECT_EQ(Text(data.GetFirst(S_componentMaskAll)), "3f0.1@0");
    EXPECT_EQ(Text(data.GetFirst(ComponentObject | ComponentVertex)), "5@1");
    EXPECT_EQ(data.GetFirst(ComponentEdge), SelectionItem());

    visited.clear();
    data.ForEachChild(3, S_componentMaskAll, 1, [&](const SelectionItem& item) { visited.push_back(item); });
    EXPECT_EQ(Text(visited), "3v1.4@4");
    visited.clear();
    data.ForEachChild(3, ComponentVertex | ComponentObject, [&](const SelectionItem& item) { visited.push_back(item); });
    EXPECT_EQ(Text(visited), "3v0.7@2 3v1.4@4");

    const auto always = [](const SelectionItem&) { return true; };
    EXPECT_EQ(Text(data.FindIf(S_componentMaskAll, [](const SelectionItem& i) { return i.id.objectIndex == 3; })),
              "3v0.7@2");
    EXPECT_EQ(data.FindIf(ComponentEdge, always), SelectionItem());
    EXPECT_EQ(Text(data.FindChildIf(3, S_componentMaskAll, 0, [](const SelectionItem& i) { return i.id.index < 5; })),
              "3f0.1@0");
    EXPECT_EQ(data.FindChildIf(5, S_componentMaskAll, -1, always), SelectionItem());
}

TEST(SelectionModeNames, NamesOfTheComponentTypes)
{
    const EnumNameTable& table = GetSelectionModeNameTable();
    EXPECT_EQ(table.Context(), "ctxSelectionMode");
    EXPECT_EQ(table.IdentifierFromValue(ComponentShape), "ComponentShape");
    EXPECT_EQ(GetSelectionModeDisplayName(ComponentShape), "Line");
    EXPECT_EQ(GetSelectionModeDisplayName(ComponentHandleObject), "Handle");
    EXPECT_EQ(table.Size(), 11u);
    EXPECT_FALSE(table.HasIdentifier("Component256"));
}

}  // namespace
