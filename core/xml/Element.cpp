#include "core/xml/Element.h"

#include <utility>

#include <tinyxml2.h>

#include "core/Exception.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/XmlNodeText.h"

namespace xml {

namespace {

// Every value text is written with this precision (fixed notation for reals).
constexpr int kValuePrecision = 6;

}  // namespace

Element::Element() = default;

Element::Element(std::string name) : Node(std::move(name)) {}

Element::Element(const Element& other) = default;

Element::~Element() = default;

Element::Element(std::string name, bool value)
    : Node(std::move(name)), kind_(S_KindBool), value_(BoolToStringWithPrecision(value, kValuePrecision))
{
}

Element::Element(std::string name, int value)
    : Node(std::move(name)), kind_(S_KindInt), value_(IntToStringWithPrecision(value, kValuePrecision))
{
}

Element::Element(std::string name, float value)
    : Node(std::move(name)), kind_(S_KindReal), value_(ToStringWithPrecision(value, kValuePrecision))
{
}

Element::Element(std::string name, double value)
    : Node(std::move(name)), kind_(S_KindReal), value_(FormatDoubleWithPrecision(value, kValuePrecision))
{
}

Element::Element(std::string name, const char* value)
    : Element(std::move(name), std::string(value != nullptr ? value : ""))
{
}

// Texts are stored byte for byte: the number formatting's negative-zero rule
// would turn a name such as "-" or "-0" into another text.
Element::Element(std::string name, const std::string& value) : Node(std::move(name)), kind_(S_KindText), value_(value)
{
}

Element::Element(std::string name, const std::vector<int>& values)
    : Node(std::move(name)), kind_(S_KindInt), value_(FormatIntList(values, ',', kValuePrecision))
{
}

Element::Element(std::string name, const std::vector<float>& values)
    : Node(std::move(name)),
      kind_(S_KindReal),
      // A float widens to double exactly, and streams print floats as doubles.
      value_(FormatDoubleList(std::vector<double>(values.begin(), values.end()), ',', kValuePrecision))
{
}

Element::Element(std::string name, const std::vector<double>& values)
    : Node(std::move(name)), kind_(S_KindReal), value_(FormatDoubleList(values, ',', kValuePrecision))
{
}

Element::Element(std::string name, const std::vector<std::string>& values)
    : Node(std::move(name)), kind_(S_KindText), value_(FormatStringList(values))
{
}

std::unique_ptr<Element> Element::FromValueText(std::string name, std::string valueText, int kind)
{
    auto element = std::make_unique<Element>(std::move(name));
    element->kind_ = kind;
    element->value_ = std::move(valueText);
    return element;
}

std::unique_ptr<Element> Element::Clone() const
{
    return std::unique_ptr<Element>(CloneNode());
}

std::unique_ptr<Element> Element::Clone(const std::string& newName) const
{
    std::unique_ptr<Element> copy = Clone();
    copy->SetName(newName);
    return copy;
}

Element* Element::CloneNode() const
{
    return new Element(*this);
}

bool Element::Write(tinyxml2::XMLNode* target, bool required) const
{
    tinyxml2::XMLElement* element = target != nullptr ? target->ToElement() : nullptr;
    if (element == nullptr) {
        if (required) {
            throw zr::Exception("Error writing node [" + detail::NodeValueText(target) + "] as an Element");
        }
        return false;
    }
    // A value XML cannot carry as it is (a control character, bytes that are
    // no UTF-8) goes escaped, marked so that reading undoes it.
    const bool escaped = !detail::IsXmlText(value_);
    element->SetAttribute("v", escaped ? detail::EscapeText(value_).c_str() : value_.c_str());
    element->SetAttribute("t", IntToString(kind_).c_str());
    if (escaped) {
        element->SetAttribute(detail::kEscapedValueAttribute, "1");
    }
    return true;
}

bool Element::Read(const tinyxml2::XMLNode* source, bool required)
{
    value_.clear();
    kind_ = S_KindNone;

    const tinyxml2::XMLElement* element = source != nullptr ? source->ToElement() : nullptr;
    if (element == nullptr) {
        if (required) {
            throw zr::Exception("Error reading node [" + detail::NodeValueText(source) + "] as an Element");
        }
        return false;
    }

    const char* value = element->Attribute("v");
    if (value == nullptr) {
        if (required) {
            throw zr::Exception("Could not find 'v=' value attribute in node " + GetName());
        }
        return false;
    }
    if (element->Attribute(detail::kEscapedValueAttribute) == nullptr) {
        value_ = value;
    } else if (!detail::UnescapeText(value, value_)) {
        value_.clear();
        if (required) {
            throw zr::Exception("Could not decode the 'v=' value attribute in node " + GetName());
        }
        return false;
    }

    const char* type = element->Attribute("t");
    if (type == nullptr) {
        value_.clear();
        if (required) {
            throw zr::Exception("Could not find 't=' type attribute in node " + GetName());
        }
        return false;
    }

    // Only the presence of a usable code matters: readers parse the value
    // text as the type they expect, whatever the code says.
    kind_ = ParseIntOrDefault(type, S_KindNone);
    if (kind_ != S_KindNone || !required) {
        return true;
    }
    throw zr::Exception("Could not interperet 't=" + std::string(type) + "' attribute in node " + GetName() +
                        ": unknown type");
}

}  // namespace xml
