#pragma once

// How the tree's names and texts go into XML that every conforming parser
// accepts, and come back byte for byte. Internal to the XML layer's sources.
//
// A name that is a valid XML name is written as the tag, exactly as always.
// Any other name (a leading digit, "&", a space, a no-break space, "×", a
// colon, a control character, bytes that are no UTF-8) is written under a
// stand-in tag, and the real name travels in the attribute "n" in escaped
// form. A value text that holds characters XML cannot carry at all (control
// characters, bytes that are no UTF-8) is written escaped in "v", with the
// attribute "e" saying so. Files written before these attributes existed
// carry neither, so they read exactly as before.
//
// The escaped form keeps every character XML can carry and writes "\" as
// "\\" and every other byte as "\x" followed by two hex digits.
//
// Separately, the printer writes carriage returns, line feeds and tabs in
// attribute values as character references, since every XML parser turns a
// raw CR into LF and raw line feeds and tabs in attributes into spaces.

#include <string>

namespace xml::detail {

/// Attribute holding the escaped real name of an element whose name cannot
/// be its tag.
inline constexpr const char* kNameAttribute = "n";
/// Attribute whose presence says that the value attribute "v" is escaped.
inline constexpr const char* kEscapedValueAttribute = "e";

/// True when the text is an XML name that namespace-aware parsers also take
/// (no colon): valid UTF-8, a name start character first, then name
/// characters, by the XML 1.0 fifth edition tables.
bool IsXmlName(const std::string& name);

/// True when the text is valid UTF-8 made only of characters XML can carry
/// (tab, LF, CR, and everything from U+0020 except surrogates, U+FFFE and
/// U+FFFF); false for a NUL byte.
bool IsXmlText(const std::string& text);

/// A valid XML name standing in for `name` as a tag: the name with every
/// character that cannot be in a name replaced by "_", and "_" in front when
/// it cannot begin one. Only a hint for a reader of the file; the name
/// attribute is what counts.
std::string StandInTag(const std::string& name);

/// The escaped form of the text (see above); it always passes IsXmlText.
std::string EscapeText(const std::string& text);

/// Undoes EscapeText. False, with `out` unspecified, for a "\" that is not
/// followed by "\" or by "x" and two hex digits.
bool UnescapeText(const std::string& text, std::string& out);

/// The text as an XML comment can hold it: characters XML cannot carry are
/// written as "\x" + two hex digits, and a space goes between two dashes and
/// after a final dash. Comments are notes, not data, so this need not read
/// back exactly.
std::string CommentText(const std::string& text);

}  // namespace xml::detail
