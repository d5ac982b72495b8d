#include "geometry/SocialCostAccumulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SocialCostActivities, TableOrderAndLookups)
{
    const EnumNameTable& table = GetSocialCostActivityTable();
    EXPECT_EQ(table.Values(), (std::vector<int>{5, 6, 7, 0, 1, 2, 3, 8, 4}));
    EXPECT_EQ(table.Context(), "ctxSocialCostActivity");
    EXPECT_FALSE(table.HasDefaultValue());
    EXPECT_EQ(table.ValueFromIdentifier("SocialRideElevator"), 4);
    EXPECT_EQ(table.IdentifierFromValue(SocialWalkStairsDown), "SocialWalkStairsDown");
    // No translator is installed in these tests: the label itself comes back.
    EXPECT_EQ(GetSocialCostActivityName(3), "Escalator");
    EXPECT_EQ(GetSocialCostActivityName(SocialWaitTask), "Wait");
}

TEST(SocialCostAccumulator, StartsWithDefaultWeightsAndZeroSums)
{
    const SocialCostAccumulator acc;
    const SocialCostValues expected{2.0, 4.0, 2.5, 1.5, 2.0, 3.4, 2.5, 2.5, 4.0};
    EXPECT_EQ(acc.weights, expected);
    EXPECT_EQ(GetDefaultSocialCostWeights(), expected);
    EXPECT_EQ(acc.GetTotalTime(), 0.0);
    EXPECT_EQ(acc.GetTotalWeightedTime(), 0.0);
    EXPECT_EQ(acc.GetTotalCrowdingTime(), 0.0);
}

TEST(SocialCostAccumulator, CrowdingPenaltyOfWalkingAndWaiting)
{
    // 10 s of one activity at one density: time, weighted time, crowding time.
    struct Case {
        int32_t activity;
        double density;
        double weighted;
        double crowding;
    };
    const Case cases[] = {
        {SocialWalkFloat, 0.4, 20.0, 0.0},       // below the threshold
        {SocialWalkFloat, 0.5, 20.0, 0.0},       // at the threshold
        {SocialWalkFloat, 1.0, 20.0, 0.83375},   // half the waiting penalty
        {SocialWaitTask, 1.0, 25.0, 1.6675},
        {SocialWaitTask, 3.0, 25.0, 15.0},       // capped at 1.5
        {SocialWalkFloat, 3.0, 20.0, 7.5},
        {SocialWalkFloat, 2.0, 20.0, 7.5},
        {SocialRideEscalator, 3.0, 15.0, 0.0},  // no crowding for other activities
        {SocialWaitServerQueue, 3.0, 34.0, 0.0},
    };
    for (const Case& c : cases) {
        SocialCostAccumulator acc;
        acc.Accumulate(c.activity, 10.0, c.density);
        EXPECT_DOUBLE_EQ(acc.GetActivityTime(c.activity), 10.0) << c.activity << " at " << c.density;
        EXPECT_DOUBLE_EQ(acc.GetActivityWeightedTime(c.activity), c.weighted) << c.activity << " at " << c.density;
        EXPECT_NEAR(acc.GetActivityCrowdingTime(c.activity), c.crowding, 1e-12) << c.activity << " at " << c.density;
        EXPECT_DOUBLE_EQ(acc.GetTotalTime(), 10.0);
    }
}

TEST(SocialCostAccumulator, CostsAndTotals)
{
    SocialCostAccumulator acc;
    acc.weights.fill(1.0);
    acc.Accumulate(SocialRideElevator, 60.0, 0.0);  // weighted 60
    acc.Accumulate(SocialWaitTask, 40.0, 3.0);      // weighted 40, crowding 60 -> sums 100 and 60
    acc.Accumulate(SocialCustom, 5.0, 0.0);
    acc.Accumulate(SocialCustom, 5.0, 0.0);
    EXPECT_DOUBLE_EQ(acc.GetActivityTime(SocialCustom), 10.0);
    acc.Reset();
    EXPECT_EQ(acc.weights[0], 1.0);  // reset keeps the weights
    EXPECT_EQ(acc.GetTotalTime(), 0.0);

    acc.Accumulate(SocialRideElevator, 60.0, 0.0);
    acc.Accumulate(SocialWaitTask, 40.0, 1.5);  // factor 0.667: crowding 26.68
    const double factor = 36.0 / 3600.0;
    EXPECT_DOUBLE_EQ(acc.GetTotalWeightedTime(), 100.0);
    EXPECT_NEAR(acc.GetTotalCrowdingTime(), 26.68, 1e-12);
    EXPECT_NEAR(acc.GetTotalWeightedCost(factor), 1.0, 1e-12);
    EXPECT_NEAR(acc.GetTotalCrowdingCost(factor), 0.2668, 1e-12);
    EXPECT_NEAR(acc.GetTotalCost(factor), 1.2668, 1e-12);
    EXPECT_NEAR(acc.GetTotalCost(factor, 250), 316.7, 1e-9);
    EXPECT_NEAR(acc.GetActivityWeightedCost(SocialWaitTask, factor), 0.4, 1e-12);
    EXPECT_NEAR(acc.GetActivityCrowdingCost(SocialWaitTask, factor), 0.2668, 1e-12);
    EXPECT_NEAR(acc.GetActivityTotalCost(SocialWaitTask, factor), 0.6668, 1e-12);
    EXPECT_NEAR(acc.GetActivityTotalCost(SocialWaitTask, factor, 250), 166.7, 1e-9);
}

TEST(SocialCostAccumulator, TotalCostExample)
{
    // Weighted sum 100, crowding sum 20, 36 per hour, 250 days a year.
    SocialCostAccumulator acc;
    acc.weightedTime[SocialWalkFloat] = 100.0;
    acc.crowdingTime[SocialWaitTask] = 20.0;
    EXPECT_NEAR(acc.GetTotalCost(0.01), 1.2, 1e-12);
    EXPECT_NEAR(acc.GetTotalCost(0.01, 250), 300.0, 1e-9);
}

TEST(SocialCostAccumulator, ActivitiesOutsideTheListsAreIgnored)
{
    SocialCostAccumulator acc;
    acc.Accumulate(SocialWalkFloat, 1.0, 0.0);
    for (int32_t activity : {-1, 9, 1 << 30}) {
        EXPECT_EQ(acc.GetActivityTime(activity), 0.0);
        EXPECT_EQ(acc.GetActivityWeightedCost(activity, 1.0), 0.0);
        EXPECT_EQ(acc.GetActivityTotalCost(activity, 1.0, 2.0), 0.0);
        acc.Accumulate(activity, 100.0, 3.0);  // dropped, nothing written past the lists
    }
    EXPECT_DOUBLE_EQ(acc.GetTotalTime(), 1.0);
    EXPECT_DOUBLE_EQ(acc.GetTotalWeightedTime(), 2.0);
}

}  // namespace
