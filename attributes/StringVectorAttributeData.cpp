#include "attributes/StringVectorAttributeData.h"

#include <utility>

#include "attributes/ListXml.h"
#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

StringVectorAttributeData::StringVectorAttributeData(std::vector<std::string> values)
    : VectorAttributeData<std::string>(std::move(values))
{
}

StringVectorAttributeData::~StringVectorAttributeData() = default;

int StringVectorAttributeData::GetDataType() const { return DataTypeVectorString; }

std::unique_ptr<AttributeData> StringVectorAttributeData::Clone() const
{
    return std::make_unique<StringVectorAttributeData>(*this);
}

void StringVectorAttributeData::Copy(const AttributeData& source) { list_ = source.GetVectorStringCopy(); }

bool StringVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    std::string text;
    if (!attributes_detail::FindListText(group, tag, text)) {
        return false;
    }
    SetString(text);
    return true;
}

bool StringVectorAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(tag, list_));
    return true;
}

std::string StringVectorAttributeData::GetString() const { return FormatStringList(list_); }

void StringVectorAttributeData::SetString(const std::string& value)
{
    list_.clear();
    ParseStringList(value, ',', std::string(), list_);
}

const std::vector<std::string>& StringVectorAttributeData::GetVectorStringRef() const { return list_; }
void StringVectorAttributeData::GetVectorString(std::vector<std::string>& out) const
{
    out.insert(out.end(), list_.begin(), list_.end());
}
std::vector<std::string> StringVectorAttributeData::GetVectorStringCopy() const { return list_; }
void StringVectorAttributeData::SetVectorString(const std::vector<std::string>& value) { list_ = value; }
