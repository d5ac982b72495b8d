#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "geometry/BSplineBasis.h"
#include "geometry/Spline.h"
#include "geometry/SplineImpl.h"
#include "tests/support/ExpectMessage.h"

using geometry::BSplineBasis;
using geometry::SplineImpl;
namespace Spline = geometry::Spline;

namespace {

// The textbook Cox-de Boor recursion, as reference for the tabulated form.
double NaiveBasis(int i, int p, double t, const std::vector<double>& k)
{
    if (p == 0) {
        return (k[i] <= t && t <= k[i + 1]) ? 1.0 : 0.0;
    }
    double left = 0.0;
    if (t - k[i] != 0.0 && k[i + p] - k[i] != 0.0) {
        left = NaiveBasis(i, p - 1, t, k) * (t - k[i]) / (k[i + p] - k[i]);
    }
    double right = 0.0;
    if (k[i + p + 1] - t != 0.0 && k[i + p + 1] - k[i + 1] != 0.0) {
        right = NaiveBasis(i + 1, p - 1, t, k) * (k[i + p + 1] - t) / (k[i + p + 1] - k[i + 1]);
    }
    return left + right;
}

// A quarter of the unit circle from (1, 0) to (0, 1) as a rational quadratic.
template <class V>
SplineImpl<V> QuarterCircle(V a, V corner, V b)
{
    return SplineImpl<V>({a, corner, b}, 2, {1.0, std::sqrt(0.5), 1.0}, {0, 0, 0, 1, 1, 1});
}

SplineImpl<Vec3d> Quarter3d() { return QuarterCircle(Vec3d(1, 0, 0), Vec3d(1, 1, 0), Vec3d(0, 1, 0)); }

// A straight degree-1 spline from the origin to (length, 0, 0) over one knot span.
SplineImpl<Vec3d> StraightSpan(double length)
{
    return SplineImpl<Vec3d>({Vec3d(0, 0, 0), Vec3d(length, 0, 0)}, 1, {1.0, 1.0}, {0, 0, 1, 1});
}

void ExpectNear(const Vec3d& a, const Vec3d& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(BSplineBasis, CountAndValidity)
{
    struct Case {
        const char* name;
        int degree;
        std::vector<double> knots;
        int count;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"clamped cubic", 3, {0, 0, 0, 0, 1, 1, 1, 1}, 4, true},
        {"one linear function", 1, {0, 1, 2}, 1, true},
        {"too few knots", 3, {0, 0, 1, 1}, 0, false},
        {"far too few", 3, {0}, -3, false},
        {"empty", 0, {}, -1, false},
        {"decreasing knot", 1, {0, 2, 1, 3}, 2, false},
        {"repeated knots are fine", 1, {0, 1, 1, 2}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BSplineBasis basis(c.degree, std::vector<double>(c.knots));
        EXPECT_EQ(basis.GetCount(), c.count);
        EXPECT_EQ(basis.IsValid(), c.valid);
        EXPECT_EQ(geometry::IsValidBasis(c.degree, c.knots), c.valid);
    }
}

TEST(BSplineBasis, ValuesMatchTheRecursionIncludingAtKnots)
{
    const std::vector<std::vector<double>> knotSets = {
        {0, 0, 0, 0, 1, 2, 2, 3, 4, 4, 4, 4},  // clamped cubic with a double interior knot
        {0, 1, 2, 3, 4, 5, 6},                 // uniform
        {0, 0, 0.5, 0.5, 0.5, 1, 1},           // triple knot
    };
    for (const auto& knots : knotSets) {
        for (int degree = 0; degree <= 3; ++degree) {
            const int n = geometry::GetBasisFunctionCount(degree, knots);
            std::vector<double> all;
            for (double t = -0.5; t <= knots.back() + 0.5; t += 0.125) {
                geometry::GetBasisValues(degree, knots, t, all);
                ASSERT_EQ(static_cast<int>(all.size()), std::max(n, 0));
                for (int i = 0; i < n; ++i) {
                    const double expected = NaiveBasis(i, degree, t, knots);
                    EXPECT_DOUBLE_EQ(geometry::GetBasisValue(degree, knots, i, t), expected)
                        << "degree " << degree << " i " << i << " t " << t;
                    EXPECT_DOUBLE_EQ(all[static_cast<std::size_t>(i)], expected);
                }
            }
        }
    }
}

TEST(BSplineBasis, EdgeValues)
{
    const std::vector<double> knots = {0, 1, 2, 3};
    // Closed degree-0 intervals: the last knot belongs to the last span, and an
    // interior knot to both neighbours.
    EXPECT_EQ(geometry::GetBasisValue(0, knots, 2, 3.0), 1.0);
    EXPECT_EQ(geometry::GetBasisValue(0, knots, 0, 1.0), 1.0);
    EXPECT_EQ(geometry::GetBasisValue(0, knots, 1, 1.0), 1.0);
    for (const double t : {-0.1, 3.1}) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(geometry::GetBasisValue(1, knots, i, t), 0.0);
    }
    EXPECT_EQ(geometry::GetBasisValue(1, knots, -1, 1.0), 0.0);
    EXPECT_EQ(geometry::GetBasisValue(1, knots, 2, 1.0), 0.0);   // n = 2
    EXPECT_EQ(geometry::GetBasisValue(-1, knots, 0, 1.0), 0.0);  // no endless recursion
}

TEST(BSplineBasis, ATwentiethDegreeBasisIsCheapAndSumsToOne)
{
    // The plain recursion doubles its work per degree; the tabulated one does not.
    std::vector<double> knots(21, 0.0);
    for (int i = 0; i < 21; ++i) knots.push_back(1.0 + i);
    knots.insert(knots.end(), 20, 21.0);
    const int degree = 20;
    std::vector<double> values;
    // (At an interior knot both neighbouring spans count, so away from them.)
    for (const double t : {0.0, 3.5, 10.25, 21.0}) {
        geometry::GetBasisValues(degree, knots, t, values);
        double sum = 0.0;
        for (const double v : values) sum += v;
        EXPECT_NEAR(sum, 1.0, 1e-9) << t;
    }
}

TEST(BSplineBasis, FindKnotSpan)
{
    const std::vector<double> knots = {0, 0, 1, 2, 2, 3};
    struct Case {
        double t;
        int span;
    };
    for (const Case c : {Case{-1, -1}, Case{0, 1}, Case{0.5, 1}, Case{1, 2}, Case{2, 4}, Case{2.5, 4},
                         Case{3, 5}, Case{7, 5}}) {
        EXPECT_EQ(geometry::FindKnotSpan(knots, c.t), c.span) << c.t;
    }
    EXPECT_EQ(geometry::FindKnotSpan({}, 0.0), -1);
}

TEST(SplineImpl, EvaluatesRationalCurves)
{
    const SplineImpl<Vec2d> arc = QuarterCircle(Vec2d(1, 0), Vec2d(1, 1), Vec2d(0, 1));
    for (double t = 0.0; t <= 1.0; t += 0.0625) {
        EXPECT_NEAR(arc.Evaluate(t).Length(), 1.0, 1e-12) << t;
    }
    EXPECT_EQ(arc.Evaluate(0.0), Vec2d(1, 0));
    EXPECT_EQ(arc.Evaluate(1.0), Vec2d(0, 1));
    // The start vector is added, and returned alone outside the knots.
    const Vec2d start(10, 20);
    EXPECT_EQ(arc.Evaluate(-0.5, start), start);
    EXPECT_EQ(arc.Evaluate(1.5, start), start);
    EXPECT_NEAR((arc.Evaluate(0.5, start) - start).Length(), 1.0, 1e-12);

    // Degree 1 with equal weights: piecewise linear through the points, also
    // across the interior knot where two spans both contribute.
    const SplineImpl<Vec3d> polyline({Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(2, 4, 0)}, 1, {3, 3, 3},
                                     {0, 0, 1, 2, 2});
    ExpectNear(polyline.Evaluate(0.25), Vec3d(0.5, 0, 0), 1e-12);
    ExpectNear(polyline.Evaluate(1.0), Vec3d(2, 0, 0), 1e-12);
    ExpectNear(polyline.Evaluate(1.5), Vec3d(2, 2, 0), 1e-12);
}

TEST(SplineImpl, RefusesMalformedSplines)
{
    struct Case {
        const char* name;
        SplineImpl<Vec3d> spline;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"too few weights", SplineImpl<Vec3d>({Vec3d(), Vec3d(1, 0, 0)}, 1, {1.0}, {0, 0, 1, 1}),
                     "needs 2 weights and control points, but has 1 weights and 2 control points."});
    cases.push_back({"too few points", SplineImpl<Vec3d>({Vec3d()}, 1, {1.0, 1.0}, {0, 0, 1, 1}),
                     "needs 2 weights and control points, but has 2 weights and 1 control points."});
    cases.push_back({"too many points", SplineImpl<Vec3d>({Vec3d(), Vec3d(), Vec3d()}, 1, {1, 1}, {0, 0, 1, 1}),
                     "needs 2 weights and control points, but has 2 weights and 3 control points."});
    cases.push_back(
        {"negative degree", SplineImpl<Vec3d>({Vec3d()}, -2, {1.0}, {0, 1}), "The spline has the negative degree -2."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.spline.IsValid());
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { c.spline.Evaluate(0.5); }, c.message));
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { Spline::S_GetLength(c.spline); }, c.message));
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { Spline::S_GetAnalysis(c.spline, 3); }, c.message));
    }
    try {
        cases[0].spline.Evaluate(0.5);
    } catch (const zr::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The spline of degree 1 with 4 knots needs 2 weights and control points, but has 1 weights and 2 "
                  "control points.");
    }
    EXPECT_TRUE(Quarter3d().IsValid());
    // Without basis functions there is nothing to read: the start comes back.
    const SplineImpl<Vec3d> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Evaluate(0.0, Vec3d(1, 2, 3)), Vec3d(1, 2, 3));
}

