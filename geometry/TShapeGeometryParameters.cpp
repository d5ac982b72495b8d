#include "geometry/TShapeGeometryParameters.h"

TShapeGeometryParameters::TShapeGeometryParameters() : TShapeGeometryParameters(0, 0, 0, 0) {}

TShapeGeometryParameters::TShapeGeometryParameters(double length_, double width_, double thickness_, double depth_)
    : BaseGeometryParameters(length_, width_, 0.0)
{
    thickness = thickness_;
    depth = depth_;
    lengthLabel = "A";
    widthLabel = "B";
    thicknessLabel = "C";
    depthLabel = "D";
}

TShapeGeometryParameters::~TShapeGeometryParameters() = default;

TShapeGeometryParameters TShapeGeometryParameters::S_GetDefault()
{
    return TShapeGeometryParameters(10.0, 10.0, 4.0, 4.0);
}

std::shared_ptr<BaseGeometryParameters> TShapeGeometryParameters::Clone() const
{
    return std::make_shared<TShapeGeometryParameters>(length, width, thickness, depth);
}

int32_t TShapeGeometryParameters::GetKind() const { return 4; }

bool TShapeGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(thickness > 0.0 && thickness < width)) {
        AppendIssue(messages, S_IssueBetweenZeroAndLength, {thicknessLabel, widthLabel});
    }
    if (!(depth > 0.0 && depth < length)) {
        AppendIssue(messages, S_IssueBetweenZeroAndLength, {depthLabel, lengthLabel});
    }
    if (!(width > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {widthLabel});
    }
    if (!(length > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {lengthLabel});
    }
    return messages.empty();
}
