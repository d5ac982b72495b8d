// Outline points and segments of drawing shapes: each shape becomes a polyline
// of drawing points, every outline point tagged with the drawing point it
// stands on (or -1 when it was generated along the shape).

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/LineSeg2d.h"
#include "core/VectorHelpers.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"
#include "geometry/DrawingShapePoints.h"

namespace geometry {

namespace dsp = drawing_shape_points;

namespace {

using DrawnPoint = DrawingShape::DrawnPoint;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

DrawnPoint MakePoint(const Vec2d& p, int pointIndex) { return {p.x, p.y, pointIndex}; }

/// The role's position with the role's own index.
DrawnPoint RolePoint(const DrawingGeometry& drawing, const DrawingShape& shape, std::size_t role)
{
    return MakePoint(dsp::P2(drawing, shape, role), dsp::ToDrawingIndex(shape.pointIndexes[role]));
}

std::vector<DrawnPoint> CircleArcPoints(const DrawingGeometry& drawing, const DrawingShape& shape,
                                        int count)
{
    const DrawnPoint first = RolePoint(drawing, shape, 0);
    const DrawnPoint through = RolePoint(drawing, shape, 1);
    const DrawnPoint last = RolePoint(drawing, shape, 2);
    const Vec2d a = first.GetPosition();
    const Vec2d b = through.GetPosition();
    const Vec2d c = last.GetPosition();
    const dsp::ArcCase arcCase = dsp::ClassifyCircleArc(a, b, c);
    if (count <= 2 || arcCase == dsp::ArcCase::Straight) {
        return {first, through, last};
    }

    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(count) + 1);
    if (arcCase == dsp::ArcCase::Closed) {
        // The full circle on the diameter a-b. None of the three points keeps
        // its index here: b only stands in for the sample nearest the half turn.
        const Vec2d m = (a + b) / 2.0;
        const double step = kTwoPi / count;
        const int half = count / 2;
        result.push_back(MakePoint(a, -1));
        for (int i = 1; i < half; ++i) result.push_back(MakePoint(m + Rotate2d(a - m, i * step), -1));
        result.push_back(MakePoint(b, -1));
        for (int i = half + 1; i < count; ++i) {
            result.push_back(MakePoint(m + Rotate2d(a - m, i * step), -1));
        }
        result.push_back(MakePoint(c, -1));
        return result;
    }

    const Vec2d o = dsp::CircleArcCenter(a, b, c);
    const Vec2d da = a - o;
    const Vec2d db = b - o;
    double toEnd = AngleBetween2d(da, c - o, false);
    double toThrough = AngleBetween2d(da, db, false);
    if (!(toEnd > toThrough)) {
        // The through point lies beyond the end counter-clockwise: the arc runs
        // clockwise.
        toEnd -= kTwoPi;
        toThrough -= kTwoPi;
    }
    // The straightness rule keeps the sweep of a curved arc well away from
    // nothing, but a sweep that rounded to a whole turn, and so to zero here,
    // has no share to split: the arc is drawn through its three points.
    const double share = toThrough / toEnd;
    if (!std::isfinite(share)) {
        return {first, through, last};
    }
    const int firstPieces =
        std::clamp(static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * count + 0.5)), 1, count - 1);
    const int secondPieces = count - firstPieces;
    result.push_back(first);
    for (int i = 1; i < firstPieces; ++i) {
        result.push_back(MakePoint(o + Rotate2d(da, i * toThrough / firstPieces), -1));
    }
    result.push_back(through);
    for (int i = 1; i < secondPieces; ++i) {
        result.push_back(MakePoint(o + Rotate2d(db, i * (toEnd - toThrough) / secondPieces), -1));
    }
    result.push_back(last);
    return result;
}

Vec2d EllipsePoint(const Vec2d& c, const Vec2d& axis1, const Vec2d& axis2, double angle)
{
    return c + axis1 * std::cos(angle) + axis2 * std::sin(angle);
}

std::vector<DrawnPoint> EllipsePoints(const DrawingGeometry& drawing, const DrawingShape& shape,
                                      int count)
{
    const Vec2d c = dsp::P2(drawing, shape, 0);
    const DrawnPoint end1 = RolePoint(drawing, shape, 1);
    const DrawnPoint end2 = RolePoint(drawing, shape, 2);
    const Vec2d axis1 = end1.GetPosition() - c;
    const Vec2d axis2 = end2.GetPosition() - c;
    const double step = kTwoPi / count;
    // The second axis end takes the place of sample `quarter` even when count
    // is no multiple of 4, so that both axis ends keep their indexes.
    const int quarter = count / 4;
    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(std::max(count, 2)) + 1);
    result.push_back(end1);
    for (int i = 1; i < quarter; ++i) {
        result.push_back(MakePoint(EllipsePoint(c, axis1, axis2, i * step), -1));
    }
    result.push_back(end2);
    for (int i = quarter + 1; i < count; ++i) {
        result.push_back(MakePoint(EllipsePoint(c, axis1, axis2, i * step), -1));
    }
    result.push_back(end1);
    return result;
}

