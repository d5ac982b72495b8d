#pragma once

// Text forms of single numbers and vectors as geometries store and show them.
// Single numbers use FormatDoubleWithPrecision (core/TextConversion.h): fixed
// notation with the given digits after the point when the precision is > 0,
// and a negative zero written without its sign.

#include <string>
#include <string_view>

#include "core/TextConversion.h"
#include "core/Vec3d.h"

/// "[x,y,z]" without spaces, each coordinate in fixed notation with
/// `precision` digits after the point when precision > 0 (the stream's
/// default notation otherwise); the empty text when writing fails. Unlike a
/// single number, a coordinate -0.0 keeps its sign: (1, -0.0, 2.5) at
/// precision 6 gives "[1.000000,-0.000000,2.500000]".
std::string FormatVec3d(const Vec3d& value, int precision);

/// The vector of a list text such as "[1,2,3]" (an enclosing bracket pair is
/// optional). A text that is blank (spaces only) gives `defaultValue`;
/// otherwise an item that does not read as a number is 0, missing items are
/// 0 ("[1,2]" gives (1, 2, 0)) and items beyond the third are ignored.
Vec3d ParseVec3d(std::string_view text, const Vec3d& defaultValue);
