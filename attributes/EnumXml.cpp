#include "attributes/EnumXml.h"

#include <memory>

#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace attributes_detail {

std::optional<EnumXmlFields> ReadEnumXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = group != nullptr ? group->GetGroup(tag, false) : nullptr;
    if (child == nullptr) {
        return std::nullopt;
    }
    EnumXmlFields fields;
    if (const xml::Element* identifier = child->GetElement("EnumString", false)) {
        fields.identifier = TrimSpaces(identifier->GetValue());
    }
    if (const xml::Element* number = child->GetElement("EnumValue", false)) {
        fields.number = ParseIntOrDefault(number->GetValue(), -1);
    }
    return fields;
}

bool WriteEnumXml(xml::Group* group, const std::string& tag, const std::string& identifier,
                  int number)
{
    xml::Group* child = group != nullptr ? group->AddGroup(tag) : nullptr;
    if (child == nullptr) {
        return false;
    }
    // The text constructor keeps the identifier exactly as given (kind 3).
    child->AddElement(std::make_unique<xml::Element>("EnumString", identifier));
    child->AddElement(std::make_unique<xml::Element>("EnumValue", number));
    return true;
}

}  // namespace attributes_detail
