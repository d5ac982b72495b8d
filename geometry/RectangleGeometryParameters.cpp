#include "geometry/RectangleGeometryParameters.h"

RectangleGeometryParameters::RectangleGeometryParameters() : RectangleGeometryParameters(0, 0) {}

RectangleGeometryParameters::RectangleGeometryParameters(double length_, double width_)
    : BaseGeometryParameters(length_, width_, 0.0)
{
    lengthLabel = CreateObjectLabel("Length");
    widthLabel = CreateObjectLabel("Width");
}

RectangleGeometryParameters::~RectangleGeometryParameters() = default;

RectangleGeometryParameters RectangleGeometryParameters::S_GetDefault()
{
    return RectangleGeometryParameters(10.0, 10.0);
}

std::shared_ptr<BaseGeometryParameters> RectangleGeometryParameters::Clone() const
{
    return std::make_shared<RectangleGeometryParameters>(length, width);
}

int32_t RectangleGeometryParameters::GetKind() const { return 1; }

bool RectangleGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(length > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {lengthLabel});
    }
    if (!(width > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {widthLabel});
    }
    return messages.empty();
}
