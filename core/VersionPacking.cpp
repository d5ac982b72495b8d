#include "core/VersionPacking.h"

#include <cstdlib>

namespace {

// One dotted part as an unsigned decimal number; 0 when it holds none.
std::uint32_t ReadVersionPart(const std::string& part)
{
    const char* begin = part.c_str();
    char* end = nullptr;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    if (end == begin) {
        return 0;
    }
    return static_cast<std::uint32_t>(value & 0xFFu);
}

}  // namespace

std::uint32_t PackVersionText(const std::string& versionText)
{
    std::uint32_t packed = 0;
    std::size_t start = 0;
    for (int index = 0; index < 4 && start <= versionText.size(); ++index) {
        std::size_t dot = versionText.find('.', start);
        if (dot == std::string::npos) {
            dot = versionText.size();
        }
        const std::uint32_t part = ReadVersionPart(versionText.substr(start, dot - start));
        packed |= part << (24 - 8 * index);
        start = dot + 1;
    }
    return packed;
}
