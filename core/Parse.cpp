#include "core/Parse.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace {

// Stored files always use "." as decimal point. The host program (a Python
// interpreter, say) may have set a locale with a decimal comma, so numbers are
// read under a private "C" locale instead of the process's one.
locale_t ClassicCLocale()
{
    static const locale_t S_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return S_locale;
}

bool IsOpenBracket(char c)
{
    return c == '[' || c == '(' || c == '{';
}

bool IsCloseBracket(char c)
{
    return c == ']' || c == ')' || c == '}';
}

bool AllCharsIn(std::string_view text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

bool TrimToNonBlank(std::string_view text, std::string_view& trimmed)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t last = text.find_last_not_of(' ');
    trimmed = text.substr(first, last - first + 1);
    return true;
}

bool ConvertText(std::string_view trimmed, int& value)
{
    const std::string text(trimmed);  // the C conversions need a terminated text
    char* end = nullptr;
    errno = 0;
    const long result = strtol_l(text.c_str(), &end, 10, ClassicCLocale());
    if (end == text.c_str() || errno == ERANGE || result < INT_MIN || result > INT_MAX) {
        return false;
    }
    value = static_cast<int>(result);
    return true;
}

bool ConvertText(std::string_view trimmed, double& value)
{
    const std::string text(trimmed);
    char* end = nullptr;
    errno = 0;
    const double result = strtod_l(text.c_str(), &end, ClassicCLocale());
    if (end == text.c_str() || errno == ERANGE) {
        return false;
    }
    value = result;
    return true;
}

bool ConvertText(std::string_view trimmed, float& value)
{
    const std::string text(trimmed);
    char* end = nullptr;
    errno = 0;
    const float result = strtof_l(text.c_str(), &end, ClassicCLocale());
    if (end == text.c_str() || errno == ERANGE) {
        return false;
    }
    value = result;
    return true;
}

bool ConvertText(std::string_view trimmed, bool& value)
{
    value = !AllCharsIn(trimmed, " 0oOfFaAlLsSeE");
    return true;
}

bool ConvertText(std::string_view trimmed, std::string& value)
{
    value.assign(trimmed);
    return true;
}

int ParseIntOrDefault(std::string_view text, int defaultValue)
{
    return ParseOr(text, defaultValue);
}

double ParseDouble(std::string_view text, double defaultValue)
{
    return ParseOr(text, defaultValue);
}

float ParseFloat(std::string_view text, float defaultValue)
{
    return ParseOr(text, defaultValue);
}

bool ParseBoolOrDefault(std::string_view text, bool defaultValue)
{
    return ParseOr(text, defaultValue);
}

