#include "core/Parse.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ParseInt, BlankRuleAndStrtolForm)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        // blank texts give the default
        {"", -7},
        {" ", -7},
        {"   ", -7},
        // trimmed, then read up to the first character that cannot continue
        {"  42  ", 42},
        {"4 2", 4},
        {"12abc", 12},
        {"0x10", 0},
        {"+7", 7},
        {"9", 9},
        {"\t15", 15},  // the tab is not trimmed, but strtol skips it
        // unreadable or out of range
        {"-", -7},
        {"abc", -7},
        {"2147483648", -7},
        {"-2147483649", -7},
        {"99999999999999999999", -7},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIntOrDefault(c.text, -7), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(ParseOr(c.text, -7), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseDouble, StrtodFormWithRangeErrorsAsDefault)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1e3", 1000.0},
        {".5", 0.5},
        {" -2.25 ", -2.25},
        {"1,5", 1.0},
        {"0x1p4", 16.0},
        {"1e39", 1e39},
        {"1e999", -1.0},
        {"x1", -1.0},
        {"  ", -1.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDouble(c.text, -1.0), c.expected) << c.text;
    }
    EXPECT_EQ(ParseDouble("inf", 0.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-INFINITY", 0.0), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ParseDouble("NaN", 0.0)));
}

TEST(ParseFloat, UsesTheFloatRange)
{
    EXPECT_EQ(ParseFloat("1e39", -1.0f), -1.0f);
    EXPECT_EQ(ParseFloat(" 0.25", -1.0f), 0.25f);
    EXPECT_EQ(ParseFloat("", -1.0f), -1.0f);
}

// Numbers as a German host writes them: "," before the decimals, "." between
// groups of three digits.
class DecimalCommaPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// For its lifetime the process runs as a host with a decimal-comma locale
// would: the global C++ locale gets the punctuation above (built here, so no
// locale needs to be installed on the machine), and the C library's numeric
// locale becomes a decimal-comma one when the machine has one.
class DecimalCommaHost {
public:
    DecimalCommaHost()
        : savedC_(CurrentCLocale()),
          savedGlobal_(std::locale::global(std::locale(std::locale::classic(), new DecimalCommaPunctuation)))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                cLocaleChanged_ = true;
                break;
            }
        }
    }
    ~DecimalCommaHost()
    {
        // Restoring a named global locale also resets the C locale, so the C
        // locale is put back last.
        std::locale::global(savedGlobal_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    DecimalCommaHost(const DecimalCommaHost&) = delete;
    DecimalCommaHost& operator=(const DecimalCommaHost&) = delete;

    /// Whether the C library's numeric locale has a decimal comma too.
    bool CLocaleChanged() const { return cLocaleChanged_; }

private:
    static std::string CurrentCLocale()
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        return current != nullptr ? current : "C";
    }

    std::string savedC_;
    std::locale savedGlobal_;
    bool cLocaleChanged_ = false;
};

TEST(ParseDouble, IgnoresADecimalCommaLocaleOfTheHost)
{
    // Stored files always use "."; a host that switches to a decimal-comma
    // locale must change neither how they read nor how numbers are written.
    const DecimalCommaHost host;
    std::ostringstream hostStream;
    hostStream << 1234.5;
    ASSERT_EQ(hostStream.str(), "1.234,5") << "the host's locale is not in effect";
    if (host.CLocaleChanged()) {
        EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    }

    EXPECT_EQ(ParseDouble("1.5", -1.0), 1.5);
    EXPECT_EQ(ParseFloat("2.5", -1.0f), 2.5f);
    EXPECT_EQ(ParseDouble("1,5", -1.0), 1.0);  // a comma still ends the number
    EXPECT_EQ(ParseIntOrDefault("1234", -1), 1234);
    std::vector<double> list;
    ParseDoubleList("[1.5,2.25]", ',', -1.0, list);
    EXPECT_EQ(list, (std::vector<double>{1.5, 2.25}));

    EXPECT_EQ(DoubleToString(1234.5), "1234.5");
    EXPECT_EQ(IntToString(1234567), "1234567");
    EXPECT_EQ(FormatDoubleWithPrecision(0.25, 3), "0.250");
    EXPECT_EQ(FormatDoubleList({1.5, 2.25}, ',', 0), "[1.5,2.25]");
    EXPECT_EQ(FormatIntList({1000, 2}, ',', 0), "[1000,2]");
}

