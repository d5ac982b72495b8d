#include "attributes/DoubleAttributeData.h"

#include <cmath>

#include "attributes/ScalarConversions.h"

DoubleAttributeData::DoubleAttributeData(double value) : SingleConvertableElementAttributeData<double>(value)
{
}

DoubleAttributeData::~DoubleAttributeData() = default;

int DoubleAttributeData::GetDataType() const { return DataTypeDouble; }

std::unique_ptr<AttributeData> DoubleAttributeData::Clone() const
{
    return std::make_unique<DoubleAttributeData>(*this);
}

void DoubleAttributeData::Copy(const AttributeData& source) { SetDouble(source.GetDouble()); }

bool DoubleAttributeData::GetBool() const { return !(std::fabs(element_) < S_Tolerance); }
void DoubleAttributeData::SetBool(bool value) { element_ = value ? 1.0 : 0.0; }
int DoubleAttributeData::GetInt() const { return attributes_detail::TruncateToInt(element_); }
void DoubleAttributeData::SetInt(int value) { element_ = value; }
double DoubleAttributeData::GetDouble() const { return element_; }
void DoubleAttributeData::SetDouble(double value) { element_ = value; }

bool DoubleAttributeData::ElementsEqual(const double& a, const double& b) const
{
    return std::fabs(a - b) < S_Tolerance;
}
