#pragma once

// Value-to-text conversions and blank trimming shared by every layer.
//
// Texts are byte strings (UTF-8 where they hold more than ASCII) and every
// operation here works byte by byte. A blank is the space character only:
// tabs and line ends are never trimmed.

#include <locale>
#include <sstream>
#include <string>
#include <string_view>

/// Drops the sign of a text that reads as a negative zero: a "-" followed by
/// nothing but '0' and '.' characters (or by nothing at all). Any other text
/// is returned unchanged.
std::string DropNegativeZeroSign(std::string text);

/// Writes `value` with a fresh stream in its default state (precision 6,
/// general notation, bools as 1/0) under the classic locale: "." and no digit
/// grouping, whatever global locale the host has set, because these texts are
/// stored and read back. A failed stream gives the empty text.
template <typename T>
std::string ToString(const T& value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    if (stream.fail()) {
        return {};
    }
    return stream.str();
}

/// Like ToString, but a precision > 0 switches floating-point values to fixed
/// notation with that many digits after the point. Integers, bools and texts
/// are unaffected by the precision. A result that reads as negative zero loses
/// its sign, so stored values never show "-0.000000".
template <typename T>
std::string ToStringWithPrecision(const T& value, int precision)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    if (precision > 0) {
        stream.precision(precision);
        stream.setf(std::ios_base::fixed, std::ios_base::floatfield);
    }
    stream << value;
    if (stream.fail()) {
        return {};
    }
    return DropNegativeZeroSign(stream.str());
}

/// Decimal digits with a leading "-" for negative values (-2147483648 included).
std::string IntToString(int value);
/// At most six significant digits, %g style: 0.1 -> "0.1", 1234567.0 -> "1.23457e+06".
std::string DoubleToString(double value);
/// "1" or "0", never words.
std::string BoolToString(bool value);
/// The text itself.
std::string ToString(const std::string& value);

std::string IntToStringWithPrecision(int value, int precision);
std::string BoolToStringWithPrecision(bool value, int precision);
/// Fixed notation with `precision` digits after the point when precision > 0,
/// else as DoubleToString; a negative zero result loses its sign.
std::string FormatDoubleWithPrecision(double value, int precision);

/// The text without blanks (spaces) at both ends; `defaultText` when nothing
/// is left. Tabs and line ends at the ends stay.
std::string TrimmedTextOr(std::string_view text, const std::string& defaultText);

/// TrimmedTextOr with the empty text as default.
std::string TrimSpaces(std::string_view text);

/// Lower-case copy of the text. Goes through the installed TextServices when
/// there is one; otherwise only bytes the global locale classifies as capitals
/// change (A to Z under the classic locale), so UTF-8 sequences stay intact.
std::string ToLower(std::string_view text);
