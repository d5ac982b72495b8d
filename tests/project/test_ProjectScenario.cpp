// End-to-end scenarios of the object model, driven as a user of the SDK
// drives it: a project made in memory, edited, watched through its messages,
// saved, reopened, validated and torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "attributes/AttributeSet.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectAddMsg.h"
#include "model/objects/ObjectAttributeChangeDelegate.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectNameChangeMsg.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/ObjectRemoveMsg.h"
#include "model/objects/ObjectTypeNames.h"
#include "project/Project.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/objects/Selection.h"
#include "model/objects/SelectionChangeMsg.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SimObject.h"
#include "project/QXProjectData.h"
#include "query/AllAgentsFilter.h"
#include "query/AnyOfTransition.h"
#include "query/TripReference.h"
#include "tests/model/ScenarioKinds.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using scenario::Sampler;
using simobjecttest::Bare;
using simobjecttest::Token;

const std::string S_title = "Main concourse & <gates> \"A\"";
const std::vector<std::string> S_texts = {"north, gate", "south [2]", "east"};
// Stored trimmed, so the round trip is only exact without outer blanks.
const std::string S_script = "walk(\"north\")\n  then <stop> & wait";

/// Moves every attribute of the sampler away from its default; the
/// references name `a` (and `b`, second in the list and the anchor).
void SetEveryValue(Sampler& p, const qx::GlobalID& a, const qx::GlobalID& b)
{
    using namespace scenario;
    using namespace simobjecttest;
    const auto write = [&p](int typeId, const AttributeData& value) {
        Attribute* attribute = p.FindAttributeForUpdate(typeId);
        ASSERT_NE(attribute, nullptr) << typeId;
        EXPECT_TRUE(attribute->SetData(value)) << attribute->GetKey();
    };
    write(SimObjectAttr::Enabled::TypeId(), BoolAttributeData(false));
    write(CountId(), IntAttributeData(-11));
    write(ResolutionId(), DoubleAttributeData(2.25));
    write(TitleId(), StringAttributeData(S_title));
    write(ColorId(), ColorAttributeData(Color(0.25f, 0.5f, 0.75f, 0.5f)));
    write(TargetsId(), GlobalIDVectorAttributeData({a, b}));
    write(IntList::TypeId(), IntVectorAttributeData({4, -2, 9}));
    write(RealList::TypeId(), DoubleVectorAttributeData({0.5, -1.25, 1e6}));
    write(TextList::TypeId(), StringVectorAttributeData(S_texts));
    write(Choice::TypeId(), ColorChoice(SimulationRunEnums::ColorByWalkwayLOS));
    write(Offset::TypeId(), Vec3AttributeData(Vec3d{1.5, -2.0, 0.001}));
    write(Opening::TypeId(), TimeRangeAttributeData(TimeRange(3600, 7200)));
    write(Start::TypeId(), TimeReferenceAttributeData(TimeReference(TimeReference::ReferenceStart, 90, a)));
    // The document's numeric fields are run-time state and not stored.
    TextDocument script;
    script.text = S_script;
    write(Script::TypeId(), TextDocumentAttributeData(script));
    write(Coloring::TypeId(), ColorTypePairAttributeData(ColorChoice(SimulationRunEnums::ColorDatabase),
                                                         ColorAttributeData(Color(1.0f, 0.0f, 0.0f, 1.0f))));
    write(Anchor::TypeId(), GlobalIDAttributeData(b));
    write(Route::TypeId(), query::TripAttributeData(std::make_unique<query::TripReference>(a)));
    write(Audience::TypeId(), query::AgentFilterAttributeData(std::make_unique<query::AllAgentsFilter>()));
    write(Passage::TypeId(), query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>()));
}


