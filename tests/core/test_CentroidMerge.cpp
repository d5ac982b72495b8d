#include "core/CentroidMerge.h"

#include <gtest/gtest.h>

TEST(CentroidMerge, PlainRecordsWeightTheCentres) {
    const WeightedCentroid2d a{0.0, 4.0, 1.0};
    const WeightedCentroid2d b{2.0, 1.0, 3.0};
    const WeightedCentroid2d m = MergeCentroids(a, b);
    EXPECT_DOUBLE_EQ(m.x, 1.5);
    EXPECT_DOUBLE_EQ(m.y, 1.75);
    EXPECT_DOUBLE_EQ(m.weight, 4.0);

    const WeightedCentroid3d p{0.0, 0.0, 0.0, 1.0};
    const WeightedCentroid3d q{2.0, -2.0, 6.0, 1.0};
    const WeightedCentroid3d r = MergeCentroids(p, q);
    EXPECT_DOUBLE_EQ(r.x, 1.0);
    EXPECT_DOUBLE_EQ(r.y, -1.0);
    EXPECT_DOUBLE_EQ(r.z, 3.0);
    EXPECT_DOUBLE_EQ(r.weight, 2.0);
}

TEST(CentroidMerge, NearZeroTotalWeight) {
    struct Case {
        double w1, w2;
        double plainWeight, sampledWeight;
    };
    const Case cases[] = {
        {0.0000004, 0.0000004, 0.0, 0.0000008},  // tiny pieces
        {1.0, -1.0, 0.0, 0.0},                   // cancelling pieces
        {0.000001, 0.0, 0.0, 0.000001},          // the limit itself counts as zero
    };
    for (const Case& c : cases) {
        const WeightedCentroid2d p = MergeCentroids(WeightedCentroid2d{5, 5, c.w1},
                                                    WeightedCentroid2d{7, 7, c.w2});
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.weight, c.plainWeight);

        const WeightedCentroid3d p3 = MergeCentroids(WeightedCentroid3d{5, 5, 5, c.w1},
                                                     WeightedCentroid3d{7, 7, 7, c.w2});
        EXPECT_EQ(p3.z, 0.0);
        EXPECT_EQ(p3.weight, c.plainWeight);

        SampledCentroid2d s1, s2;
        s1.weight = c.w1;
        s1.x = 5;
        s2.weight = c.w2;
        s2.y = 7;
        const SampledCentroid2d s = MergeCentroids(s1, s2);
        EXPECT_EQ(s.x, 0.0);
        EXPECT_EQ(s.y, 0.0);
        EXPECT_DOUBLE_EQ(s.weight, c.sampledWeight);
    }
    // Just above the limit the centre is computed.
    const WeightedCentroid2d above = MergeCentroids(WeightedCentroid2d{2, 0, 0.0000011},
                                                    WeightedCentroid2d{0, 0, 0.0});
    EXPECT_DOUBLE_EQ(above.x, 2.0);
}

TEST(CentroidMerge, SampledListsAreConcatenatedInOrder) {
    SampledCentroid3d a;
    a.weight = 1;
    a.x = 0;
    a.values = {1, 2};
    a.values2 = {10};
    a.points = {{1, 1, 1}, {2, 2, 2}};
    SampledCentroid3d b;
    b.weight = 1;
    b.x = 2;
    b.z = 4;
    b.values = {3, 4, 5};
    b.points = {{3, 3, 3}};

    const SampledCentroid3d m = MergeCentroids(a, b);
    EXPECT_DOUBLE_EQ(m.weight, 2.0);
    EXPECT_DOUBLE_EQ(m.x, 1.0);
    EXPECT_DOUBLE_EQ(m.z, 2.0);
    EXPECT_EQ(m.values, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m.values2, (std::vector<double>{10}));
    EXPECT_EQ(m.points, (std::vector<Vec3d>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));

    SampledCentroid2d c, d;
    c.weight = 0.0000004;
    c.points = {{1, 2}};
    d.weight = 0.0000004;
    d.values2 = {7, 8};
    d.points = {{3, 4}};
    const SampledCentroid2d n = MergeCentroids(c, d);
    EXPECT_EQ(n.points, (std::vector<Vec2d>{{1, 2}, {3, 4}}));
    EXPECT_EQ(n.values2, (std::vector<double>{7, 8}));
}