TEST(SplineImpl, CopiesOwnTheirPoints)
{
    const SplineImpl<Vec3d> original = Quarter3d();
    SplineImpl<Vec3d> copy = original;
    copy.controlPoints[0] = Vec3d(5, 5, 5);
    EXPECT_EQ(original.controlPoints[0], Vec3d(1, 0, 0));
    EXPECT_EQ(copy.basis.knots, original.basis.knots);
    EXPECT_EQ(copy.degree, 2);
}

TEST(Spline, SplinesWithoutSpansMeasureNothing)
{
    for (const std::vector<double>& knots : {std::vector<double>{}, std::vector<double>{0.5}}) {
        SplineImpl<Vec2d> spline;
        spline.basis.knots = knots;
        EXPECT_EQ(Spline::S_GetLength(spline), 0.0);
        const auto centroid = Spline::S_GetCentroid(spline, 8);
        EXPECT_EQ(centroid.first, Vec2d());
        EXPECT_EQ(centroid.second, 0.0);
        const auto analysis = Spline::S_GetAnalysis(spline, 8);
        EXPECT_EQ(analysis.length, 0.0);
        EXPECT_TRUE(analysis.params.empty());
        EXPECT_TRUE(analysis.points.empty());
    }
}

TEST(Spline, DriverVisitsOnlySpansOfNonZeroWidth)
{
    // A clamped cubic: of its seven knot spans only the middle one is wide.
    const SplineImpl<Vec3d> cubic({Vec3d(0, 0, 0), Vec3d(1, 2, 0), Vec3d(3, 2, 0), Vec3d(4, 0, 0)}, 3,
                                  {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1});
    std::vector<std::pair<double, double>> pieces;
    const auto piece = [&](const Spline::EvalContext<Vec3d>& c) {
        pieces.emplace_back(c.t0, c.t1);
        return 1;
    };
    const auto never = [](const Spline::EvalContext<Vec3d>&, int) { return false; };
    const auto always = [](const Spline::EvalContext<Vec3d>&, int) { return true; };
    const auto add = [](int a, int b) { return a + b; };
    EXPECT_EQ(Spline::S_EvalOverSpline(cubic, piece, never, add, 0, 6), 1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], std::make_pair(0.0, 1.0));

    // Always splitting stops at the depth limit: 2^3 leaves, in curve order.
    pieces.clear();
    EXPECT_EQ(Spline::S_EvalOverSpline(cubic, piece, always, add, 0, 3), 8);
    std::vector<double> leafEnds;
    const auto collect = [](const Spline::EvalContext<Vec3d>& c) { return std::vector<double>{c.t1}; };
    const auto join = [](std::vector<double> a, const std::vector<double>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto ends = Spline::S_EvalOverSpline(cubic, collect, [](const auto&, const auto&) { return true; },
                                               join, std::vector<double>{}, 2);
    EXPECT_EQ(ends, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
}

TEST(Spline, LengthOfStraightAndCurvedSpans)
{
    // Every chord of a straight span of 10 stays >= 0.1 down to depth 6: 64 pieces.
    const SplineImpl<Vec3d> straight = StraightSpan(10.0);
    EXPECT_NEAR(Spline::S_GetLength(straight), 10.0, 1e-12);
    int pieces = 0;
    const auto countLeaves = [&](const Spline::EvalContext<Vec3d>& c) {
        ++pieces;
        return (*c.p1 - *c.p0).Length();
    };
    Spline::S_EvalOverSpline(
        straight, countLeaves, [](const auto& c, double) { return (*c.p1 - *c.p0).Length() >= 0.1; },
        [](double a, double b) { return a + b; }, 0.0, 6);
    EXPECT_EQ(pieces, 127);  // 64 leaves and 63 inner pieces valued before splitting

    // The quarter circle's pieces stop splitting once their chords drop below
    // 0.1, at 16 pieces: the sum of those chords, a little short of pi / 2.
    const double quarter = Spline::S_GetLength(Quarter3d());
    EXPECT_NEAR(quarter, 1.570427726401987, 1e-12);

    // A small arc whose chord is below 0.1 is measured by its chord alone.
    const SplineImpl<Vec3d> small = QuarterCircle(Vec3d(0.05, 0, 0), Vec3d(0.05, 0.05, 0), Vec3d(0, 0.05, 0));
    EXPECT_DOUBLE_EQ(Spline::S_GetLength(small), 0.05 * std::sqrt(2.0));
}

TEST(Spline, CentroidIsLengthWeighted)
{
    const auto line = Spline::S_GetCentroid(StraightSpan(4.0), 8);
    ExpectNear(line.first, Vec3d(2, 0, 0), 1e-12);
    EXPECT_NEAR(line.second, 4.0, 1e-12);

    // The centroid of a quarter of the unit circle lies at 2/pi on both axes.
    const auto arc = Spline::S_GetCentroid(Quarter3d(), 8);
    ExpectNear(arc.first, Vec3d(2 / std::numbers::pi, 2 / std::numbers::pi, 0), 1e-3);
    EXPECT_NEAR(arc.second, std::numbers::pi / 2, 1e-3);
}

TEST(Spline, AnalysisFollowsThePieceRules)
{
    const SplineImpl<Vec2d> arc = QuarterCircle(Vec2d(1, 0), Vec2d(1, 1), Vec2d(0, 1));
    for (const int depth : {0, 2, 8, -1}) {
        SCOPED_TRACE(depth);
        const auto a = Spline::S_GetAnalysis(arc, depth);
        ASSERT_FALSE(a.points.empty());
        ASSERT_EQ(a.params.size(), a.points.size());
        ASSERT_EQ(a.lengths.size(), a.points.size());
        EXPECT_EQ(a.params.back(), 1.0);
        EXPECT_EQ(a.points.back(), Vec2d(0, 1));
        double sum = 0.0;
        Vec2d previous(1, 0);
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            EXPECT_NEAR(a.points[i].Length(), 1.0, 1e-12);
            EXPECT_NEAR(a.lengths[i], (a.points[i] - previous).Length(), 1e-15);
            if (i > 0) {
                EXPECT_LT(a.params[i - 1], a.params[i]);
            }
            sum += a.lengths[i];
            previous = a.points[i];
        }
        EXPECT_NEAR(a.length, sum, 1e-12);
        if (depth == 0) {
            EXPECT_EQ(a.points.size(), 1u);  // one piece per span
        }
        if (depth < 0) {
            // Unlimited: every piece is small, and turns little unless tiny.
            for (std::size_t i = 0; i < a.points.size(); ++i) {
                EXPECT_LE(a.lengths[i], 0.1);
            }
        }
    }
    // A piece between 0.01 and 0.1 is split only where it turns enough: a
    // straight one of 0.05 stays whole, however deep we may go.
    SplineImpl<Vec2d> shortLine({Vec2d(0, 0), Vec2d(0.05, 0)}, 1, {1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(Spline::S_GetAnalysis(shortLine, -1).points.size(), 1u);
    // A long straight span splits until its pieces are no longer than 0.1.
    SplineImpl<Vec2d> longLine({Vec2d(0, 0), Vec2d(0.7, 0)}, 1, {1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(Spline::S_GetAnalysis(longLine, -1).points.size(), 8u);
}

TEST(Spline, TurningAngle)
{
    EXPECT_EQ(Spline::GetTurningAngle(Vec2d(0, 0), Vec2d(1, 0), Vec2d(2, 0)), 0.0);
    EXPECT_NEAR(Spline::GetTurningAngle(Vec2d(0, 0), Vec2d(1, 0), Vec2d(1, -1)), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(Spline::GetTurningAngle(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 0, 0)), std::numbers::pi, 1e-6);
    EXPECT_NEAR(Spline::GetTurningAngle(Vec3d(0, 0, 0), Vec3d(0, 0, 1), Vec3d(0, 1, 1)), std::numbers::pi / 2, 1e-6);
}

TEST(Spline, Combinations)
{
    using P = std::pair<Vec3d, double>;
    const P joined = Spline::CombineWeightedCentroids(P(Vec3d(0, 0, 0), 1.0), P(Vec3d(4, 0, 0), 3.0));
    ExpectNear(joined.first, Vec3d(3, 0, 0), 1e-15);
    EXPECT_EQ(joined.second, 4.0);
    const P cancelled = Spline::CombineWeightedCentroids(P(Vec3d(1, 1, 1), 2.0), P(Vec3d(5, 5, 5), -2.0 + 1e-7));
    EXPECT_EQ(cancelled.first, Vec3d());
    EXPECT_EQ(cancelled.second, 0.0);

    Spline::Analysis<Vec2d> a;
    a.length = 1.0;
    a.centroid = Vec2d(0, 0);
    a.params = {0.5};
    a.lengths = {1.0};
    a.points = {Vec2d(1, 0)};
    Spline::Analysis<Vec2d> b = a;
    b.centroid = Vec2d(2, 0);
    b.params = {1.0};
    b.points = {Vec2d(2, 0)};
    const auto ab = Spline::CombineAnalyses(a, b);
    EXPECT_EQ(ab.length, 2.0);
    EXPECT_EQ(ab.centroid, Vec2d(1, 0));
    EXPECT_EQ(ab.params, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(ab.points, (std::vector<Vec2d>{Vec2d(1, 0), Vec2d(2, 0)}));
}
