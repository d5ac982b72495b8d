#include "attributes/DoubleVectorAttributeData.h"

#include <cmath>
#include <utility>

#include "attributes/DoubleAttributeData.h"
#include "attributes/ListXml.h"
#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

DoubleVectorAttributeData::DoubleVectorAttributeData(std::vector<double> values)
    : VectorAttributeData<double>(std::move(values))
{
}

DoubleVectorAttributeData::~DoubleVectorAttributeData() = default;

int DoubleVectorAttributeData::GetDataType() const { return DataTypeVectorDouble; }

std::unique_ptr<AttributeData> DoubleVectorAttributeData::Clone() const
{
    return std::make_unique<DoubleVectorAttributeData>(*this);
}

void DoubleVectorAttributeData::Copy(const AttributeData& source) { list_ = source.GetVectorDoubleCopy(); }

bool DoubleVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    std::string text;
    if (!attributes_detail::FindListText(group, tag, text)) {
        return false;
    }
    SetString(text);
    return true;
}

bool DoubleVectorAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(tag, list_));
    return true;
}

std::string DoubleVectorAttributeData::GetString() const { return FormatDoubleList(list_, ',', 0); }

void DoubleVectorAttributeData::SetString(const std::string& value)
{
    list_.clear();
    ParseDoubleList(value, ',', 0.0, list_);
}

const std::vector<double>& DoubleVectorAttributeData::GetVectorDoubleRef() const { return list_; }
void DoubleVectorAttributeData::GetVectorDouble(std::vector<double>& out) const
{
    out.insert(out.end(), list_.begin(), list_.end());
}
std::vector<double> DoubleVectorAttributeData::GetVectorDoubleCopy() const { return list_; }
void DoubleVectorAttributeData::SetVectorDouble(const std::vector<double>& value) { list_ = value; }

bool DoubleVectorAttributeData::ElementsEqual(const double& a, const double& b) const
{
    return std::fabs(a - b) < DoubleAttributeData::S_Tolerance;
}
