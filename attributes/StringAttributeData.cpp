#include "attributes/StringAttributeData.h"

#include <utility>

#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

StringAttributeData::StringAttributeData(std::string value)
    : SingleElementAttributeData<std::string>(std::move(value))
{
}

StringAttributeData::~StringAttributeData() = default;

int StringAttributeData::GetDataType() const { return DataTypeString; }
bool StringAttributeData::IsEmpty() const { return element_.empty(); }

std::unique_ptr<AttributeData> StringAttributeData::Clone() const
{
    return std::make_unique<StringAttributeData>(*this);
}

void StringAttributeData::Copy(const AttributeData& source) { SetString(source.GetString()); }

bool StringAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
        return false;
    }
    const xml::Element* element = group->GetElement(tag, false);
    element_ = element != nullptr ? TrimmedTextOr(element->GetValue(), std::string()) : std::string();
    return true;
}

bool StringAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    // Written byte for byte: the number formatting of the other element
    // constructors would turn a text such as "-0" into "0".
    group->AddElement(xml::Element::FromValueText(tag, element_, xml::Element::S_KindText));
    return true;
}

bool StringAttributeData::GetBool() const { return ParseBoolOrDefault(element_, false); }
void StringAttributeData::SetBool(bool value) { element_ = BoolToString(value); }
int StringAttributeData::GetInt() const { return ParseIntOrDefault(element_, 0); }
void StringAttributeData::SetInt(int value) { element_ = IntToString(value); }
double StringAttributeData::GetDouble() const { return ParseDouble(element_, 0.0); }
void StringAttributeData::SetDouble(double value) { element_ = DoubleToString(value); }
const std::string& StringAttributeData::GetStringRef() const { return element_; }
std::string StringAttributeData::GetString() const { return element_; }
void StringAttributeData::SetString(const std::string& value) { element_ = value; }
