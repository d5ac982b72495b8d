#include "model/issues/ProjectIssue.h"

#include "app/Application.h"
#include "core/VersionText.h"
#include "core/MessageFormat.h"

namespace {

const char* const kContext = "ctxProjectIssue";
// The two newest codes were written in the project's own context.
const char* const kProjectContext = "ctxProject";

using IssuePtr = std::shared_ptr<ProjectIssue>;


IssuePtr MakeWarning(int code, const qx::GlobalID& subject)
{
    auto issue = std::make_shared<ProjectIssue>(code);
    issue->SetLevel(Issue::WARNING);
    issue->SetSubject(subject);
    return issue;
}

IssuePtr MakeVersionIssue(int code, std::uint32_t version, int level)
{
    auto issue = std::make_shared<ProjectIssue>(code);
    issue->SetLevel(level);
    issue->SetDataString("FileVersion", FormatPackedVersion(version));
    return issue;
}

}  // namespace

ProjectIssue::ProjectIssue(int code) : Issue(code, ERROR) {}

ProjectIssue::~ProjectIssue() = default;

void ProjectIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    const auto versionSummary = [&](const char* text) {
        record.title = TranslateString(kContext, "Project");
        std::string summary = TranslateString(kContext, text);
        FormatArg(summary, GetText("FileVersion"));
        record.summary = std::move(summary);
    };
    const auto subjectTexts = [&](const char* context, const char* summary, const char* description) {
        FillSubject(objects, record);
        record.summary = TranslateString(context, summary);
        record.description = TranslateString(context, description);
    };

    switch (GetCode()) {
    case S_ExperimentalVersion: {
        versionSummary("Project file saved using experimental version %1");
        std::string description = TranslateString(
            kContext, "The version of %1 used to save the file was experimental.  The project may not behave as expected.");
        FormatArg(description, Application::GetVersionText());
        record.description = std::move(description);
        break;
    }
    case S_NewerVersion:
        versionSummary("Unable to open file from newer version %1");
        break;
    case S_OldDatabaseSlice:
        versionSummary("Analysis unavailable for older database slice from version %1");
        break;
    case S_OldDatabaseAnalysis:
        versionSummary("Analysis unavailable for older database from version %1");
        break;
    case S_OldDatabasePlayback:
        versionSummary("Playback unavailable for older database from version %1");
        break;
    case S_ConsumeToken:
        subjectTexts(kContext, "Unsupported server property 'Consume Token'.",
                     "Server has been configured to prefer or require a token, then consume that token on use.  "
                     "This is no longer supported.  To remove a token please use a post-process action.");
        break;
    case S_EffectiveWidth:
        subjectTexts(kContext, "Unsupported property 'Effective Width'.",
                     "Object has effective widths of %1m (ball) and %2m (box). The property is no longer supported "
                     "and widths will now be measured from the geometry.");
        record.description = FormatArgs(record.description, {GetText("AlphaWidth"), GetText("OmegaWidth")});
        break;
    case S_GoalLinePaddingWidth:
        subjectTexts(kContext, "Unsupported property 'Goal Line Padding Width'.",
                     "Object has a goal line padding width of %1m.  The property is no longer supported and the "
                     "default of 0.2m will be used.");
        FormatArg(record.description, GetText("Padding"));
        break;
    case S_GoalLinePaddingLength:
        subjectTexts(kContext, "Unsupported property 'Goal Line Padding Length'.",
                     "Object has a goal line padding length of %1m.  The property is no longer supported and the "
                     "default of 0.2m will be used.");
        FormatArg(record.description, GetText("Padding"));
        break;
    case S_BookmarkRunsRemoved:
        subjectTexts(kContext, "Simulation runs removed from bookmark.",
                     "Simulation runs can't be shown/hidden from bookmarks and have been removed from %1: %2.");
        // The bookmark's name is the user's: one pass keeps a "%1" in it.
        record.description =
            FormatArgs(record.description, {record.title, FormatReferenceList(objects, "SimulationRuns")});
        break;
    case S_DivideTallyChanged:
        subjectTexts(kProjectContext, "Behaviour of divide tally has changed.",
                     "The value of a divide tally when computing 0/0 is now 0 by default, which may affect "
                     "simulation results. This behaviour can be customized by editing the tally.");
        break;
    case S_AvatarStyle:
        subjectTexts(kProjectContext, "Unsupported avatar type.",
                     "An avatar was referenced in the style/accessory format, which is no longer supported.");
        break;
    case S_ObjectRenamedOnLoad:
        subjectTexts(kContext, "Object renamed while opening the project.",
                     "Another object of the project file is named %1, so this object is now named %2. References "
                     "by name may need to be checked.");
        record.description = FormatArgs(record.description, {GetText("OldName"), GetText("NewName")});
        break;
    default:
        break;
    }
}

