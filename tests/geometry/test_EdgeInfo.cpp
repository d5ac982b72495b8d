#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "core/Exception.h"
#include "core/TextConversion.h"
#include "geometry/EdgeInfo.h"
#include "geometry/Spline.h"
#include "tests/support/ExpectMessage.h"

namespace {

constexpr double kPi = std::numbers::pi;

EdgeInfo Segment(const Vec3d& a, const Vec3d& b)
{
    EdgeInfo info;
    MakeLineSegmentComponent(info, LineSeg3d(a, b));
    return info;
}

// A quadratic whose middle control point pulls the curve only half way:
// the curve stays well inside the control points' box.
geometry::SplineImpl<Vec3d> Bump()
{
    return geometry::SplineImpl<Vec3d>({Vec3d(0, 0, 0), Vec3d(1, 4, 0), Vec3d(2, 0, 0)}, 2, {1, 1, 1},
                                       {0, 0, 0, 1, 1, 1});
}

}  // namespace

TEST(EdgeInfo, DefaultRecordComputesNothing)
{
    const EdgeInfo info;
    EXPECT_EQ(info.kind, EdgeInfo::KindInvalid);
    EXPECT_EQ(info.GetLength(), 0.0);
    EXPECT_FALSE(info.lengthValid);
    const BoundingBox3d& box = info.GetBoundingBox();
    EXPECT_EQ(box.min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(box.max.y, std::numeric_limits<double>::lowest());
    EXPECT_FALSE(info.boxValid);
    EXPECT_EQ(info.GetLabel(), "");
    EXPECT_FALSE(info.labelValid);
}

TEST(EdgeInfo, FixedRecordKeepsWhatItWasGiven)
{
    EdgeInfo info;
    const BoundingBox3d box(Vec3d(-1, -2, -3), Vec3d(1, 2, 3));
    MakeFixedComponent(info, 12.5, box, "twelve and a half");
    EXPECT_EQ(info.kind, EdgeInfo::KindFixed);
    EXPECT_EQ(info.GetLength(), 12.5);
    EXPECT_EQ(info.GetBoundingBox().min, box.min);
    EXPECT_EQ(info.GetBoundingBox().max, box.max);
    EXPECT_EQ(info.GetLabel(), "twelve and a half");
}

TEST(EdgeInfo, SegmentLabels)
{
    struct Case {
        Vec3d a, b;
        std::string label;
    };
    const Case cases[] = {
        {Vec3d(0, 0, 0), Vec3d(3, 4, 0), "5.000m (H:3.000, V:4.000)"},
        {Vec3d(0, 0, 0), Vec3d(0, 2, 0), "2.000m (H:0.000, V:2.000)"},
        {Vec3d(1, 5, 1), Vec3d(4, 1, 5), "6.403m (H:5.000, V:4.000)"},  // vertical part counts downwards too
        {Vec3d(1, 1, 1), Vec3d(1, 1, 1), "0.000m (H:0.000, V:0.000)"},
    };
    for (const Case& c : cases) {
        const EdgeInfo info = Segment(c.a, c.b);
        EXPECT_EQ(info.GetLabel(), c.label);
        EXPECT_TRUE(info.lengthValid);
    }
    const EdgeInfo s = Segment(Vec3d(2, 0, -1), Vec3d(0, 3, 1));
    EXPECT_EQ(s.GetBoundingBox().min, Vec3d(0, 0, -1));
    EXPECT_EQ(s.GetBoundingBox().max, Vec3d(2, 3, 1));
}

TEST(EdgeInfo, CurveMeasures)
{
    const Ellipse3d circle(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0));
    EdgeInfo full;
    MakeEllipseComponent(full, circle);
    EXPECT_NEAR(full.GetLength(), 2 * kPi, 1e-12);
    EXPECT_EQ(full.GetLabel(), "6.28319m");
    EXPECT_EQ(full.GetBoundingBox().max, Vec3d(1, 1, 0));

    // A backward arc measures positive.
    EdgeInfo arc;
    MakeEllipseArcComponent(arc, EllipseArc3d(circle, kPi, 0.0));
    EXPECT_NEAR(arc.GetLength(), kPi, 1e-12);
    EXPECT_EQ(arc.GetLabel(), "3.14159m");
    EXPECT_NEAR(arc.GetBoundingBox().min.y, 0.0, 1e-15);
    EXPECT_NEAR(arc.GetBoundingBox().max.y, 1.0, 1e-15);

    // A spline's box is that of its control points, which may be larger
    // than the curve (this one peaks at y = 2).
    EdgeInfo spline;
    MakeSplineComponent(spline, Bump());
    EXPECT_EQ(spline.GetBoundingBox().max, Vec3d(2, 4, 0));
    EXPECT_NEAR(spline.GetLength(), geometry::Spline::S_GetLength(Bump()), 0.0);
    EXPECT_EQ(spline.GetLabel(), ToString(spline.GetLength()) + "m");
}

TEST(EdgeInfo, BuildersReplaceTheCurveAndCopiesShareIt)
{
    EdgeInfo info;
    MakeSplineComponent(info, Bump());
    MakeLineSegmentComponent(info, LineSeg3d(Vec3d(), Vec3d(1, 0, 0)));
    EXPECT_EQ(info.kind, EdgeInfo::KindLineSegment);
    EXPECT_EQ(info.spline, nullptr);
    ASSERT_NE(info.line, nullptr);

    const EdgeInfo copy = info;
    EXPECT_EQ(copy.line, info.line);
    EXPECT_EQ(info.line.use_count(), 2);
    EXPECT_EQ(copy.GetLength(), 1.0);
    EXPECT_TRUE(copy.lengthValid);
    EXPECT_FALSE(info.lengthValid);
}

TEST(EdgeInfo, UnmeasurableRecordsStayUnmeasured)
{
    // A spline whose weights do not match its points is refused, and nothing
    // is cached.
    geometry::SplineImpl<Vec3d> broken = Bump();
    broken.weights.pop_back();
    EdgeInfo info;
    MakeSplineComponent(info, broken);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { info.GetLength(); },
                                          "needs 3 weights and control points, but has 2 weights"));
    EXPECT_FALSE(info.lengthValid);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { info.GetLabel(); },
                                          "needs 3 weights and control points, but has 2 weights"));
    EXPECT_FALSE(info.labelValid);

    // A kind set by hand without its curve measures nothing.
    EdgeInfo bare;
    bare.kind = EdgeInfo::KindEllipse;
    EXPECT_EQ(bare.GetLength(), 0.0);
    EXPECT_FALSE(bare.lengthValid);
    EXPECT_EQ(bare.GetLabel(), "");
}
