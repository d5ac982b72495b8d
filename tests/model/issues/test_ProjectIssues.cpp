#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/VersionText.h"
#include "model/issues/IssueSet.h"
#include "model/issues/ProjectIssue.h"
#include "tests/model/issues/IssueObjects.h"
#include "tests/support/EchoTranslator.h"

using issuetest::Id;
using issuetest::Store;

TEST(ProjectIssue, VersionCodesNameTheProjectAndTheDottedVersion)
{
    struct Case {
        std::shared_ptr<ProjectIssue> issue;
        int code;
        int level;
        const char* summary;
    };
    const Case cases[] = {
        {MakeExperimentalVersionIssue(0x06000001), 2001, 2, "Project file saved using experimental version 6.0.0.1"},
        // Only the refusal of a newer version is an error.
        {MakeNewerVersionIssue(0x0B090000), 2002, 3, "Unable to open file from newer version 11.9.0.0"},
        {MakeOldDatabaseSliceIssue(0x0A04FF07), 2003, 2,
         "Analysis unavailable for older database slice from version 10.4.255.7"},
        {MakeOldDatabaseAnalysisIssue(0xFFFFFFFF), 2004, 2,
         "Analysis unavailable for older database from version 255.255.255.255"},
        {MakeOldDatabasePlaybackIssue(0x08000000), 2005, 2, "Playback unavailable for older database from version 8.0.0.0"},
    };
    auto store = std::make_shared<Store>();
    store->Add(1, "Ground");
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), c.level);
        // The title stays "Project" whatever context the set stamps.
        IssueSet set;
        set.PushObjectContext(store->GetObjectById(Id(1)));
        set.AddIssue(c.issue);
        const CompiledIssue record = c.issue->Compile(store);
        EXPECT_EQ(record.title, "Project") << c.code;
        EXPECT_FALSE(record.HasSubject()) << c.code;
        EXPECT_EQ(record.summary, c.summary) << c.code;
        EXPECT_EQ(record.description.empty(), c.code != 2001) << c.code;
    }
    EXPECT_EQ(MakeExperimentalVersionIssue(0x06FFFFFF)->Compile(nullptr).description,
              std::string("The version of ") + QX_VERSION_TEXT +
                  " used to save the file was experimental.  The project may not behave as expected.");
}

TEST(ProjectIssue, DroppedPropertiesNameTheirSubject)
{
    auto store = std::make_shared<Store>();
    store->Add(1, "Server 1", "Server");
    store->Add(2, "Goal", "Barrier");
    struct Case {
        std::shared_ptr<ProjectIssue> issue;
        int code;
        const char* title;
        const char* summary;
        const char* description;
    };
    const Case cases[] = {
        {MakeConsumeTokenIssue(Id(1)), 2008, "Server 1", "Unsupported server property 'Consume Token'.",
         "Server has been configured to prefer or require a token, then consume that token on use.  This is no "
         "longer supported.  To remove a token please use a post-process action."},
        {MakeEffectiveWidthIssue(Id(2), 0.45, 1.5), 2009, "Goal", "Unsupported property 'Effective Width'.",
         "Object has effective widths of 0.45m (ball) and 1.5m (box). The property is no longer supported and "
         "widths will now be measured from the geometry."},
        {MakeGoalLinePaddingWidthIssue(Id(2), 0.3), 2010, "Goal", "Unsupported property 'Goal Line Padding Width'.",
         "Object has a goal line padding width of 0.3m.  The property is no longer supported and the default of "
         "0.2m will be used."},
        {MakeGoalLinePaddingLengthIssue(Id(2), 1), 2011, "Goal", "Unsupported property 'Goal Line Padding Length'.",
         "Object has a goal line padding length of 1m.  The property is no longer supported and the default of "
         "0.2m will be used."},
        {MakeDivideTallyChangedIssue(Id(1)), 2013, "Server 1", "Behaviour of divide tally has changed.",
         "The value of a divide tally when computing 0/0 is now 0 by default, which may affect simulation results. "
         "This behaviour can be customized by editing the tally."},
        // A subject the store does not know.
        {MakeAvatarStyleIssue(Id(7)), 2014, "<unknown>", "Unsupported avatar type.",
         "An avatar was referenced in the style/accessory format, which is no longer supported."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), Issue::WARNING) << c.code;
        const CompiledIssue record = c.issue->Compile(store);
        EXPECT_EQ(record.title, c.title) << c.code;
        EXPECT_EQ(record.summary, c.summary) << c.code;
        EXPECT_EQ(record.description, c.description) << c.code;
    }
    EXPECT_EQ(MakeConsumeTokenIssue(Id(1))->Compile(store).subjectId, Id(1));
}

