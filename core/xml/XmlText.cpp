#include "core/xml/XmlText.h"

#include <cstddef>

#include "core/Utf8.h"

namespace xml::detail {

namespace {

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The name start characters of XML 1.0 (fifth edition) without ":", which
// namespace-aware parsers reserve for prefixes.
bool IsNameStartChar(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
           (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
           (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c)
{
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

void AppendHexByte(std::string& out, unsigned char byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Appends the text with every byte that is not part of a character XML can
// carry written as "\xHH"; `escapeBackslash` also doubles every "\".
void AppendEscaped(std::string& out, const std::string& text, bool escapeBackslash)
{
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0 || !IsXmlChar(c)) {
            AppendHexByte(out, static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if (escapeBackslash && c == '\\') {
            out += "\\\\";
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
}

}  // namespace

bool IsXmlName(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    std::size_t i = 0;
    while (i < name.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(name, i, c);
        if (length == 0 || !(i == 0 ? IsNameStartChar(c) : IsNameChar(c))) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsXmlText(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0 || !IsXmlChar(c)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string StandInTag(const std::string& name)
{
    std::string tag;
    std::size_t i = 0;
    while (i < name.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(name, i, c);
        if (length == 0) {
            tag += '_';
            ++i;
            continue;
        }
        if (tag.empty() && !IsNameStartChar(c) && IsNameChar(c)) {
            tag += '_';  // a digit, "-" or "." cannot begin a name
        }
        if (IsNameChar(c)) {
            tag.append(name, i, length);
        } else {
            tag += '_';
        }
        i += length;
    }
    return tag.empty() ? std::string("_") : tag;
}

std::string EscapeText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text, true);
    return out;
}

bool UnescapeText(const std::string& text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        if (i + 3 < text.size() && text[i + 1] == 'x') {
            const int high = HexValue(text[i + 2]);
            const int low = HexValue(text[i + 3]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>((high << 4) | low);
                i += 3;
                continue;
            }
        }
        return false;
    }
    return true;
}

std::string CommentText(const std::string& text)
{
    std::string safe;
    AppendEscaped(safe, text, false);
    // "--" may not appear inside a comment, nor may it end with "-".
    std::string out;
    out.reserve(safe.size());
    for (const char c : safe) {
        if (c == '-' && !out.empty() && out.back() == '-') {
            out += ' ';
        }
        out += c;
    }
    if (!out.empty() && out.back() == '-') {
        out += ' ';
    }
    return out;
}

}  // namespace xml::detail
