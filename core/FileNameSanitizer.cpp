#include "core/FileNameSanitizer.h"

#include "core/Utf8.h"

namespace {

bool IsForbiddenByte(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\';
}

}  // namespace

std::string SanitizeFileName(std::string_view name, std::size_t maxBytes) {
    if (maxBytes == 0) {
        maxBytes = 1;
    }
    std::string result;
    result.reserve(name.size() < maxBytes ? name.size() : maxBytes);
    std::size_t i = 0;
    while (i < name.size()) {
        char32_t ignored = 0;
        std::size_t length = DecodeUtf8(name, i, ignored);
        std::string_view piece;
        if (length == 0 || (length == 1 && IsForbiddenByte(static_cast<unsigned char>(name[i])))) {
            piece = "_";
            length = 1;
        } else {
            piece = name.substr(i, length);
        }
        // Whole characters only: a cut in the middle of one would leave invalid
        // UTF-8 at the end of the name.
        if (result.size() + piece.size() > maxBytes) {
            break;
        }
        result.append(piece);
        i += length;
    }

    if (result.find_first_not_of('.') == std::string::npos) {
        // Empty, ".", ".." and other dot-only names would name the folder itself,
        // its parent, or nothing.
        if (result.empty()) {
            return "_";
        }
        result.assign(result.size(), '_');
    }
    return result;
}
