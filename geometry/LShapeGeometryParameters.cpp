#include "geometry/LShapeGeometryParameters.h"

LShapeGeometryParameters::LShapeGeometryParameters() : LShapeGeometryParameters(0, 0, 0) {}

LShapeGeometryParameters::LShapeGeometryParameters(double length_, double width_, double thickness_)
    : BaseGeometryParameters(length_, width_, 0.0)
{
    thickness = thickness_;
    lengthLabel = "A";
    widthLabel = "B";
    thicknessLabel = "C";
}

LShapeGeometryParameters::~LShapeGeometryParameters() = default;

LShapeGeometryParameters LShapeGeometryParameters::S_GetDefault()
{
    return LShapeGeometryParameters(10.0, 10.0, 4.0);
}

std::shared_ptr<BaseGeometryParameters> LShapeGeometryParameters::Clone() const
{
    return std::make_shared<LShapeGeometryParameters>(length, width, thickness);
}

int32_t LShapeGeometryParameters::GetKind() const { return 2; }

bool LShapeGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(length > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {lengthLabel});
    }
    if (!(width > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {widthLabel});
    }
    if (!(thickness > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {thicknessLabel});
    } else {
        if (!(thickness < width)) {
            AppendIssue(messages, S_IssueLessThan, {thicknessLabel, widthLabel});
        }
        if (!(thickness < length)) {
            AppendIssue(messages, S_IssueLessThan, {thicknessLabel, lengthLabel});
        }
    }
    return messages.empty();
}
