#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/DoubleAttributeData.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/model/issues/IssueObjects.h"
#include "tests/support/EchoTranslator.h"

using issuetest::Id;
using issuetest::Store;

namespace {

/// A declaration that supplies some of the reference issue texts.
struct TextedResolution : TestAttr::Resolution {
    using Resolution::Resolution;
    std::string GetInvalidValueTitle() const override { return "Needs metres"; }
    std::string GetWrongTypeTitle() const override { return "Pick a portal"; }
    std::string GetWrongTypeDescription() const override { return "accepts only portals"; }
    std::string GetDisabledObjectsTitle() const override { return "All switched off"; }
    std::string GetNoUsableObjectsDescription() const override { return "needs a working exit"; }
    std::string GetEmptyCollectionsTitle() const override { return "Empty groups"; }
    std::string GetEmptyCollectionsDescription() const override { return "names groups without members"; }
};

/// Objects: 1 Ground (Floor, the subject), 2 Door A and 3 Door B (Portal),
/// 4 Stair (Stair). Identifier 9 names no object.
std::shared_ptr<Store> MakeStore()
{
    auto store = std::make_shared<Store>();
    store->Add(1, "Ground");
    store->Add(2, "Door A", "Portal");
    store->Add(3, "Door B", "Portal");
    store->Add(4, "Stair", "Stair");
    return store;
}

/// Adds the issue in the context of Ground, the attribute and the path
/// "Route", then compiles it.
CompiledIssue CompileInContext(const std::shared_ptr<Store>& store, const std::shared_ptr<Issue>& issue,
                               const Attribute* attribute)
{
    IssueSet set;
    set.PushObjectContext(store->GetObjectById(Id(1)));
    set.PushAttributeContext(attribute);
    set.PushAttributePathContext("Route");
    set.AddIssue(issue);
    return issue->Compile(store);
}

}  // namespace

