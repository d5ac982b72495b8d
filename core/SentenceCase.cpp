#include "core/SentenceCase.h"

#include <cctype>

std::string ToSentenceCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : result) {
        if (c != ' ') {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    }
    return result;
}
