#include "model/issues/GeometryIssue.h"

#include "core/MessageFormat.h"
#include "model/issues/CompiledIssue.h"

namespace {

const char* const kContext = "ctxGeometryIssue";

}  // namespace

GeometryIssue::GeometryIssue(int code) : Issue(code, ERROR) {}

GeometryIssue::~GeometryIssue() = default;

void GeometryIssue::BuildMessage(const ObjectStore& objects, CompiledIssue& record) const
{
    const int code = GetCode();
    if (code < 11001 || code > 11014)
        return;
    FillSubject(objects, record);
    if (record.title.empty())
        record.title = TranslateString(kContext, "Geometry");
    const char* summary = nullptr;
    switch (code) {
    case S_GeometryVeryLarge:
        summary = "Geometry is very large - consider reducing size or increasing map resolution.";
        break;
    case S_GeometryTooLarge:
        summary = "Geometry is too large - reduce size or increase map resolution.";
        break;
    case S_NotWalkable:
        summary = "Geometry is not walkable.";
        break;
    default:
        // Codes of the family that nothing raises keep an empty summary.
        return;
    }
    record.summary = TranslateString(kContext, summary);
}

std::shared_ptr<GeometryIssue> MakeGeometryVeryLargeIssue()
{
    auto issue = std::make_shared<GeometryIssue>(GeometryIssue::S_GeometryVeryLarge);
    issue->SetLevel(Issue::WARNING);
    return issue;
}

std::shared_ptr<GeometryIssue> MakeGeometryTooLargeIssue()
{
    return std::make_shared<GeometryIssue>(GeometryIssue::S_GeometryTooLarge);
}

std::shared_ptr<GeometryIssue> MakeNotWalkableIssue()
{
    return std::make_shared<GeometryIssue>(GeometryIssue::S_NotWalkable);
}
