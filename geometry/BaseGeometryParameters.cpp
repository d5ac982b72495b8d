#include "geometry/BaseGeometryParameters.h"

#include "core/MessageFormat.h"

#include <utility>

BaseGeometryParameters::BaseGeometryParameters(double length_, double width_, double height_)
    : length(length_),
      width(width_),
      height(height_),
      heightLabel("C"),
      lengthLabel("A"),
      widthLabel("B"),
      depthLabel("D"),
      thicknessLabel("E"),
      angleLabel("\xCE\xB8"),
      outerRadiusLabel(TranslateString("ctxDefault", "Outer radius")),
      innerRadiusLabel(TranslateString("ctxDefault", "Inner radius")),
      segmentCountLabel("n"),
      turnCountLabel("n")
{
}

BaseGeometryParameters::BaseGeometryParameters(const BaseGeometryParameters& other) = default;
BaseGeometryParameters& BaseGeometryParameters::operator=(const BaseGeometryParameters& other) = default;
BaseGeometryParameters::~BaseGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> BaseGeometryParameters::Clone() const { return {}; }

void BaseGeometryParameters::SetAngleLabel(std::string label) { angleLabel = std::move(label); }
std::string BaseGeometryParameters::GetAngleLabel() const { return angleLabel; }
void BaseGeometryParameters::SetInnerRadiusLabel(std::string label) { innerRadiusLabel = std::move(label); }
std::string BaseGeometryParameters::GetInnerRadiusLabel() const { return innerRadiusLabel; }
void BaseGeometryParameters::SetOuterRadiusLabel(std::string label) { outerRadiusLabel = std::move(label); }
std::string BaseGeometryParameters::GetOuterRadiusLabel() const { return outerRadiusLabel; }
void BaseGeometryParameters::SetSegmentCountLabel(std::string label) { segmentCountLabel = std::move(label); }
std::string BaseGeometryParameters::GetSegmentCountLabel() const { return segmentCountLabel; }
void BaseGeometryParameters::SetTurnCountLabel(std::string label) { turnCountLabel = std::move(label); }
std::string BaseGeometryParameters::GetTurnCountLabel() const { return turnCountLabel; }

bool BaseGeometryParameters::Validate(std::string& messages) const
{
    messages.clear();
    return true;
}

void BaseGeometryParameters::AppendIssue(std::string& messages, const char* issueTemplate,
                                         std::initializer_list<std::string> labels)
{
    std::string message = TranslateString("ctxCreateObjectIssue", issueTemplate);
    // One fill per label given, lowest placeholder first; no empty fills, so
    // a label holding a placeholder of its own is left alone by the last fill.
    for (const std::string& label : labels) {
        FormatArg(message, label);
    }
    if (message.empty()) {
        return;
    }
    if (!messages.empty()) {
        messages += ' ';
    }
    messages += message;
}

std::string BaseGeometryParameters::CreateObjectLabel(const char* text)
{
    return TranslateString("ctxCreateObject", text);
}
