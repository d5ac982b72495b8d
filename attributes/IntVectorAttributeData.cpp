#include "attributes/IntVectorAttributeData.h"

#include <utility>

#include "attributes/ListXml.h"
#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

IntVectorAttributeData::IntVectorAttributeData(std::vector<int> values)
    : VectorAttributeData<int>(std::move(values))
{
}

IntVectorAttributeData::~IntVectorAttributeData() = default;

int IntVectorAttributeData::GetDataType() const { return DataTypeVectorInt; }

std::unique_ptr<AttributeData> IntVectorAttributeData::Clone() const
{
    return std::make_unique<IntVectorAttributeData>(*this);
}

void IntVectorAttributeData::Copy(const AttributeData& source) { list_ = source.GetVectorIntCopy(); }

bool IntVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    std::string text;
    if (!attributes_detail::FindListText(group, tag, text)) {
        return false;
    }
    SetString(text);
    return true;
}

bool IntVectorAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(tag, list_));
    return true;
}

std::string IntVectorAttributeData::GetString() const { return FormatIntList(list_, ',', 0); }

void IntVectorAttributeData::SetString(const std::string& value)
{
    list_.clear();
    ParseIntList(value, ',', 0, list_);
}

const std::vector<int>& IntVectorAttributeData::GetVectorIntRef() const { return list_; }
void IntVectorAttributeData::GetVectorInt(std::vector<int>& out) const
{
    out.insert(out.end(), list_.begin(), list_.end());
}
std::vector<int> IntVectorAttributeData::GetVectorIntCopy() const { return list_; }
void IntVectorAttributeData::SetVectorInt(const std::vector<int>& value) { list_ = value; }
