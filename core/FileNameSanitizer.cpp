#include "core/FileNameSanitizer.h"

namespace {

/// Length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes
/// there are not one (stray continuation byte, overlong form, surrogate, cut).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char minSecond = 0x80;
    unsigned char maxSecond = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) minSecond = 0xA0;  // overlong
        if (lead == 0xED) maxSecond = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) minSecond = 0x90;  // overlong
        if (lead == 0xF4) maxSecond = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    if (byte(i + 1) < minSecond || byte(i + 1) > maxSecond) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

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
        std::size_t length = Utf8SequenceLength(name, i);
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
