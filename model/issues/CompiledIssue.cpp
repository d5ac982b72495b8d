#include "model/issues/CompiledIssue.h"

#include <tuple>

void CompiledIssue::Clear()
{
    level = 3;
    subjectId = qx::GlobalID();
    referencedIds.clear();
    groupTitle.clear();
    title.clear();
    summary.clear();
    description.clear();
}

bool operator<(const CompiledIssue& a, const CompiledIssue& b)
{
    // Level is compared reversed so graver records come first.
    return std::tie(a.sortGroup, b.level, a.title) < std::tie(b.sortGroup, a.level, b.title);
}
