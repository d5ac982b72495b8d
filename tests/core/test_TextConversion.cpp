#include "core/TextConversion.h"
#include "core/TextServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

TEST(TextConversionToString, NamedFormsFollowTheDefaultStream)
{
    EXPECT_EQ(IntToString(1234), "1234");
    EXPECT_EQ(IntToString(-5), "-5");
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(BoolToString(true), "1");
    EXPECT_EQ(BoolToString(false), "0");
    EXPECT_EQ(ToString(std::string("-0.0")), "-0.0");  // no negative-zero step here
    EXPECT_EQ(ToString("plain"), "plain");
}

TEST(TextConversionToString, DoublesUseSixSignificantDigits)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {2.5, "2.5"},
        {0.1, "0.1"},
        {100.0, "100"},
        {1234567.0, "1.23457e+06"},
        {0.00001, "1e-05"},
        {1e21, "1e+21"},
        {0.000123456789, "0.000123457"},
        {-0.0, "-0"},  // only the precision family drops this sign
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleToString(c.value), c.expected) << c.value;
    }
}

TEST(TextConversionToStringWithPrecision, FixedNotationAndNegativeZero)
{
    // doubles
    EXPECT_EQ(FormatDoubleWithPrecision(2.5, 6), "2.500000");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.0000001, 6), "0.000000");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.0, 6), "0.000000");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.0, 0), "0");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.5, 6), "-0.500000");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.0000001, 0), "-1e-07");
    EXPECT_EQ(FormatDoubleWithPrecision(-0.0000001, -3), "-1e-07");
    EXPECT_EQ(FormatDoubleWithPrecision(1234567.0, 0), "1.23457e+06");
    EXPECT_EQ(ToStringWithPrecision(0.25f, 3), "0.250");
    // integers and bools ignore the precision
    EXPECT_EQ(IntToStringWithPrecision(-3, 2), "-3");
    EXPECT_EQ(IntToStringWithPrecision(-10, 6), "-10");
    EXPECT_EQ(IntToStringWithPrecision(0, 6), "0");
    EXPECT_EQ(BoolToStringWithPrecision(true, 6), "1");
}

TEST(TextConversionToStringWithPrecision, NegativeZeroStepAppliesToTexts)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"-0.0", "0.0"},
        {"-00..", "00.."},
        {"-", ""},
        {"-a", "-a"},
        {"-0.01", "-0.01"},
        {"-10", "-10"},
        {"0.0", "0.0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToStringWithPrecision(std::string(c.text), 6), c.expected) << c.text;
    }
}

TEST(TextConversionTrim, OnlySpacesAreBlanks)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"   ", "<d>"},
        {"", "<d>"},
        {" ", "<d>"},
        {"x", "x"},
        {" x ", "x"},
        {" a b ", "a b"},
        {"\ta ", "\ta"},
        {" a\n", "a\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimmedTextOr(c.text, "<d>"), c.expected) << '"' << c.text << '"';
        const std::string expectedSpaces = std::string(c.expected) == "<d>" ? "" : c.expected;
        EXPECT_EQ(TrimSpaces(c.text), expectedSpaces) << '"' << c.text << '"';
    }
}

TEST(TextConversionToLower, ChangesOnlyAsciiCapitals)
{
    // "ÄÖ" in UTF-8 is C3 84 C3 96; a byte-wise conversion must leave it alone.
    EXPECT_EQ(ToLower("Gro\xC3\x84\xC3\x96 STRASSE 12-Z"), "gro\xC3\x84\xC3\x96 strasse 12-z");
    EXPECT_EQ(ToLower(""), "");
}

class UpperOnlyServices : public TextServices {
public:
    explicit UpperOnlyServices(int* destroyed) : destroyed_(destroyed) {}
    ~UpperOnlyServices() override { ++*destroyed_; }
    std::string ToUpper(const std::string& text) const override { return "U:" + text; }
    std::string ToLower(const std::string& text) const override { return "L:" + text; }
    std::string ReplaceAll(const std::string&, const std::string&, const std::string&) const override
    {
        return "R";
    }

private:
    int* destroyed_;
};

TEST(TextConversionToLower, InstalledServicesTakeOverAndAreOwnedBySlot)
{
    int firstDestroyed = 0;
    int secondDestroyed = 0;
    InstallTextServices(std::make_unique<UpperOnlyServices>(&firstDestroyed));
    EXPECT_EQ(ToLower("ABC"), "L:ABC");

    InstallTextServices(std::make_unique<UpperOnlyServices>(&secondDestroyed));
    EXPECT_EQ(firstDestroyed, 1);  // the replaced object is destroyed
    EXPECT_EQ(secondDestroyed, 0);

    InstallTextServices(nullptr);
    EXPECT_EQ(secondDestroyed, 1);
    EXPECT_EQ(GetTextServices(), nullptr);
    EXPECT_EQ(ToLower("ABC"), "abc");
}

}  // namespace
