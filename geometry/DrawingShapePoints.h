#pragma once

// Point lookups and circle-arc cases shared by the DrawingShape source files
// (record, outline, splitting). Not for use outside them.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"

namespace geometry::drawing_shape_points {

/// Absolute tolerance of the shape rules: a value counts as zero within it.
inline constexpr double kEpsilon = 1e-6;

inline bool IsNearZero(double value) { return value >= -kEpsilon && value <= kEpsilon; }

/// The number of points the kind's roles need; 0 for Invalid, Spline and
/// values outside the table (a spline's count comes from its data).
inline std::size_t RoleCount(std::int32_t kind)
{
    switch (kind) {
    case DrawingShape::Line:
    case DrawingShape::Circle:
        return 2;
    case DrawingShape::CircleArc:
    case DrawingShape::Ellipse:
        return 3;
    case DrawingShape::EllipseArc:
        return 5;
    default:
        return 0;
    }
}

/// True when the record holds the points of its kind's roles, so that reading
/// role 0 ... RoleCount - 1 stays inside the list. Never true for Invalid or
/// Spline.
inline bool HasRolePoints(const DrawingShape& shape)
{
    const std::size_t needed = RoleCount(shape.kind);
    return needed > 0 && shape.pointIndexes.size() >= needed;
}

/// A stored index as the drawing's signed index; indexes beyond the signed
/// range become -1, which the drawing answers like any other missing point.
inline int ToDrawingIndex(std::uint32_t index)
{
    return index > static_cast<std::uint32_t>(INT_MAX) ? -1 : static_cast<int>(index);
}

/// The 2-D position of role `role`; (0, 0) when the index misses the drawing.
inline Vec2d P2(const DrawingGeometry& drawing, const DrawingShape& shape, std::size_t role)
{
    return drawing.GetPoint(ToDrawingIndex(shape.pointIndexes[role]));
}

/// The 3-D position of role `role`; the zero vector when the index misses.
inline Vec3d P3(const DrawingGeometry& drawing, const DrawingShape& shape, std::size_t role)
{
    return drawing.GetPoint3d(ToDrawingIndex(shape.pointIndexes[role]));
}

/// The 3-D direction of a drawing vector (no origin).
inline Vec3d D(const DrawingGeometry& drawing, const Vec2d& v)
{
    return drawing.GetXAxis() * v.x + drawing.GetYAxis() * v.y;
}

/// (-v.y, v.x): a quarter turn counter-clockwise.
inline Vec2d Rot90(const Vec2d& v) { return {-v.y, v.x}; }

/// The three cases of a circle arc through start a, through point b, end c.
enum class ArcCase { Closed, Straight, Curved };

/// The straightness tolerance of a circle arc, relative so that it holds at
/// any scale: the arc is straight when the sine of the largest angle of the
/// triangle a, b, c is at most this, that is when the longest side is at most
/// this many diameters of the circle through the three points. An arc that
/// bends less has its centre so far away that its sweep angles drown in
/// rounding (they come out as a whole turn, or as nothing).
inline constexpr double kStraightArcSine = 1e-6;

inline ArcCase ClassifyCircleArc(const Vec2d& a, const Vec2d& b, const Vec2d& c)
{
    const double ab = (b - a).Length();
    const double bc = (c - b).Length();
    const double ca = (a - c).Length();
    if (IsNearZero(ca)) return ArcCase::Closed;
    // By the law of sines, sin(largest angle) = longest side / (2 R), and
    // 2 R = ab * bc * ca / |cross|. Compared without dividing, and so that
    // coordinates that are no numbers (or overflow) count as straight: the
    // straight case never computes a centre or a sweep.
    const double longest = std::max({ab, bc, ca});
    const double cross = std::abs((b - a).Cross(c - a));
    if (!(longest * cross > kStraightArcSine * ab * bc * ca)) return ArcCase::Straight;
    return ArcCase::Curved;
}

/// The centre of the arc a, b, c: the midpoint of a and b for a closed arc,
/// else the crossing of the perpendicular bisectors of a-b and b-c. Three
/// (nearly) collinear points have no centre; they give the midpoint of the two points
/// farthest apart so that no caller ever sees a division by zero.
Vec2d CircleArcCenter(const Vec2d& a, const Vec2d& b, const Vec2d& c);

/// The pair of a, b, c farthest apart, in the order the flat arc of three
/// collinear points runs: (a, b), else (b, c), else (c, a).
void FarthestPair(const Vec2d& a, const Vec2d& b, const Vec2d& c, int& first, int& second);

/// The angles of an elliptic arc with 2-D axis vectors axis1 and axis2 whose
/// start and end directions (from the centre) are toStart and toEnd: each the
/// arc tangent of the direction's coefficients in the axis basis, the end
/// raised by whole turns until it is not below the start.
void EllipseArcAngles(const Vec2d& axis1, const Vec2d& axis2, const Vec2d& toStart,
                      const Vec2d& toEnd, double& start, double& end);

}  // namespace geometry::drawing_shape_points
