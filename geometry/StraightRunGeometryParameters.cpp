#include "geometry/StraightRunGeometryParameters.h"

StraightRunGeometryParameters::StraightRunGeometryParameters() : StraightRunGeometryParameters(0, 0, 0, 0) {}

StraightRunGeometryParameters::StraightRunGeometryParameters(double length_, double width_, double height_, double slopeAngle_)
    : BaseGeometryParameters(length_, width_, height_)
{
    slopeAngle = slopeAngle_;
    heightLabel = "Rise";
    lengthLabel = "Run";
    widthLabel = "Width";
    angleLabel = "\xCE\xB8";
}

StraightRunGeometryParameters::~StraightRunGeometryParameters() = default;

StraightRunGeometryParameters StraightRunGeometryParameters::S_GetDefault()
{
    return StraightRunGeometryParameters(4.5, 1.5, 2.6, 30.0);
}

std::shared_ptr<BaseGeometryParameters> StraightRunGeometryParameters::Clone() const
{
    return std::make_shared<StraightRunGeometryParameters>(length, width, height, slopeAngle);
}

int32_t StraightRunGeometryParameters::GetKind() const { return 5; }

bool StraightRunGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(slopeAngle >= -90.0 && slopeAngle <= 90.0)) {
        AppendIssue(messages, S_IssueAngleRange, {GetAngleLabel()});
    }
    if (!(width > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {widthLabel});
    }
    if (!(length > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {lengthLabel});
    }
    if (!(height > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {heightLabel});
    }
    return messages.empty();
}
