#include "model/issues/SettingsIssue.h"

#include "core/MessageFormat.h"

namespace {

const char* const kContext = "ctxProjectSettingsIssue";
const char* const kSettingsContext = "ctxProjectSettings";

std::shared_ptr<SettingsIssue> MakeIssue(int code, const char* pathDescription, const std::string& path)
{
    auto issue = std::make_shared<SettingsIssue>(code);
    issue->SetLevel(Issue::WARNING);
    issue->SetPathData(TranslateString(kSettingsContext, pathDescription), path);
    return issue;
}

}  // namespace

SettingsIssue::SettingsIssue(int code) : Issue(code, ERROR) {}

SettingsIssue::~SettingsIssue() = default;

void SettingsIssue::BuildMessage(const ObjectStore& /*objects*/, CompiledIssue& record) const
{
    const char* summary = nullptr;
    const char* description = nullptr;
    switch (GetCode()) {
    case S_NoWorkingFolder:
        summary = "No working folder specified";
        description = "Please specify a location for data generated from simulation runs";
        break;
    case S_InvalidWorkingFolder:
        summary = "Invalid working folder";
        description = "The specified working path could not be found: %1";
        break;
    case S_NoDebugFolder:
        summary = "No debug output path specified";
        description = "Please specify a location for diagnostic data (default is 'debug')";
        break;
    case S_InvalidDebugFolder:
        summary = "Invalid debug folder";
        description = "The specified debug path could not be found: %1";
        break;
    default:
        return;
    }
    // The subject is the settings as a whole, never the object the issue
    // set's context may name.
    record.title = TranslateString(kSettingsContext, "Settings");
    record.summary = TranslateString(kContext, summary);
    std::string text = TranslateString(kContext, description);
    FormatArg(text, GetText("PathName"));
    record.description = std::move(text);
}

std::shared_ptr<SettingsIssue> MakeNoWorkingFolderIssue()
{
    return MakeIssue(SettingsIssue::S_NoWorkingFolder, "working path", std::string());
}

std::shared_ptr<SettingsIssue> MakeInvalidWorkingFolderIssue(const std::string& path)
{
    return MakeIssue(SettingsIssue::S_InvalidWorkingFolder, "working path", path);
}

std::shared_ptr<SettingsIssue> MakeNoDebugFolderIssue()
{
    return MakeIssue(SettingsIssue::S_NoDebugFolder, "debug path", std::string());
}

std::shared_ptr<SettingsIssue> MakeInvalidDebugFolderIssue(const std::string& path)
{
    return MakeIssue(SettingsIssue::S_InvalidDebugFolder, "debug path", path);
}
