#include "core/ColorFunction.h"
#include "model/scene/ColorFunctionAttributeData.h"
#include "core/ColorFunctionText.h"

#include "core/xml/Element.h"
#include "core/xml/Group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const Color k0(0.0f, 0.0f, 1.0f, 1.0f);
const Color k1(0.0f, 1.0f, 0.0f, 1.0f);
const Color k2(1.0f, 0.0f, 0.0f, 1.0f);
const Color k3(1.0f, 1.0f, 1.0f, 1.0f);

TEST(ColorFunction, ContourBandsAndSampling)
{
    const auto f = MakeColorFunction({1, 2}, {k0, k1, k2}, ColorFunction::ColorStyleContour);
    struct Case {
        double value;
        int sampling;
        Color expected;
    };
    const Case cases[] = {
        {1, 0, k0}, {1.00005, 0, k0}, {1.5, 0, k1}, {2, 0, k1}, {2.1, 0, k2},
        // discrete sampling counts a value on a cut-off (or just below) in the band above
        {1, 1, k1}, {0.99995, 1, k1}, {0.9998, 1, k0},
        // exact sampling: on a cut-off is the band below
        {1, 2, k0}, {1.00005, 2, k1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f->GetColor(c.value, c.sampling), c.expected) << c.value << " sampling " << c.sampling;
    }
}

TEST(ColorFunction, GradientBlendsOnlyAcrossInteriorCutoffs)
{
    const auto f = MakeColorFunction({0, 1, 3}, {k0, k1, k2, k3}, ColorFunction::ColorStyleGradient);
    EXPECT_EQ(f->GetColor(0, 2), k0);
    EXPECT_EQ(f->GetColor(0.3, 2), k1);
    EXPECT_EQ(f->GetColor(0.5, 2), k1);
    const Color mid = f->GetColor(1, 2);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_EQ(f->GetColor(1.5, 2), k2);
    EXPECT_EQ(f->GetColor(3, 2), k2);
    EXPECT_EQ(f->GetColor(3.01, 2), k3);

    // Equal cut-offs pass; the colour between them never shows and nothing
    // divides by zero.
    for (int style : {0, 1}) {
        const auto equal = MakeColorFunction({1, 1, 2}, {k0, k1, k2, k3}, style);
        ASSERT_EQ(equal->GetCutoffs().size(), 3u);
        EXPECT_EQ(equal->GetColor(1, 2), k0) << style;
        EXPECT_EQ(equal->GetColor(1.5, 2), k2) << style;
        EXPECT_EQ(equal->GetColor(2, 2), k2) << style;
        EXPECT_EQ(equal->GetColor(2.5, 2), k3) << style;
    }
}

TEST(ColorFunction, RefusedInputResetsAndOddStylesGiveClear)
{
    ColorFunction f;
    EXPECT_FALSE(f.Set({2, 1}, {k0, k1, k2}, 0, k3, k0));
    EXPECT_TRUE(f == ColorFunction());
    EXPECT_FALSE(f.Set({1}, {k0}, 0, k3, k0));
    const auto made = MakeColorFunction({2, 1}, {k0, k1, k2}, 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetColors().size(), 1u);

    // One colour, no cut-offs: every value, NaN included, maps to it.
    const auto single = MakeColorFunction({}, {k2}, ColorFunction::ColorStyleGradient);
    EXPECT_EQ(single->GetColor(std::numeric_limits<double>::quiet_NaN(), 0), k2);
    EXPECT_EQ(single->GetRange(0), std::make_pair(-1.0, 1.0));
    EXPECT_EQ(single->GetRange(1), std::make_pair(-1.0, 1.0));
    EXPECT_EQ(single->GetRange(5), std::make_pair(0.0, 0.0));

    const auto odd = MakeColorFunction({1}, {k0, k1}, -1);
    EXPECT_EQ(odd->GetColor(5, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(odd->GetRange(0), std::make_pair(-1.0, 1.0));

    const auto ranged = MakeColorFunction({0, 10}, {k0, k1, k2}, 0);
    EXPECT_EQ(ranged->GetRange(0), std::make_pair(-0.5, 10.5));
    EXPECT_EQ(ranged->GetRange(1), std::make_pair(-1.0, 11.0));
}

TEST(ColorFunction, XmlRoundTripAndStoredText)
{
    ColorFunction f;
    ASSERT_TRUE(f.Set({0.5, 1.25}, {k0, Color(1.0f, 0.6f, 0.0f, 1.0f), k2}, ColorFunction::ColorStyleGradient,
                      Color(0.2f, 0.2f, 0.2f, 1.0f), Color(0, 0, 0, 0)));
    xml::Group group("Colours");
    ASSERT_TRUE(f.WriteXml(&group));
    EXPECT_EQ(group.GetElement("Colors", true)->GetValue(),
              "[[0.000000,0.000000,1.000000,1.000000],[1.000000,0.600000,0.000000,1.000000],"
              "[1.000000,0.000000,0.000000,1.000000]]");
    EXPECT_EQ(group.GetElement("Style", true)->GetValue(), "ColorStyleGradient");
    const auto read = ColorFunction::ReadXml(&group);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == f);
    EXPECT_EQ(read->GetStops().size(), f.GetStops().size());

    // A style the table does not know reads as -1 and writes back as "<unknown>".
    group.AddElement(xml::Element::FromValueText("Style", "ColorStyleRainbow", xml::Element::S_KindText));
    const auto unknown = ColorFunction::ReadXml(&group);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->GetTransition(), -1);
    xml::Group rewritten("Colours");
    unknown->WriteXml(&rewritten);
    EXPECT_EQ(rewritten.GetElement("Style", true)->GetValue(), "<unknown>");

    // No colours: Set refuses, so nothing is read.
    xml::Group noColors("Colours");
    noColors.AddElement(xml::Element::FromValueText("Cutoffs", "[]", xml::Element::S_KindReal));
    EXPECT_EQ(ColorFunction::ReadXml(&noColors), nullptr);
    EXPECT_EQ(ColorFunction::ReadXml(nullptr), nullptr);
}

