#include "geometry/LineGeometryParameters.h"

LineGeometryParameters::LineGeometryParameters() : LineGeometryParameters(0) {}

LineGeometryParameters::LineGeometryParameters(double length_)
    : BaseGeometryParameters(length_, 0.0, 0.0)
{
    lengthLabel = CreateObjectLabel("Length");
}

LineGeometryParameters::~LineGeometryParameters() = default;

LineGeometryParameters LineGeometryParameters::S_GetDefault()
{
    return LineGeometryParameters(2.0);
}

std::shared_ptr<BaseGeometryParameters> LineGeometryParameters::Clone() const
{
    return std::make_shared<LineGeometryParameters>(length);
}

int32_t LineGeometryParameters::GetKind() const { return 9; }

bool LineGeometryParameters::Validate(std::string& messages) const
{
    BaseGeometryParameters::Validate(messages);
    if (!(length >= 1.0)) {
        AppendIssue(messages, S_IssueAtLeastOne, {lengthLabel});
    }
    return messages.empty();
}
