#pragma once

#include <memory>
#include <string>

#include "api/Export.h"
#include "api/IssueCategory.h"

namespace Quorvix {

class IssueImpl;

namespace detail {
struct IssueAccess;
}

/// A problem found in a project or a running simulation: a category and three
/// texts. An Issue never changes; copies share one record.
class QX_API Issue {
public:
    /// An empty issue: category ERROR, every text empty.
    Issue();
    Issue(const Issue& other);
    Issue& operator=(const Issue& other);
    ~Issue();

    /// A short heading.
    std::string GetTitle() const;
    /// A one-line statement of the problem.
    std::string GetSummary() const;
    /// A longer explanation; may be empty.
    std::string GetDescription() const;
    /// True when the description is not empty.
    bool HasDescription() const;
    IssueCategory GetIssueCategory() const;

private:
    friend struct detail::IssueAccess;
    explicit Issue(std::shared_ptr<const IssueImpl> impl);

    std::shared_ptr<const IssueImpl> impl_;
};

}  // namespace Quorvix
