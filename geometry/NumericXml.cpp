#include "geometry/NumericXml.h"

#include "core/xml/ElementReaders.h"
#include "geometry/NumberText.h"

namespace xml {

std::unique_ptr<Element> ElementForDouble(const std::string& name, double value)
{
    // The element's own real constructor writes six fixed decimals, kind 2.
    return std::make_unique<Element>(name, value);
}

std::unique_ptr<Element> ElementForVec3d(const std::string& name, const Vec3d& value)
{
    return Element::FromValueText(name, FormatVec3d(value, 6), Element::S_KindReal);
}

double ReadDouble(const Group& group, const std::string& name, double defaultValue, bool required)
{
    return GetElementValueOr(group, name, defaultValue, required);
}

Vec3d ReadVec3d(const Group& group, const std::string& name, const Vec3d& defaultValue,
                bool required)
{
    const Element* element = group.GetElement(name, required);
    if (element == nullptr) {
        return defaultValue;
    }
    return ParseVec3d(element->GetValue(), defaultValue);
}

void GetDoubleList(const Group& group, const std::string& name, double defaultItem,
                   std::vector<double>& list, bool required)
{
    ReadElementList(group, name, defaultItem, list, required);
}

}  // namespace xml
