#include "core/MessageFormat.h"
#include "core/TextServices.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Filled(std::string text, std::initializer_list<const char*> replacements)
{
    for (const char* r : replacements) {
        FormatArg(text, std::string(r));
    }
    return text;
}

TEST(MessageFormatFormatArg, FillsLowestPlaceholderPerCall)
{
    const struct {
        const char* text;
        std::initializer_list<const char*> replacements;
        const char* expected;
    } cases[] = {
        {"End time %1 is less than or equal to start time %2", {"10", "5"},
         "End time 10 is less than or equal to start time 5"},
        {"%2%1", {"A", "B"}, "BA"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        {"%0 then %1", {"a"}, "a then %1"},
        // unchanged texts: no marker, marker at the end, only %99 or higher
        {"no marker", {"A"}, "no marker"},
        {"ends with %", {"A"}, "ends with %"},
        {"%99 and %100", {"A"}, "%99 and %100"},
        {"100% sure %x", {"A"}, "100% sure %x"},
        // the first occurrence of the lowest number decides the characters
        {"%01 and %1", {"A"}, "A and %1"},
        {"%01 and %1", {"A", "B"}, "A and B"},
        // every occurrence is filled, also at the start of a longer placeholder
        {"%1 %10", {"A"}, "A A0"},
        // a replacement holding a placeholder is seen only by the next call
        {"%1 %2", {"%3"}, "%3 %2"},
        {"%1 %2", {"%3", "B"}, "%3 B"},
        {"%1 %2", {"%3", "B", "C"}, "C B"},
        // a number too long for an int counts as 0 and is filled first
        {"%1 %99999999999", {"A"}, "%1 A"},
        {"%98%%", {"A"}, "A%%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Filled(c.text, c.replacements), c.expected) << c.text;
    }
}

TEST(MessageFormatFormatArg, ValueFormsChainAndReturnTheText)
{
    std::string text = "%1 agents in %2 s (%3, %4)";
    std::string& same = FormatArg(FormatArgInt(text, -12), 2.5);
    EXPECT_EQ(&same, &text);
    FormatArg(FormatArg(text, "zone A"), 1234567.0);
    EXPECT_EQ(text, "-12 agents in 2.5 s (zone A, 1.23457e+06)");

    std::string other = "#1 of #2 (%1)";
    FormatArg(other, std::string("x"), '#');
    EXPECT_EQ(other, "x of #2 (%1)");
}

TEST(MessageFormatReplaceAll, NonOverlappingSinglePass)
{
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"aaa", "", "b", "aaa"},
        {"", "a", "b", ""},
        {"x", "x", "xx", "xx"},
        {"a.b.c", ".", "", "abc"},
        {"abcabc", "abc", "<>", "<><>"},
        {"none", "zz", "y", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected) << c.text;
    }
    EXPECT_EQ(SubstituteCount("%n of %n", 3), "3 of 3");
    EXPECT_EQ(SubstituteCount("%n", -4), "-4");
}

TEST(MessageFormatTranslate, WithoutTranslatorReturnsTheTemplate)
{
    ASSERT_EQ(GetTranslator(), nullptr);
    EXPECT_EQ(TranslateString("ctxSimulation", "%n agents left %1", 3), "3 agents left %1");
    EXPECT_EQ(TranslateString("ctxSimulation", "%n agents", -1), "%n agents");
    EXPECT_EQ(TranslateString("", "%n", 0), "0");
    EXPECT_EQ(Translate("ctxFilterIssue", std::string("Filter %1"), -1), "Filter %1");
    EXPECT_EQ(Translate("ctx", 42, -1), "42");
}

// Records its calls; translates one known text, else echoes the source.
class RecordingTranslator : public Translator {
public:
    RecordingTranslator(std::string* lastContext, int* destroyed)
        : lastContext_(lastContext), destroyed_(destroyed)
    {
    }
    ~RecordingTranslator() override { ++*destroyed_; }
    std::string GetTranslation(const std::string& context, const std::string& source,
                               int count) const override
    {
        *lastContext_ = context;
        if (source == "%n door(s)") {
            return count == 1 ? "one door" : "%n doors";
        }
        return source;
    }
    const std::uint64_t& GetLocaleValue() const override { return locale_; }

private:
    std::string* lastContext_;
    int* destroyed_;
    std::uint64_t locale_ = 0;
};

class MessageFormatHooks : public ::testing::Test {
protected:
    void TearDown() override
    {
        InstallTranslator(nullptr);
        InstallTextServices(nullptr);
    }
};

TEST_F(MessageFormatHooks, InstalledTranslatorDecidesAndOwnsItsObject)
{
    std::string context;
    int destroyed = 0;
    InstallTranslator(std::make_unique<RecordingTranslator>(&context, &destroyed));

    EXPECT_EQ(TranslateString("", "%n door(s)", 1), "one door");
    EXPECT_EQ(context, "ctxDefault");
    // A translation that differs from the source keeps its "%n".
    EXPECT_EQ(TranslateString("ctxLevel", "%n door(s)", 4), "%n doors");
    EXPECT_EQ(context, "ctxLevel");
    // No translation found: the count is filled into the source.
    EXPECT_EQ(TranslateString("ctxLevel", "%n stairs", 2), "2 stairs");
    EXPECT_EQ(TranslateString("ctxLevel", "%n stairs", -1), "%n stairs");

    int secondDestroyed = 0;
    InstallTranslator(std::make_unique<RecordingTranslator>(&context, &secondDestroyed));
    EXPECT_EQ(destroyed, 1);
    InstallTranslator(nullptr);
    EXPECT_EQ(secondDestroyed, 1);
    EXPECT_EQ(GetTranslator(), nullptr);
}

class BracketReplacer : public TextServices {
public:
    std::string ToUpper(const std::string& text) const override { return text; }
    std::string ToLower(const std::string& text) const override { return text; }
    std::string ReplaceAll(const std::string& text, const std::string& pattern,
                           const std::string& replacement) const override
    {
        return "[" + text + "|" + pattern + "|" + replacement + "]";
    }
};

TEST_F(MessageFormatHooks, InstalledTextServicesTakeOverReplacement)
{
    InstallTextServices(std::make_unique<BracketReplacer>());
    EXPECT_EQ(ReplaceAll("a", "b", "c"), "[a|b|c]");
    std::string text = "x %1";
    FormatArg(text, std::string("y"));
    EXPECT_EQ(text, "[x %1|%1|y]");
}

}  // namespace
