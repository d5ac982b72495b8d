#include "core/ClockText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

struct FormatCase {
    int hours;
    int minutes;
    double seconds;
    const char* expected;
};

struct ReadCase {
    const char* text;
    int hours;
    int minutes;
    double seconds;
};

}  // namespace

TEST(ClockText, FormatHoursMinutesSeconds)
{
    const FormatCase cases[] = {
        {1, 2, 3.0, "01:02:03"},
        {0, 0, 0.0, "00:00:00"},
        {10, 59, 59.0, "10:59:59"},
        {123, 4, 5.5, "123:04:05.5"},
        {0, 0, 7.25, "00:00:07.25"},
        // One sign in front, whichever parts are negative.
        {0, 0, -1.0, "-00:00:01"},
        {-1, -30, 0.0, "-01:30:00"},
        {-12, 0, -30.0, "-12:00:30"},
        // The pad follows the value, so seconds rounding up to 10 keep it.
        {0, 0, 9.9999999, "00:00:010"},
        // The smallest int has no int magnitude but still prints.
        {INT_MIN, 0, 0.0, "-2147483648:00:00"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatHoursMinutesSeconds(c.hours, c.minutes, c.seconds), c.expected)
            << c.hours << " " << c.minutes << " " << c.seconds;
}

TEST(ClockText, FormatHMSCarriesAndSumsMixedSigns)
{
    EXPECT_EQ(FormatHMS(0, 90, 0), "01:30:00");
    EXPECT_EQ(FormatHMS(1, -30, 0), "00:30:00");
    EXPECT_EQ(FormatHMS(0, 0, 3725), "01:02:05");
    EXPECT_EQ(FormatHMS(0, -1, 30), "-00:00:30");
    EXPECT_EQ(FormatHMS(-1, 0, -1), "-01:00:01");
    // Beyond the int range of hours the total still formats without overflow.
    EXPECT_FALSE(FormatHMS(INT_MAX, INT_MAX, INT_MAX).empty());
}

TEST(ClockText, FormatSecondsAsHMS)
{
    EXPECT_EQ(FormatSecondsAsHMS(0), "00:00:00");
    EXPECT_EQ(FormatSecondsAsHMS(75), "00:01:15");
    EXPECT_EQ(FormatSecondsAsHMS(-1), "-00:00:01");
    EXPECT_EQ(FormatSecondsAsHMS(-61), "-00:01:01");
    EXPECT_EQ(FormatSecondsAsHMS(360000), "100:00:00");
    EXPECT_EQ(FormatSecondsAsHMS(INT_MAX), "596523:14:07");
    EXPECT_EQ(FormatSecondsAsHMS(INT_MIN), "-596523:14:08");
}

TEST(ClockText, ParseHMSReadsClockAndUnitForms)
{
    const ReadCase cases[] = {
        // Colon form; two fields are hours and minutes.
        {"01:30:00", 1, 30, 0.0},
        {"1:30", 1, 30, 0.0},
        {"1::2", 1, 0, 2.0},
        {" 2 : 05 : 07.5 ", 2, 5, 7.5},
        {"0:90:00", 1, 30, 0.0},
        {"+1:00:05", 1, 0, 5.0},
        {"100:00:00", 100, 0, 0.0},
        // Number form: plain seconds or a unit letter in either case.
        {"90", 0, 1, 30.0},
        {"2.5m", 0, 2, 30.0},
        {"1.5H", 1, 30, 0.0},
        {" 45 s ", 0, 0, 45.0},
        {"3600S", 1, 0, 0.0},
        {"0.5", 0, 0, 0.5},
        // Signs: from the first non-blank character, applied to every part.
        {"-00:00:01", 0, 0, -1.0},
        {"-1:30", -1, -30, -0.0},
        {" -90", 0, -1, -30.0},
        {"-2h", -2, 0, -0.0},
        // A lone sign before a unit reads as zero.
        {"-h", 0, 0, 0.0},
    };
    for (const ReadCase& c : cases) {
        int h = 77;
        int m = 77;
        double s = 77.0;
        ASSERT_TRUE(ParseHMS(c.text, 0.0, h, m, s)) << c.text;
        EXPECT_EQ(h, c.hours) << c.text;
        EXPECT_EQ(m, c.minutes) << c.text;
        EXPECT_DOUBLE_EQ(s, c.seconds) << c.text;
    }
}

TEST(ClockText, ParseHMSRefusesMalformedTexts)
{
    const double oneHourTwoMinutesFive = 3600.0 + 120.0 + 5.0;
    for (const char* text : {"1:2:3:4", "1:-30", "12x", "h", "", "   ", "1:30x", "x:30", "5\t",
                             "1e3", "--:--", "12:30 pm", "99999999999999999999999"}) {
        int h = 77;
        int m = 77;
        double s = 77.0;
        EXPECT_FALSE(ParseHMS(text, 0.0, h, m, s)) << '"' << text << '"';
        EXPECT_EQ(h, 0) << text;
        EXPECT_EQ(m, 0) << text;
        EXPECT_EQ(s, 77.0) << "seconds must keep the caller's value: " << text;
        EXPECT_EQ(ParseHMSSeconds(text, 0.0), 0) << text;

        // A failure leaves the default's whole hours and minutes, seconds dropped.
        EXPECT_FALSE(ParseHMS(text, oneHourTwoMinutesFive, h, m, s));
        EXPECT_EQ(h, 1);
        EXPECT_EQ(m, 2);
        EXPECT_EQ(ParseHMSSeconds(text, oneHourTwoMinutesFive), 3720) << text;
    }
}

TEST(ClockText, ParseHMSSecondsReadsWholeSeconds)
{
    EXPECT_EQ(ParseHMSSeconds("01:30:00", 0.0), 5400);
    EXPECT_EQ(ParseHMSSeconds("-00:00:01", 0.0), -1);
    EXPECT_EQ(ParseHMSSeconds("00:00:07.9", 0.0), 7);
    EXPECT_EQ(ParseHMSSeconds("-1:30", 0.0), -5400);
    EXPECT_EQ(ParseHMSSeconds("2.5m", 0.0), 150);
    // Long times saturate instead of overflowing the 32-bit result.
    EXPECT_EQ(ParseHMSSeconds("1000000:00:00", 0.0), INT_MAX);
    EXPECT_EQ(ParseHMSSeconds("-1000000:00:00", 0.0), INT_MIN);
}

TEST(ClockText, WholeSecondsRoundTrip)
{
    for (int seconds = -200000; seconds <= 200000; seconds += 37) {
        ASSERT_EQ(ParseHMSSeconds(FormatSecondsAsHMS(seconds), 0.0), seconds) << seconds;
    }
    for (int seconds : {INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 59, -59, 3599, -3600})
        EXPECT_EQ(ParseHMSSeconds(FormatSecondsAsHMS(seconds), 0.0), seconds) << seconds;
}

TEST(ClockText, HoursBeyondIntRangeAreRefused)
{
    // 10^15 hours cannot be held by the int outputs: refused, not wrapped.
    int h = 5;
    int m = 5;
    double s = 5.0;
    EXPECT_FALSE(ParseHMS("1000000000000000:00:00", 0.0, h, m, s));
    EXPECT_FALSE(ParseHMS("1e308", 0.0, h, m, s));
    EXPECT_EQ(s, 5.0);
    // The largest hour count an int holds still reads.
    EXPECT_TRUE(ParseHMS("2147483647:00:00", 0.0, h, m, s));
    EXPECT_EQ(h, INT_MAX);
    // An absurd default saturates rather than wrapping.
    EXPECT_FALSE(ParseHMS("", 1e300, h, m, s));
    EXPECT_EQ(h, INT_MAX);
}
