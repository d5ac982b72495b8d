#include "core/Utf8.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

int LeadingOnes(unsigned char byte)
{
    int count = 0;
    while (count < 8 && (byte & (0x80u >> count)) != 0)
        ++count;
    return count;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        const int length = LeadingOnes(lead);
        if (length < 2 || length > 4 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::uint32_t code = lead & (0x7Fu >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) {
                ok = false;
                break;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

int Utf8CharacterCount(std::string_view text)
{
    int count = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
        const int ones = LeadingOnes(static_cast<unsigned char>(text[i]));
        ++count;
        i += ones < 2 ? 1 : static_cast<std::size_t>(ones);
    }
    return count;
}

const std::string& Utf8ByteOrderMark()
{
    static const std::string S_mark("\xEF\xBB\xBF");
    return S_mark;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
