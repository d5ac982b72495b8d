#pragma once

#include <string>
#include <string_view>

// Trimming of an arbitrary set of bytes from the ends of a text. Each byte of
// `set` is a character to remove (any byte value, order and repeats do not
// matter); the argument is never changed.

/// The text without its leading bytes that belong to `set`.
std::string TrimLeft(std::string_view text, std::string_view set);

/// The text without its trailing bytes that belong to `set`.
std::string TrimRight(std::string_view text, std::string_view set);

/// Removes leading and trailing space characters only (not tabs or line ends).
std::string TrimBlanks(std::string_view text);
