#include "geometry/Spline.h"

#include <cmath>
#include <iterator>

#include "core/CentroidMerge.h"

namespace geometry::Spline {

namespace {

constexpr std::int32_t kLengthDepth = 6;
constexpr double kLengthSplitChord = 0.1;
constexpr double kAnalysisMinChord = 0.01;
constexpr double kAnalysisMaxChord = 0.1;
constexpr double kAnalysisTurn = 0.1;

WeightedCentroid2d ToWeighted(const Vec2d& c, double w) { return {c.x, c.y, w}; }
WeightedCentroid3d ToWeighted(const Vec3d& c, double w) { return {c.x, c.y, c.z, w}; }
Vec2d CentreOf(const WeightedCentroid2d& c) { return {c.x, c.y}; }
Vec3d CentreOf(const WeightedCentroid3d& c) { return {c.x, c.y, c.z}; }

template <class V>
std::pair<V, double> CombineCentroidsOf(const std::pair<V, double>& a, const std::pair<V, double>& b)
{
    const auto merged = MergeCentroids(ToWeighted(a.first, a.second), ToWeighted(b.first, b.second));
    return {CentreOf(merged), merged.weight};
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// Appends b to a in place; the fold hands over its running value, so the
// lists grow without being copied at every step.
template <class V>
Analysis<V> CombineAnalysesInPlace(Analysis<V> a, const Analysis<V>& b)
{
    // The weights are the lengths; unlike a plain centroid the summed length
    // is kept even when it is (almost) zero.
    const auto merged = MergeCentroids(ToWeighted(a.centroid, a.length), ToWeighted(b.centroid, b.length));
    a.centroid = CentreOf(merged);
    a.length = a.length + b.length;
    Append(a.params, b.params);
    Append(a.lengths, b.lengths);
    Append(a.points, b.points);
    return a;
}

template <class V>
double Chord(const EvalContext<V>& c)
{
    return (*c.p1 - *c.p0).Length();
}

template <class V>
double GetLengthOf(const SplineImpl<V>& spline)
{
    const auto piece = [](const EvalContext<V>& c) { return Chord(c); };
    const auto split = [](const EvalContext<V>& c, double) { return Chord(c) >= kLengthSplitChord; };
    const auto combine = [](double a, double b) { return a + b; };
    return S_EvalOverSpline(spline, piece, split, combine, 0.0, kLengthDepth);
}

template <class V>
std::pair<V, double> GetCentroidOf(const SplineImpl<V>& spline, std::int32_t maxDepth)
{
    using Value = std::pair<V, double>;
    const auto piece = [](const EvalContext<V>& c) { return Value(c.pMid, Chord(c)); };
    const auto split = [](const EvalContext<V>& c, const Value&) { return Chord(c) >= kLengthSplitChord; };
    const auto combine = [](const Value& a, const Value& b) { return CombineCentroidsOf(a, b); };
    return S_EvalOverSpline(spline, piece, split, combine, Value(V(), 0.0), maxDepth);
}

template <class V>
Analysis<V> GetAnalysisOf(const SplineImpl<V>& spline, std::int32_t maxDepth)
{
    const auto piece = [](const EvalContext<V>& c) {
        Analysis<V> a;
        a.length = Chord(c);
        a.centroid = c.pMid;
        a.params.push_back(c.t1);
        a.lengths.push_back(a.length);
        a.points.push_back(*c.p1);
        return a;
    };
    const auto split = [](const EvalContext<V>& c, const Analysis<V>&) {
        const double chord = Chord(c);
        if (!(chord >= kAnalysisMinChord)) {
            return false;
        }
        return chord > kAnalysisMaxChord || GetTurningAngle(*c.p0, c.pMid, *c.p1) >= kAnalysisTurn;
    };
    const auto combine = [](Analysis<V> a, const Analysis<V>& b) {
        return CombineAnalysesInPlace(std::move(a), b);
    };
    return S_EvalOverSpline(spline, piece, split, combine, Analysis<V>(), maxDepth);
}

}  // namespace

double S_GetLength(const SplineImpl<Vec2d>& spline) { return GetLengthOf(spline); }
double S_GetLength(const SplineImpl<Vec3d>& spline) { return GetLengthOf(spline); }

std::pair<Vec2d, double> S_GetCentroid(const SplineImpl<Vec2d>& spline, std::int32_t maxDepth)
{
    return GetCentroidOf(spline, maxDepth);
}

std::pair<Vec3d, double> S_GetCentroid(const SplineImpl<Vec3d>& spline, std::int32_t maxDepth)
{
    return GetCentroidOf(spline, maxDepth);
}

Analysis<Vec2d> S_GetAnalysis(const SplineImpl<Vec2d>& spline, std::int32_t maxDepth)
{
    return GetAnalysisOf(spline, maxDepth);
}

Analysis<Vec3d> S_GetAnalysis(const SplineImpl<Vec3d>& spline, std::int32_t maxDepth)
{
    return GetAnalysisOf(spline, maxDepth);
}

// Single precision on purpose: near the 0.1 threshold the split decisions,
// and so the pieces of an approximation, must not change with the rounding.
double GetTurningAngle(const Vec2d& p0, const Vec2d& pMid, const Vec2d& p1)
{
    const Vec2d a = pMid - p0;
    const Vec2d b = p1 - pMid;
    const float ax = static_cast<float>(a.x);
    const float ay = static_cast<float>(a.y);
    const float bx = static_cast<float>(b.x);
    const float by = static_cast<float>(b.y);
    const float cross = ax * by - ay * bx;
    const float dot = ax * bx + ay * by;
    return static_cast<double>(std::fabs(std::atan2(cross, dot)));
}

double GetTurningAngle(const Vec3d& p0, const Vec3d& pMid, const Vec3d& p1)
{
    const Vec3d a = pMid - p0;
    const Vec3d b = p1 - pMid;
    const float ax = static_cast<float>(a.x);
    const float ay = static_cast<float>(a.y);
    const float az = static_cast<float>(a.z);
    const float bx = static_cast<float>(b.x);
    const float by = static_cast<float>(b.y);
    const float bz = static_cast<float>(b.z);
    const float cx = ay * bz - az * by;
    const float cy = az * bx - ax * bz;
    const float cz = ax * by - ay * bx;
    const float cross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const float dot = ax * bx + ay * by + az * bz;
    return static_cast<double>(std::fabs(std::atan2(cross, dot)));
}

std::pair<Vec2d, double> CombineWeightedCentroids(const std::pair<Vec2d, double>& a,
                                                  const std::pair<Vec2d, double>& b)
{
    return CombineCentroidsOf(a, b);
}

std::pair<Vec3d, double> CombineWeightedCentroids(const std::pair<Vec3d, double>& a,
                                                  const std::pair<Vec3d, double>& b)
{
    return CombineCentroidsOf(a, b);
}

Analysis<Vec2d> CombineAnalyses(const Analysis<Vec2d>& a, const Analysis<Vec2d>& b)
{
    return CombineAnalysesInPlace(a, b);
}

Analysis<Vec3d> CombineAnalyses(const Analysis<Vec3d>& a, const Analysis<Vec3d>& b)
{
    return CombineAnalysesInPlace(a, b);
}

}  // namespace geometry::Spline
