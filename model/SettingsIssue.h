#pragma once

// Problems of the project settings (codes 1001 to 1004), all warnings: a run
// can still start, but its output may have nowhere to go. Texts are
// translated in "ctxProjectSettingsIssue".

#include <memory>
#include <string>

#include "model/Issue.h"

class SettingsIssue : public Issue {
public:
    static constexpr int S_NoWorkingFolder = 1001;
    static constexpr int S_InvalidWorkingFolder = 1002;
    static constexpr int S_NoDebugFolder = 1003;
    static constexpr int S_InvalidDebugFolder = 1004;

    /// Level WARNING.
    explicit SettingsIssue(int code);
    ~SettingsIssue() override;

    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override;
};

/// An issue of `code` carrying "PathDescription" and, when not empty, "PathName".
std::shared_ptr<SettingsIssue> MakeSettingsIssue(int code, const std::string& pathDescription,
                                                 const std::string& pathName);
