#pragma once

// The bracketed number-list text of a colour: "[r,g,b,a]".

#include <string>
#include <string_view>

#include "core/Color.h"

/// Reads "r,g,b[,a]" (an enclosing bracket pair is optional). Spaces at both
/// ends are dropped and a blank text gives `defaultColor`. Otherwise red, green
/// and blue come from the first three numbers (0 when missing or unreadable)
/// and alpha from the fourth (1 when missing).
Color ColorFromText(std::string_view text, const Color& defaultColor);

/// "[r,g,b,a]" without spaces; each component in fixed notation with
/// `precision` digits after the point when precision > 0, else with at most
/// six significant digits: opaque black is "[0,0,0,1]" at precision 0 and
/// "[0.000000,0.000000,0.000000,1.000000]" at precision 6.
std::string FormatColorText(const Color& color, int precision);
