#include "geometry/SnakeGeometryParameters.h"

SnakeGeometryParameters::SnakeGeometryParameters() : SnakeGeometryParameters(0, 0, 0) {}

SnakeGeometryParameters::SnakeGeometryParameters(double length_, double width_, int32_t turnCount_)
    : BaseGeometryParameters(length_, width_, 0.0)
{
    turnCount = turnCount_;
    lengthLabel = "Length";
    widthLabel = "Width";
    turnCountLabel = "n";
}

SnakeGeometryParameters::~SnakeGeometryParameters() = default;

SnakeGeometryParameters SnakeGeometryParameters::S_GetDefault()
{
    return SnakeGeometryParameters(3.0, 6.0, 3);
}

std::shared_ptr<BaseGeometryParameters> SnakeGeometryParameters::Clone() const
{
    return std::make_shared<SnakeGeometryParameters>(length, width, turnCount);
}

int32_t SnakeGeometryParameters::GetKind() const { return 10; }

bool SnakeGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(length >= 1.0)) {
        AppendIssue(messages, S_IssueAtLeastOne, {lengthLabel});
    }
    if (!(width >= 1.0)) {
        AppendIssue(messages, S_IssueAtLeastOne, {widthLabel});
    }
    if (turnCount < 0) {
        AppendIssue(messages, S_IssueAtLeastZero, {GetTurnCountLabel()});
    }
    // A turn count of 0 makes the ratio infinite: no turn, no complaint.
    if (length / static_cast<double>(turnCount) < 0.5) {
        AppendIssue(messages, S_IssueTooManyTurns, {GetTurnCountLabel(), lengthLabel});
    }
    return messages.empty();
}