IssuePtr MakeExperimentalVersionIssue(std::uint32_t fileVersion)
{
    return MakeVersionIssue(ProjectIssue::S_ExperimentalVersion, fileVersion, Issue::WARNING);
}

IssuePtr MakeNewerVersionIssue(std::uint32_t fileVersion)
{
    return MakeVersionIssue(ProjectIssue::S_NewerVersion, fileVersion, Issue::ERROR);
}

IssuePtr MakeOldDatabaseSliceIssue(std::uint32_t databaseVersion)
{
    return MakeVersionIssue(ProjectIssue::S_OldDatabaseSlice, databaseVersion, Issue::WARNING);
}

IssuePtr MakeOldDatabaseAnalysisIssue(std::uint32_t databaseVersion)
{
    return MakeVersionIssue(ProjectIssue::S_OldDatabaseAnalysis, databaseVersion, Issue::WARNING);
}

IssuePtr MakeOldDatabasePlaybackIssue(std::uint32_t databaseVersion)
{
    return MakeVersionIssue(ProjectIssue::S_OldDatabasePlayback, databaseVersion, Issue::WARNING);
}

IssuePtr MakeConsumeTokenIssue(const qx::GlobalID& subject)
{
    return MakeWarning(ProjectIssue::S_ConsumeToken, subject);
}

IssuePtr MakeEffectiveWidthIssue(const qx::GlobalID& subject, double ballWidth, double boxWidth)
{
    auto issue = MakeWarning(ProjectIssue::S_EffectiveWidth, subject);
    issue->SetDataDouble("AlphaWidth", ballWidth);
    issue->SetDataDouble("OmegaWidth", boxWidth);
    return issue;
}

IssuePtr MakeGoalLinePaddingWidthIssue(const qx::GlobalID& subject, double padding)
{
    auto issue = MakeWarning(ProjectIssue::S_GoalLinePaddingWidth, subject);
    issue->SetDataDouble("Padding", padding);
    return issue;
}

IssuePtr MakeGoalLinePaddingLengthIssue(const qx::GlobalID& subject, double padding)
{
    auto issue = MakeWarning(ProjectIssue::S_GoalLinePaddingLength, subject);
    issue->SetDataDouble("Padding", padding);
    return issue;
}

IssuePtr MakeBookmarkRunsRemovedIssue(const qx::GlobalID& subject, const std::vector<qx::GlobalID>& runs)
{
    auto issue = MakeWarning(ProjectIssue::S_BookmarkRunsRemoved, subject);
    issue->SetDataGlobalIDVector("SimulationRuns", runs);
    return issue;
}

IssuePtr MakeDivideTallyChangedIssue(const qx::GlobalID& subject)
{
    return MakeWarning(ProjectIssue::S_DivideTallyChanged, subject);
}

IssuePtr MakeAvatarStyleIssue(const qx::GlobalID& subject)
{
    return MakeWarning(ProjectIssue::S_AvatarStyle, subject);
}

IssuePtr MakeObjectRenamedIssue(const qx::GlobalID& subject, const std::string& oldName, const std::string& newName)
{
    auto issue = MakeWarning(ProjectIssue::S_ObjectRenamedOnLoad, subject);
    issue->SetDataString("OldName", oldName);
    issue->SetDataString("NewName", newName);
    return issue;
}
