#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/Color.h"
#include "core/EnumNameTable.h"

namespace {

struct Named {
    const Color* color;
    const char* hex;
    int key;
    const char* name;
};

const Named kNamed[] = {
    {&Color::AMBER, "#FFBF00", 1, "amber"},        {&Color::AQUA, "#00FFFF", 2, "aqua"},
    {&Color::AZURE, "#007FFF", 3, "azure"},        {&Color::BEIGE, "#F5F5DC", 4, "beige"},
    {&Color::BLACK, "#000000", 5, "black"},        {&Color::BLUE, "#0000FF", 6, "blue"},
    {&Color::BROWN, "#8B4513", 7, "brown"},        {&Color::CHARTREUSE, "#7FFF00", 8, "chartreuse"},
    {&Color::CLEAR, "#000000", 9, "clear"},        {&Color::DARK_BLUE, "#000080", 10, "darkblue"},
    {&Color::DARK_GRAY, "#404040", 11, "darkgrey"}, {&Color::DARK_GREEN, "#008000", 12, "darkgreen"},
    {&Color::DARK_RED, "#800000", 13, "darkred"},  {&Color::GRAY, "#808080", 14, "grey"},
    {&Color::GREEN, "#00FF00", 15, "green"},       {&Color::IVORY, "#FFFFF0", 16, "ivory"},
    {&Color::LIGHT_GRAY, "#BFBFBF", 17, "lightgrey"}, {&Color::MAGENTA, "#FF00FF", 23, "magenta"},
    {&Color::MINT, "#BDFCC9", 22, "mint"},         {&Color::NAVY, "#000080", 24, "navy"},
    {&Color::OLIVE, "#6B8E23", 18, "olive"},       {&Color::ORANGE, "#FF8000", 19, "orange"},
    {&Color::PINK, "#FFB5C5", 20, "pink"},         {&Color::PURPLE, "#9B30FF", 21, "purple"},
    {&Color::RED, "#FF0000", 25, "red"},           {&Color::ROSE, "#FF007F", 26, "rose"},
    {&Color::SALMON, "#FA8072", 27, "salmon"},     {&Color::TEAL, "#008080", 28, "teal"},
    {&Color::TURQUOISE, "#40E0D0", 29, "turquoise"}, {&Color::VERMILION, "#E34234", 30, "vermilion"},
    {&Color::VIOLET, "#7F00FF", 31, "violet"},     {&Color::WHEAT, "#F5DEB3", 32, "wheat"},
    {&Color::WHITE, "#FFFFFF", 33, "white"},       {&Color::YELLOW, "#FFFF00", 34, "yellow"},
};

TEST(Color, DefaultIsOpaqueBlackAndCloneCopies) {
    const Color c;
    EXPECT_EQ(c, Color(0.0f, 0.0f, 0.0f, 1.0f));
    const Color odd(1.5f, -0.25f, 0.5f, 0.75f);  // components are not clamped
    const std::unique_ptr<Color> copy(odd.Clone());
    EXPECT_EQ(*copy, odd);
    EXPECT_NE(copy.get(), &odd);
}

TEST(Color, NamedConstantsKeysNamesAndHex) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(ColorToHexRgb(*n.color), n.hex);
        EXPECT_EQ(ColorFromKey(n.key), *n.color);
        EXPECT_EQ(ColorNameFromKey(n.key), n.name);
        EXPECT_EQ(ColorKeyFromName(n.name), n.key);
        // Hex texts read back to the constant up to half a step of the 1/255 grid.
        const Color back = ColorFromHexText(n.hex);
        EXPECT_NEAR(back.r, n.color->r, 0.6f / 255.0f);
        EXPECT_NEAR(back.g, n.color->g, 0.6f / 255.0f);
        EXPECT_NEAR(back.b, n.color->b, 0.6f / 255.0f);
        // Every named colour finds its own key, except the two that share a
        // packed value with another: opaque black is "custom", dark blue "navy".
        const int expectedKey = n.key == 5 ? 0 : n.key == 10 ? 24 : n.key;
        EXPECT_EQ(ColorKeyFromColor(*n.color), expectedKey);
    }
    EXPECT_EQ(Color::AMBER.g, 191.0f / 255.0f);
    EXPECT_EQ(static_cast<double>(Color::AMBER.g), 0.7490196228027344);
    EXPECT_EQ(Color::DARK_BLUE, Color::NAVY);
}

