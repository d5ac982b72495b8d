#pragma once

// The XML form shared by both enumerated value kinds (EnumAttributeData and
// GenericEnumAttributeData): a group named by the tag holding the element
// "EnumString" (the identifier, text) and "EnumValue" (the number, integer).
// One form for both kinds is what lets a value written by one read into the
// other.

#include <optional>
#include <string>

namespace xml {
class Group;
}

namespace attributes_detail {

/// What an enumerated value's group holds, as read.
struct EnumXmlFields {
    std::string identifier;  ///< "EnumString", blanks trimmed; "" when missing
    int number = -1;         ///< "EnumValue"; -1 when missing or unreadable
};

/// Reads the child group `tag` of `group`. Nothing (and the caller keeps its
/// value) when `group` is null or the child is missing or is no group.
std::optional<EnumXmlFields> ReadEnumXml(const xml::Group* group, const std::string& tag);

/// Adds the child group `tag` (replacing a same-named child) holding the two
/// elements. False for a null group or an empty tag.
bool WriteEnumXml(xml::Group* group, const std::string& tag, const std::string& identifier,
                  int number);

}  // namespace attributes_detail
