#include "core/TrimChars.h"

#include <array>

namespace {

using Membership = std::array<bool, 256>;

Membership BuildMembership(std::string_view set)
{
    Membership member{};
    for (char c : set) {
        member[static_cast<unsigned char>(c)] = true;
    }
    return member;
}

}  // namespace

std::string TrimLeft(std::string_view text, std::string_view set)
{
    const Membership member = BuildMembership(set);
    std::size_t first = 0;
    while (first < text.size() && member[static_cast<unsigned char>(text[first])]) {
        ++first;
    }
    return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text, std::string_view set)
{
    if (text.empty()) {
        return {};
    }
    const Membership member = BuildMembership(set);
    std::size_t end = text.size();
    while (end > 0 && member[static_cast<unsigned char>(text[end - 1])]) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string TrimBlanks(std::string_view text)
{
    return TrimRight(TrimLeft(text, " "), " ");
}