std::vector<DrawnPoint> EllipseArcPoints(const DrawingGeometry& drawing, const DrawingShape& shape,
                                         int count)
{
    const Vec2d c = dsp::P2(drawing, shape, 0);
    const Vec2d axis1 = dsp::P2(drawing, shape, 1) - c;
    const Vec2d axis2 = dsp::P2(drawing, shape, 2) - c;
    double start = 0.0;
    double end = 0.0;
    dsp::EllipseArcAngles(axis1, axis2, dsp::P2(drawing, shape, 3) - c,
                          dsp::P2(drawing, shape, 4) - c, start, end);
    // The only rule that divides by the count: fewer than one piece is one.
    const int pieces = std::max(count, 1);
    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(pieces) + 1);
    for (int i = 0; i <= pieces; ++i) {
        const double angle = start + (end - start) * i / pieces;
        result.push_back(MakePoint(EllipsePoint(c, axis1, axis2, angle), -1));
    }
    return result;
}

std::vector<DrawnPoint> SplinePoints(const DrawingGeometry& drawing, const DrawingShape& shape,
                                     int count)
{
    // A spline whose data does not fit its points is never evaluated: its
    // weight list may be shorter than the basis.
    if (!shape.IsValid()) return {};
    const SplineImpl<Vec2d> spline = shape.GetSpline2d(drawing);
    const double k0 = spline.basis.knots.front();
    const double k1 = spline.basis.knots.back();
    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (int i = 0; i < count; ++i) {
        result.push_back(MakePoint(spline.Evaluate(k0 + i * (k1 - k0) / count, Vec2d{}), -1));
    }
    result.push_back(MakePoint(spline.Evaluate(k1, Vec2d{}), -1));
    return result;
}

std::vector<DrawnPoint> CurvePoints(const DrawingGeometry& drawing, const DrawingShape& shape,
                                    int count)
{
    if (shape.kind == DrawingShape::Spline) return SplinePoints(drawing, shape, count);
    if (!dsp::HasRolePoints(shape)) return {};
    switch (shape.kind) {
    case DrawingShape::Circle:
        return DrawingShape::S_GetCirclePoints(dsp::P2(drawing, shape, 0),
                                               RolePoint(drawing, shape, 1), count);
    case DrawingShape::CircleArc:
        return CircleArcPoints(drawing, shape, count);
    case DrawingShape::Ellipse:
        return EllipsePoints(drawing, shape, count);
    case DrawingShape::EllipseArc:
        return EllipseArcPoints(drawing, shape, count);
    default:
        return {};
    }
}

}  // namespace

std::vector<DrawnPoint> DrawingShape::GetDrawnPoints(const DrawingGeometry& drawing, int count) const
{
    if (kind == Line) {
        if (!dsp::HasRolePoints(*this)) return {};
        return {RolePoint(drawing, *this, 0), RolePoint(drawing, *this, 1)};
    }
    return CurvePoints(drawing, *this, count);
}

std::vector<DrawnPoint> DrawingShape::GetSubdividedDrawnPoints(const DrawingGeometry& drawing,
                                                               int count) const
{
    if (kind != Line) return CurvePoints(drawing, *this, count);
    if (!dsp::HasRolePoints(*this)) return {};

    const DrawnPoint first = RolePoint(drawing, *this, 0);
    const DrawnPoint last = RolePoint(drawing, *this, 1);
    const LineSeg2d segment(first.GetPosition(), last.GetPosition());
    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(std::max(count, 1)) + 1);
    result.push_back(first);
    for (int i = 1; i < count; ++i) {
        const double along = static_cast<double>(i) / count * segment.length;
        result.push_back(MakePoint(segment.GetPointAtDistance(along), -1));
    }
    result.push_back(last);
    return result;
}

std::vector<DrawnPoint> DrawingShape::S_GetCirclePoints(const Vec2d& centre, const DrawnPoint& start,
                                                        int count)
{
    const Vec2d radius = start.GetPosition() - centre;
    std::vector<DrawnPoint> result;
    result.reserve(static_cast<std::size_t>(std::max(count, 1)) + 1);
    result.push_back(start);
    for (int i = 1; i < count; ++i) {
        result.push_back(MakePoint(centre + Rotate2d(radius, kTwoPi * i / count), -1));
    }
    result.push_back(start);
    return result;
}

std::vector<LineSeg2d> DrawingShape::S_GetSegments2d(const std::vector<DrawnPoint>& points)
{
    std::vector<LineSeg2d> segments;
    if (points.size() < 2) return segments;
    segments.reserve(points.size() - 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.emplace_back(points[i - 1].GetPosition(), points[i].GetPosition());
    }
    return segments;
}

std::vector<LineSeg3d> DrawingShape::S_GetSegments3d(const DrawingGeometry& drawing,
                                                     const std::vector<DrawnPoint>& points)
{
    std::vector<LineSeg3d> segments;
    if (points.size() < 2) return segments;
    segments.reserve(points.size() - 1);
    Vec3d previous = drawing.PointTo3d(points[0].GetPosition());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3d next = drawing.PointTo3d(points[i].GetPosition());
        segments.emplace_back(previous, next);
        previous = next;
    }
    return segments;
}

std::vector<LineSeg2d> DrawnPointsToLines2d(const DrawingGeometry& /*drawing*/,
                                            const std::vector<DrawnPoint>& points)
{
    return DrawingShape::S_GetSegments2d(points);
}

std::vector<LineSeg3d> DrawnPointsToLines3d(const DrawingGeometry& drawing,
                                            const std::vector<DrawnPoint>& points)
{
    return DrawingShape::S_GetSegments3d(drawing, points);
}

}  // namespace geometry
