#pragma once

// The record behind an interface issue, and the way the library builds
// issues from the model's. Internal only.

#include <memory>
#include <string>
#include <vector>

#include "api/Issue.h"
#include "core/GlobalID.h"

class Issue;
class ObjectContainer;

namespace Quorvix {

/// Never changed once built. The default record has level 3 (an error), no
/// referenced objects and empty texts.
class IssueImpl {
public:
    int level = 3;
    std::vector<qx::GlobalID> referencedIds;
    std::string title;
    std::string summary;
    std::string description;
};

namespace detail {

struct IssueAccess {
    /// An issue that owns the record.
    static Issue Wrap(std::unique_ptr<IssueImpl> impl) { return Issue(std::shared_ptr<const IssueImpl>(std::move(impl))); }
    static const IssueImpl& RecordOf(const Issue& issue) { return *issue.impl_; }
};

}  // namespace detail

/// The interface issue of a model issue: its level, its texts built now with
/// names looked up in `objects` (which may be empty), and the identifiers it
/// refers to.
Issue MakeApiIssue(const ::Issue& issue, const std::shared_ptr<ObjectContainer>& objects);

/// The category of a model issue level: 1 information, 2 warning, 5 deleted
/// agent, any other an error.
IssueCategory CategoryOfLevel(int level);

}  // namespace Quorvix
