#pragma once

// Reading values back from the named child elements of a group: the pattern
// every ReadXml of the system follows. The element is looked up with
// Group::GetElement and the given `required` flag; its value text is read by
// the parse-with-default rule (a blank or unreadable text gives the default).
// With `required` a missing child, or one that is no element, throws what
// GetElement throws; without it the default is returned or the list is left
// unchanged.

#include <string>
#include <type_traits>
#include <vector>

#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace xml {

/// The value of the named element read as T with ParseOr, or `defaultValue`.
/// Texts are trimmed of blanks; floats read in single precision. Other layers
/// get their own types read by giving them a ConvertText overload.
template <typename T>
    requires(!std::is_array_v<T>)
T GetElementValueOr(const Group& group, const std::string& name, const T& defaultValue,
                    bool required)
{
    const Element* element = group.GetElement(name, required);
    if (element == nullptr) {
        return defaultValue;
    }
    return ParseOr(element->GetValue(), defaultValue);
}

/// The text form with a literal default (which would otherwise turn into a bool).
std::string GetElementValueOr(const Group& group, const std::string& name,
                              const char* defaultValue, bool required);

/// Appends the items of the named element's list text ("[1,2,3]", separator
/// ",") to `list`; an unreadable item appends `defaultItem`.
void ReadElementList(const Group& group, const std::string& name, int defaultItem,
                     std::vector<int>& list, bool required);
void ReadElementList(const Group& group, const std::string& name, float defaultItem,
                     std::vector<float>& list, bool required);
void ReadElementList(const Group& group, const std::string& name, double defaultItem,
                     std::vector<double>& list, bool required);
/// Items are trimmed of blanks; a blank item appends `defaultItem`.
void ReadElementList(const Group& group, const std::string& name, const std::string& defaultItem,
                     std::vector<std::string>& list, bool required);

}  // namespace xml