TEST(ParseBool, CharacterSetRule)
{
    for (const char* falseText : {"0", "00", "off", "OFF", "false", "False", "FALSE", "f a l s e",
                                  " 0 ", "e"}) {
        EXPECT_FALSE(ParseBoolOrDefault(falseText, true)) << falseText;
    }
    for (const char* trueText : {"1", "on", "true", "yes", "no", "-0", "0.0", "\t0"}) {
        EXPECT_TRUE(ParseBoolOrDefault(trueText, false)) << trueText;
    }
    EXPECT_FALSE(ParseBoolOrDefault("self", true));
    EXPECT_TRUE(ParseBoolOrDefault(" ", true));
    EXPECT_FALSE(ParseBoolOrDefault("", false));
}

TEST(ParseOr, TextsAndCustomConversions)
{
    EXPECT_EQ(ParseOr(" x ", std::string("d")), "x");
    EXPECT_EQ(ParseOr("   ", std::string("d")), "d");
    // A conversion that throws yields the default instead of an exception.
    const auto throwing = [](std::string_view, int&) -> bool { throw std::runtime_error("bad"); };
    EXPECT_EQ(ParseOr("12", 5, throwing), 5);
    const auto refusing = [](std::string_view, int& v) {
        v = 99;
        return false;
    };
    EXPECT_EQ(ParseOr("12", 5, refusing), 5);
}

TEST(ParseBrackets, ScannersMatchAnyKindAndCountDepth)
{
    EXPECT_EQ(FindOpenBracket("ab{c", 0), 2u);
    EXPECT_EQ(FindOpenBracket("ab{c", 3), kNoPosition);
    EXPECT_EQ(FindOpenBracket("[", 5), kNoPosition);

    EXPECT_EQ(FindClosingBracket("([)]", 0), 3u);  // kinds are not matched
    EXPECT_EQ(FindClosingBracket("[[1]", 0), kNoPosition);
    EXPECT_EQ(FindClosingBracket("[1]", 1), kNoPosition);
    EXPECT_EQ(FindClosingBracket("[1]", kNoPosition), kNoPosition);
    EXPECT_EQ(FindClosingBracket("[1]", 9), kNoPosition);
    EXPECT_EQ(FindClosingBracket("[", 0), kNoPosition);
    EXPECT_EQ(FindClosingBracket("x{a(b)c}y", 1), 7u);

    EXPECT_EQ(FindSeparatorOutsideBrackets("a,(b,c),d", ',', 0), 1u);
    EXPECT_EQ(FindSeparatorOutsideBrackets("a,(b,c),d", ',', 2), 7u);
    EXPECT_EQ(FindSeparatorOutsideBrackets("a,(b,c),d", ',', 4), 4u);  // depth counts from start
    EXPECT_EQ(FindSeparatorOutsideBrackets("a,b", ',', 3), kNoPosition);
    // After an unmatched closing bracket no separator counts until depth is back at zero.
    EXPECT_EQ(FindSeparatorOutsideBrackets("a),b(,c", ',', 0), 5u);
}

