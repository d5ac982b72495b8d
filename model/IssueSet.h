#pragma once

// Least form of the collector of validation issues.

#include <memory>
#include <vector>

class Issue;

class IssueSet {
public:
    IssueSet();
    ~IssueSet();

    void AddIssue(std::shared_ptr<Issue> issue);
    const std::vector<std::shared_ptr<Issue>>& GetIssues() const { return issues; }
    bool IsEmpty() const { return issues.empty(); }
    int GetCount() const { return static_cast<int>(issues.size()); }

private:
    std::vector<std::shared_ptr<Issue>> issues;
};
