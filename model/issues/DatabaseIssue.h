#pragma once

// Problems with a simulation run's results file (codes 8001 to 8005 and
// 8007): no file name, a path that cannot be created, a missing file, a file
// in use, a file that cannot be opened or read as results, an avatar that
// playback needs. Texts are translated in "ctxDatabase"; the title is the
// subject's name (the run, from the issue set's context) or "Database".

#include <memory>
#include <string>

#include "model/issues/Issue.h"

class DatabaseIssue : public Issue {
public:
    static constexpr int S_NoFile = 8001;
    static constexpr int S_BadPath = 8002;
    static constexpr int S_FileMissing = 8003;
    static constexpr int S_InUse = 8004;
    static constexpr int S_Connect = 8005;
    static constexpr int S_MissingAvatar = 8007;

    /// Level ERROR.
    explicit DatabaseIssue(int code);
    ~DatabaseIssue() override;

    /// Codes the class does not list leave the record empty.
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;

    /// 8001: a run that is to record results has no file name.
    static std::shared_ptr<DatabaseIssue> MakeNoFileIssue();
    /// 8002: the results file cannot be created at `path` ("DatabasePath").
    static std::shared_ptr<DatabaseIssue> MakeBadPathIssue(const std::string& path);
    /// 8003: the results file to be read does not exist ("DatabasePath").
    static std::shared_ptr<DatabaseIssue> MakeFileMissingIssue(const std::string& path);
    /// 8004: another party writes the file or holds it ("DatabasePath").
    static std::shared_ptr<DatabaseIssue> MakeInUseIssue(const std::string& path);
    /// 8005: opening failed or reported a problem ("DatabasePath", "ErrorMsg").
    static std::shared_ptr<DatabaseIssue> MakeConnectIssue(const std::string& path, const std::string& message);
    /// 8007, a warning: the results name an avatar the project lacks
    /// ("DatabasePath", "AvatarName").
    static std::shared_ptr<DatabaseIssue> MakeMissingAvatarIssue(const std::string& path,
                                                                 const std::string& avatarName);
};
