#pragma once

// Lists of number lists stored under one key, such as the point indices of a
// drawing's shapes or the knots of its splines.
//
// Text form: "[" + inner lists joined by the outer separator + "]", each inner
// list "[" + its numbers joined by "," + "]" (an empty one "[]"), no spaces:
// {0, 1, 2}, {}, {7} is "[[0,1,2],[],[7]]". Integers are plain decimal; reals
// are fixed notation with the given digits after the point.
//
// Reading never fails: malformed text yields fewer lists. The outer list must
// close; each inner list must close before the last character of the text;
// an unmatched inner bracket ends the reading there; whatever stands between
// inner lists is skipped. A blank or unreadable item takes the first entry of
// `defaults`, or 0 when `defaults` is empty.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/Element.h"
#include "core/xml/Group.h"

using IntListList = std::vector<std::vector<int>>;
using DoubleListList = std::vector<std::vector<double>>;

/// The text form; a precision > 0 selects fixed notation with that many
/// digits after the point. The empty text when writing fails.
std::string FormatIntListList(const IntListList& lists, char outerSeparator, int precision);
std::string FormatDoubleListList(const DoubleListList& lists, char outerSeparator, int precision);

/// Appends the inner lists found in the text to `lists`, which keeps what it
/// held; `separator` splits the numbers inside an inner list.
void ParseIntListList(std::string_view text, char separator, const std::vector<int>& defaults,
                      IntListList& lists);
void ParseDoubleListList(std::string_view text, char separator, const std::vector<double>& defaults,
                         DoubleListList& lists);

namespace xml {

/// An element of kind 1 holding FormatIntListList(lists, ',', 6).
std::unique_ptr<Element> ElementForIntListList(const std::string& name, const IntListList& lists);
/// An element of kind 2 holding FormatDoubleListList(lists, ',', 6).
std::unique_ptr<Element> ElementForDoubleListList(const std::string& name,
                                                  const DoubleListList& lists);

/// Parses the named element's text with "," into `lists` (appending). A
/// missing element leaves `lists` unchanged, or throws what
/// Group::GetElement throws when `required` is set. The kind code is not
/// examined.
void ReadIntListList(const Group& group, const std::string& name, const std::vector<int>& defaults,
                     IntListList& lists, bool required);
void ReadDoubleListList(const Group& group, const std::string& name,
                        const std::vector<double>& defaults, DoubleListList& lists, bool required);

}  // namespace xml