/// An open project with three objects of three kinds: the tokens "Gate" and
/// "Hall" and the sampler "Probe". Nothing is initialised.
class ProjectScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        project.New();
        gate = Add(std::make_shared<Token>(qx::GlobalID(), -1, "Gate"));
        hall = Add(std::make_shared<Token>(qx::GlobalID(), -1, "Hall"));
        probe = std::make_shared<Sampler>();
        probe->SetName("Probe");
        Add(probe);
    }

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> object)
    {
        EXPECT_TRUE(db().AddObject(object)) << object->GetName();
        return object;
    }

    ObjectDB& db() { return *project.GetObjectDB(); }

    /// Saves the project under `fileName` in a fresh folder and opens the file
    /// into `reopened`; the open's issues go to `issues`.
    void SaveAndReopen(const std::string& fileName, Project& reopened, IssueSet& issues)
    {
        qxtest::TempFolder folder{"qx_scenario"};
        const std::string path = folder.File(fileName);
        ASSERT_TRUE(project.SaveToFile(path));
        QXProjectData data(path, scenario::CreateScenarioObject);
        reopened.Open(data, issues);
    }

    static bool Write(SimObject& object, int typeId, const AttributeData& value)
    {
        Attribute* attribute = object.FindAttributeForUpdate(typeId);
        return attribute != nullptr && attribute->SetData(value);
    }

    /// Every object's index, identifier and name find that object, and
    /// nothing else is registered.
    void ExpectLookUpsAgree()
    {
        const std::vector<int> indexes = db().GetAllObjectIndexes();
        EXPECT_EQ(static_cast<int>(indexes.size()), db().GetObjectCount());
        for (int index : indexes) {
            const SimObject* object = db().GetObjectByIndex(index);
            ASSERT_NE(object, nullptr) << index;
            SCOPED_TRACE(object->GetName());
            EXPECT_EQ(object->GetIndex(), index);
            EXPECT_EQ(object->GetObjectDB(), &db());
            EXPECT_EQ(db().GetObjectById(object->GetGlobalID()), object);
            EXPECT_EQ(db().GetObjectByName(object->GetName()), object);
            EXPECT_EQ(db().GetObjectIndexByName(object->GetName()), index);
            EXPECT_EQ(db().GetObjectIndexById(object->GetGlobalID()), index);
            EXPECT_EQ(db().GetSharedObject(index).get(), object);
        }
    }

    Project project;
    std::shared_ptr<Token> gate;
    std::shared_ptr<Token> hall;
    std::shared_ptr<Sampler> probe;
};

}  // namespace

// ---- 1. Identity: unique names, refused clashes, agreeing look-ups ---------------------------------

TEST_F(ProjectScenario, NamesStayUniqueAndClashingIdentitiesAreRefused)
{
    ASSERT_EQ(db().GetObjectCount(), 3);
    EXPECT_TRUE(gate->HasValidIdentity());
    EXPECT_TRUE(probe->HasValidIdentity());
    EXPECT_NE(gate->GetGlobalID(), hall->GetGlobalID());
    EXPECT_NE(gate->GetIndex(), hall->GetIndex());
    ExpectLookUpsAgree();

    // A clashing name is repaired; the object is in under the new name.
    auto second = std::make_shared<Bare>(nullptr, "Gate");
    EXPECT_EQ(db().TryAddObject(second), ObjectDB::AddResult::AddedRenamed);
    EXPECT_EQ(second->GetName(), "Gate1");
    EXPECT_EQ(db().GetObjectByName("Gate"), gate.get());
    EXPECT_EQ(db().GetObjectByName("Gate1"), second.get());

    // A clashing index or identifier is refused, and nothing changes: not the
    // counts, not the maps, not the refused object, not the next index.
    const int count = db().GetObjectCount();
    const int nextIndex = db().GetNextIndex();
    auto sameIndex = std::make_shared<Token>(qx::GlobalID(), hall->GetIndex(), "Intruder");
    auto sameId = std::make_shared<Token>(probe->GetGlobalID(), -1, "Impostor");
    EXPECT_EQ(db().TryAddObject(sameIndex), ObjectDB::AddResult::IndexTaken);
    EXPECT_FALSE(db().AddObject(sameId));
    for (const auto& refused : {sameIndex, sameId}) {
        SCOPED_TRACE(refused->GetName());
        EXPECT_FALSE(refused->IsInObjectDB());
        EXPECT_EQ(db().GetObjectByName(refused->GetName()), nullptr);
    }
    EXPECT_EQ(sameId->GetIndex(), -1) << "a refused object is given no index";
    EXPECT_EQ(db().GetObjectCount(), count);
    EXPECT_EQ(db().GetNextIndex(), nextIndex);
    EXPECT_EQ(db().GetObjectByIndex(hall->GetIndex()), hall.get());
    EXPECT_EQ(db().GetObjectById(probe->GetGlobalID()), probe.get());

    // Renames go through the database: a taken or empty name is refused.
    EXPECT_FALSE(hall->SetName("Gate"));
    EXPECT_FALSE(hall->SetName(""));
    EXPECT_EQ(hall->GetName(), "Hall");
    EXPECT_TRUE(hall->SetName("Concourse"));
    EXPECT_EQ(db().GetObjectByName("Hall"), nullptr);
    // Identifiers too: a taken or nil identifier is refused; the index is fixed.
    const qx::GlobalID hallId = hall->GetGlobalID();
    hall->SetGlobalID(gate->GetGlobalID());
    hall->SetGlobalID(qx::GlobalID());
    EXPECT_EQ(hall->GetGlobalID(), hallId);
    const int hallIndex = hall->GetIndex();
    hall->SetIndex(hallIndex + 100);
    EXPECT_EQ(hall->GetIndex(), hallIndex);
    ExpectLookUpsAgree();

    // The name freed by the rename can be taken again without a repair.
    auto newHall = std::make_shared<Token>(qx::GlobalID(), -1, "Hall");
    EXPECT_EQ(db().TryAddObject(newHall), ObjectDB::AddResult::Added);
    EXPECT_EQ(newHall->GetName(), "Hall");
    ExpectLookUpsAgree();
}

