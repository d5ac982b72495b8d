#pragma once

// XML forms shared by the single-element kinds whose element is a compound
// (time range, time reference, vector, colour). Two shapes exist: the element
// form (one element holding the element's number-list text, kind code 2) and
// the group form (a child group the element writes its own fields into).

#include <string>
#include <string_view>

#include "attributes/ElementTextForms.h"
#include "core/Parse.h"
#include "core/xml/Group.h"

namespace attributes_detail {

/// `parse(trimmedText, defaultElement)` for a text with something besides
/// spaces, else `defaultElement`.
template <typename T, typename Parse>
T ParseTrimmedOr(std::string_view text, const T& defaultElement, Parse parse)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(text, trimmed)) {
        return defaultElement;
    }
    return parse(trimmed, defaultElement);
}

/// Element form: false (element unchanged) for a missing group, an empty tag
/// or a missing child; a child element sets the element from its value text
/// as ParseTrimmedOr does, a child group gives `defaultElement`; then true.
template <typename T, typename Parse>
bool ReadElementForm(const xml::Group* group, const std::string& tag, const T& defaultElement, Parse parse,
                     T& element)
{
    if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
        return false;
    }
    const std::string* text = ChildValueText(*group, tag);
    element = text != nullptr ? ParseTrimmedOr(*text, defaultElement, parse) : defaultElement;
    return true;
}

/// Element form: adds the element `tag` holding `text` with the real kind code
/// (replacing a same-named child); false for a missing group or an empty tag.
bool WriteElementForm(xml::Group* group, const std::string& tag, const std::string& text);

/// Group form: the child group `tag`, or null for a missing group, an empty
/// tag, or a child that is missing or not a group.
const xml::Group* FindChildGroup(const xml::Group* group, const std::string& tag);

/// Group form: a new empty child group `tag` replacing a same-named child;
/// null for a missing group or an empty tag.
xml::Group* AddChildGroup(xml::Group* group, const std::string& tag);

}  // namespace attributes_detail
