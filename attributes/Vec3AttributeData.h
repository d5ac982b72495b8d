#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"
#include "core/Vec3d.h"

// Text "[1,2.5,0]" (six significant digits); XML element "[1.000000,2.500000,0.000000]"
// (kind code 2); a blank text reads as the zero vector.
template <>
std::string SingleConvertableElementAttributeData<Vec3d>::GetString() const;
template <>
void SingleConvertableElementAttributeData<Vec3d>::SetString(const std::string& text);
template <>
bool SingleConvertableElementAttributeData<Vec3d>::ReadFromXml(const xml::Group* group, const std::string& tag);
template <>
bool SingleConvertableElementAttributeData<Vec3d>::WriteToXml(xml::Group* group, const std::string& tag) const;

/// A three-dimensional vector (data type 8). Two values are equal when the
/// vectors lie closer than 0.0001 (squared distance below 1e-8).
class Vec3AttributeData : public SingleConvertableElementAttributeData<Vec3d> {
public:
    Vec3AttributeData() = default;
    explicit Vec3AttributeData(const Vec3d& value);
    Vec3AttributeData(const Vec3AttributeData&) = default;
    ~Vec3AttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetVec3Ref(): the zero vector from a kind without one.
    void Copy(const AttributeData& source) override;

    const Vec3d& GetVec3Ref() const override;
    Vec3d GetVec3() const override;
    void SetVec3(const Vec3d& value) override;

protected:
    bool ElementsEqual(const Vec3d& a, const Vec3d& b) const override;
};