namespace {

// Positions inside quoted list items; empty when the text is scanned without
// quote awareness (every list but lists of texts).
using QuoteMask = std::vector<bool>;

bool Quoted(const QuoteMask& mask, std::size_t p)
{
    return !mask.empty() && mask[p];
}

/// The quote that closes the quoted item opened at `open`; a doubled quote
/// inside stands for one quote character. kNoPosition when it never closes.
std::size_t FindClosingQuote(std::string_view text, std::size_t open)
{
    for (std::size_t p = open + 1; p < text.size(); ++p) {
        if (text[p] != '"') {
            continue;
        }
        if (p + 1 < text.size() && text[p + 1] == '"') {
            ++p;
            continue;
        }
        return p;
    }
    return kNoPosition;
}

// A quote opens a quoted item only where an item begins (after nothing but
// blanks since the text's start, an opening bracket or a separator) and only
// when it is closed: a quote anywhere else, or one that never closes, is an
// ordinary character, so texts written before items were quoted read as before.
QuoteMask MaskQuotedItems(std::string_view text, char separator)
{
    QuoteMask mask(text.size(), false);
    bool itemStart = true;
    for (std::size_t p = 0; p < text.size(); ++p) {
        const char c = text[p];
        if (itemStart && c == '"') {
            const std::size_t close = FindClosingQuote(text, p);
            if (close != kNoPosition) {
                std::fill(mask.begin() + static_cast<std::ptrdiff_t>(p),
                          mask.begin() + static_cast<std::ptrdiff_t>(close) + 1, true);
                p = close;
                itemStart = false;
                continue;
            }
        }
        if (c == separator || IsOpenBracket(c)) {
            itemStart = true;
        } else if (c != ' ') {
            itemStart = false;
        }
    }
    return mask;
}

std::size_t FindOpenBracketIn(std::string_view text, std::size_t start, const QuoteMask& mask)
{
    for (std::size_t p = start; p < text.size(); ++p) {
        if (IsOpenBracket(text[p]) && !Quoted(mask, p)) {
            return p;
        }
    }
    return kNoPosition;
}

std::size_t FindClosingBracketIn(std::string_view text, std::size_t open, const QuoteMask& mask)
{
    if (open >= text.size() || !IsOpenBracket(text[open]) || Quoted(mask, open)) {
        return kNoPosition;
    }
    int depth = 1;
    for (std::size_t p = open + 1; p < text.size(); ++p) {
        if (Quoted(mask, p)) {
            continue;
        }
        if (IsOpenBracket(text[p])) {
            ++depth;
        } else if (IsCloseBracket(text[p]) && --depth == 0) {
            return p;
        }
    }
    return kNoPosition;
}

std::size_t FindSeparatorIn(std::string_view text, char separator, std::size_t start, const QuoteMask& mask)
{
    // Depth may go negative after an unmatched closing bracket; separators are
    // then ignored until the depth is back at zero.
    long depth = 0;
    for (std::size_t p = start; p < text.size(); ++p) {
        if (Quoted(mask, p)) {
            continue;
        }
        const char c = text[p];
        if (c == separator && depth == 0) {
            return p;
        }
        if (IsOpenBracket(c)) {
            ++depth;
        } else if (IsCloseBracket(c)) {
            --depth;
        }
    }
    return kNoPosition;
}

std::vector<std::string_view> SplitItems(std::string_view text, char separator, const QuoteMask& mask)
{
    std::vector<std::string_view> items;
    if (text.empty()) {
        return items;
    }
    std::size_t start = 0;
    std::size_t end = text.size();
    const std::size_t open = FindOpenBracketIn(text, 0, mask);
    const std::size_t close = FindClosingBracketIn(text, open, mask);
    if (open != kNoPosition && close != kNoPosition) {
        std::size_t lastClose = text.size();
        while (lastClose > 0 && (!IsCloseBracket(text[lastClose - 1]) || Quoted(mask, lastClose - 1))) {
            --lastClose;
        }
        if (lastClose - 1 == close) {
            start = open + 1;
            end = close;
        }
    }
    if (start == end) {
        return items;
    }
    while (true) {
        std::size_t cut = FindSeparatorIn(text, separator, start, mask);
        if (cut == kNoPosition || cut > end) {
            cut = end;
        }
        items.push_back(text.substr(start, cut - start));
        if (cut == end) {
            break;
        }
        start = cut + 1;
    }
    return items;
}

/// A quoted item without its quotes and with doubled quotes made single; any
/// other item trimmed of blanks (`defaultItem` when blank).
std::string ReadStringItem(std::string_view item, const std::string& defaultItem)
{
    std::string_view trimmed;
    if (TrimToNonBlank(item, trimmed) && trimmed.front() == '"' &&
        FindClosingQuote(trimmed, 0) == trimmed.size() - 1) {
        std::string text;
        for (std::size_t p = 1; p + 1 < trimmed.size(); ++p) {
            text.push_back(trimmed[p]);
            if (trimmed[p] == '"') {
                ++p;  // the second quote of a doubled pair
            }
        }
        return text;
    }
    return TrimmedTextOr(item, defaultItem);
}

/// Whether an item would not read back as itself unquoted.
bool NeedsQuotes(const std::string& item, char separator)
{
    if (item.empty() || item.front() == '"' || item.front() == ' ' || item.back() == ' ') {
        return true;
    }
    for (const char c : item) {
        if (c == separator || IsOpenBracket(c) || IsCloseBracket(c)) {
            return true;
        }
    }
    return false;
}

std::string QuoteItem(const std::string& item)
{
    std::string text = "\"";
    for (const char c : item) {
        text.push_back(c);
        if (c == '"') {
            text.push_back('"');
        }
    }
    text.push_back('"');
    return text;
}

}  // namespace

