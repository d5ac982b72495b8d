#include "results/UnsignedList.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace resultdb {

namespace {

bool IsOpening(char c) { return c == '[' || c == '(' || c == '{'; }
bool IsClosing(char c) { return c == ']' || c == ')' || c == '}'; }

}  // namespace

unsigned ParseUnsigned(const std::string& text, unsigned fallback)
{
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return fallback;
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || value > std::numeric_limits<unsigned>::max())
        return fallback;
    return static_cast<unsigned>(value);
}

unsigned ParseUnsignedTrimmed(const std::string& text, unsigned fallback)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return fallback;
    std::size_t last = text.find_last_not_of(' ');
    return ParseUnsigned(text.substr(first, last - first + 1), fallback);
}

void ParseUnsignedList(const std::string& text, char delimiter, unsigned fallback, std::vector<unsigned>& out)
{
    if (text.empty())
        return;
    std::size_t begin = 0;
    std::size_t end = text.size();
    std::size_t open = text.find_first_of("[({");
    if (open != std::string::npos) {
        int depth = 0;
        std::size_t close = std::string::npos;
        for (std::size_t i = open; i < text.size(); ++i) {
            if (IsOpening(text[i]))
                ++depth;
            else if (IsClosing(text[i]) && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close != std::string::npos && close == text.find_last_of("])}")) {
            begin = open + 1;
            end = close;
        }
    }
    int depth = 0;
    std::size_t pieceStart = begin;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (IsOpening(c))
            ++depth;
        else if (IsClosing(c))
            --depth;
        else if (c == delimiter && depth == 0) {
            out.push_back(ParseUnsignedTrimmed(text.substr(pieceStart, i - pieceStart), fallback));
            pieceStart = i + 1;
        }
    }
    out.push_back(ParseUnsignedTrimmed(text.substr(pieceStart, end - pieceStart), fallback));
}

}  // namespace resultdb