TEST(ReferenceAttributeIssue, CodesLevelsSummariesAndDescriptions)
{
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    auto store = MakeStore();
    const std::string prefix = "Floor property Text Height [m]: ";
    struct Case {
        std::shared_ptr<ReferenceAttributeIssue> issue;
        int code;
        int level;
        const char* summary;  // without the prefix unless it starts with '='
        const char* description;
    };
    const Case cases[] = {
        // Chains: the entry the cycle returns to opens the bracket.
        {MakeCircularReferenceIssue(store->GetObjectById(Id(2)), {Id(2), Id(3), Id(4), Id(3)}), 6010, 3,
         "Circular reference in portal", "Route contains circular reference Door A -> (Door B -> Stair -> Door B)"},
        {MakeCircularReferenceIssue({Id(3), Id(9), Id(3)}), 6010, 3, "Circular reference in <unknown>",
         "Route contains circular reference (Door B -> <unknown> -> Door B)"},
        {MakeCircularReferenceIssue({}), 6010, 3, "Circular reference in <unknown>",
         "Route contains circular reference "},
        // Counted text.
        {MakeUnknownObjectsIssue(3), 6011, 3, "References unknown objects",
         "Route references 3 objects that could not be found in the project"},
        // List forms; unknown identifiers read "<unknown>".
        {MakeWrongTypeObjectsIssue({Id(2), Id(4)}), 6012, 3, "References objects of wrong type",
         "Route references objects that do not match the required type. Objects: Door A,Stair"},
        {MakeUnusableCollectionsIssue({Id(3)}), 6013, 3, "References empty or unusable collections",
         "Route references collections that are either empty or do not contain usable objects. Collections: Door B"},
        {MakeDisabledObjectsIssue({Id(2), Id(9), Id(3)}), 6014, 3, "References disabled objects",
         "Route references only disabled objects: Door A,<unknown>,Door B"},
        {MakeZeroWeightEntriesIssue({Id(4)}), 6016, 3, "Contains entries with weights of 0",
         "Route specifies a weight of 0 for objects: Stair"},
        {MakeWeightsAffectedByDisabledIssue({}), 6017, 2, "Weights affected by disabled objects",
         "Route will have remaining weights normalized to account for disabled objects: "},
        // Plain forms: texts without a placeholder stand alone.
        {MakeReferenceAttributeIssue(), 6015, 3, "Does not reference usable objects",
         "Route does not reference any usable objects"},
        {MakeDisabledTestIssue(Id(2)), 6018, 3, "References disabled test",
         "references a test that has been disabled."},
        {MakeDisabledActionIssue(Id(2)), 6021, 2, "References disabled action",
         "Route references an action that has been disabled and so will do nothing"},
        {MakeChoiceWithDisabledActionIssue(), 6022, 3, "Chooses from set with disabled action",
         "Route chooses from a set of actions which includes a reference to a disabled action"},
        {MakeZeroChanceEntriesIssue(), 6023, 2, "Entries with chance 0",
         "contains entries that will never be chosen as they have a chance value of 0"},
        {MakeAllEntriesZeroChanceIssue(), 6024, 3, "All entries have chance 0",
         "Route 'choose action from set' must contain at least one entry with chance value greater than 0"},
        {MakeDiscontinuousRouteIssue(Id(2), Id(9)), 6025, 3, "Discontinuous route.",
         "Route uses ordered route that does not connect between Door A and <unknown>."},
        {MakeReferencesNoEffectActionIssue(), 6027, 2, "References an action which does nothing",
         "Route references an action that produces no effect"},
        {MakeDisabledTriggerIssue(Id(3)), 6028, 3, "References disabled trigger",
         "references a trigger that has been disabled."},
        {MakeReadOnlyTallyIssue(Id(4)), 6031, 3, "References read-only tally that cannot be changed",
         "Route can only modify tally objects that are configured to be a cache."},
        {MakeDisabledTallyIssue(Id(4)), 6030, 3, "References disabled tally object",
         "Route references a tally object that has been disabled: Stair"},
        // Fixed forms.
        {MakeTimeVaryingTestNotAllowedIssue(), 6019, 3, "Invalid test type",
         "Route contains a test that is time varying.  Only static tests like 'Entered at' or 'Initial exit' may "
         "be used."},
        {MakeChanceTestNotAllowedIssue(), 6020, 3, "Invalid test type",
         "Route contains a test that is based on chance.  Random chance tests may not be used."},
        {MakeEmptyScheduleIssue(), 6032, 3, "Schedule has no data", "Route has an empty schedule."},
        {MakeNegativeScheduleIntervalIssue(4, 3725), 6033, 3, "Schedule has empty interval",
         "Route has a schedule with negative duration in row 4 (01:02:05)."},
        {MakeOverlappingScheduleIntervalsIssue(1, 60, 2, -1), 6034, 3, "Schedule has overlapping intervals",
         "Route has a schedule with overlapping intervals at rows 1 (00:01:00) and 2 (-00:00:01)."},
        // About the object itself: no attribute in the summary although one was stamped.
        {MakeActionDoesNothingIssue(), 6026, 2, "=Action does nothing",
         "The object specifies an action which produces no effect"},
        {MakeImpossibleTriggerConditionIssue(), 6029, 3, "=Invalid condition for becoming active",
         "The object specifies an impossible trigger condition and will never become active"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), c.level) << c.code;
        const CompiledIssue record = CompileInContext(store, c.issue, &plain);
        EXPECT_EQ(record.level, c.level) << c.code;
        EXPECT_EQ(record.title, "Ground") << c.code;
        EXPECT_EQ(record.subjectId, Id(1)) << c.code;
        const std::string summary = c.summary[0] == '=' ? std::string(c.summary + 1) : prefix + c.summary;
        EXPECT_EQ(record.summary, summary) << c.code;
        EXPECT_EQ(record.description, c.description) << c.code;
    }
}

