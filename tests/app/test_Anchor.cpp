#include "app/Anchor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/Log.h"

namespace {

constexpr float kTol = 1e-5f;

void ExpectVec(const Vec3f& actual, const Vec3f& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

/// Counts how often the insertion protocol takes and releases the lock.
class CountingLog : public zr::Log {
public:
    using zr::Log::Log;
    void Lock() override {
        ++locks;
        zr::Log::Lock();
    }
    void Unlock() override {
        ++unlocks;
        zr::Log::Unlock();
    }
    int locks = 0;
    int unlocks = 0;
};

}  // namespace

TEST(AnchorTest, MeasuresFollowThePoints) {
    const Anchor segment(Vec3f(0, 1, 0), Vec3f(3, 3, 4));
    EXPECT_NEAR(segment.GetLength(), std::sqrt(29.0f), kTol);
    EXPECT_NEAR(segment.GetAverageHeight(), 2.0f, kTol);
    EXPECT_NEAR(segment.GetEffectiveWidth(), std::sqrt(29.0f), kTol);
    EXPECT_TRUE(segment.IsWidthFromEndPoints());

    const Anchor polyline({Vec3f(0, 0, 0), Vec3f(3, 0, 4), Vec3f(3, 3, 4)});
    EXPECT_NEAR(polyline.GetLength(), 8.0f, kTol);
    EXPECT_NEAR(polyline.GetAverageHeight(), 1.0f, kTol);
    EXPECT_NEAR(polyline.GetEffectiveWidth(), std::sqrt(34.0f), kTol);

    const Anchor point(Vec3f(1, 2, 3));
    EXPECT_EQ(point.GetPoints().size(), 1u);
    EXPECT_EQ(point.GetAverageHeight(), 2.0f);
    EXPECT_EQ(point.GetLength(), 0.0f);
    EXPECT_EQ(point.GetEffectiveWidth(), 0.0f);

    Anchor emptied(Vec3f(0, 1, 0), Vec3f(3, 3, 4));
    emptied.SetPoints({});
    EXPECT_EQ(emptied.GetLength(), 0.0f);
    EXPECT_EQ(emptied.GetAverageHeight(), 0.0f);
    EXPECT_EQ(emptied.GetEffectiveWidth(), 0.0f);
    ExpectVec(emptied.Centroid3f(), Vec3f(0, 0, 0));
    EXPECT_EQ(emptied.AsConnector(), nullptr);
}

TEST(AnchorTest, WidthFlagKeepsOrRecomputesTheWidth) {
    Anchor anchor(Vec3f(0, 0, 0), Vec3f(2, 0, 0));
    anchor.SetWidthFromEndPoints(false);
    anchor.SetPoints({Vec3f(0, 0, 0), Vec3f(5, 0, 0), Vec3f(10, 0, 0)});
    EXPECT_EQ(anchor.GetEffectiveWidth(), 2.0f);  // kept while the flag is off
    EXPECT_EQ(anchor.GetLength(), 10.0f);
    anchor.SetPoint(Vec3f(1, 1, 1));
    EXPECT_EQ(anchor.GetEffectiveWidth(), 2.0f);

    anchor.SetPoints({Vec3f(0, 0, 0), Vec3f(5, 0, 0), Vec3f(10, 0, 0)});
    anchor.SetWidthFromEndPoints(true);
    EXPECT_EQ(anchor.GetEffectiveWidth(), 10.0f);

    anchor.SetPoints(anchor.GetPoints());  // its own list: measures unchanged
    EXPECT_EQ(anchor.GetPoints().size(), 3u);
    EXPECT_EQ(anchor.GetLength(), 10.0f);
}

TEST(AnchorTest, HorizontalDistance) {
    const Anchor segment(Vec3f(0, 0, 0), Vec3f(10, 0, 0));
    const std::pair<Vec3f, float> cases[] = {
        {Vec3f(5, 7, 3), 3.0f},    // beside the segment; height ignored
        {Vec3f(-4, 0, 3), 5.0f},   // before the start
        {Vec3f(13, 0, -4), 5.0f},  // past the end
        {Vec3f(10, 0, 0), 0.0f},
    };
    for (const auto& [p, expected] : cases) {
        EXPECT_NEAR(segment.DistanceToLineSegments(p), expected, kTol);
    }
    EXPECT_NEAR(Anchor(Vec3f(1, 9, 1)).DistanceToLineSegments(Vec3f(4, 0, 5)), 5.0f, kTol);
    EXPECT_NEAR(Anchor(Vec3f(1, 0, 1), Vec3f(1, 5, 1)).DistanceToLineSegments(Vec3f(4, 0, 5)), 5.0f,
                kTol);  // equal in x, z: distance to the first point
    const Anchor three({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0)});
    EXPECT_EQ(three.DistanceToLineSegments(Vec3f(50, 0, 50)), 0.0f);
    EXPECT_EQ(Anchor().DistanceToLineSegments(Vec3f(50, 0, 50)), 0.0f);
}

TEST(AnchorTest, HorizontalNormalAndCentroid) {
    const Anchor line({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0)});
    for (int i = 0; i < 3; ++i) {
        ExpectVec(line.GetHorizontalNormalAt(i), Vec3f(0, 0, -1));
    }
    ExpectVec(line.GetHorizontalNormalAt(-5), Vec3f(0, 0, 0));
    ExpectVec(line.GetHorizontalNormalAt(3), Vec3f(0, 0, 0));
    ExpectVec(line.Centroid3f(), Vec3f(1, 0, 0));

    // A right-angle corner: the two turned segments add up to the bisector.
    const Anchor corner({Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(2, 0, 2)});
    const float h = std::sqrt(0.5f);
    ExpectVec(corner.GetHorizontalNormalAt(1), Vec3f(h, 0, -h));
    ExpectVec(corner.GetHorizontalNormalAt(2), Vec3f(1, 0, 0));

    // A segment that doubles back cancels out to zero.
    const Anchor back({Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(0, 0, 0)});
    ExpectVec(back.GetHorizontalNormalAt(1), Vec3f(0, 0, 0));
}

TEST(AnchorTest, WriteStatisticsWritesFourLines) {
    std::ostringstream out;
    CountingLog log(&out);
    log.SetFlushPerLine(true);
    const Anchor anchor(Vec3f(0, 1, 0), Vec3f(3, 3, 4));
    anchor.WriteStatistics(log, "  ");
    EXPECT_EQ(out.str(),
              "  Point Count                    : 2\n"
              "  Average Point Height (m)       : 2\n"
              "  Length Along Points (m)        : 5.38516\n"
              "  Effective Width (m)            : 5.38516\n");
    EXPECT_GT(log.locks, 4);
    EXPECT_EQ(log.locks, log.unlocks);
    EXPECT_EQ(log.GetPendingText(), "");
}

TEST(AnchorTest, WriteStatisticsRespectsTheLogFlags) {
    std::ostringstream out;
    zr::Log held(&out);  // no flush per line: the entry stays pending
    Anchor(Vec3f(1, 2, 3)).WriteStatistics(held, "");
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(held.GetPendingText().find("Point Count                    : 1\n"), std::string::npos);
    held.Flush();
    EXPECT_EQ(held.GetPendingText(), "");
    EXPECT_NE(out.str().find("Effective Width (m)            : 0\n"), std::string::npos);

    std::ostringstream silent;
    zr::Log disabled(&silent);
    disabled.SetEnabled(false);
    disabled.SetFlushPerLine(true);
    Anchor(Vec3f(1, 2, 3)).WriteStatistics(disabled, "x");
    EXPECT_EQ(silent.str(), "");
}