TEST(ColorFunction, ColorListTexts)
{
    std::vector<Color> colors;
    ParseColorList("1,0,0,1", ',', Color(0, 0, 0, 1), colors);
    EXPECT_EQ(colors, (std::vector<Color>{Color(1, 0, 0, 1), Color(0, 0, 0, 1), Color(0, 0, 0, 1),
                                          Color(1, 0, 0, 1)}));
    colors.clear();
    ParseColorList("[[1,0,0]]", ',', Color(0, 0, 0, 1), colors);
    EXPECT_EQ(colors, (std::vector<Color>{Color(1, 0, 0, 1)}));
    colors.clear();
    ParseColorList("[]", ',', Color(0, 0, 0, 1), colors);
    EXPECT_TRUE(colors.empty());
    EXPECT_EQ(ParseColorComponents("[]"), Color(0, 0, 0, 1));
    EXPECT_EQ(ParseColorComponents("1,0,0"), Color(1, 0, 0, 1));
    EXPECT_EQ(FormatColorList({}, ',', 6), "[]");
    EXPECT_EQ(FormatColorList({k0, k2}, ';', 1), "[[0.0,0.0,1.0,1.0];[1.0,0.0,0.0,1.0]]");
}

}  // namespace

namespace {

TEST(ColorFunctionAttributeData, OwnsADeepCopyAndKeepsItWhenReadingFails)
{
    const auto f = MakeColorFunction({1, 2}, {k0, k1, k2}, ColorFunction::ColorStyleContour);
    ColorFunctionAttributeData value(f.get());
    ASSERT_NE(value.GetObject(), f.get());
    EXPECT_TRUE(*value.GetObject() == *f);
    EXPECT_EQ(value.GetDataType(), 15);
    EXPECT_EQ(value.GetDisplayString(), "ColorFunction");
    EXPECT_EQ(ColorFunctionAttributeData().GetDisplayString(), "<none>");
    EXPECT_FALSE(ColorFunctionAttributeData().IsEqual(value));
    EXPECT_TRUE(ColorFunctionAttributeData().IsEqual(ColorFunctionAttributeData()));

    xml::Group attribute("MapColors");
    ASSERT_TRUE(value.WriteToXml(&attribute, "Data"));
    ColorFunctionAttributeData read;
    ASSERT_TRUE(read.ReadFromXml(&attribute, "Data"));
    EXPECT_TRUE(read.IsEqual(value));

    // A stored function without colours is refused; the held one stays.
    attribute.GetGroup("Data", true)->AddElement(
        xml::Element::FromValueText("Colors", "[]", xml::Element::S_KindReal));
    EXPECT_FALSE(read.ReadFromXml(&attribute, "Data"));
    EXPECT_TRUE(read.IsEqual(value));
    EXPECT_FALSE(read.ReadFromXml(&attribute, "Missing"));
    EXPECT_FALSE(ColorFunctionAttributeData().WriteToXml(&attribute, "Data"));
}

}  // namespace