TEST(ReferenceAttributeIssue, AttributeTextsReplaceTheFamilyTextsOfTheirCodeOnly)
{
    TextedResolution texted(DoubleAttributeData(1.0));
    auto store = MakeStore();
    const std::string prefix = "Floor property Text Height [m]: ";
    struct Case {
        std::shared_ptr<ReferenceAttributeIssue> issue;
        const char* detail;
        const char* description;
    };
    const Case cases[] = {
        // Title and description: the label, a blank, the description, ": " and the names.
        {MakeWrongTypeObjectsIssue({Id(2), Id(3)}), "Pick a portal", "Route accepts only portals: Door A,Door B"},
        {MakeUnusableCollectionsIssue({Id(4)}), "Empty groups", "Route names groups without members: Stair"},
        // Title only: the family's description stays.
        {MakeDisabledObjectsIssue({Id(2)}), "All switched off", "Route references only disabled objects: Door A"},
        // Description only: the plain form's label and the text.
        {MakeReferenceAttributeIssue(), "Does not reference usable objects", "Route needs a working exit"},
        // Codes that take nothing from the attribute.
        {MakeZeroWeightEntriesIssue({Id(4)}), "Contains entries with weights of 0",
         "Route specifies a weight of 0 for objects: Stair"},
        // The base's texts still apply to the base's codes.
        {std::make_shared<ReferenceAttributeIssue>(6001), "Needs metres", ""},
    };
    for (const Case& c : cases) {
        c.issue->ApplyAttributeTexts(nullptr);
        c.issue->ApplyAttributeTexts(&texted);
        const CompiledIssue record = CompileInContext(store, c.issue, &texted);
        EXPECT_EQ(record.summary, prefix + c.detail) << c.issue->GetCode();
        EXPECT_EQ(record.description, c.description) << c.issue->GetCode();
    }
    auto untouched = MakeZeroWeightEntriesIssue({Id(4)});
    untouched->ApplyAttributeTexts(&texted);
    EXPECT_FALSE(untouched->HasData("AttributeTitle"));
    EXPECT_FALSE(untouched->HasData("AttributeDescription"));
}

TEST(ReferenceAttributeIssue, OverridingDescriptionsOfPlainAndJoinedForms)
{
    auto store = MakeStore();
    struct Case {
        std::shared_ptr<ReferenceAttributeIssue> issue;
        const char* description;
    };
    const Case cases[] = {
        // Texts that stand alone without a description gain the label with one.
        {MakeDisabledTestIssue(Id(2)), "Route points at a switched-off test"},
        {MakeZeroChanceEntriesIssue(), "Route points at a switched-off test"},
        {MakeAllEntriesZeroChanceIssue(), "Route points at a switched-off test"},
        {MakeReadOnlyTallyIssue(Id(4)), "Route points at a switched-off test"},
    };
    for (const Case& c : cases) {
        c.issue->SetAttributeDescription("points at a switched-off test");
        EXPECT_EQ(CompileInContext(store, c.issue, nullptr).description, c.description) << c.issue->GetCode();
    }
}

TEST(ReferenceAttributeIssue, PlaceholderLikeNamesStayVerbatim)
{
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    auto store = std::make_shared<Store>();
    store->Add(1, "Ground %1");
    store->Add(2, "Door %2", "Portal");
    store->Add(3, "B%1", "Portal");
    const auto compile = [&](const std::shared_ptr<ReferenceAttributeIssue>& issue) {
        IssueSet set;
        set.PushObjectContext(store->GetObjectById(Id(1)));
        set.PushAttributeContext(&plain);
        set.PushAttributePathContext("R%1");
        set.AddIssue(issue);
        return issue->Compile(store);
    };
    struct Case {
        std::shared_ptr<ReferenceAttributeIssue> issue;
        const char* override;  // overriding description, or nullptr
        const char* description;
    };
    const Case cases[] = {
        {MakeDiscontinuousRouteIssue(Id(2), Id(3)), nullptr,
         "R%1 uses ordered route that does not connect between Door %2 and B%1."},
        // An overriding description takes the two ends in its own placeholders.
        {MakeDiscontinuousRouteIssue(Id(2), Id(3)), "links %1 to %2", "R%1 links Door %2 to B%1"},
        {MakeDisabledObjectsIssue({Id(3), Id(2)}), nullptr, "R%1 references only disabled objects: B%1,Door %2"},
        {MakeDisabledObjectsIssue({Id(3)}), "is off", "R%1 is off: B%1"},
        {MakeCircularReferenceIssue({Id(3), Id(2), Id(3)}), nullptr,
         "R%1 contains circular reference (B%1 -> Door %2 -> B%1)"},
        {MakeOverlappingScheduleIntervalsIssue(1, 60, 2, 2), nullptr,
         "R%1 has a schedule with overlapping intervals at rows 1 (00:01:00) and 2 (00:00:02)."},
    };
    for (const Case& c : cases) {
        if (c.override != nullptr)
            c.issue->SetAttributeDescription(c.override);
        const CompiledIssue record = compile(c.issue);
        EXPECT_EQ(record.title, "Ground %1");
        EXPECT_EQ(record.description, c.description) << c.issue->GetCode();
    }
}

