#include "geometry/OShapeGeometryParameters.h"

OShapeGeometryParameters::OShapeGeometryParameters() : OShapeGeometryParameters(0, 0, 0) {}

OShapeGeometryParameters::OShapeGeometryParameters(double outerRadius_, double innerRadius_, int32_t segmentCount_)
    : BaseGeometryParameters(0.0, 0.0, 0.0)
{
    outerRadius = outerRadius_;
    innerRadius = innerRadius_;
    segmentCount = segmentCount_;
    outerRadiusLabel = CreateObjectLabel("Radius");
    innerRadiusLabel = CreateObjectLabel("Inner radius");
    segmentCountLabel = CreateObjectLabel("Segments");
}

OShapeGeometryParameters::~OShapeGeometryParameters() = default;

OShapeGeometryParameters OShapeGeometryParameters::S_GetDefault()
{
    return OShapeGeometryParameters(10.0, 0.0, 8);
}

std::shared_ptr<BaseGeometryParameters> OShapeGeometryParameters::Clone() const
{
    return std::make_shared<OShapeGeometryParameters>(outerRadius, innerRadius, segmentCount);
}

int32_t OShapeGeometryParameters::GetKind() const { return 3; }

bool OShapeGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(innerRadius < outerRadius)) {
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
