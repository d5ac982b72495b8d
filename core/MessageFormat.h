#pragma once

// Building user-visible messages: a template text with numbered placeholders
// ("%1", "%2", ...) is translated in a context ("ctxSimulation", ...) and then
// filled by chained FormatArg calls, lowest placeholder number first:
//
//   std::string msg = TranslateString("ctxSimulation", "End time %1 is before %2.");
//   FormatArg(FormatArg(msg, end), start);

#include <string>

#include "core/TextConversion.h"

/// Replaces every occurrence of the lowest-numbered placeholder (marker plus
/// decimal digits, number below 99) by `replacement` and returns `text`.
/// The characters of the first occurrence of that number decide what is
/// replaced, so "%01" and "%1" are filled by separate calls. Without a
/// placeholder the text is unchanged.
std::string& FormatArg(std::string& text, const std::string& replacement, char marker = '%');

/// FormatArg for a signed 32-bit integer written in decimal.
std::string& FormatArgInt(std::string& text, int value, char marker = '%');

/// FormatArg for any streamable value, converted with ToString first
/// (doubles with at most six significant digits).
template <typename T>
std::string& FormatArg(std::string& text, const T& value, char marker = '%')
{
    return FormatArg(text, ToString(value), marker);
}

/// Replaces every non-overlapping occurrence of `pattern`, left to right; the
/// inserted replacement is never searched again. An empty text or pattern
/// gives a copy of the text. Goes through the installed TextServices if any.
std::string ReplaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement);

/// Replaces every "%n" by the count in decimal.
std::string SubstituteCount(const std::string& text, int count);

/// Translates `text` in `context` through the installed Translator. Without
/// one (the normal case) the text itself is returned, with "%n" filled when
/// `count` >= 0. Pass -1 for no count.
std::string TranslateString(const std::string& context, const std::string& text, int count = -1);

/// TranslateString of ToString(value).
template <typename T>
std::string Translate(const std::string& context, const T& value, int count = -1)
{
    return TranslateString(context, ToString(value), count);
}
