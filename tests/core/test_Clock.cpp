#include <gtest/gtest.h>

#include <string>

#include "core/Clock.h"
#include "core/ClockText.h"

namespace {

TEST(Clock, DefaultAndBuiltFromAFrameRate)
{
    const Clock standard;
    EXPECT_DOUBLE_EQ(standard.GetFrameLength(), 0.2);
    EXPECT_EQ(standard.GetFirstFrame(), 0);
    EXPECT_EQ(standard.GetLastFrame(), 0);
    EXPECT_EQ(standard.GetCurrentFrame(), 0);
    EXPECT_EQ(standard.GetTimeString(), "00:00:00");

    Clock clock(25.0, 0, 1000);
    EXPECT_DOUBLE_EQ(clock.GetFrameLength(), 0.04);
    for (int i = 0; i < 250; ++i)
        clock.AdvanceFrame();
    EXPECT_NEAR(clock.GetCurrentSecond(), 10.0, 1e-9);
    EXPECT_EQ(clock.GetTimeString(), "00:00:10");

    Clock later(5.0, 300, 400);
    later.SetCurrentFrame(305);
    EXPECT_EQ(later.GetElapsedFramesString(), "5");
    // A copy is a snapshot.
    const Clock copy = later;
    later.AdvanceFrame();
    EXPECT_EQ(copy.GetCurrentFrame(), 305);
}

TEST(Clock, WholeSecondIsTakenJustBeforeTheMiddleOfTheFrame)
{
    Clock clock;  // 0.2 s frames
    const struct {
        int frame;
        int second;
    } cases[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {-1, -1}, {-5, -1}, {-6, -2}};
    for (const auto& c : cases) {
        clock.SetCurrentFrame(c.frame);
        EXPECT_EQ(clock.GetCurrentSecondAsInt(), c.second) << "frame " << c.frame;
    }
}

TEST(Clock, RunSetUpAdvanceAndClose)
{
    Clock clock;
    clock.SetUpRun(5, 0, 3600);
    EXPECT_EQ(clock.GetFirstFrame(), 0);
    EXPECT_EQ(clock.GetLastFrame(), 18000);
    clock.SetUpRun(5, 60, 120);
    EXPECT_EQ(clock.GetFirstFrame(), 300);
    EXPECT_EQ(clock.GetCurrentFrame(), 300);
    int simulated = 0;
    while (!clock.IsDone()) {
        ++simulated;
        clock.AdvanceFrame();
    }
    EXPECT_EQ(simulated, 300);  // frames 300 ... 599
    clock.ResetToFirstFrame();
    EXPECT_EQ(clock.GetCurrentFrame(), 300);

    clock.SetCurrentFrame(18629);  // 3725.8 s
    int h = 0, m = 0, s = 0;
    clock.GetHoursMinutesSeconds(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 10205);
    EXPECT_EQ(clock.GetTimeString(), "01:02:05");
    clock.SetCurrentFrame(5 * 90000);
    EXPECT_EQ(clock.GetTimeOfDayString(), "01:00:00");
}

TEST(ClockText, SecondsTextAndBack)
{
    EXPECT_EQ(FormatSecondsAsClockText(3725.9), "01:02:05");
    EXPECT_EQ(FormatSecondsAsClockText(-90), "-00:01:30");
    EXPECT_EQ(FormatSecondsAsClockText(360000), "100:00:00");
    EXPECT_EQ(FormatClockText(0, 90, 0), "01:30:00");
    EXPECT_EQ(FormatTimeOfDayText(0, 1500, 0), "25:00:00");
    EXPECT_EQ(FormatTimeOfDayText(49, 0, 5), "01:00:05");
    EXPECT_EQ(FormatSecondsAsTimeOfDayText(90000), "01:00:00");
    EXPECT_DOUBLE_EQ(HoursMinutesSecondsToSeconds(1, 2, 3), 3723.0);

    const struct {
        const char* text;
        bool ok;
        int h, m, s;
    } cases[] = {
        {"1:2:3", true, 1, 2, 3}, {"2:3", true, 0, 2, 3}, {"45", true, 0, 0, 45},
        {"x:5", true, 0, 0, 5},   {"", false, 0, 0, 0},   {"1:2:3:4", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int h = 7, m = 7, s = 7;
        EXPECT_EQ(ParseClockText(c.text, h, m, s), c.ok);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(s, c.s);
    }
    EXPECT_DOUBLE_EQ(ParseClockTextToSeconds("1:00:30"), 3630.0);
    EXPECT_DOUBLE_EQ(ParseClockTextToSeconds("1:2:3:4"), 0.0);
}

}  // namespace
