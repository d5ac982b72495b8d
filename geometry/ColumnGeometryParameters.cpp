#include "geometry/ColumnGeometryParameters.h"

ColumnGeometryParameters::ColumnGeometryParameters() : ColumnGeometryParameters(0, 0, 0, 0) {}

ColumnGeometryParameters::ColumnGeometryParameters(double height_, double outerRadius_, double innerRadius_, int32_t segmentCount_)
    : BaseGeometryParameters(0.0, 0.0, height_)
{
    outerRadius = outerRadius_;
    innerRadius = innerRadius_;
    segmentCount = segmentCount_;
    heightLabel = CreateObjectLabel("Height");
    outerRadiusLabel = CreateObjectLabel("Radius");
    innerRadiusLabel = CreateObjectLabel("Inner radius");
    segmentCountLabel = CreateObjectLabel("Segments");
}

ColumnGeometryParameters::~ColumnGeometryParameters() = default;

ColumnGeometryParameters ColumnGeometryParameters::S_GetDefault()
{
    return ColumnGeometryParameters(5.0, 0.5, 0.0, 16);
}

std::shared_ptr<BaseGeometryParameters> ColumnGeometryParameters::Clone() const
{
    return std::make_shared<ColumnGeometryParameters>(height, outerRadius, innerRadius, segmentCount);
}

int32_t ColumnGeometryParameters::GetKind() const { return 8; }

bool ColumnGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(height > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {heightLabel});
    }
    if (!(outerRadius > innerRadius)) {
        AppendIssue(messages, S_IssueInnerBelowOuter);
    }
    if (!(outerRadius > 0.0)) {
        AppendIssue(messages, S_IssueOuterPositive);
    }
    if (!(innerRadius >= 0.0)) {
        AppendIssue(messages, S_IssueInnerNotNegative);
    }
    if (segmentCount < 3) {
        AppendIssue(messages, S_IssueSegmentCount);
    }
    return messages.empty();
}
