#include "core/MessageFormat.h"
#include "core/TextServices.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

TEST(MessageFormatFormatArgs, FillsLikeTheChainOnOrdinaryTexts)
{
    const struct {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"End time %1 is less than or equal to start time %2", {"10", "5"},
         "End time 10 is less than or equal to start time 5"},
        {"%2%1", {"A", "B"}, "BA"},
        {"%1 and %1 again, %2", {"x", "y"}, "x and x again, y"},
        // gaps: the k-th lowest number takes the k-th argument
        {"%1 then %3", {"a", "b"}, "a then b"},
        {"%3 %0 %7", {"a", "b", "c"}, "b a c"},
        {"%10 and %2", {"a", "b"}, "b and a"},
        // fewer arguments than placeholders, extra arguments
        {"%1 %2 %3", {"a"}, "a %2 %3"},
        {"%1 %2", {"a", "b", "c"}, "a b"},
        {"%1 %2", {}, "%1 %2"},
        // no placeholder, marker at the end, numbers at or past the limit
        {"no marker", {"A"}, "no marker"},
        {"ends with %", {"A"}, "ends with %"},
        {"%1 ends with %", {"A"}, "A ends with %"},
        {"%99 and %100 and %98", {"A"}, "%99 and %100 and A"},
        {"100% sure %x %1", {"A"}, "100% sure %x A"},
        {"%%1%", {"A"}, "%A%"},
        {"", {"A"}, ""},
        // the same number written differently is filled as by separate calls
        {"%01 and %1", {"A", "B"}, "A and B"},
        {"%1 and %01", {"A", "B"}, "A and B"},
        // a number too long for an int counts as 0
        {"%1 %99999999999", {"A", "B"}, "B A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatArgs(c.text, c.args), c.expected) << c.text;
        std::string chained = c.text;
        for (const std::string& arg : c.args) {
            FormatArg(chained, arg);
        }
        EXPECT_EQ(chained, c.expected) << "chain: " << c.text;
    }
    EXPECT_EQ(FormatArgs("#2 of #1 (%1)", {"x", "y"}, '#'), "y of x (%1)");
}

TEST(MessageFormatFormatArgs, ArgumentsAreNeverScannedAgain)
{
    const struct {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
        const char* chain;  // what successive FormatArg calls make of it
    } cases[] = {
        {"Object %1 has no run in %2", {"A%1", "runs"}, "Object A%1 has no run in runs",
         "Object Aruns has no run in %2"},
        {"%1 at %2, %3", {"C:%2", "x", "y"}, "C:%2 at x, y", "C:x at x, y"},
        {"%1=%2", {"%0", "v"}, "%0=v", "v=%2"},
        {"%1 %2", {"%", "1"}, "% 1", "% 1"},
        {"%1%2", {"%", "3"}, "%3", "%3"},
        // A whole placeholder only: the chain turns "%10" into "A0".
        {"%1 %10", {"A", "B"}, "A B", "A A0"},
        {"%9 %99", {"A"}, "A %99", "A A9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatArgs(c.text, c.args), c.expected) << c.text;
        std::string chained = c.text;
        for (const std::string& arg : c.args) {
            FormatArg(chained, arg);
        }
        EXPECT_EQ(chained, c.chain) << "chain: " << c.text;
    }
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
    // Filling all at once does its own replacement, so the hook cannot make
    // one argument's text visible to the next placeholder.
    EXPECT_EQ(FormatArgs("x %1 %2", {"%2", "z"}), "x %2 z");
}

}  // namespace