TEST(Color, KeyTables) {
    EXPECT_EQ(GetColorByKeyTable().size(), 35u);
    EXPECT_EQ(GetColorByKeyTable().at(0), Color::BLACK);
    const auto& byPacked = GetKeyByPackedColorTable();
    EXPECT_EQ(byPacked.size(), 33u);
    EXPECT_EQ(byPacked.at(0x000000FFu), 0);   // not 5
    EXPECT_EQ(byPacked.at(0x00007FFFu), 24);  // not 10
    EXPECT_EQ(byPacked.at(0x00000000u), 9);   // clear keeps its alpha
    EXPECT_EQ(byPacked.at(0xFF0000FFu), 25);
    EXPECT_EQ(ColorFromKey(99), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Color, NameTableAnswersCustomForMisses) {
    const EnumNameTable& table = GetColorNameTable();
    EXPECT_EQ(table.Size(), 35u);
    EXPECT_EQ(table.ValueFromIdentifier("nosuchcolour"), 0);
    EXPECT_EQ(table.IdentifierFromValue(99), "custom");
    EXPECT_EQ(table.DisplayNameFromValue(99), "custom");
    EXPECT_EQ(table.DisplayNameFromValue(17), "lightgrey");
    EXPECT_EQ(ColorNameFromKey(99), "custom");
    EXPECT_EQ(ColorNameFromColor(Color::AMBER), "amber");
    EXPECT_EQ(ColorNameFromColor(Color(0.1f, 0.2f, 0.3f)), "custom");
}

TEST(Color, KeyFromNameGrammar) {
    struct Case {
        const char* text;
        int key;
    } cases[] = {
        {"  Light  Grey ", 17}, {"GRAY", 14}, {"Silver", 17}, {"cyan", 2},
        {"darkgray", 11},       {"Dark Blue", 10}, {"DARKBLUE", 10}, {"lightgray", 17},
        {"custom", 0},          {"", 0},         {"no colour", 0}, {"light\tgrey", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorKeyFromName(c.text), c.key) << "'" << c.text << "'";
    }
    EXPECT_EQ(ColorFromName("Dark Green"), Color::DARK_GREEN);
    EXPECT_EQ(ColorFromName("chartreuse-ish"), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Color, IsHexColorText) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"#FF8000", true},      {"#ff80aB", true},   {"#FF800080", true}, {"#aBcDeF01", true},
        {"##12345", true},      // several leading "#" are allowed
        {"FF80001", false},     // seven hex digits without "#"
        {"#12345", false},      // six characters in all
        {"#FG8000", false},     {" #FF8000", false},  {"#FF8000 ", false},
        {"#12#456", false},     // "#" after the first digit
        {"#FF80008", false},    {"", false},          {"#", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHexColorText(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(Color, FromHexText) {
    struct Case {
        const char* text;
        Color expected;
    } cases[] = {
        {"  #FF800080  ", Color(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f)},
        {"#FF8000", Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)},
        {"#00ff7f", Color(0.0f, 1.0f, 127.0f / 255.0f, 1.0f)},
        {"##12345", Color(0x12 / 255.0f, 0x34 / 255.0f, 0.0f, 1.0f)},  // odd last digit ignored
        {"red", Color(0.0f, 0.0f, 0.0f, 1.0f)},
        {"\t#FF8000", Color(0.0f, 0.0f, 0.0f, 1.0f)},  // only blanks are trimmed
        {"#FF80", Color(0.0f, 0.0f, 0.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorFromHexText(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(Color, HexWritersRoundHalvesAwayFromZero) {
    EXPECT_EQ(ColorToHexRgb(Color::ORANGE), "#FF8000");  // 127.5 -> 128
    EXPECT_EQ(ColorToHexRgb(Color::LIGHT_GRAY), "#BFBFBF");
    EXPECT_EQ(ColorToHexRgba(Color::CLEAR), "#00000000");
    EXPECT_EQ(ColorToHexRgba(Color(1.0f, 0.0f, 0.5f, 0.5f)), "#FF008080");
    EXPECT_EQ(ColorToHexRgb(Color(0.001f, 0.003f, 0.0019f)), "#000100");
    // Round trip of every 8-bit value through the RGBA text.
    for (int v = 0; v < 256; ++v) {
        const float c = v / 255.0f;
        EXPECT_EQ(ColorFromHexText(ColorToHexRgba(Color(c, c, c, c))), Color(c, c, c, c)) << v;
    }
}

TEST(Color, KeyFromColorIgnoresAlphaExceptForClear) {
    struct Case {
        Color color;
        int key;
    } cases[] = {
        {Color(0.0f, 0.0f, 0.0f, 0.0f), 9},
        {Color::BLACK, 0},
        {Color::DARK_BLUE, 24},
        {Color(1.0f, 0.0f, 0.0f, 0.5f), 25},
        {Color(0.0f, 0.0f, 0.0f, 0.5f), 0},
        {Color(0.1f, 0.2f, 0.3f, 1.0f), 0},
        {Color(1.0f, 0.999f, 0.0f, 1.0f), 0},  // 0.999 × 255 truncates to 254
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorKeyFromColor(c.color), c.key)
            << c.color.r << "," << c.color.g << "," << c.color.b << "," << c.color.a;
    }
}

TEST(Color, PackingTruncatesAndSaturatesOutOfRangeComponents) {
    EXPECT_EQ(PackColor(Color::RED), 0xFF0000FFu);
    EXPECT_EQ(PackColor(Color(0.5f, 0.25f, 1.0f, 0.0f)), 0x7F3FFF00u);
    // Components outside 0 to 1 stay within their own byte.
    EXPECT_EQ(PackColor(Color(2.0f, -1.0f, 1.5f, 1.0f)), 0xFF00FFFFu);
    EXPECT_EQ(PackColor(Color(std::nanf(""), 0.0f, 0.0f, 1.0f)), 0x000000FFu);
}

}  // namespace