// ---- 2. Change messages in order ----------------------------------------------------------------

TEST_F(ProjectScenario, ChangeMessagesArriveInOrderWithSubscribersChangingDuringDispatch)
{
    std::vector<std::string> log;
    MsgDelegate<ObjectAddMsg> added([&](const ObjectAddMsg& m) {
        for (SimObject* o : m.objects)
            log.push_back("add " + o->GetName());
    });
    MsgDelegate<ObjectChangeMsg> changed([&](const ObjectChangeMsg& m) {
        std::string what = m.attribute ? m.attribute->GetKey() : m.oldName ? "name was " + *m.oldName : "other";
        log.push_back("change " + m.object->GetName() + " " + what);
    });
    MsgDelegate<ObjectNameChangeMsg> renamed(
        [&](const ObjectNameChangeMsg& m) { log.push_back("rename " + m.oldName + " -> " + m.object->GetName()); });
    MsgDelegate<ObjectPreRemoveMsg> leaving([&](const ObjectPreRemoveMsg& m) {
        for (SimObject* o : m.objects)
            log.push_back("pre-remove " + o->GetName() + (o->IsInObjectDB() ? " (in)" : " (out)"));
    });
    MsgDelegate<ObjectRemoveMsg> left([&](const ObjectRemoveMsg& m) {
        for (SimObject* o : m.objects)
            log.push_back("remove " + o->GetName() + (o->IsInObjectDB() ? " (in)" : " (out)"));
    });
    for (MsgDelegateBase* d : std::vector<MsgDelegateBase*>{&added, &changed, &renamed, &leaving, &left})
        d->Connect(&db());

    // One subscriber leaves during its first dispatch and subscribes another,
    // which only hears the adds after that dispatch.
    std::vector<std::string> onceLog;
    std::vector<std::string> lateLog;
    MsgDelegate<ObjectAddMsg> late([&](const ObjectAddMsg& m) { lateLog.push_back(m.objects.at(0)->GetName()); });
    MsgDelegate<ObjectAddMsg> once;
    once.SetCallback([&](const ObjectAddMsg& m) {
        onceLog.push_back(m.objects.at(0)->GetName());
        once.Disconnect();
        late.Connect(&db());
    });
    once.Connect(&db());

    auto door = Add(std::make_shared<Token>(qx::GlobalID(), -1, "Door"));
    auto exit = Add(std::make_shared<Token>(qx::GlobalID(), -1, "Exit"));
    EXPECT_EQ(onceLog, std::vector<std::string>{"Door"});
    EXPECT_EQ(lateLog, std::vector<std::string>{"Exit"});
    EXPECT_FALSE(once.IsConnected());

    // The attribute channel of one object hears that object only.
    std::vector<std::string> doorChannel;
    ObjectAttributeChangeDelegate doorAttributes(door->GetIndex(), [&](const ObjectAttributeChangeMsg& m) {
        doorChannel.push_back(m.attribute->GetKey() + " was " + m.oldValue->GetString());
    });
    doorAttributes.Connect(&db());

    const int countId = simobjecttest::CountId();
    EXPECT_TRUE(Write(*door, countId, IntAttributeData(8)));
    EXPECT_FALSE(Write(*door, countId, IntAttributeData(8))) << "an equal value changes nothing";
    door->veto = [](const Attribute&, const AttributeData& proposed) { return proposed.GetInt() < 100; };
    EXPECT_FALSE(Write(*door, countId, IntAttributeData(500))) << "a vetoed value changes nothing";
    EXPECT_TRUE(Write(*exit, countId, IntAttributeData(9)));
    EXPECT_TRUE(door->SetName("Portal"));
    EXPECT_FALSE(door->SetName("Portal")) << "its own name counts as taken, and nothing is sent";
    db().DeleteObject(door.get());

    EXPECT_EQ(log, (std::vector<std::string>{
                       "add Door",
                       "add Exit",
                       "change Door AttrQueryMapEvalCount",
                       "change Exit AttrQueryMapEvalCount",
                       "change Portal name was Door",
                       "rename Door -> Portal",
                       "pre-remove Portal (in)",
                       "remove Portal (out)",
                   }));
    EXPECT_EQ(doorChannel, std::vector<std::string>{"AttrQueryMapEvalCount was 3"});
    EXPECT_EQ(door->GetAttributeData(countId).GetInt(), 8);
    EXPECT_FALSE(door->IsInObjectDB());
    EXPECT_EQ(db().GetObjectByName("Portal"), nullptr);
    EXPECT_EQ(door.use_count(), 1) << "the database dropped its reference";
}

