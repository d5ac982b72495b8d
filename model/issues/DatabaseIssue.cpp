#include "model/issues/DatabaseIssue.h"

#include "core/MessageFormat.h"
#include "model/issues/CompiledIssue.h"

namespace {

const char* const kContext = "ctxDatabase";

std::shared_ptr<DatabaseIssue> MakeWithPath(int code, const std::string& path)
{
    auto issue = std::make_shared<DatabaseIssue>(code);
    issue->SetDataString("DatabasePath", path);
    return issue;
}

// The text translated first, then %1 filled, so translators see the
// placeholder.
std::string Fill(const char* text, const std::string& value)
{
    std::string translated = TranslateString(kContext, text);
    FormatArg(translated, value);
    return translated;
}

}  // namespace

DatabaseIssue::DatabaseIssue(int code) : Issue(code, ERROR) {}

DatabaseIssue::~DatabaseIssue() = default;

void DatabaseIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    const std::string path = GetText("DatabasePath");
    std::string summary;
    std::string description;
    switch (GetCode()) {
    case S_NoFile:
        summary = TranslateString(kContext, "Could not connect to database: No file specified.");
        break;
    case S_BadPath:
        summary = TranslateString(kContext, "Could not create database file: Bad path or file name.");
        description = Fill("Database file: %1", path);
        break;
    case S_FileMissing:
        summary = Fill("Could not connect to database: File does not exist '%1'.", path);
        break;
    case S_InUse:
        summary = TranslateString(kContext, "Could not connect to database: Database already in use.");
        description = Fill("The database %1 is already being used by a simulation or to generate movies or images.",
                           path);
        break;
    case S_Connect:
        summary = Fill("Could not connect to database: %1", GetText("ErrorMsg"));
        description = Fill("Database file: %1", path);
        break;
    case S_MissingAvatar:
        summary = Fill("Could not find avatar: %1", GetText("AvatarName"));
        description = Fill("Database playback may depend on avatar '%1' which does not exist in this project.",
                           GetText("AvatarName"));
        break;
    default:
        return;
    }
    FillSubject(objects, record);
    if (record.title.empty())
        record.title = TranslateString(kContext, "Database");
    record.summary = std::move(summary);
    record.description = std::move(description);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeNoFileIssue()
{
    return std::make_shared<DatabaseIssue>(S_NoFile);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeBadPathIssue(const std::string& path)
{
    return MakeWithPath(S_BadPath, path);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeFileMissingIssue(const std::string& path)
{
    return MakeWithPath(S_FileMissing, path);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeInUseIssue(const std::string& path)
{
    return MakeWithPath(S_InUse, path);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeConnectIssue(const std::string& path, const std::string& message)
{
    auto issue = MakeWithPath(S_Connect, path);
    issue->SetDataString("ErrorMsg", message);
    return issue;
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeMissingAvatarIssue(const std::string& path,
                                                                     const std::string& avatarName)
{
    auto issue = MakeWithPath(S_MissingAvatar, path);
    issue->SetDataString("AvatarName", avatarName);
    issue->SetLevel(WARNING);
    return issue;
}