TEST(ParseList, NumberListsFollowTheSplittingRule)
{
    const struct {
        const char* text;
        std::vector<double> expected;
    } cases[] = {
        {"[1.5, 2 ,x]", {1.5, 2.0, -1.0}},
        {"abc[1,2]xyz", {1.0, 2.0}},           // text around the enclosing pair is ignored
        {"[]", {}},
        {"", {}},
        {"[7]", {7.0}},
        {"1,2,", {1.0, 2.0, -1.0}},            // trailing separator: one more default item
        {"[1,,3]", {1.0, -1.0, 3.0}},
        {"[1,2],[3,4]", {-1.0, -1.0}},         // no enclosing pair: two bracketed items
        {"[1,2", {-1.0}},                      // unclosed: the whole text is one item
        {"(1;2]", {1.0}},                      // kinds unmatched; ";" is no separator here
        {"4", {4.0}},
    };
    for (const auto& c : cases) {
        std::vector<double> list;
        ParseDoubleList(c.text, ',', -1.0, list);
        EXPECT_EQ(list, c.expected) << c.text;
    }

    std::vector<int> ints{100};  // the list is appended to, never cleared
    ParseIntList("[[1,2],3]", ',', -1, ints);
    EXPECT_EQ(ints, (std::vector<int>{100, -1, 3}));

    std::vector<float> floats;
    ParseFloatList("{0.5;1e39}", ';', 9.0f, floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 9.0f}));
}

TEST(ParseList, StringItemsAreTrimmed)
{
    std::vector<std::string> items;
    ParseStringList("a, b ,,c", ',', "z", items);
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "z", "c"}));

    items.clear();
    ParseStringList(":30", ':', "", items);
    EXPECT_EQ(items, (std::vector<std::string>{"", "30"}));

    items.clear();
    ParseStringList("[(a,b), c]", ',', "", items);
    EXPECT_EQ(items, (std::vector<std::string>{"(a,b)", "c"}));
}

TEST(FormatList, WritesBracketedItems)
{
    EXPECT_EQ(FormatDoubleList({1.0, 2.5, -0.0}, ',', 0), "[1,2.5,-0]");
    EXPECT_EQ(FormatDoubleList({-0.0, 1.25}, ',', 6), "[-0.000000,1.250000]");
    EXPECT_EQ(FormatDoubleList({1234567.0}, ';', -1), "[1.23457e+06]");
    EXPECT_EQ(FormatIntList({}, ',', 6), "[]");
    EXPECT_EQ(FormatIntList({1, -2, 3}, ':', 6), "[1:-2:3]");
    EXPECT_EQ(FormatStringList({}), "[]");

    // An item holding the separator is quoted, so it reads back as one item.
    const std::string text = FormatStringList({"a,b", "c"});
    EXPECT_EQ(text, "[\"a,b\",c]");
    std::vector<std::string> back;
    ParseStringList(text, ',', "", back);
    EXPECT_EQ(back, (std::vector<std::string>{"a,b", "c"}));
}

TEST(FormatList, RoundTripsThroughTheReaders)
{
    const std::vector<double> values{0.5, -3.25, 1e-3, 42.0};
    std::vector<double> back;
    ParseDoubleList(FormatDoubleList(values, ',', 6), ',', 0.0, back);
    EXPECT_EQ(back, values);

    const std::vector<int> ints{INT_MIN, 0, INT_MAX};
    std::vector<int> intsBack;
    ParseIntList(FormatIntList(ints, ',', 6), ',', 1, intsBack);
    EXPECT_EQ(intsBack, ints);
}

TEST(ParseShapeTests, NumberWithTimeUnit)
{
    for (const char* yes : {"1.5h", " 90 ", "-", "10M", "2.5 s", "+-..1", " h"}) {
        EXPECT_TRUE(IsNumberWithTimeUnit(yes)) << '"' << yes << '"';
    }
    for (const char* no : {"", "   ", "s", "5x", "1:30", "h ", "1.5hh", "1e3"}) {
        EXPECT_FALSE(IsNumberWithTimeUnit(no)) << '"' << no << '"';
    }
}

TEST(ParseShapeTests, ClockTimeText)
{
    for (const char* yes : {"1:30", "-1:30:15.5", "+0:0", ":30", " 1 : 2 ", "1::"}) {
        EXPECT_TRUE(IsClockTimeText(yes)) << '"' << yes << '"';
    }
    for (const char* no : {"", "1:2:3:4", "12", "1:-5", "--1:2", "a:1", "1:2h"}) {
        EXPECT_FALSE(IsClockTimeText(no)) << '"' << no << '"';
    }
}

}  // namespace