// ---- 3. Attribute defaults and the XML round trip of every value kind ----------------------------------

TEST_F(ProjectScenario, DefaultsAndEveryValueKindSurviveSaveAndReopen)
{
    using namespace scenario;
    using namespace simobjecttest;

    // A new object holds its defaults.
    Sampler fresh;
    fresh.GetAttributes().ForEachAttribute([](const Attribute* attribute) {
        EXPECT_TRUE(attribute->GetData().IsEqual(attribute->GetDefaultData())) << attribute->GetKey();
    });
    EXPECT_EQ(fresh.GetAttributeData(CountId()).GetInt(), 3);
    EXPECT_DOUBLE_EQ(fresh.GetAttributeData(ResolutionId()).GetDouble(), 0.5);
    EXPECT_TRUE(fresh.IsEnabled());
    EXPECT_EQ(fresh.GetAttributeData(TitleId()).GetString(), "");
    EXPECT_EQ(fresh.GetAttributeData(Choice::TypeId()).GetString(), "ColorUserSpecified");
    EXPECT_TRUE(fresh.GetAttributeData(TargetsId()).GetVectorGlobalIDRef().empty());
    EXPECT_TRUE(fresh.GetAttributeData(Route::TypeId()).IsEmpty());
    EXPECT_TRUE(fresh.GetAttributeData(Audience::TypeId()).IsEmpty());

    // Every value kind away from its default.
    const qx::GlobalID gateId = gate->GetGlobalID();
    const qx::GlobalID hallId = hall->GetGlobalID();
    Sampler& p = *probe;
    SetEveryValue(p, gateId, hallId);
    p.GetAttributes().ForEachAttribute([](const Attribute* attribute) {
        EXPECT_FALSE(attribute->GetData().IsEqual(attribute->GetDefaultData()))
            << attribute->GetKey() << " was meant to leave its default";
    });

    Project reopened;
    IssueSet issues;
    SaveAndReopen("scenario.qxp", reopened, issues);
    ASSERT_TRUE(reopened.IsOpen());
    EXPECT_TRUE(issues.IsEmpty());
    const SimObject* back = reopened.GetObjectDB()->GetObjectByName("Probe");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetTypeId(), SimObjectScript);
    EXPECT_EQ(back->GetGlobalID(), p.GetGlobalID());
    EXPECT_EQ(back->GetIndex(), p.GetIndex());

    // Compared key by key, so a value read into the wrong attribute shows.
    int compared = 0;
    p.GetAttributes().ForEachAttribute([&](const Attribute* original) {
        ++compared;
        // Trip references have no stored form yet; their round trip is the
        // disabled test below.
        if (original->GetTypeId() == Route::TypeId())
            return;
        SCOPED_TRACE(original->GetKey());
        const Attribute* copy = back->GetAttributes().FindAttributeByKey(original->GetKey());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetDataType(), original->GetDataType());
        EXPECT_TRUE(copy->GetData().IsEqual(original->GetData()))
            << "saved " << original->GetString() << ", read " << copy->GetString();
    });
    EXPECT_EQ(compared, p.GetAttributes().GetAttributeCount());
    EXPECT_EQ(back->GetAttributes().GetAttributeCount(), p.GetAttributes().GetAttributeCount());

    // Spot checks through the plain readers.
    EXPECT_EQ(back->GetAttributeData(TitleId()).GetString(), S_title);
    EXPECT_EQ(back->GetAttributeData(TextList::TypeId()).GetVectorStringRef(), S_texts);
    EXPECT_EQ(back->GetAttributeData(Choice::TypeId()).GetString(), "ColorByWalkwayLOS");
    EXPECT_EQ(back->GetAttributeData(Script::TypeId()).GetString(), S_script);
    EXPECT_EQ(back->GetAttributeData(TargetsId()).GetVectorGlobalIDRef(), (std::vector<qx::GlobalID>{gateId, hallId}));
    EXPECT_FALSE(back->IsEnabled());

    // The reopened references are live: the users of Gate include Probe.
    const ObjectDescription::UsersMap* users = reopened.GetObjectDB()->GetUsers(gate->GetIndex());
    ASSERT_NE(users, nullptr);
    EXPECT_FALSE(users->empty());
}

