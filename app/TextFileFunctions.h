#pragma once

// Upper-casing and the file-existence test. The text of an unsigned number is
// the ToString template of core/TextConversion.h.

#include <string>
#include <string_view>

/// Upper-case copy of the text. Goes through the installed TextServices when
/// there is one; otherwise each byte is upper-cased by the global locale's
/// character classification, so under the classic locale only a to z change
/// and the bytes of multi-byte UTF-8 sequences stay as they are.
std::string ToUpper(std::string_view text);

/// Whether a file system entry of any type (file, folder, link, even a dangling
/// one) exists at the UTF-8 path, after blanks at both ends are removed. The
/// empty path and any error of the query give false; nothing throws.
bool FileExists(const std::string& utf8Path);
