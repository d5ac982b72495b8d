#pragma once

// Which object names are valid: a name begins with a letter or "_" and holds
// only letters, decimal digits, "_" and "-". Letters and digits are those of
// the English (United States) locale, so names in other scripts work too.
// There is no length limit and no reserved name.

#include <string>

/// The object-name rule; the empty name is invalid.
bool IsValidObjectName(const std::string& name);

/// The text is not empty and its first byte is `c`.
bool StartsWithChar(const std::string& text, char c);
/// The text is not empty and its first character is a letter.
bool StartsWithLetter(const std::string& text);

/// The message of a refused creation (of an object or a simulation).
std::string InvalidNameMessageForCreation(const std::string& name);
/// The message of a refused renaming.
std::string InvalidNameMessageForRenaming(const std::string& name);