TEST(ReferenceAttributeIssue, ReferencedObjectsAndUnknownCodes)
{
    auto store = MakeStore();
    // Every identifier joins the record, shown in a text or not.
    auto route = MakeDiscontinuousRouteIssue(Id(2), Id(3));
    std::vector<qx::GlobalID> ids = CompileInContext(store, route, nullptr).referencedIds;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<qx::GlobalID>{Id(1), Id(2), Id(3)}));
    EXPECT_EQ(MakeDisabledTestIssue(Id(4))->Compile(store).referencedIds, std::vector<qx::GlobalID>{Id(4)});
    EXPECT_TRUE(MakeEmptyScheduleIssue()->Compile(store).referencedIds.empty());

    // A 6010 issue made without an object keeps no target.
    EXPECT_FALSE(MakeCircularReferenceIssue(nullptr, {Id(2)})->HasData("TargetGlobalID"));

    ReferenceAttributeIssue other(6099);
    other.SetSubjectText("Settings");
    const CompiledIssue record = other.Compile(store);
    EXPECT_TRUE(record.title.empty());
    EXPECT_TRUE(record.summary.empty());
    EXPECT_TRUE(record.description.empty());
}

TEST(ReferenceAttributeIssue, DeletedObjectsShowAsUnknownWhenCompiledAgain)
{
    using simobjecttest::Token;
    auto db = std::make_shared<ObjectDB>();
    auto queue = std::make_shared<Token>(qx::GlobalID(), -1, "Queue");
    auto door = std::make_shared<Token>(qx::GlobalID(), -1, "Door");
    auto gate = std::make_shared<Token>(qx::GlobalID(), -1, "Gate");
    for (const auto& token : {queue, door, gate})
        ASSERT_TRUE(db->AddObject(token));
    const qx::GlobalID doorId = door->GetGlobalID();
    Attribute* targets = queue->FindAttributeForUpdate(simobjecttest::TargetsId());
    ASSERT_NE(targets, nullptr);
    targets->SetData(GlobalIDVectorAttributeData(std::vector<qx::GlobalID>{doorId, gate->GetGlobalID()}));
    // Records the queue as a user of Door and Gate in the database.
    queue->ActivateReferences();

    IssueSet set;
    set.PushObjectContext(queue.get());
    set.AddIssue(MakeDisabledObjectsIssue({doorId, gate->GetGlobalID()}));
    set.AddIssue(MakeDiscontinuousRouteIssue(gate->GetGlobalID(), doorId));
    set.PopContext();
    const auto& issues = set.GetIssues();
    EXPECT_EQ(issues[0]->Compile(db).description, "Property references only disabled objects: Door,Gate");

    db->DeleteObject(door.get());
    door.reset();
    const CompiledIssue disabled = issues[0]->Compile(db);
    EXPECT_EQ(disabled.title, "Queue");
    EXPECT_EQ(disabled.description, "Property references only disabled objects: <unknown>,Gate");
    // The identifier of the deleted object still travels with the record.
    EXPECT_NE(std::find(disabled.referencedIds.begin(), disabled.referencedIds.end(), doorId),
              disabled.referencedIds.end());
    EXPECT_EQ(issues[1]->Compile(db).description,
              "Property uses ordered route that does not connect between Gate and <unknown>.");

    // The database cleared the user's reference to the deleted object; an
    // identifier that comes back from elsewhere (a stale file, a paste) names
    // no object and is reported through the attribute.
    EXPECT_EQ(targets->GetData().GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{gate->GetGlobalID()});
    targets->SetData(GlobalIDVectorAttributeData(std::vector<qx::GlobalID>{gate->GetGlobalID(), doorId}));
    int unknown = 0;
    for (const qx::GlobalID& id : targets->GetData().GetVectorGlobalIDCopy())
        unknown += db->GetObjectById(id) == nullptr ? 1 : 0;
    set.PushObjectContext(queue.get());
    set.PushAttributeContext(targets);
    auto stale = MakeUnknownObjectsIssue(unknown);
    set.AddIssue(stale);
    set.PopContext();
    set.PopContext();
    const CompiledIssue record = stale->Compile(db);
    EXPECT_EQ(record.title, "Queue");
    EXPECT_EQ(record.summary, queue->GetTypeDisplayName() + " property " + targets->GetDisplayName() +
                                  ": References unknown objects");
    EXPECT_EQ(record.description, "Property references 1 objects that could not be found in the project");

    // Deleting the subject leaves a record about an unknown object.
    db->DeleteObject(queue.get());
    EXPECT_EQ(issues[0]->Compile(db).title, "<unknown>");
}

