#include "attributes/GenericEnumAttributeData.h"

#include <vector>

#include "attributes/EnumXml.h"
#include "attributes/ScalarConversions.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

std::string PairText(const GenericEnumElement& element)
{
    return "[" + element.first + "," + IntToString(element.second) + "]";
}

GenericEnumElement ParsePair(const std::string& text)
{
    const std::string trimmed = TrimSpaces(text);
    if (trimmed.empty()) {
        return {};
    }
    std::vector<std::string> items;
    ParseStringList(trimmed, ',', std::string(), items);
    if (items.size() != 2) {
        return {};
    }
    return {items[0], attributes_detail::TruncateToInt(ParseDouble(items[1], 0.0))};
}

}  // namespace

// --- the convertible layer over the pair

template <>
std::string SingleConvertableElementAttributeData<GenericEnumElement>::GetString() const
{
    return PairText(element_);
}

template <>
void SingleConvertableElementAttributeData<GenericEnumElement>::SetString(const std::string& text)
{
    element_ = ParsePair(text);
}

template <>
bool SingleConvertableElementAttributeData<GenericEnumElement>::ReadFromXml(const xml::Group* group,
                                                                            const std::string& tag)
{
    if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
        return false;
    }
    const xml::Element* element = group->GetElement(tag, false);
    element_ = element != nullptr ? ParsePair(element->GetValue()) : GenericEnumElement();
    return true;
}

template <>
bool SingleConvertableElementAttributeData<GenericEnumElement>::WriteToXml(xml::Group* group,
                                                                           const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    group->AddElement(xml::Element::FromValueText(tag, PairText(element_), xml::Element::S_KindNone));
    return true;
}

// --- GenericEnumAttributeData

GenericEnumAttributeData::GenericEnumAttributeData(std::string identifier, int number)
    : SingleConvertableElementAttributeData<GenericEnumElement>(
          GenericEnumElement(std::move(identifier), number))
{
}

GenericEnumAttributeData::~GenericEnumAttributeData() = default;

int GenericEnumAttributeData::GetDataType() const { return DataTypeEnum; }

bool GenericEnumAttributeData::IsEqual(const AttributeData& other) const
{
    return other.GetDataType() == DataTypeEnum && other.GetString() == GetString();
}

std::unique_ptr<AttributeData> GenericEnumAttributeData::Clone() const
{
    return std::make_unique<GenericEnumAttributeData>(*this);
}

void GenericEnumAttributeData::Copy(const AttributeData& source)
{
    // Number first: an unnamed source's text is its "[,n]" form, which then
    // becomes the name beside the same number.
    SetInt(source.GetInt());
    SetString(source.GetString());
}

bool GenericEnumAttributeData::GetBool() const { return element_.second != 0; }
void GenericEnumAttributeData::SetBool(bool value) { element_.second = value ? 1 : 0; }
int GenericEnumAttributeData::GetInt() const { return element_.second; }
void GenericEnumAttributeData::SetInt(int value) { element_.second = value; }
double GenericEnumAttributeData::GetDouble() const { return element_.second; }
void GenericEnumAttributeData::SetDouble(double value)
{
    element_.second = attributes_detail::TruncateToInt(value);
}

std::string GenericEnumAttributeData::GetString() const
{
    return element_.first.empty() ? PairText(element_) : element_.first;
}

void GenericEnumAttributeData::SetString(const std::string& text) { element_.first = text; }

bool GenericEnumAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const std::optional<attributes_detail::EnumXmlFields> fields = attributes_detail::ReadEnumXml(group, tag);
    if (!fields) {
        return false;
    }
    element_ = {fields->identifier, fields->number};
    return true;
}

bool GenericEnumAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return attributes_detail::WriteEnumXml(group, tag, GetString(), element_.second);
}

bool GenericEnumAttributeData::ElementsEqual(const GenericEnumElement& a, const GenericEnumElement& b) const
{
    if (a.first.empty() && b.first.empty()) {
        return a.second == b.second;
    }
    return a.first == b.first;
}
