#pragma once

#include <string>
#include <string_view>

/// The text lower-cased character by character in the classic locale, then
/// its first character that is not a space upper-cased. An empty text stays
/// empty; a text of spaces only comes back unchanged.
std::string ToSentenceCase(std::string_view text);
