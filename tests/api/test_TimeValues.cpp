#include <gtest/gtest.h>

#include "ApiMessage.h"
#include "api/GlobalId.h"
#include "api/TimeRange.h"
#include "api/TimeReference.h"

using Quorvix::TimeRange;
using Quorvix::TimeReference;
using Quorvix::TimeReferenceFrame;

namespace {

TEST(ApiTimeRange, DefaultIsOpenAndEndsAreRaisedPastTheStart)
{
    const TimeRange open;
    EXPECT_EQ(open.GetStartTimeInSeconds(), -1);
    EXPECT_EQ(open.GetEndTimeInSeconds(), -1);

    struct Case {
        int start, end, expectedEnd;
    };
    for (const Case c : {Case{100, 200, 200}, Case{100, 100, 101}, Case{100, 50, 101}, Case{-5, -10, -4}}) {
        const TimeRange range(c.start, c.end);
        EXPECT_EQ(range.GetStartTimeInSeconds(), c.start);
        EXPECT_EQ(range.GetEndTimeInSeconds(), c.expectedEnd) << c.start << ".." << c.end;
    }

    const TimeRange copy = TimeRange(10, 20);
    EXPECT_EQ(copy.GetEndTimeInSeconds(), 20);
}

TEST(ApiTimeReference, FactoriesReportTheirFrames)
{
    EXPECT_EQ(TimeReference::Absolute(3600)->GetTimeReferenceFrame(), TimeReferenceFrame::ABSOLUTE);
    EXPECT_EQ(TimeReference::AfterSimulationStart(0)->GetTimeReferenceFrame(), TimeReferenceFrame::SIMULATION_START);
    EXPECT_EQ(TimeReference::BeforeSimulationEnd(60)->GetTimeReferenceFrame(), TimeReferenceFrame::SIMULATION_END);
}

TEST(ApiTimeReference, EventRelativeTimeHasNoFrame)
{
    const auto reference = TimeReference::AfterEventStart(Quorvix::GlobalId::Generate(), 10);
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { return reference->GetTimeReferenceFrame(); },
                                         "Internal error: Time type not recognized."));
    // A nil event is accepted here; validation of the storing object reports it.
    EXPECT_TRUE(qxtest::ThrowsApiMessage(
        [&] { return TimeReference::AfterEventStart(Quorvix::GlobalId(), -5)->GetTimeReferenceFrame(); },
        "Internal error: Time type not recognized."));
}

}  // namespace
