#include "attributes/Vec3AttributeData.h"

#include "attributes/CompositeElementForms.h"
#include "geometry/NumberText.h"

namespace {

Vec3d ParseVec3(std::string_view trimmed, const Vec3d& defaultValue) { return ParseVec3d(trimmed, defaultValue); }

}  // namespace

template <>
std::string SingleConvertableElementAttributeData<Vec3d>::GetString() const
{
    return FormatVec3d(element_, 0);
}

template <>
void SingleConvertableElementAttributeData<Vec3d>::SetString(const std::string& text)
{
    element_ = attributes_detail::ParseTrimmedOr(text, Vec3d(), ParseVec3);
}

template <>
bool SingleConvertableElementAttributeData<Vec3d>::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    return attributes_detail::ReadElementForm(group, tag, Vec3d(), ParseVec3, element_);
}

template <>
bool SingleConvertableElementAttributeData<Vec3d>::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return attributes_detail::WriteElementForm(group, tag, FormatVec3d(element_, 6));
}

Vec3AttributeData::Vec3AttributeData(const Vec3d& value) : SingleConvertableElementAttributeData<Vec3d>(value) {}

Vec3AttributeData::~Vec3AttributeData() = default;

int Vec3AttributeData::GetDataType() const { return DataTypeVec3; }

std::unique_ptr<AttributeData> Vec3AttributeData::Clone() const { return std::make_unique<Vec3AttributeData>(*this); }

void Vec3AttributeData::Copy(const AttributeData& source) { SetVec3(source.GetVec3Ref()); }

const Vec3d& Vec3AttributeData::GetVec3Ref() const { return element_; }
Vec3d Vec3AttributeData::GetVec3() const { return element_; }
void Vec3AttributeData::SetVec3(const Vec3d& value) { element_ = value; }

bool Vec3AttributeData::ElementsEqual(const Vec3d& a, const Vec3d& b) const
{
    const Vec3d d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-8;
}
