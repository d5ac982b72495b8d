#pragma once

// Text and XML forms of the scalar elements (bool, int, double, identifier),
// shared by the convertible single-element kinds.

#include <memory>
#include <string>
#include <string_view>

#include "core/GlobalID.h"
#include "core/xml/Element.h"

namespace xml {
class Group;
}

namespace attributes_detail {

/// "true"/"false" (translated in "ctxDefault"), decimal, six significant
/// digits, canonical identifier text.
std::string ElementText(bool value);
std::string ElementText(int value);
std::string ElementText(double value);
std::string ElementText(const qx::GlobalID& value);

/// Blank or unreadable texts give false, 0, 0.0 or the nil identifier.
void ElementFromText(std::string_view text, bool& value);
void ElementFromText(std::string_view text, int& value);
void ElementFromText(std::string_view text, double& value);
void ElementFromText(std::string_view text, qx::GlobalID& value);

/// The XML element of the value: "1"/"0" (t 0), decimal (t 1), fixed six
/// decimals without a negative zero (t 2), identifier text (t 3).
std::unique_ptr<xml::Element> ElementXml(const std::string& tag, bool value);
std::unique_ptr<xml::Element> ElementXml(const std::string& tag, int value);
std::unique_ptr<xml::Element> ElementXml(const std::string& tag, double value);
std::unique_ptr<xml::Element> ElementXml(const std::string& tag, const qx::GlobalID& value);

/// The value text of the group's child `tag` when it is an element; null when
/// the child is a group. Call only after checking the child exists.
const std::string* ChildValueText(const xml::Group& group, const std::string& tag);

/// Adds `element` to the group, replacing a same-named child.
void AddElementTo(xml::Group& group, std::unique_ptr<xml::Element> element);

}  // namespace attributes_detail
