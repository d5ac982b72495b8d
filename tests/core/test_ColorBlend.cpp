#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/ColorBlend.h"
#include "core/Interpolation.h"

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectInUnitCube(const Color& c) {
    for (float v : {c.r, c.g, c.b}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
}

// --- colour-space conversions -----------------------------------------------

TEST(ColorBlendConversion, SrgbTransferRoundTripsAndUsesBothBranches) {
    EXPECT_DOUBLE_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);  // linear toe
    EXPECT_NEAR(SrgbToLinear(0.5), 0.21404114, 1e-7);
    EXPECT_DOUBLE_EQ(LinearToSrgb(0.0031308), 12.92 * 0.0031308);
    EXPECT_NEAR(LinearToSrgb(0.5), 0.73535698, 1e-7);
    for (double c : {0.0, 0.02, 0.2, 0.5, 0.9, 1.0}) {
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(c)), c, 1e-9) << c;
    }
}

TEST(ColorBlendConversion, LabOfReferenceColours) {
    double L = 0, a = 0, b = 0;
    EXPECT_TRUE(SrgbToLab(1.0, 1.0, 1.0, &L, &a, &b));
    // Near neutral; the reference white is not the exact row sum of the matrix.
    EXPECT_NEAR(L, 100.0, 1e-3);
    EXPECT_NEAR(a, 0.0, 0.01);
    EXPECT_NEAR(b, 0.0, 0.01);

    SrgbToLab(1.0, 0.0, 0.0, &L, &a, &b);  // sRGB red, about (53.24, 80.09, 67.20)
    EXPECT_NEAR(L, 53.24, 0.01);
    EXPECT_NEAR(a, 80.09, 0.01);
    EXPECT_NEAR(b, 67.20, 0.01);

    // Outputs are optional.
    EXPECT_TRUE(SrgbToLab(0.3, 0.4, 0.5, nullptr, &a, nullptr));
    EXPECT_TRUE(LabToSrgb(50.0, 10.0, 10.0, nullptr, nullptr, nullptr));
}

TEST(ColorBlendConversion, LabRoundTripIncludingDarkColours) {
    // The dark colours exercise the linear branches of f and its inverse.
    const double colours[][3] = {{0.0, 0.0, 0.0}, {0.01, 0.02, 0.005}, {0.2, 0.7, 0.4},
                                 {1.0, 0.5, 0.0}, {0.9, 0.9, 1.0}};
    for (const auto& c : colours) {
        double L = 0, a = 0, b = 0, r = -1, g = -1, bl = -1;
        SrgbToLab(c[0], c[1], c[2], &L, &a, &b);
        LabToSrgb(L, a, b, &r, &g, &bl);
        EXPECT_NEAR(r, c[0], 1e-5);
        EXPECT_NEAR(g, c[1], 1e-5);
        EXPECT_NEAR(bl, c[2], 1e-5);
    }
}

TEST(ColorBlendConversion, LabToSrgbDoesNotClamp) {
    double r = 0, g = 0, b = 0;
    LabToSrgb(60.0, 120.0, 0.0, &r, &g, &b);  // outside the sRGB gamut
    EXPECT_TRUE(r > 1.0 || g < 0.0 || b > 1.0);
}

// --- blends ----------------------------------------------------------------

TEST(ColorBlend, NearlyEqualColoursGiveTheStartForEveryT) {
    const Color start(0.2f, 0.4f, 0.6f, 0.8f);
    const Color end(0.2f + 0.00009f, 0.4f - 0.00009f, 0.6f, 0.8f + 0.00009f);
    for (double t : {0.0, 0.5, 1.0, 3.0}) {
        EXPECT_EQ(RgbaColorBlend(start, end).ColorAt(t), start) << t;
        EXPECT_EQ(LinearRgbColorBlend(start, end).ColorAt(t), start) << t;
        EXPECT_EQ(LabColorBlend(start, end).ColorAt(t), start) << t;
        EXPECT_EQ(LchColorBlend(start, end).ColorAt(t), start) << t;
    }
    // A difference in alpha alone makes the blend vary.
    const Color faded(0.2f, 0.4f, 0.6f, 0.0f);
    EXPECT_NEAR(LabColorBlend(start, faded).ColorAt(0.5).a, 0.4f, 1e-6);
}

TEST(ColorBlend, RgbaAndLinearMidpointOfBlackAndWhite) {
    const Color rgba = RgbaColorBlend(Color::BLACK, Color::WHITE).ColorAt(0.5);
    EXPECT_FLOAT_EQ(rgba.r, 0.5f);
    EXPECT_FLOAT_EQ(rgba.b, 0.5f);
    EXPECT_FLOAT_EQ(rgba.a, 1.0f);

    const Color linear = LinearRgbColorBlend(Color::BLACK, Color::WHITE).ColorAt(0.5);
    EXPECT_NEAR(linear.r, 0.7354, 1e-4);
    EXPECT_NEAR(linear.g, 0.7354, 1e-4);
    EXPECT_NEAR(linear.b, 0.7354, 1e-4);
}

TEST(ColorBlend, EndsAreReproducedAndAlphaIsStraight) {
    const Color start(1.0f, 0.0f, 0.0f, 1.0f);
    const Color end(0.0f, 0.0f, 1.0f, 0.0f);
    const RgbaColorBlend rgba(start, end);
    const LinearRgbColorBlend linear(start, end);
    const LabColorBlend lab(start, end);
    const LchColorBlend lch(start, end);
    for (const Color& c : {rgba.ColorAt(1.0), linear.ColorAt(1.0), lab.ColorAt(1.0), lch.ColorAt(1.0)}) {
        EXPECT_NEAR(c.r, 0.0f, 1e-4);
        EXPECT_NEAR(c.b, 1.0f, 1e-4);
        EXPECT_FLOAT_EQ(c.a, 0.0f);
    }
    for (const Color& c : {rgba.ColorAt(0.25), linear.ColorAt(0.25), lab.ColorAt(0.25), lch.ColorAt(0.25)}) {
        EXPECT_FLOAT_EQ(c.a, 0.75f);
    }
}

