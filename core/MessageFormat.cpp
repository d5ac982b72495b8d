#include "core/MessageFormat.h"

#include "core/Parse.h"
#include "core/TextServices.h"
#include "core/Translator.h"

namespace {

// Placeholders numbered this high or higher are never filled.
constexpr int kPlaceholderLimit = 99;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string& FormatArg(std::string& text, const std::string& replacement, char marker)
{
    int lowest = kPlaceholderLimit;
    std::string chosen;
    std::size_t position = 0;
    while (true) {
        const std::size_t at = text.find(marker, position);
        if (at == std::string::npos || at + 1 >= text.size()) {
            break;
        }
        std::size_t runEnd = at + 1;
        while (runEnd < text.size() && IsDigit(text[runEnd])) {
            ++runEnd;
        }
        if (runEnd > at + 1) {
            // A run too long for an int reads as 0 and is therefore filled first.
            const int number =
                ParseIntOrDefault(std::string_view(text).substr(at + 1, runEnd - at - 1), 0);
            if (number < lowest) {
                lowest = number;
                chosen = text.substr(at, runEnd - at);
            }
        }
        position = runEnd;
    }
    if (!chosen.empty()) {
        text = ReplaceAll(text, chosen, replacement);
    }
    return text;
}

std::string& FormatArgInt(std::string& text, int value, char marker)
{
    return FormatArg(text, IntToString(value), marker);
}

std::string ReplaceAll(const std::string& text, const std::string& pattern,
                       const std::string& replacement)
{
    if (const TextServices* services = GetTextServices()) {
        return services->ReplaceAll(text, pattern, replacement);
    }
    if (text.empty() || pattern.empty()) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (true) {
        const std::size_t found = text.find(pattern, position);
        if (found == std::string::npos) {
            break;
        }
        result.append(text, position, found - position);
        result.append(replacement);
        position = found + pattern.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

std::string SubstituteCount(const std::string& text, int count)
{
    return ReplaceAll(text, "%n", IntToString(count));
}

std::string TranslateString(const std::string& context, const std::string& text, int count)
{
    const Translator* translator = GetTranslator();
    if (translator == nullptr) {
        return count < 0 ? text : SubstituteCount(text, count);
    }
    const std::string result =
        translator->GetTranslation(context.empty() ? std::string("ctxDefault") : context, text, count);
    if (count >= 0 && result == text) {
        return SubstituteCount(result, count);
    }
    return result;
}
