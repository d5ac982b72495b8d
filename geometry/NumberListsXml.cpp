#include "geometry/NumberListsXml.h"

#include "core/Parse.h"

namespace {

template <typename T, typename FormatInner>
std::string FormatListList(const std::vector<std::vector<T>>& lists, char outerSeparator,
                           FormatInner formatInner)
{
    std::string text = "[";
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0) {
            text += outerSeparator;
        }
        const std::string inner = formatInner(lists[i]);
        if (inner.empty()) {
            // An inner list is never empty text ("[]" at least): its stream failed.
            return {};
        }
        text += inner;
    }
    text += ']';
    return text;
}

template <typename T, typename ParseInner>
void ParseListList(std::string_view text, char separator, const std::vector<T>& defaults,
                   std::vector<std::vector<T>>& lists, ParseInner parseInner)
{
    if (text.empty()) {
        return;
    }
    const std::size_t outerOpen = FindOpenBracket(text, 0);
    if (outerOpen == kNoPosition || FindClosingBracket(text, outerOpen) == kNoPosition) {
        return;
    }
    // Files written by anyone may carry blank or broken items; without a
    // default they read as zero rather than from an empty defaults list.
    const T defaultItem = defaults.empty() ? T() : defaults.front();
    std::size_t innerOpen = FindOpenBracket(text, outerOpen + 1);
    while (innerOpen != kNoPosition) {
        const std::size_t innerClose = FindClosingBracket(text, innerOpen);
        if (innerClose == kNoPosition || innerClose + 1 >= text.size()) {
            return;
        }
        std::vector<T> inner;
        parseInner(text.substr(innerOpen, innerClose - innerOpen + 1), separator, defaultItem, inner);
        lists.push_back(std::move(inner));
        innerOpen = FindOpenBracket(text, innerClose + 1);
    }
}

}  // namespace

std::string FormatIntListList(const IntListList& lists, char outerSeparator, int precision)
{
    return FormatListList(lists, outerSeparator, [precision](const std::vector<int>& inner) {
        return FormatIntList(inner, ',', precision);
    });
}

std::string FormatDoubleListList(const DoubleListList& lists, char outerSeparator, int precision)
{
    return FormatListList(lists, outerSeparator, [precision](const std::vector<double>& inner) {
        return FormatDoubleList(inner, ',', precision);
    });
}

void ParseIntListList(std::string_view text, char separator, const std::vector<int>& defaults,
                      IntListList& lists)
{
    ParseListList(text, separator, defaults, lists, ParseIntList);
}

void ParseDoubleListList(std::string_view text, char separator, const std::vector<double>& defaults,
                         DoubleListList& lists)
{
    ParseListList(text, separator, defaults, lists, ParseDoubleList);
}

namespace xml {

std::unique_ptr<Element> ElementForIntListList(const std::string& name, const IntListList& lists)
{
    return Element::FromValueText(name, FormatIntListList(lists, ',', 6), Element::S_KindInt);
}

std::unique_ptr<Element> ElementForDoubleListList(const std::string& name,
                                                  const DoubleListList& lists)
{
    return Element::FromValueText(name, FormatDoubleListList(lists, ',', 6), Element::S_KindReal);
}

void ReadIntListList(const Group& group, const std::string& name, const std::vector<int>& defaults,
                     IntListList& lists, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseIntListList(element->GetValue(), ',', defaults, lists);
    }
}

void ReadDoubleListList(const Group& group, const std::string& name,
                        const std::vector<double>& defaults, DoubleListList& lists, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseDoubleListList(element->GetValue(), ',', defaults, lists);
    }
}

}  // namespace xml
