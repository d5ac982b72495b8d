#pragma once

// Building user-visible messages: a template text with numbered placeholders
// ("%1", "%2", ...) is translated in a context ("ctxSimulation", ...) and then
// filled by chained FormatArg calls, lowest placeholder number first:
//
//   std::string msg = TranslateString("ctxSimulation", "End time %1 is before %2.");
//   FormatArg(FormatArg(msg, end), start);
//
// A chain re-scans the text after every call, so an argument that itself holds
// placeholder-like characters (an object named "A%1", a path "C:%2") is filled
// by the next call in place of the intended placeholder. Where an argument can
// come from a user, a file or a value, fill all arguments at once instead:
//
//   FormatArgs(msg, {end, start});

#include <string>
#include <vector>

#include "core/TextConversion.h"

/// Replaces every occurrence of the lowest-numbered placeholder (marker plus
/// decimal digits, number below 99) by `replacement` and returns `text`.
/// The characters of the first occurrence of that number decide what is
/// replaced, so "%01" and "%1" are filled by separate calls. Without a
/// placeholder the text is unchanged.
std::string& FormatArg(std::string& text, const std::string& replacement, char marker = '%');

/// Fills all placeholders of `text` in one pass and returns the result. The
/// placeholders are those FormatArg would see in `text` as given; they are
/// taken in the order a chain of FormatArg calls fills them (rising number,
/// and of equal numbers written differently, such as "%01" and "%1", the one
/// that comes first), and every occurrence of the k-th is replaced by
/// args[k]. Placeholders beyond the argument count stay as they are; extra
/// arguments are ignored. Unlike the chain, an inserted argument is never
/// scanned again, and a placeholder is only replaced as a whole ("%10" is no
/// occurrence of "%1").
std::string FormatArgs(std::string text, const std::vector<std::string>& args, char marker = '%');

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