// A trip reference names a stored trip; the reference must survive the file.
TEST_F(ProjectScenario, TripReferenceSurvivesSaveAndReopen)
{
    const qx::GlobalID gateId = gate->GetGlobalID();
    ASSERT_TRUE(Write(*probe, scenario::Route::TypeId(),
                      query::TripAttributeData(std::make_unique<query::TripReference>(gateId))));
    Project reopened;
    IssueSet issues;
    SaveAndReopen("trip.qxp", reopened, issues);
    const SimObject* back = reopened.GetObjectDB()->GetObjectByName("Probe");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetAttributeData(scenario::Route::TypeId())
                    .IsEqual(probe->GetAttributeData(scenario::Route::TypeId())));
    std::vector<qx::GlobalID> ids;
    back->CollectReferencedIds(ids);
    EXPECT_NE(std::find(ids.begin(), ids.end(), gateId), ids.end());
}

// ---- 4. Validation and deletion of a referenced object ----------------------------------------

TEST_F(ProjectScenario, ValidationReportsCodesAndTextsAndDeletionDropsReferences)
{
    using namespace simobjecttest;
    for (const auto& object : std::vector<std::shared_ptr<SimObject>>{gate, hall, probe})
        ASSERT_TRUE(object->Init(project.GetSettings()));
    // Without a working folder the settings add a warning of their own.
    project.GetSettings()
        .FindAttributeForUpdate(SettingsAttr::WorkingPath::TypeId())
        ->SetValue(fs::temp_directory_path().string());

    // Probe: every value set (its references name Hall), then no title (a
    // missing value), a resolution above its maximum and a reference list
    // naming Gate and an identifier of no object.
    SetEveryValue(*probe, hall->GetGlobalID(), hall->GetGlobalID());
    probe->SetEnabled(true);  // disabled objects are not validated
    ASSERT_TRUE(Write(*probe, TitleId(), StringAttributeData()));
    ASSERT_TRUE(Write(*probe, ResolutionId(), DoubleAttributeData(50.0)));
    ASSERT_TRUE(Write(*probe, TargetsId(), GlobalIDVectorAttributeData({gate->GetGlobalID(), MakeId(99)})));

    IssueSet issues;
    EXPECT_FALSE(project.Validate(Project::ObjectPredicate(), issues));
    EXPECT_TRUE(issues.HasErrors());
    const auto store = std::static_pointer_cast<ObjectContainer>(project.GetObjectDB());
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) {
        codes.push_back(issue->GetCode());
        const CompiledIssue record = issue->Compile(store);
        SCOPED_TRACE(issue->GetCode());
        EXPECT_EQ(record.title, "Probe");
        EXPECT_EQ(record.subjectId, probe->GetGlobalID());
        EXPECT_EQ(record.level, 3);
        switch (issue->GetCode()) {
        case AttributeIssue::S_MissingValue:
            EXPECT_NE(record.summary.find("Missing value"), std::string::npos) << record.summary;
            break;
        case 6005:
            EXPECT_NE(record.summary.find("Value out of range"), std::string::npos) << record.summary;
            EXPECT_NE(record.description.find(" has value of 50. Maximum is 10."), std::string::npos)
                << record.description;
            break;
        case ReferenceAttributeIssue::S_UnknownObjects:
            EXPECT_NE(record.summary.find("References unknown objects"), std::string::npos) << record.summary;
            EXPECT_NE(record.description.find("references 1 objects that could not be found in the project"),
                      std::string::npos)
                << record.description;
            break;
        default:
            ADD_FAILURE() << "unexpected issue " << record.summary;
        }
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{AttributeIssue::S_MissingValue, 6005, ReferenceAttributeIssue::S_UnknownObjects}));
    EXPECT_EQ(issues.GetContextDepth(), 0);

    // Mend the value and the title; only Gate is referenced now.
    ASSERT_TRUE(Write(*probe, ResolutionId(), DoubleAttributeData(1.0)));
    ASSERT_TRUE(Write(*probe, TitleId(), StringAttributeData("Counts")));
    ASSERT_TRUE(Write(*probe, TargetsId(), GlobalIDVectorAttributeData({gate->GetGlobalID()})));
    ASSERT_TRUE(Write(*hall, TargetsId(), GlobalIDVectorAttributeData({gate->GetGlobalID(), probe->GetGlobalID()})));
    IssueSet clean;
    EXPECT_TRUE(project.Validate(Project::ObjectPredicate(), clean));
    EXPECT_TRUE(clean.IsEmpty());

    // Deleting Gate drops it from every list that named it, so no reference
    // dangles and validation stays clean.
    const qx::GlobalID gateId = gate->GetGlobalID();
    std::weak_ptr<Token> gone = gate;
    std::vector<std::string> log;
    MsgDelegate<ObjectChangeMsg> changed([&](const ObjectChangeMsg& m) {
        log.push_back("change " + m.object->GetName() + " " + (m.attribute ? m.attribute->GetKey() : "?"));
    });
    MsgDelegate<ObjectPreRemoveMsg> leaving([&](const ObjectPreRemoveMsg& m) {
        // The users have let go by now.
        log.push_back("pre-remove " + m.objects.at(0)->GetName() +
                      (db().GetUsers(m.objects.at(0)->GetIndex())->empty() ? " unused" : " still used"));
    });
    MsgDelegate<ObjectRemoveMsg> left([&](const ObjectRemoveMsg& m) { log.push_back("remove " + m.objects.at(0)->GetName()); });
    changed.Connect(&db());
    leaving.Connect(&db());
    left.Connect(&db());
    db().DeleteObject(gate.get());
    gate.reset();
    EXPECT_TRUE(gone.expired()) << "the deleted object was destroyed";
    // Each user changed like after any edit (users in no defined order),
    // before the object announced its leaving.
    ASSERT_EQ(log.size(), 4u);
    std::sort(log.begin(), log.begin() + 2);
    EXPECT_EQ(log, (std::vector<std::string>{"change Hall AttrQueryMapSurfaceActors",
                                             "change Probe AttrQueryMapSurfaceActors", "pre-remove Gate unused",
                                             "remove Gate"}));
    EXPECT_FALSE(db().ContainsId(gateId));
    EXPECT_EQ(db().GetObjectByName("Gate"), nullptr);
    EXPECT_EQ(db().GetObjectCount(), 2);
    EXPECT_TRUE(probe->GetAttributeData(TargetsId()).GetVectorGlobalIDRef().empty());
    EXPECT_EQ(hall->GetAttributeData(TargetsId()).GetVectorGlobalIDRef(),
              std::vector<qx::GlobalID>{probe->GetGlobalID()});
    // Hall's remaining reference is still recorded as a use of Probe.
    const ObjectDescription::UsersMap* probeUsers = db().GetUsers(probe->GetIndex());
    ASSERT_NE(probeUsers, nullptr);
    EXPECT_FALSE(probeUsers->empty());
    IssueSet after;
    EXPECT_TRUE(project.Validate(Project::ObjectPredicate(), after));
    EXPECT_TRUE(after.IsEmpty());
    ExpectLookUpsAgree();
}

