#include "core/xml/ElementReaders.h"

namespace xml {

namespace {

// List values are written with "," between the items.
constexpr char kListSeparator = ',';

}  // namespace

std::string GetElementValueOr(const Group& group, const std::string& name, const char* defaultValue,
                              bool required)
{
    return GetElementValueOr(group, name, std::string(defaultValue != nullptr ? defaultValue : ""), required);
}

void ReadElementList(const Group& group, const std::string& name, int defaultItem, std::vector<int>& list,
                     bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseIntList(element->GetValue(), kListSeparator, defaultItem, list);
    }
}

void ReadElementList(const Group& group, const std::string& name, float defaultItem,
                     std::vector<float>& list, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseFloatList(element->GetValue(), kListSeparator, defaultItem, list);
    }
}

void ReadElementList(const Group& group, const std::string& name, double defaultItem,
                     std::vector<double>& list, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseDoubleList(element->GetValue(), kListSeparator, defaultItem, list);
    }
}

void ReadElementList(const Group& group, const std::string& name, const std::string& defaultItem,
                     std::vector<std::string>& list, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseStringList(element->GetValue(), kListSeparator, defaultItem, list);
    }
}

}  // namespace xml