TEST(ColorBlend, RgbaExtrapolatesWithoutClampingWhileLabClamps) {
    const Color grey(0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(RgbaColorBlend(grey, Color::WHITE).ColorAt(2.0).r, 1.5f);
    ExpectInUnitCube(LabColorBlend(grey, Color::WHITE).ColorAt(2.0));
    ExpectInUnitCube(LchColorBlend(grey, Color::WHITE).ColorAt(-1.0));
}

TEST(ColorBlend, LabAndLchStayInGamutBetweenRedAndBlue) {
    const LabColorBlend lab(Color::RED, Color::BLUE);
    const LchColorBlend lch(Color::RED, Color::BLUE);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        ExpectInUnitCube(lab.ColorAt(t));
        ExpectInUnitCube(lch.ColorAt(t));
    }
}

TEST(ColorBlend, LchTurnsAlongTheShorterArc) {
    // Two colours of equal lightness and chroma at hues 350° and 10°: half way
    // the hue is 0° (+a axis), not 180°.
    const double L = 60.0, C = 30.0;
    const double h1 = 350.0 * kPi / 180.0, h2 = 10.0 * kPi / 180.0;
    double r1, g1, b1, r2, g2, b2;
    LabToSrgb(L, C * std::cos(h1), C * std::sin(h1), &r1, &g1, &b1);
    LabToSrgb(L, C * std::cos(h2), C * std::sin(h2), &r2, &g2, &b2);
    const Color mid = LchColorBlend(Color(float(r1), float(g1), float(b1)),
                                    Color(float(r2), float(g2), float(b2)))
                          .ColorAt(0.5);
    double Lm, am, bm;
    SrgbToLab(mid.r, mid.g, mid.b, &Lm, &am, &bm);
    EXPECT_NEAR(Lm, L, 0.05);
    EXPECT_NEAR(am, C, 0.1);  // the hue of 180° would give a = -30
    EXPECT_NEAR(bm, 0.0, 0.1);
}

// --- scalar helpers ----------------------------------------------------------

TEST(Interpolation, ClampAndLerp) {
    EXPECT_EQ(Clamp(5.0, 0.0, 1.0), 1.0);
    EXPECT_EQ(Clamp(-5.0, 0.0, 1.0), 0.0);
    EXPECT_EQ(Clamp(0.25, 0.0, 1.0), 0.25);
    EXPECT_EQ(Clamp(0.5, 1.0, 0.0), 1.0);  // low wins when the bounds are swapped
    EXPECT_DOUBLE_EQ(Lerp(2.0, 4.0, 0.25), 2.5);
    EXPECT_DOUBLE_EQ(Lerp(2.0, 4.0, 1.5), 5.0);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.75f), 3.5f);
}

TEST(Interpolation, AngleDifferenceAndLerpAngle) {
    struct Case {
        double a, b, expected;
    } cases[] = {
        {0.0, 3 * kPi / 2, -kPi / 2},
        {0.0, kPi, -kPi},  // the interval is [-π, π)
        {0.0, -kPi, -kPi},
        {3.0, -3.0, 2 * kPi - 6.0},  // across ±π
        {-3.0, 3.0, 6.0 - 2 * kPi},
        {1.0, 1.5, 0.5},
        {0.0, 7 * kPi, -kPi},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleDifference(c.a, c.b), c.expected, 1e-12) << c.a << " -> " << c.b;
    }
    // Half way from 350° to 10° is 360°, not 180°; the result is not wrapped.
    EXPECT_NEAR(LerpAngle(350.0 * kPi / 180, 10.0 * kPi / 180, 0.5), 2 * kPi, 1e-12);
}

TEST(Interpolation, WrapToRange) {
    struct Case {
        double x, first, second, expected;
    } cases[] = {
        {3.5, 0.0, 1.0, 0.5},
        {-0.25, 0.0, 1.0, 0.75},
        {1.0, 0.0, 1.0, 0.0},  // the upper bound is excluded
        {370.0, 0.0, 360.0, 10.0},
        {-10.0, 0.0, 360.0, 350.0},
        // Swapped bounds give (second, first].
        {0.0, 1.0, 0.0, 1.0},
        {0.25, 1.0, 0.0, 0.25},
        {1.5, 1.0, 0.0, 0.5},
        {-0.75, 1.0, 0.0, 0.25},
        {2.0, 5.0, 5.0, 5.0},  // equal bounds return first
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WrapToRange(c.x, c.first, c.second), c.expected, 1e-12)
            << c.x << " in " << c.first << ", " << c.second;
    }
    EXPECT_NEAR(WrapToRange(3 * kPi, -kPi, kPi), -kPi, 1e-12);
}

TEST(Interpolation, PeriodicDifference) {
    EXPECT_NEAR(PeriodicDifference(0.9, 0.1, 0.0, 1.0), 0.2, 1e-12);
    EXPECT_NEAR(PeriodicDifference(0.1, 0.9, 0.0, 1.0), -0.2, 1e-12);
    EXPECT_NEAR(PeriodicDifference(350.0, 20.0, 0.0, 360.0), 30.0, 1e-12);
    EXPECT_EQ(PeriodicDifference(0.9, 0.1, 2.0, 2.0), 0.0);
}

}  // namespace
