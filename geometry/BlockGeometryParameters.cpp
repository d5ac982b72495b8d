#include "geometry/BlockGeometryParameters.h"

BlockGeometryParameters::BlockGeometryParameters() : BlockGeometryParameters(0, 0, 0) {}

BlockGeometryParameters::BlockGeometryParameters(double width_, double length_, double height_)
    : BaseGeometryParameters(length_, width_, height_)
{
    lengthLabel = "A";
    widthLabel = "B";
    heightLabel = "C";
}

BlockGeometryParameters::~BlockGeometryParameters() = default;

BlockGeometryParameters BlockGeometryParameters::S_GetDefault()
{
    return BlockGeometryParameters(1.0, 1.0, 1.0);
}

std::shared_ptr<BaseGeometryParameters> BlockGeometryParameters::Clone() const
{
    return std::make_shared<BlockGeometryParameters>(width, length, height);
}

int32_t BlockGeometryParameters::GetKind() const { return 7; }

bool BlockGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(width > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {widthLabel});
    }
    if (!(height > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {heightLabel});
    }
    if (!(length > 0.0)) {
        AppendIssue(messages, S_IssueGreaterThanZero, {lengthLabel});
    }
    return messages.empty();
}
