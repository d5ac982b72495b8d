#include "attributes/ElementTextForms.h"

#include "app/IdentifierText.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace attributes_detail {

std::string ElementText(bool value)
{
    // Translated at each call: the translator may change while the process runs.
    return TranslateString("ctxDefault", value ? "true" : "false");
}

std::string ElementText(int value) { return IntToString(value); }
std::string ElementText(double value) { return DoubleToString(value); }
std::string ElementText(const qx::GlobalID& value) { return qx::GlobalIDToString(value); }

void ElementFromText(std::string_view text, bool& value) { value = ParseBoolOrDefault(text, false); }
void ElementFromText(std::string_view text, int& value) { value = ParseIntOrDefault(text, 0); }
void ElementFromText(std::string_view text, double& value) { value = ParseDouble(text, 0.0); }
void ElementFromText(std::string_view text, qx::GlobalID& value)
{
    value = ParseGlobalID(text, qx::GlobalID::Nil());
}

std::unique_ptr<xml::Element> ElementXml(const std::string& tag, bool value)
{
    return std::make_unique<xml::Element>(tag, value);
}

std::unique_ptr<xml::Element> ElementXml(const std::string& tag, int value)
{
    return std::make_unique<xml::Element>(tag, value);
}

std::unique_ptr<xml::Element> ElementXml(const std::string& tag, double value)
{
    return std::make_unique<xml::Element>(tag, value);
}

std::unique_ptr<xml::Element> ElementXml(const std::string& tag, const qx::GlobalID& value)
{
    return std::make_unique<xml::Element>(tag, qx::GlobalIDToString(value));
}

const std::string* ChildValueText(const xml::Group& group, const std::string& tag)
{
    const xml::Element* element = group.GetElement(tag, false);
    return element != nullptr ? &element->GetValue() : nullptr;
}

void AddElementTo(xml::Group& group, std::unique_ptr<xml::Element> element)
{
    group.AddElement(std::move(element));
}

}  // namespace attributes_detail
