#pragma once

// Problems of the project settings (codes 1001 to 1004): a missing or unusable
// working folder (where runs put their data) or debug folder (diagnostic
// output). All four are warnings: a run can still start, but its output may
// have nowhere to go. Summaries and descriptions are translated in
// "ctxProjectSettingsIssue", the title "Settings" in "ctxProjectSettings".

#include <memory>
#include <string>

#include "model/issues/Issue.h"

class SettingsIssue : public Issue {
public:
    static constexpr int S_NoWorkingFolder = 1001;
    static constexpr int S_InvalidWorkingFolder = 1002;
    static constexpr int S_NoDebugFolder = 1003;
    static constexpr int S_InvalidDebugFolder = 1004;

    /// Level ERROR; the factories lower it to WARNING.
    explicit SettingsIssue(int code);
    ~SettingsIssue() override;

    /// Codes other than 1001 to 1004 leave the record unchanged.
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
};

// Each factory stores "PathDescription" ("working path" or "debug path",
// translated now, so a later change of language does not alter it) and, when
// the path is not empty, "PathName"; the level is WARNING.

/// 1001: no working folder is set.
std::shared_ptr<SettingsIssue> MakeNoWorkingFolderIssue();
/// 1002: the working folder does not exist.
std::shared_ptr<SettingsIssue> MakeInvalidWorkingFolderIssue(const std::string& path);
/// 1003: no debug folder is set.
std::shared_ptr<SettingsIssue> MakeNoDebugFolderIssue();
/// 1004: the debug folder is absolute and does not exist.
std::shared_ptr<SettingsIssue> MakeInvalidDebugFolderIssue(const std::string& path);
