#include "core/MessageFormat.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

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

// Calls visit(at, length, number) for every placeholder of the text: the
// marker followed by decimal digits. A run too long for an int reads as 0.
template <class Visit>
void ForEachPlaceholder(std::string_view text, char marker, Visit visit)
{
    std::size_t position = 0;
    while (true) {
        const std::size_t at = text.find(marker, position);
        if (at == std::string_view::npos || at + 1 >= text.size()) {
            return;
        }
        std::size_t runEnd = at + 1;
        while (runEnd < text.size() && IsDigit(text[runEnd])) {
            ++runEnd;
        }
        if (runEnd > at + 1) {
            visit(at, runEnd - at, ParseIntOrDefault(text.substr(at + 1, runEnd - at - 1), 0));
        }
        position = runEnd;
    }
}

}  // namespace

std::string& FormatArg(std::string& text, const std::string& replacement, char marker)
{
    int lowest = kPlaceholderLimit;
    std::string chosen;
    // A run that reads as 0 (too long for an int) is therefore filled first.
    ForEachPlaceholder(text, marker, [&](std::size_t at, std::size_t length, int number) {
        if (number < lowest) {
            lowest = number;
            chosen = text.substr(at, length);
        }
    });
    if (!chosen.empty()) {
        text = ReplaceAll(text, chosen, replacement);
    }
    return text;
}

std::string FormatArgs(std::string text, const std::vector<std::string>& args, char marker)
{
    struct Occurrence {
        std::size_t at;
        std::size_t length;
        std::size_t group;
    };
    struct Group {
        int number;
        std::size_t first;  // position of the first occurrence
        std::string_view characters;
    };
    std::vector<Occurrence> occurrences;
    std::vector<Group> groups;

    // The same scan as FormatArg, but collecting every placeholder at once.
    const std::string_view view(text);
    ForEachPlaceholder(view, marker, [&](std::size_t at, std::size_t length, int number) {
        if (number >= kPlaceholderLimit) {
            return;
        }
        const std::string_view characters = view.substr(at, length);
        const auto known =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.characters == characters; });
        const std::size_t group = static_cast<std::size_t>(known - groups.begin());
        if (known == groups.end()) {
            groups.push_back({number, at, characters});
        }
        occurrences.push_back({at, length, group});
    });
    if (occurrences.empty() || args.empty()) {
        return text;
    }

    // Rank the placeholders the way successive FormatArg calls reach them.
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (groups[a].number != groups[b].number) {
            return groups[a].number < groups[b].number;
        }
        return groups[a].first < groups[b].first;
    });
    std::vector<std::size_t> rank(groups.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        rank[order[k]] = k;
    }

    // Built here rather than through ReplaceAll: a replacement hook would
    // need one call per placeholder, and each later call would search the
    // arguments inserted before it, which is the garbling this avoids.
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (const Occurrence& o : occurrences) {
        const std::size_t k = rank[o.group];
        if (k >= args.size()) {
            continue;
        }
        result.append(view.substr(copied, o.at - copied));
        result.append(args[k]);
        copied = o.at + o.length;
    }
    result.append(view.substr(copied));
    return result;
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
