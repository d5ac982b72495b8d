#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"
#include "core/Color.h"

// Text "[r,g,b,a]" (six significant digits); XML element with six decimals
// (kind code 2); a blank text reads as opaque black.
template <>
std::string SingleConvertableElementAttributeData<Color>::GetString() const;
template <>
void SingleConvertableElementAttributeData<Color>::SetString(const std::string& text);
template <>
bool SingleConvertableElementAttributeData<Color>::ReadFromXml(const xml::Group* group, const std::string& tag);
template <>
bool SingleConvertableElementAttributeData<Color>::WriteToXml(xml::Group* group, const std::string& tag) const;

/// A colour (data type 7). Two values are equal when every component differs
/// by at most 0.0001. As an integer the colour is packed 0xRRGGBBAA; as a
/// list of reals it is its four components.
class ColorAttributeData : public SingleConvertableElementAttributeData<Color> {
public:
    ColorAttributeData() = default;
    explicit ColorAttributeData(const Color& value);
    ColorAttributeData(const ColorAttributeData&) = default;
    ~ColorAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetColor(): opaque black from a kind without a colour.
    void Copy(const AttributeData& source) override;

    /// Unlike the other element forms, a missing child resets the colour to
    /// opaque black (and answers false), so an attribute written without its
    /// colour never keeps a stale one.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;

    /// Each component times 255 truncated, red in the highest byte. Components
    /// outside 0 to 1 are not clamped and spill into the neighbouring bytes.
    int GetInt() const override;
    /// One byte per component, divided by 255.
    void SetInt(int value) override;
    const Color& GetColorRef() const override;
    Color GetColor() const override;
    void SetColor(const Color& value) override;

    /// Appends red, green, blue and alpha.
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDoubleCopy() const override;

    /// The two numbers differ by less than 0.0001.
    bool DoublesEqual(double a, double b) const;

protected:
    /// Equal unless a component lies outside the other's by more than 0.0001;
    /// a NaN component never equals.
    bool ElementsEqual(const Color& a, const Color& b) const override;
};
