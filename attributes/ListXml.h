#pragma once

// XML plumbing shared by the list kinds.

#include <string>

namespace xml {
class Group;
}

namespace attributes_detail {

/// Whether `group` has a child `tag` to read a list from; false for a null
/// group or an empty tag. `text` receives the child's value text, or stays
/// empty when the child is a group (which reads as an empty list).
bool FindListText(const xml::Group* group, const std::string& tag, std::string& text);

}  // namespace attributes_detail
