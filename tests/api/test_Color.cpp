#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/Color.h"

using Quorvix::Color;

namespace {

struct NamedColor {
    const char* name;
    const Color& color;
    double red, green, blue, alpha;
};

// Each component is the exact double of a single-precision value; the digits
// below are those doubles, so the comparison is exact.
const std::vector<NamedColor>& NamedColors()
{
    static const std::vector<NamedColor> table = {
        {"AMBER", Color::AMBER, 1, 0.7490196228027344, 0, 1},
        {"AQUA", Color::AQUA, 0, 1, 1, 1},
        {"AZURE", Color::AZURE, 0, 0.49803921580314636, 1, 1},
        {"BEIGE", Color::BEIGE, 0.9607843160629272, 0.9607843160629272, 0.8627451062202454, 1},
        {"BLACK", Color::BLACK, 0, 0, 0, 1},
        {"BLUE", Color::BLUE, 0, 0, 1, 1},
        {"BROWN", Color::BROWN, 0.545098066329956, 0.2705882489681244, 0.07450980693101883, 1},
        {"CHARTREUSE", Color::CHARTREUSE, 0.49803921580314636, 1, 0, 1},
        {"CLEAR", Color::CLEAR, 0, 0, 0, 0},
        {"DARK_BLUE", Color::DARK_BLUE, 0, 0, 0.5, 1},
        {"DARK_GRAY", Color::DARK_GRAY, 0.25, 0.25, 0.25, 1},
        {"DARK_GREEN", Color::DARK_GREEN, 0, 0.5, 0, 1},
        {"DARK_RED", Color::DARK_RED, 0.5, 0, 0, 1},
        {"GRAY", Color::GRAY, 0.5, 0.5, 0.5, 1},
        {"GREEN", Color::GREEN, 0, 1, 0, 1},
        {"IVORY", Color::IVORY, 1, 1, 0.9411764740943909, 1},
        {"LIGHT_GRAY", Color::LIGHT_GRAY, 0.75, 0.75, 0.75, 1},
        {"MAGENTA", Color::MAGENTA, 1, 0, 1, 1},
        {"MINT", Color::MINT, 0.7411764860153198, 0.9882352948188782, 0.7882353067398071, 1},
        {"NAVY", Color::NAVY, 0, 0, 0.5, 1},
        {"OLIVE", Color::OLIVE, 0.41960784792900085, 0.5568627715110779, 0.13725490868091583, 1},
        {"ORANGE", Color::ORANGE, 1, 0.5, 0, 1},
        {"PINK", Color::PINK, 1, 0.7098039388656616, 0.772549033164978, 1},
        {"PURPLE", Color::PURPLE, 0.6078431606292725, 0.1882352977991104, 1, 1},
        {"RED", Color::RED, 1, 0, 0, 1},
        {"ROSE", Color::ROSE, 1, 0, 0.49803921580314636, 1},
        {"SALMON", Color::SALMON, 0.9803921580314636, 0.501960813999176, 0.4470588266849518, 1},
        {"TEAL", Color::TEAL, 0, 0.501960813999176, 0.501960813999176, 1},
        {"TURQUOISE", Color::TURQUOISE, 0.250980406999588, 0.8784313797950745, 0.8156862854957581, 1},
        {"VERMILION", Color::VERMILION, 0.8901960849761963, 0.25882354378700256, 0.20392157137393951, 1},
        {"VIOLET", Color::VIOLET, 0.49803921580314636, 0, 1, 1},
        {"WHEAT", Color::WHEAT, 0.9607843160629272, 0.8705882430076599, 0.7019608020782471, 1},
        {"WHITE", Color::WHITE, 1, 1, 1, 1},
        {"YELLOW", Color::YELLOW, 1, 1, 0, 1},
    };
    return table;
}

TEST(ApiColor, NamedColoursHaveTheirExactValues)
{
    ASSERT_EQ(NamedColors().size(), 34u);
    for (const auto& entry : NamedColors()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.color.GetRed(), entry.red);
        EXPECT_EQ(entry.color.GetGreen(), entry.green);
        EXPECT_EQ(entry.color.GetBlue(), entry.blue);
        EXPECT_EQ(entry.color.GetAlpha(), entry.alpha);
    }
    EXPECT_TRUE(Color::DARK_BLUE == Color::NAVY);
}

TEST(ApiColor, ConstructorsAndEquality)
{
    EXPECT_TRUE(Color() == Color(0, 0, 0));
    EXPECT_TRUE(Color() == Color(0, 0, 0, 1));
    EXPECT_FALSE(Color() == Color(0, 0, 0, 0));
    EXPECT_FALSE(Color(0.2, 0.3, 0.4, 0.5).InternalEquals(Color(0.2, 0.3, 0.4, 0.6)));
    EXPECT_TRUE(Color(0.2, 0.3, 0.4, 0.5).InternalEquals(Color(0.2, 0.3, 0.4, 0.5)));

    const Color outOfRange(1.5, -2, 0);
    EXPECT_EQ(outOfRange.GetRed(), 1.5);
    EXPECT_EQ(outOfRange.GetGreen(), -2.0);
    EXPECT_EQ(outOfRange.GetAlpha(), 1.0);
}

TEST(ApiColor, HashCodeIsFixedAndAgreesWithEquality)
{
    // A value the bindings rely on; computed independently of this code.
    EXPECT_EQ(Color(0.25, 0.5, 0.75, 1.0).InternalHashCode(), -1704347624);

    EXPECT_TRUE(Color(0.0, 0, 0) == Color(-0.0, 0, 0));
    EXPECT_EQ(Color(0.0, 0, 0).InternalHashCode(), Color(-0.0, 0, 0).InternalHashCode());
    EXPECT_NE(Color(0, 0, 0, 1).InternalHashCode(), Color(0, 0, 0, 0).InternalHashCode());
}

}  // namespace
