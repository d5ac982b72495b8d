#include "geometry/SpiralGeometryParameters.h"

SpiralGeometryParameters::SpiralGeometryParameters() : SpiralGeometryParameters(0, 0, 0, 0) {}

SpiralGeometryParameters::SpiralGeometryParameters(double height_, double innerRadius_, double outerRadius_, double sweepAngle_)
    : BaseGeometryParameters(0.0, 0.0, height_)
{
    innerRadius = innerRadius_;
    outerRadius = outerRadius_;
    sweepAngle = sweepAngle_;
    heightLabel = CreateObjectLabel("Height");
    outerRadiusLabel = CreateObjectLabel("Outer radius");
    innerRadiusLabel = CreateObjectLabel("Inner radius");
}

SpiralGeometryParameters::~SpiralGeometryParameters() = default;

SpiralGeometryParameters SpiralGeometryParameters::S_GetDefault()
{
    return SpiralGeometryParameters(3.0, 0.5, 3.0, 360.0);
}

std::shared_ptr<BaseGeometryParameters> SpiralGeometryParameters::Clone() const
{
    return std::make_shared<SpiralGeometryParameters>(height, innerRadius, outerRadius, sweepAngle);
}

int32_t SpiralGeometryParameters::GetKind() const { return 6; }

bool SpiralGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(height > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {heightLabel});
    }
    if (!(innerRadius > 0.0)) {
        AppendIssue(messages, S_IssueInnerPositive);
    }
    if (!(innerRadius < outerRadius)) {
        AppendIssue(messages, S_IssueInnerBelowOuter);
    }
    if (!(outerRadius > 0.0)) {
        AppendIssue(messages, S_IssueOuterPositive);
    }
    if (!(sweepAngle > 0.0)) {
        AppendIssue(messages, S_IssueAnglePositive);
    }
    return messages.empty();
}
