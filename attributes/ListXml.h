#pragma once

// XML plumbing shared by the list kinds, and the identifier readers of the
// XML layer (they live here because reading identifiers needs ParseGlobalID,
// which sits above core/).

#include <string>
#include <vector>

#include "core/GlobalID.h"

namespace xml {
class Group;
}

namespace attributes_detail {

/// Whether `group` has a child `tag` to read a list from; false for a null
/// group or an empty tag. `text` receives the child's value text, or stays
/// empty when the child is a group (which reads as an empty list).
bool FindListText(const xml::Group* group, const std::string& tag, std::string& text);

}  // namespace attributes_detail

namespace xml {

/// The identifier in the value text of the group's element `name`, or
/// `defaultId` when there is no such element or its text reads as none. With
/// `required` a missing element throws what Group::GetElement throws.
qx::GlobalID GetGlobalID(const Group& group, const std::string& name, const qx::GlobalID& defaultId,
                         bool required);

/// Appends the identifiers of the element's list text (separator ",") to
/// `list`, which is not emptied; an unreadable item appends `defaultId`.
/// Nothing is appended when the element is absent (with `required`, throws).
void GetGlobalIDList(const Group& group, const std::string& name, std::vector<qx::GlobalID>& list,
                     const qx::GlobalID& defaultId, bool required);

}  // namespace xml
