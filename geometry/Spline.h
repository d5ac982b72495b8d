#pragma once

// Measures of a rational B-spline by adaptive subdivision of its parameter
// range. Every knot span [ki, ki+1] is measured on its own: a piece function
// values a stretch of the curve from its two end points and its midpoint, a
// split test says whether to halve it, and a combination folds the values in
// curve order:
//
//   span:    t0 ----------- tMid ----------- t1
//   halves:  t0 --- tMid' --- tMid --- tMid'' --- t1
//
// A half points at its parent's end points and midpoint, so the points of the
// enclosing pieces live on the stack while their halves are measured and no
// point is evaluated twice within a span. Zero-width spans (the repeated end
// knots of a clamped spline) contribute the initial value.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/SplineImpl.h"

namespace geometry::Spline {

/// One piece [t0, t1] of a spline under evaluation. `p0` and `p1` point at
/// curve points owned by the caller or by the enclosing piece, which must
/// outlive this one. `pMid` is evaluated when the context is made.
template <class V>
struct EvalContext {
    const SplineImpl<V>* spline = nullptr;
    double t0 = 0.0;
    double t1 = 0.0;
    const V* p0 = nullptr;
    const V* p1 = nullptr;
    double tMid = 0.0;
    V pMid;

    EvalContext(const SplineImpl<V>* spline_, double t0_, double t1_, const V* p0_, const V* p1_)
        : spline(spline_), t0(t0_), t1(t1_), p0(p0_), p1(p1_), tMid((t0_ + t1_) * 0.5),
          pMid(spline_->Evaluate(tMid, V()))
    {
    }

    /// [t0, tMid]; points into this context.
    EvalContext FirstHalf() const { return EvalContext(spline, t0, tMid, p0, &pMid); }
    /// [tMid, t1]; points into this context.
    EvalContext SecondHalf() const { return EvalContext(spline, tMid, t1, &pMid, p1); }
};

/// A polyline approximation of a spline. `params`, `lengths` and `points`
/// are parallel: the end parameter, length and end point of each piece in
/// curve order. The curve's start point is not listed.
template <class V>
struct Analysis {
    double length = 0.0;
    V centroid;
    std::vector<double> params;
    std::vector<double> lengths;
    std::vector<V> points;
};

/// Folds `piece` values over the spline's knot spans in order, halving a
/// piece while `split(context, value)` holds and its depth is below
/// `maxDepth` (negative: no limit). `init` is the value of an empty or
/// zero-width piece and the start of the fold. A spline with fewer than two
/// knots gives `init`; one that cannot be evaluated throws zr::Exception (see
/// SplineImpl::CheckEvaluable).
template <class V, class R, class Piece, class Split, class Combine>
R S_EvalOverSpline(const SplineImpl<V>& spline, const Piece& piece, const Split& split,
                   const Combine& combine, const R& init, std::int32_t maxDepth)
{
    R result = init;
    const std::vector<double>& knots = spline.basis.knots;
    if (knots.size() < 2) {
        return result;
    }
    spline.CheckEvaluable();

    // Recursion depth is bounded by maxDepth, or without a limit by the
    // parameter width, which halves each level until it drops below 1e-6.
    auto subdivide = [&](auto& self, const EvalContext<V>& context, std::int32_t depth) -> R {
        if (context.t1 - context.t0 <= 1e-6) {
            return init;
        }
        R value = piece(context);
        if (maxDepth >= 0 && depth >= maxDepth) {
            return value;
        }
        if (!split(context, value)) {
            return value;
        }
        const EvalContext<V> second = context.SecondHalf();
        R right = self(self, second, depth + 1);
        const EvalContext<V> first = context.FirstHalf();
        R left = self(self, first, depth + 1);
        return combine(std::move(left), std::move(right));
    };

    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const V start = spline.Evaluate(knots[i], V());
        const V end = spline.Evaluate(knots[i + 1], V());
        const EvalContext<V> context(&spline, knots[i], knots[i + 1], &start, &end);
        R value = subdivide(subdivide, context, 0);
        result = combine(std::move(result), std::move(value));
    }
    return result;
}

/// Arc length (depth limit 6, pieces split while their chord is >= 0.1).
double S_GetLength(const SplineImpl<Vec2d>& spline);
double S_GetLength(const SplineImpl<Vec3d>& spline);

/// Length-weighted centroid and total length; (zero, 0) for an empty spline.
std::pair<Vec2d, double> S_GetCentroid(const SplineImpl<Vec2d>& spline, std::int32_t maxDepth);
std::pair<Vec3d, double> S_GetCentroid(const SplineImpl<Vec3d>& spline, std::int32_t maxDepth);

/// Polyline approximation: pieces shorter than 0.01 are kept, longer than
/// 0.1 split, and in between split only where the curve turns by at least
/// 0.1 radian.
Analysis<Vec2d> S_GetAnalysis(const SplineImpl<Vec2d>& spline, std::int32_t maxDepth);
Analysis<Vec3d> S_GetAnalysis(const SplineImpl<Vec3d>& spline, std::int32_t maxDepth);

/// The turning angle of a piece in [0, pi]: between pMid - p0 and p1 - pMid,
/// computed in single precision.
double GetTurningAngle(const Vec2d& p0, const Vec2d& pMid, const Vec2d& p1);
double GetTurningAngle(const Vec3d& p0, const Vec3d& pMid, const Vec3d& p1);

/// Joins two length-weighted centroids: w = wa + wb; (zero, 0) when |w| <=
/// 1e-6, else ((wa ca + wb cb) / w, w).
std::pair<Vec2d, double> CombineWeightedCentroids(const std::pair<Vec2d, double>& a,
                                                  const std::pair<Vec2d, double>& b);
std::pair<Vec3d, double> CombineWeightedCentroids(const std::pair<Vec3d, double>& a,
                                                  const std::pair<Vec3d, double>& b);

/// Joins two analyses, a before b: lengths add, centroids are length-weighted
/// (zero when the summed length is within 1e-6 of 0), lists are a's then b's.
Analysis<Vec2d> CombineAnalyses(const Analysis<Vec2d>& a, const Analysis<Vec2d>& b);
Analysis<Vec3d> CombineAnalyses(const Analysis<Vec3d>& a, const Analysis<Vec3d>& b);

}  // namespace geometry::Spline
