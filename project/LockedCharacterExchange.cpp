#include "project/LockedCharacterExchange.h"

#include <cstddef>
#include <utility>

std::string ExchangeLockedCharacters(std::string text)
{
    constexpr std::size_t kBlock = 11;
    constexpr std::pair<std::size_t, std::size_t> kPairs[] = {{1, 8}, {3, 6}, {5, 10}};
    for (std::size_t start = 0; start + kBlock <= text.size(); start += kBlock)
        for (const auto& [first, second] : kPairs)
            std::swap(text[start + first], text[start + second]);
    return text;
}
