#include "api/Issue.h"

#include <utility>

#include "api/detail/IssueImpl.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"

namespace Quorvix {

Issue::Issue() : impl_(std::make_shared<const IssueImpl>()) {}
Issue::Issue(std::shared_ptr<const IssueImpl> impl) : impl_(std::move(impl)) {}
Issue::Issue(const Issue& other) = default;
Issue& Issue::operator=(const Issue& other) = default;
Issue::~Issue() = default;

std::string Issue::GetTitle() const { return impl_->title; }
std::string Issue::GetSummary() const { return impl_->summary; }
std::string Issue::GetDescription() const { return impl_->description; }
bool Issue::HasDescription() const { return !impl_->description.empty(); }
IssueCategory Issue::GetIssueCategory() const { return CategoryOfLevel(impl_->level); }

IssueCategory CategoryOfLevel(int level)
{
    switch (level) {
    case 1:
        return IssueCategory::INFORMATION;
    case 2:
        return IssueCategory::WARNING;
    case 5:
        return IssueCategory::DELETED_AGENT;
    default:
        return IssueCategory::ERROR;
    }
}

Issue MakeApiIssue(const ::Issue& issue, const std::shared_ptr<ObjectContainer>& objects)
{
    CompiledIssue compiled = issue.Compile(objects);
    auto impl = std::make_unique<IssueImpl>();
    impl->level = compiled.level;
    impl->referencedIds = std::move(compiled.referencedIds);
    impl->title = std::move(compiled.title);
    impl->summary = std::move(compiled.summary);
    impl->description = std::move(compiled.description);
    return detail::IssueAccess::Wrap(std::move(impl));
}

}  // namespace Quorvix