// ---- 5. Selection follows deletion; closing leaves nothing behind -----------------------------------

TEST_F(ProjectScenario, SelectionFollowsDeletionAndCloseLeavesNothingDangling)
{
    Selection& selection = db().GetSelection();
    std::vector<SelectionChangePtr> changes;
    MsgDelegate<SelectionChangeMsg> selectionChanged(
        [&](const SelectionChangeMsg& m) { changes.push_back(m.change); });
    selectionChanged.Connect(&db());

    selection.Add(std::vector<SimObject*>{gate.get(), hall.get(), probe.get()});
    ASSERT_TRUE(gate->IsSelected());
    ASSERT_TRUE(hall->IsSelected());
    changes.clear();

    // The selection drops a deleted object, and says so, before it goes.
    const int hallIndex = hall->GetIndex();
    std::weak_ptr<Token> hallGone = hall;
    db().DeleteObject(hall.get());
    hall.reset();
    EXPECT_TRUE(hallGone.expired());
    EXPECT_FALSE(selection.IsSelected(hallIndex));
    EXPECT_TRUE(selection.IsSelected(gate.get()));
    EXPECT_TRUE(selection.IsSelected(probe.get()));
    ASSERT_EQ(changes.size(), 1u);
    ASSERT_NE(changes[0], nullptr);

    // Removing (not deleting) an object unselects it too; the caller owns it.
    std::shared_ptr<SimObject> taken = db().RemoveObject(probe.get());
    ASSERT_EQ(taken.get(), probe.get());
    EXPECT_FALSE(selection.IsSelected(probe.get()));
    EXPECT_FALSE(probe->IsInObjectDB());
    EXPECT_EQ(db().GetObjectCount(), 1);

    // Closing deletes what is left, empties the selection and unlinks every
    // object; the project can be reopened empty and the selection used again.
    std::weak_ptr<Token> gateGone = gate;
    gate.reset();
    project.Close();
    EXPECT_FALSE(project.IsOpen());
    EXPECT_TRUE(gateGone.expired()) << "closing destroyed the database's objects";
    EXPECT_EQ(db().GetObjectCount(), 0);
    EXPECT_TRUE(selection.GetData().IsEmpty());
    EXPECT_TRUE(db().GetAllObjectIndexes().empty());

    project.New();
    auto next = Add(std::make_shared<Token>(qx::GlobalID(), -1, "Gate"));
    EXPECT_EQ(next->GetName(), "Gate") << "no stale name survives the close";
    db().GetSelection().Add(next.get());
    EXPECT_TRUE(next->IsSelected());
    project.Close();
    EXPECT_FALSE(next->IsInObjectDB());
    EXPECT_EQ(next.use_count(), 1);
}
