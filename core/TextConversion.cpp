#include "core/TextConversion.h"

#include <locale>

#include "core/TextServices.h"

std::string DropNegativeZeroSign(std::string text)
{
    if (text.empty() || text.front() != '-') {
        return text;
    }
    if (text.find_first_not_of("0.", 1) != std::string::npos) {
        return text;
    }
    text.erase(0, 1);
    return text;
}

std::string IntToString(int value)
{
    return ToString<int>(value);
}

std::string DoubleToString(double value)
{
    return ToString<double>(value);
}

std::string BoolToString(bool value)
{
    return ToString<bool>(value);
}

std::string ToString(const std::string& value)
{
    return value;
}

std::string IntToStringWithPrecision(int value, int precision)
{
    return ToStringWithPrecision<int>(value, precision);
}

std::string BoolToStringWithPrecision(bool value, int precision)
{
    return ToStringWithPrecision<bool>(value, precision);
}

std::string FormatDoubleWithPrecision(double value, int precision)
{
    return ToStringWithPrecision<double>(value, precision);
}

std::string TrimmedTextOr(std::string_view text, const std::string& defaultText)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return defaultText;
    }
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimSpaces(std::string_view text)
{
    return TrimmedTextOr(text, std::string());
}

std::string ToLower(std::string_view text)
{
    if (const TextServices* services = GetTextServices()) {
        return services->ToLower(std::string(text));
    }
    std::string result(text);
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    ctype.tolower(result.data(), result.data() + result.size());
    return result;
}
