#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "attributes/DoubleAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/model/issues/IssueObjects.h"

using issuetest::Id;
using issuetest::Store;
using issuetest::Thing;

namespace {

std::string Text(const Issue& issue, const char* key)
{
    return issue.GetData(key).GetString();
}

/// An attribute issue of a code without texts, at the given level.
std::shared_ptr<Issue> Probe(int level = Issue::ERROR)
{
    auto issue = std::make_shared<AttributeIssue>(6099);
    issue->SetLevel(level);
    return issue;
}

}  // namespace

TEST(IssueSet, EmptyStackStoresIssueUnchangedAndCountsIt)
{
    IssueSet set;
    auto issue = Probe();
    issue->SetSubject(Id(9));
    Issue* added = set.AddIssue(issue);
    EXPECT_EQ(added, issue.get());
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(set.GetCount(3), 1);
    EXPECT_EQ(issue->GetData("SubjectGlobalID").GetGlobalID(), Id(9));
    EXPECT_FALSE(issue->HasData("AttributeName"));
    EXPECT_EQ(set.AddIssue(nullptr), nullptr);
    EXPECT_EQ(set.GetCount(), 1);
}

TEST(IssueSet, ContextSearchStopsAtIsolatingEntries)
{
    Thing a(1, "A");
    Thing b(2, "B");
    TestAttr::Resolution x(DoubleAttributeData(1.0));

    struct Case {
        const char* name;
        void (*push)(IssueSet&, const Thing&, const Thing&, const Attribute&);
        qx::GlobalID subject;
        std::string attributeName;
        std::string path;
    };
    const Case cases[] = {
        // An attribute of an outer object never reaches an inner object's issues.
        {"A, X, B",
         [](IssueSet& s, const Thing& a, const Thing& b, const Attribute& x) {
             s.PushObjectContext(&a);
             s.PushAttributeContext(&x);
             s.PushObjectContext(&b);
         },
         Id(2), "", ""},
        {"A, X, P",
         [](IssueSet& s, const Thing& a, const Thing&, const Attribute& x) {
             s.PushObjectContext(&a);
             s.PushAttributeContext(&x);
             s.PushAttributePathContext("Walk", "time distribution");
         },
         Id(1), "AttrQueryMapResolution", "Walk.TimeDistribution"},
        // Parts come from different entries.
        {"A, P, X",
         [](IssueSet& s, const Thing& a, const Thing&, const Attribute& x) {
             s.PushObjectContext(&a);
             s.PushAttributePathContext(".Walk");
             s.PushAttributeContext(&x);
         },
         Id(1), "AttrQueryMapResolution", "Walk"},
    };
    for (const Case& c : cases) {
        IssueSet set;
        c.push(set, a, b, x);
        auto issue = Probe();
        issue->SetSubject(Id(7));  // a factory's subject is overwritten by the context
        set.AddIssue(issue);
        EXPECT_EQ(issue->GetData("SubjectGlobalID").GetGlobalID(), c.subject) << c.name;
        EXPECT_EQ(Text(*issue, "AttributeName"), c.attributeName) << c.name;
        EXPECT_EQ(Text(*issue, "AttributePath"), c.path) << c.name;
    }
}

TEST(IssueSet, ObjectNameContextKeepsFactorySubject)
{
    IssueSet set;
    set.PushObjectNameContext("Settings");
    EXPECT_TRUE(set.HasContextObjectName());
    EXPECT_FALSE(set.HasContextObject());
    EXPECT_EQ(set.GetContextObjectTypeName(), "");
    auto issue = Probe();
    issue->SetSubject(Id(3));
    set.AddIssue(issue);
    EXPECT_EQ(Text(*issue, "SubjectText"), "Settings");
    EXPECT_EQ(issue->GetData("SubjectGlobalID").GetGlobalID(), Id(3));
}

TEST(IssueSet, PushAndPopPairsRestoreTheStack)
{
    Thing a(1, "A", "Portal");
    IssueSet set;
    set.PushObjectContext(&a);
    set.PushAttributePathContext("P");
    EXPECT_EQ(set.GetContextDepth(), 2);
    EXPECT_EQ(set.GetContextObject(), &a);
    EXPECT_EQ(set.GetContextObjectTypeName(), "Portal");
    EXPECT_EQ(set.GetContextAttributePath(), "P");
    set.PopContext();
    set.PopContext();
    set.PopContext();  // on an empty stack: nothing
    EXPECT_EQ(set.GetContextDepth(), 0);
    EXPECT_FALSE(set.HasContextObject());
    EXPECT_EQ(set.GetContextAttributePath(), "");

    {
        IssueSet::ScopedContext guard(set, IssueSet::ContextEntry{true, &a, "", nullptr, ""});
        EXPECT_TRUE(set.HasContextObject());
    }
    EXPECT_EQ(set.GetContextDepth(), 0);

    IssueSet seeded(IssueSet::ContextEntry{true, nullptr, "Settings", nullptr, ""});
    EXPECT_EQ(seeded.GetContextObjectName(), "Settings");
}

TEST(IssueSet, CountsDecideErrorsAndDuplicatesAreKept)
{
    IssueSet set;
    set.AddIssue(Probe(Issue::WARNING));
    set.AddIssue(Probe(Issue::INFORMATION));
    EXPECT_FALSE(set.HasErrors());
    auto engine = Probe(Issue::SIMULATION_ERROR);
    set.AddIssues({engine, engine});
    EXPECT_TRUE(set.HasErrors());
    EXPECT_EQ(set.GetCount(), 4);
    EXPECT_EQ(set.GetCount(4), 2);
    EXPECT_EQ(set.GetIssues()[2], set.GetIssues()[3]);

    set.ResetCounts();
    EXPECT_FALSE(set.HasErrors());
    EXPECT_EQ(set.GetCount(), 4) << "the list is kept";

    // A level outside the counters is listed but not counted.
    set.AddIssue(Probe(9));
    EXPECT_EQ(set.GetCount(), 5);
    EXPECT_FALSE(set.HasErrors());
}

TEST(IssueSet, CompiledTextsFollowTheObjectStoreAtCompileTime)
{
    auto store = std::make_shared<Store>();
    Thing* floor = store->Add(1, "Ground");
    store->Add(2, "Stair A");
    store->Add(3, "Stair B");

    IssueSet set;
    set.PushObjectContext(floor);
    auto issue = MakeInvalidValueIssue(nullptr);
    issue->SetDataGlobalIDVector("Stairs", {Id(2), Id(4), Id(3)});
    set.AddIssue(issue);
    set.PopContext();

    CompiledIssue record = issue->Compile(store);
    EXPECT_EQ(record.title, "Ground");
    EXPECT_EQ(record.subjectId, Id(1));
    EXPECT_EQ(issue->FormatReferenceList(store, "Stairs"), "Stair A,<unknown>,Stair B");
    EXPECT_EQ(issue->GetObjectTypeName(store, Id(1)), "Floor");

    floor->SetName("Level 0");
    EXPECT_EQ(issue->Compile(store).title, "Level 0");
    store->Remove(1);
    record = issue->Compile(store);
    EXPECT_EQ(record.title, "<unknown>");
    EXPECT_EQ(record.subjectId, Id(1)) << "the identifier stays even when the object is gone";
    EXPECT_EQ(issue->GetObjectTypeName(store, Id(1)), "<unknown>");
}
