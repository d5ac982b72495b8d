#include "core/MapLegend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ColorFunction.h"

namespace {

std::shared_ptr<ColorFunction> Cutoffs(std::vector<double> values) {
    const std::vector<Color> colors(values.size() + 1, Color(1.0f, 0.0f, 0.0f, 1.0f));
    return MakeColorFunction(values, colors, ColorFunction::ColorStyleContour);
}

}  // namespace

TEST(MapLegendTest, DecimalsFollowTheSmallestGap) {
    struct Case {
        std::vector<double> cutoffs;
        int decimals;
    };
    const Case cases[] = {
        {{0, 0.25, 0.5}, 3},
        {{0, 1, 2}, 2},
        {{0, 10, 20}, 1},
        {{0, 100, 200}, 0},
        {{0, 0, 10, 10.5}, 2},  // zero gap skipped; 10 taken, then replaced by 0.5
        {{0, 100, 100.4}, 3},
        {{0.2}, 3},             // single cut-off: its own size decides
        {{-70}, 0},             // absolute value
        {{7, 7, 7}, 1},         // equal cut-offs: no positive gap, the last one decides
        {{}, 3},
        {{0, 4.99}, 2},
        {{0, 5}, 1},
        {{0, 50}, 0},
    };
    for (const Case& c : cases) {
        const MapLegend legend(Cutoffs(c.cutoffs), "Density");
        EXPECT_EQ(legend.GetDecimals(), c.decimals) << ::testing::PrintToString(c.cutoffs);
    }
    EXPECT_EQ(MapLegend(nullptr, "none").GetDecimals(), 0);
}

TEST(MapLegendTest, EmptyLegend) {
    const MapLegend legend;
    EXPECT_FALSE(legend.HasColorFunction());
    EXPECT_EQ(legend.GetDecimals(), 0);
    EXPECT_EQ(legend.GetTitle(), "");
    EXPECT_FALSE(legend.HasTimeLabels());
    EXPECT_EQ(legend.GetLabel(0), "");
    EXPECT_FALSE(legend.IsTickHidden(0));
}

TEST(MapLegendTest, FixedLabelsOverrideEntryByEntry) {
    MapLegend legend(Cutoffs({0, 0.5, 1.25, 2}), "Agents per m2");
    ASSERT_EQ(legend.GetDecimals(), 2);
    EXPECT_EQ(legend.GetLabel(0), "0.00");
    legend.SetLabels({"low", "mid"});
    EXPECT_EQ(legend.GetLabel(0), "low");
    EXPECT_EQ(legend.GetLabel(1), "mid");
    EXPECT_EQ(legend.GetLabel(2), "1.25");
    EXPECT_EQ(legend.GetLabel(3), "2.00");
    EXPECT_EQ(legend.GetLabel(4), "");
    EXPECT_EQ(legend.GetLabel(-1), "");

    MapLegend counts(Cutoffs({0, 100, 250}), "Agents");
    EXPECT_EQ(counts.GetLabel(2), "250");  // no decimals: default notation
}

TEST(MapLegendTest, TimeLabelsAreClockTexts) {
    const MapLegend legend(MapLegend::TimeLabels{}, Cutoffs({0, 59.5, 3725}), "Clearance time");
    EXPECT_TRUE(legend.HasTimeLabels());
    EXPECT_EQ(legend.GetLabel(0), "00:00:00");
    EXPECT_EQ(legend.GetLabel(1), "00:00:59.5");
    EXPECT_EQ(legend.GetLabel(2), "01:02:05");

    MapLegend switched(Cutoffs({90}), "t");
    switched.SetTimeLabels(true);
    EXPECT_EQ(switched.GetLabel(0), "00:01:30");
}

TEST(MapLegendTest, HiddenTicks) {
    MapLegend legend(Cutoffs({0, 1, 2}), "x");
    legend.SetTickFlags({true, false, true});
    EXPECT_TRUE(legend.IsTickHidden(0));
    EXPECT_FALSE(legend.IsTickHidden(1));
    EXPECT_TRUE(legend.IsTickHidden(2));
    EXPECT_FALSE(legend.IsTickHidden(3));
    EXPECT_FALSE(legend.IsTickHidden(-1));
}

TEST(MapLegendTest, CopiesShareTheColorFunction) {
    MapLegend legend(Cutoffs({0, 1}), "Title");
    legend.SetTitle(legend.GetTitle());
    EXPECT_EQ(legend.GetTitle(), "Title");
    const MapLegend copy = legend;
    EXPECT_EQ(copy.GetColorFunction(), legend.GetColorFunction());
    EXPECT_EQ(copy.GetColorFunction().use_count(), 2);
    legend.SetTitle("Other");
    EXPECT_EQ(copy.GetTitle(), "Title");
}
