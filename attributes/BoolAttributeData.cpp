#include "attributes/BoolAttributeData.h"

#include "attributes/DoubleAttributeData.h"

BoolAttributeData::BoolAttributeData(bool value) : SingleConvertableElementAttributeData<bool>(value) {}

BoolAttributeData::~BoolAttributeData() = default;

int BoolAttributeData::GetDataType() const { return DataTypeBool; }

std::unique_ptr<AttributeData> BoolAttributeData::Clone() const
{
    return std::make_unique<BoolAttributeData>(*this);
}

void BoolAttributeData::Copy(const AttributeData& source) { SetBool(source.GetBool()); }

bool BoolAttributeData::GetBool() const { return element_; }
void BoolAttributeData::SetBool(bool value) { element_ = value; }
int BoolAttributeData::GetInt() const { return element_ ? 1 : 0; }
void BoolAttributeData::SetInt(int value) { element_ = value != 0; }
double BoolAttributeData::GetDouble() const { return element_ ? 1.0 : 0.0; }

void BoolAttributeData::SetDouble(double value)
{
    element_ = value > DoubleAttributeData::S_Tolerance || value < -DoubleAttributeData::S_Tolerance;
}