std::size_t FindOpenBracket(std::string_view text, std::size_t start)
{
    return FindOpenBracketIn(text, start, QuoteMask());
}

std::size_t FindClosingBracket(std::string_view text, std::size_t open)
{
    return FindClosingBracketIn(text, open, QuoteMask());
}

std::size_t FindSeparatorOutsideBrackets(std::string_view text, char separator, std::size_t start)
{
    return FindSeparatorIn(text, separator, start, QuoteMask());
}

std::vector<std::string_view> SplitListItems(std::string_view text, char separator)
{
    return SplitItems(text, separator, QuoteMask());
}

std::vector<std::string_view> SplitQuotedListItems(std::string_view text, char separator)
{
    return SplitItems(text, separator, MaskQuotedItems(text, separator));
}

void ParseIntList(std::string_view text, char separator, int defaultItem, std::vector<int>& list)
{
    ParseList(text, separator, defaultItem, list, ParseIntOrDefault);
}

void ParseFloatList(std::string_view text, char separator, float defaultItem,
                    std::vector<float>& list)
{
    ParseList(text, separator, defaultItem, list, ParseFloat);
}

void ParseDoubleList(std::string_view text, char separator, double defaultItem,
                     std::vector<double>& list)
{
    ParseList(text, separator, defaultItem, list, ParseDouble);
}

void ParseStringList(std::string_view text, char separator, const std::string& defaultItem,
                     std::vector<std::string>& list)
{
    for (std::string_view item : SplitQuotedListItems(text, separator)) {
        list.push_back(ReadStringItem(item, defaultItem));
    }
}

namespace {

template <typename T>
std::string FormatList(const std::vector<T>& list, char separator, int precision)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());  // read back with "." whatever the host's locale
    if (precision > 0) {
        stream.precision(precision);
        stream.setf(std::ios_base::fixed, std::ios_base::floatfield);
    }
    stream << '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            stream << separator;
        }
        stream << list[i];
    }
    stream << ']';
    if (stream.fail()) {
        return {};
    }
    return stream.str();
}

}  // namespace

std::string FormatStringList(const std::vector<std::string>& list)
{
    constexpr char kSeparator = ',';
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            text.push_back(kSeparator);
        }
        text += NeedsQuotes(list[i], kSeparator) ? QuoteItem(list[i]) : list[i];
    }
    text.push_back(']');
    return text;
}

std::string FormatIntList(const std::vector<int>& list, char separator, int precision)
{
    return FormatList(list, separator, precision);
}

std::string FormatDoubleList(const std::vector<double>& list, char separator, int precision)
{
    return FormatList(list, separator, precision);
}

bool IsNumberWithTimeUnit(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string_view::npos) {
        return false;
    }
    std::size_t spanEnd = last + 1;  // exclusive
    if (std::string_view("HMShms").find(text[last]) != std::string_view::npos) {
        if (last == 0) {
            return false;
        }
        spanEnd = last;
    }
    return AllCharsIn(text.substr(0, spanEnd), "1234567890-+. ");
}

bool IsClockTimeText(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    std::vector<std::string> items;
    ParseStringList(text, ':', std::string(), items);
    if (items.size() != 2 && items.size() != 3) {
        return false;
    }
    constexpr std::string_view kClockChars = "1234567890. ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string_view item = items[i];
        if (i == 0 && !item.empty() && (item.front() == '-' || item.front() == '+')) {
            item.remove_prefix(1);
        }
        if (!AllCharsIn(item, kClockChars)) {
            return false;
        }
    }
    return true;
}