TEST(ReferenceAttributeIssue, TextsAreTranslatedInTheirContextsAndJoinersAreNot)
{
    qxtest::EchoTranslatorGuard echo;
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    auto store = MakeStore();
    const char* const ctx = "ctxAttributeIssue|";
    struct Case {
        std::shared_ptr<ReferenceAttributeIssue> issue;
        const char* override;  // an attribute description, or null
        std::string detail;    // the end of the summary
        std::string description;
    };
    const Case cases[] = {
        // The kind name of a missing target is the lower-cased "<unknown>" of "ctxDefault".
        {MakeCircularReferenceIssue({Id(2), Id(2)}), nullptr, std::string(ctx) + "Circular reference in ctxdefault|<unknown>",
         std::string(ctx) + "Route contains circular reference (Door A -> Door A)"},
        {MakeWrongTypeObjectsIssue({Id(2), Id(9)}), nullptr, std::string(ctx) + "References objects of wrong type",
         std::string(ctx) + "Route references objects that do not match the required type. Objects: "
                            "Door A,ctxDefault|<unknown>"},
        // An attribute's own description is shown as it is, with untranslated joiners.
        {MakeWrongTypeObjectsIssue({Id(2)}), "accepts only portals", std::string(ctx) + "References objects of wrong type",
         "Route accepts only portals: Door A"},
        {MakeReferenceAttributeIssue(), "needs an exit", std::string(ctx) + "Does not reference usable objects",
         "Route needs an exit"},
        {MakeAllEntriesZeroChanceIssue(), nullptr, std::string(ctx) + "All entries have chance 0",
         std::string("Route ") + ctx +
             "'choose action from set' must contain at least one entry with chance value greater than 0"},
        {MakeNegativeScheduleIntervalIssue(2, 59), nullptr, std::string(ctx) + "Schedule has empty interval",
         std::string(ctx) + "Route has a schedule with negative duration in row 2 (00:00:59)."},
    };
    for (const Case& c : cases) {
        if (c.override)
            c.issue->SetAttributeDescription(c.override);
        const CompiledIssue record = CompileInContext(store, c.issue, &plain);
        EXPECT_EQ(record.summary.rfind("ctxIssue|Floor property ", 0), 0u) << record.summary;
        ASSERT_GE(record.summary.size(), c.detail.size());
        EXPECT_EQ(record.summary.substr(record.summary.size() - c.detail.size()), c.detail) << c.issue->GetCode();
        EXPECT_EQ(record.description, c.description) << c.issue->GetCode();
    }

    // The texts about the object itself, and the label of an issue without a path.
    auto nothing = MakeActionDoesNothingIssue();
    const CompiledIssue record = CompileInContext(store, nothing, &plain);
    EXPECT_EQ(record.summary, std::string(ctx) + "Action does nothing");
    EXPECT_EQ(record.description, std::string(ctx) + "The object specifies an action which produces no effect");
    EXPECT_EQ(MakeEmptyScheduleIssue()->Compile(store).description,
              std::string(ctx) + "ctxIssue|Property has an empty schedule.");
}
