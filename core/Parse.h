#pragma once

// Reading values back from text, and the bracketed list form "[1,2,3]".
//
// One rule for every reader: blanks (spaces) at both ends do not count, a
// blank text means "not given" and yields the caller's default, and a text
// that does not read as the wanted type also yields the default. Nothing here
// throws because of the text. Numbers are read with the C library conversions
// under the "C" locale, whatever locale the host program has set.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextConversion.h"

/// Returned by the bracket scanners when they find nothing.
inline constexpr std::size_t kNoPosition = std::string_view::npos;

/// The text between the first and the last non-blank character, both included;
/// false (and `trimmed` untouched) when the text is empty or all blanks.
bool TrimToNonBlank(std::string_view text, std::string_view& trimmed);

// Conversions of an already trimmed, non-empty text; false when unreadable.
// ParseOr(text, default) finds these by overload (and by argument-dependent
// lookup for types declared in other layers).
bool ConvertText(std::string_view trimmed, int& value);
bool ConvertText(std::string_view trimmed, double& value);
bool ConvertText(std::string_view trimmed, float& value);
bool ConvertText(std::string_view trimmed, bool& value);
bool ConvertText(std::string_view trimmed, std::string& value);

/// Applies the blank rule, then `convert(trimmedText, value&) -> bool`;
/// returns `defaultValue` for a blank text or when the conversion fails.
/// Never throws: an exception from the conversion also gives the default.
template <typename T, typename Convert>
T ParseOr(std::string_view text, const T& defaultValue, Convert convert)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(text, trimmed)) {
        return defaultValue;
    }
    try {
        T value = defaultValue;
        if (convert(trimmed, value)) {
            return value;
        }
    } catch (...) {
        // An unreadable text is never an error for a caller that gave a default.
    }
    return defaultValue;
}

/// ParseOr for the types that have a ConvertText overload.
template <typename T>
T ParseOr(std::string_view text, const T& defaultValue)
{
    return ParseOr(text, defaultValue,
                   [](std::string_view trimmed, T& value) { return ConvertText(trimmed, value); });
}

/// Base-10 integer with optional sign, like strtol: "12abc" reads 12, "0x10"
/// reads 0. Default when no digit is read or the value leaves the 32-bit range.
int ParseIntOrDefault(std::string_view text, int defaultValue);

/// strtod form (also hex floats, inf, nan); the rest after the number is
/// ignored ("1,5" reads 1). Default when nothing reads or on a range error.
double ParseDouble(std::string_view text, double defaultValue);

/// As ParseDouble in single precision; "1e39" gives the default.
float ParseFloat(std::string_view text, float defaultValue);

/// False when every character is one of " 0oOfFaAlLsSeE" ("0", "off",
/// "false", ...), true as soon as one is not ("1", "on", "no", "0.0").
bool ParseBoolOrDefault(std::string_view text, bool defaultValue);

// Bracket scanning. Opening brackets are "[({", closing ones "])}"; kinds are
// not matched against each other, every opening one nests one level deeper.

/// Position of the first opening bracket at or after `start`, or kNoPosition.
std::size_t FindOpenBracket(std::string_view text, std::size_t start);

/// Position of the bracket that closes the opening bracket at `open`;
/// kNoPosition when `open` holds no opening bracket or the text ends first.
std::size_t FindClosingBracket(std::string_view text, std::size_t open);

/// Position of the first `separator` at or after `start` at nesting depth
/// zero (depth counted from `start`), or kNoPosition.
std::size_t FindSeparatorOutsideBrackets(std::string_view text, char separator, std::size_t start);

/// Splits a list text into its item texts (untrimmed), respecting nested
/// brackets. When the first opening bracket closes at the text's last closing
/// bracket, only the text between them holds items; otherwise the whole text
/// does. "[]" has no items; "1,2," ends with an empty item.
std::vector<std::string_view> SplitListItems(std::string_view text, char separator);

/// SplitListItems for lists of texts: an item that begins with a double quote
/// (after blanks) and has a closing one is one item whatever it holds, with its
/// quotes kept ("" inside stands for one quote). Other quotes are ordinary.
std::vector<std::string_view> SplitQuotedListItems(std::string_view text, char separator);

/// Reads every item of a list text with `readItem(itemText, defaultItem)` and
/// appends the results to `list`, which is not cleared first.
template <typename T, typename ReadItem>
void ParseList(std::string_view text, char separator, const T& defaultItem, std::vector<T>& list,
               ReadItem readItem)
{
    for (std::string_view item : SplitListItems(text, separator)) {
        list.push_back(readItem(item, defaultItem));
    }
}

void ParseIntList(std::string_view text, char separator, int defaultItem, std::vector<int>& list);
void ParseFloatList(std::string_view text, char separator, float defaultItem,
                    std::vector<float>& list);
void ParseDoubleList(std::string_view text, char separator, double defaultItem,
                     std::vector<double>& list);
/// Items are trimmed of blanks; a blank item becomes `defaultItem`. A quoted
/// item (see SplitQuotedListItems) reads as the text between its quotes, exactly.
void ParseStringList(std::string_view text, char separator, const std::string& defaultItem,
                     std::vector<std::string>& list);

/// "[a,b,c]" with separator ",". An item that would not read back as itself
/// (empty, holding "," or a bracket, starting with a quote, or with blanks at
/// an end) is written in double quotes with inner quotes doubled: ["a,b",c].
/// Other items are written as they are, as lists always were.
std::string FormatStringList(const std::vector<std::string>& list);

/// "[1,2,3]" with the given separator; "[]" for an empty list.
std::string FormatIntList(const std::vector<int>& list, char separator, int precision);

/// Items in fixed notation with `precision` digits after the point when
/// precision > 0, else with at most six significant digits. Unlike
/// ToStringWithPrecision, -0.0 keeps its sign.
std::string FormatDoubleList(const std::vector<double>& list, char separator, int precision);

/// A number with an optional unit letter H, M or S (either case), such as
/// "1.5h" or " 90 ": only the characters "1234567890-+. " before the unit.
bool IsNumberWithTimeUnit(std::string_view text);

/// Two or three ":"-separated parts of digits, points and blanks, the first
/// with an optional leading sign: "1:30", "-1:30:15.5".
bool IsClockTimeText(std::string_view text);
