#pragma once

// Text forms of colour lists, as colour functions store them:
// "[[r,g,b,a],[r,g,b,a]]", "[]" for none. Single colours are core/ColorText.h.

#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"

/// "[" + the colours' texts joined by `separator` + "]"; components inside a
/// colour are always separated by ",".
std::string FormatColorList(const std::vector<Color>& colors, char separator, int precision);

/// Red, green, blue from items 0 to 2 (0 when missing or unreadable), alpha
/// from item 3 (1 when missing): "[]" is opaque black, "1,0,0" opaque red.
Color ParseColorComponents(std::string_view text);

/// Appends the colours of a list text. When the first opening bracket is
/// matched by the text's last closing bracket that pair encloses the list;
/// otherwise the whole text is split, so "1,0,0,1" is four colours. Each item
/// reads by ColorFromText with `defaultColor`; "" and "[]" append nothing.
void ParseColorList(std::string_view text, char separator, const Color& defaultColor, std::vector<Color>& colors);
