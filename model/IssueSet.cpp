#include "model/IssueSet.h"

#include "model/Issue.h"

IssueSet::IssueSet() = default;

IssueSet::~IssueSet() = default;

void IssueSet::AddIssue(std::shared_ptr<Issue> issue)
{
    if (issue)
        issues.push_back(std::move(issue));
}
