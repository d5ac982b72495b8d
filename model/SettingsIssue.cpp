#include "model/SettingsIssue.h"

#include "core/MessageFormat.h"

namespace {
const char* const kContext = "ctxProjectSettingsIssue";
}

SettingsIssue::SettingsIssue(int code) : Issue(code, WARNING) {}

SettingsIssue::~SettingsIssue() = default;

void SettingsIssue::BuildMessage(const ObjectStore& /*objects*/, CompiledIssue& record) const
{
    const char* summary = "";
    const char* description = "";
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
        break;
    }
    record.title = TranslateString(kContext, "Settings");
    record.summary = TranslateString(kContext, summary);
    std::string text = TranslateString(kContext, description);
    if (GetCode() == S_InvalidWorkingFolder || GetCode() == S_InvalidDebugFolder)
        FormatArg(text, GetText("PathName"));
    record.description = std::move(text);
}

std::shared_ptr<SettingsIssue> MakeSettingsIssue(int code, const std::string& pathDescription,
                                                 const std::string& pathName)
{
    auto issue = std::make_shared<SettingsIssue>(code);
    issue->SetPathData(pathDescription, pathName);
    return issue;
}
