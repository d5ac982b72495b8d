#include "attributes/IntAttributeData.h"

#include "attributes/ScalarConversions.h"

IntAttributeData::IntAttributeData(int value) : SingleConvertableElementAttributeData<int>(value) {}

IntAttributeData::~IntAttributeData() = default;

int IntAttributeData::GetDataType() const { return DataTypeInt; }

std::unique_ptr<AttributeData> IntAttributeData::Clone() const
{
    return std::make_unique<IntAttributeData>(*this);
}

void IntAttributeData::Copy(const AttributeData& source) { SetInt(source.GetInt()); }

bool IntAttributeData::GetBool() const { return element_ != 0; }
void IntAttributeData::SetBool(bool value) { element_ = value ? 1 : 0; }
int IntAttributeData::GetInt() const { return element_; }
void IntAttributeData::SetInt(int value) { element_ = value; }
double IntAttributeData::GetDouble() const { return element_; }
void IntAttributeData::SetDouble(double value) { element_ = attributes_detail::TruncateToInt(value); }
