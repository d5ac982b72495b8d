#include "attributes/ColorAttributeData.h"

#include <cmath>
#include <cstdint>

#include "attributes/CompositeElementForms.h"
#include "attributes/ScalarConversions.h"
#include "core/ColorText.h"

namespace {

bool ComponentsDiffer(float x, float y)
{
    const float tolerance = 0.0001f;
    // Written as "not inside the band" so that a NaN component differs from
    // everything; otherwise an attribute holding one would refuse every new
    // colour as equal to it.
    return !(x >= y - tolerance && x <= y + tolerance);
}

uint32_t ComponentBits(float component)
{
    // Out-of-range components are deliberately not masked: their bits reach
    // into the neighbouring bytes, as packed colours always have.
    return static_cast<uint32_t>(attributes_detail::TruncateToInt(component * 255.0f));
}

}  // namespace

template <>
std::string SingleConvertableElementAttributeData<Color>::GetString() const
{
    return FormatColorText(element_, 0);
}

template <>
void SingleConvertableElementAttributeData<Color>::SetString(const std::string& text)
{
    element_ = ColorFromText(text, Color::BLACK);
}

template <>
bool SingleConvertableElementAttributeData<Color>::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    return attributes_detail::ReadElementForm(group, tag, Color::BLACK, ColorFromText, element_);
}

template <>
bool SingleConvertableElementAttributeData<Color>::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return attributes_detail::WriteElementForm(group, tag, FormatColorText(element_, 6));
}

ColorAttributeData::ColorAttributeData(const Color& value) : SingleConvertableElementAttributeData<Color>(value) {}

ColorAttributeData::~ColorAttributeData() = default;

int ColorAttributeData::GetDataType() const { return DataTypeColor; }

std::unique_ptr<AttributeData> ColorAttributeData::Clone() const { return std::make_unique<ColorAttributeData>(*this); }

void ColorAttributeData::Copy(const AttributeData& source) { SetColor(source.GetColor()); }

bool ColorAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    const bool found = group->HasNode(tag);
    const std::string* text = found ? attributes_detail::ChildValueText(*group, tag) : nullptr;
    element_ = text != nullptr ? ColorFromText(*text, Color::BLACK) : Color::BLACK;
    return found;
}

int ColorAttributeData::GetInt() const
{
    uint32_t packed = ComponentBits(element_.r);
    packed = (packed << 8) | ComponentBits(element_.g);
    packed = (packed << 8) | ComponentBits(element_.b);
    packed = (packed << 8) | ComponentBits(element_.a);
    return static_cast<int>(packed);
}

void ColorAttributeData::SetInt(int value)
{
    const auto bits = static_cast<uint32_t>(value);
    element_.r = static_cast<float>(bits >> 24) / 255.0f;
    element_.g = static_cast<float>((bits >> 16) & 255u) / 255.0f;
    element_.b = static_cast<float>((bits >> 8) & 255u) / 255.0f;
    element_.a = static_cast<float>(bits & 255u) / 255.0f;
}

const Color& ColorAttributeData::GetColorRef() const { return element_; }
Color ColorAttributeData::GetColor() const { return element_; }
void ColorAttributeData::SetColor(const Color& value) { element_ = value; }

void ColorAttributeData::GetVectorDouble(std::vector<double>& out) const
{
    out.insert(out.end(), {element_.r, element_.g, element_.b, element_.a});
}

std::vector<double> ColorAttributeData::GetVectorDoubleCopy() const
{
    return {element_.r, element_.g, element_.b, element_.a};
}

bool ColorAttributeData::DoublesEqual(double a, double b) const { return std::fabs(a - b) < 0.0001; }

bool ColorAttributeData::ElementsEqual(const Color& a, const Color& b) const
{
    return !(ComponentsDiffer(a.r, b.r) || ComponentsDiffer(a.g, b.g) || ComponentsDiffer(a.b, b.b) ||
             ComponentsDiffer(a.a, b.a));
}