TEST(ProjectIssue, BookmarkRunsRemovedListsTheRunsUnderTheBookmarkName)
{
    auto store = std::make_shared<Store>();
    store->Add(1, "Overview", "Bookmark");
    store->Add(2, "Run A", "Simulation Run");
    store->Add(3, "Run B", "Simulation Run");
    struct Case {
        qx::GlobalID subject;
        std::vector<qx::GlobalID> runs;
        const char* title;
        const char* description;
    };
    const Case cases[] = {
        {Id(1), {Id(2), Id(9), Id(3)}, "Overview",
         "Simulation runs can't be shown/hidden from bookmarks and have been removed from Overview: "
         "Run A,<unknown>,Run B."},
        // No runs: nothing between the colon's blank and the full stop.
        {Id(1), {}, "Overview",
         "Simulation runs can't be shown/hidden from bookmarks and have been removed from Overview: ."},
        // No subject at all: an empty title and nothing before the colon.
        {qx::GlobalID(), {Id(2)}, "",
         "Simulation runs can't be shown/hidden from bookmarks and have been removed from : Run A."},
    };
    for (const Case& c : cases) {
        auto issue = MakeBookmarkRunsRemovedIssue(c.subject, c.runs);
        EXPECT_EQ(issue->GetCode(), 2012);
        const CompiledIssue record = issue->Compile(store);
        EXPECT_EQ(record.title, c.title);
        EXPECT_EQ(record.summary, "Simulation runs removed from bookmark.");
        EXPECT_EQ(record.description, c.description);
    }
    // The removed runs stay reachable from the record.
    const CompiledIssue record = MakeBookmarkRunsRemovedIssue(Id(1), {Id(2), Id(3)})->Compile(store);
    EXPECT_EQ(record.referencedIds.size(), 3u);
}

TEST(ProjectIssue, PlaceholderLikeNamesStayVerbatim)
{
    // Filled one after the other, the run list would land in the bookmark's
    // "%1" and leave "%2" behind.
    auto store = std::make_shared<Store>();
    store->Add(1, "A%1", "Bookmark");
    store->Add(2, "Run %2", "Simulation Run");
    store->Add(3, "%0", "Simulation Run");
    const CompiledIssue record = MakeBookmarkRunsRemovedIssue(Id(1), {Id(2), Id(3)})->Compile(store);
    EXPECT_EQ(record.title, "A%1");
    EXPECT_EQ(record.description,
              "Simulation runs can't be shown/hidden from bookmarks and have been removed from A%1: Run %2,%0.");
}

TEST(ProjectIssue, OnlyTheVersionRefusalStopsASimulation)
{
    IssueSet set;
    set.AddIssue(MakeExperimentalVersionIssue(0x06800000));
    set.AddIssue(MakeDivideTallyChangedIssue(Id(1)));
    EXPECT_EQ(set.GetCount(Issue::WARNING), 2);
    EXPECT_EQ(set.GetCount(Issue::ERROR), 0);
    set.AddIssue(MakeNewerVersionIssue(0x0B080E01));
    EXPECT_EQ(set.GetCount(Issue::ERROR), 1);

    ProjectIssue other(2006);
    other.SetSubjectText("Settings");
    const CompiledIssue record = other.Compile(nullptr);
    EXPECT_TRUE(record.title.empty());
    EXPECT_TRUE(record.summary.empty());
}

TEST(ProjectIssue, TextsAreTranslatedInTheContextOfTheirCode)
{
    qxtest::EchoTranslatorGuard echo;
    auto store = std::make_shared<Store>();
    store->Add(1, "Overview", "Bookmark");
    struct Case {
        std::shared_ptr<ProjectIssue> issue;
        const char* title;
        const char* summaryContext;
    };
    const Case cases[] = {
        {MakeExperimentalVersionIssue(0x06000001), "ctxProjectIssue|Project", "ctxProjectIssue|"},
        {MakeNewerVersionIssue(0x0C000000), "ctxProjectIssue|Project", "ctxProjectIssue|"},
        {MakeOldDatabaseSliceIssue(0x0A000000), "ctxProjectIssue|Project", "ctxProjectIssue|"},
        {MakeOldDatabaseAnalysisIssue(0x0A000000), "ctxProjectIssue|Project", "ctxProjectIssue|"},
        {MakeOldDatabasePlaybackIssue(0x0A000000), "ctxProjectIssue|Project", "ctxProjectIssue|"},
        {MakeConsumeTokenIssue(Id(1)), "Overview", "ctxProjectIssue|"},
        {MakeEffectiveWidthIssue(Id(1), 1, 2), "Overview", "ctxProjectIssue|"},
        {MakeGoalLinePaddingWidthIssue(Id(1), 1), "Overview", "ctxProjectIssue|"},
        {MakeGoalLinePaddingLengthIssue(Id(1), 1), "Overview", "ctxProjectIssue|"},
        {MakeBookmarkRunsRemovedIssue(Id(1), {}), "Overview", "ctxProjectIssue|"},
        // The two newest codes use the project's own context.
        {MakeDivideTallyChangedIssue(Id(1)), "Overview", "ctxProject|"},
        {MakeAvatarStyleIssue(Id(1)), "Overview", "ctxProject|"},
    };
    for (const Case& c : cases) {
        const CompiledIssue record = c.issue->Compile(store);
        EXPECT_EQ(record.title, c.title) << c.issue->GetCode();
        EXPECT_EQ(record.summary.rfind(c.summaryContext, 0), 0u) << record.summary;
        if (!record.description.empty()) {
            EXPECT_EQ(record.description.rfind(c.summaryContext, 0), 0u) << record.description;
        }
    }
    // Values are filled in after translation; an unknown run is named in "ctxDefault".
    EXPECT_EQ(MakeNewerVersionIssue(0x0C010203)->Compile(store).summary,
              "ctxProjectIssue|Unable to open file from newer version 12.1.2.3");
    EXPECT_EQ(MakeBookmarkRunsRemovedIssue(Id(1), {Id(5)})->Compile(store).description,
              "ctxProjectIssue|Simulation runs can't be shown/hidden from bookmarks and have been removed from "
              "Overview: ctxDefault|<unknown>.");
}
