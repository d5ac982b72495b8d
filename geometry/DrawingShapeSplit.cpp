// Splitting a drawing shape in two. Lines, circles and circle arcs keep their
// own points and gain new middle points; ellipses and elliptic arcs become two
// elliptic arcs on fresh copies of all their points, so the halves share no
// point with each other or with the shape they replace. Splines are not split.

#include <cmath>
#include <numbers>

#include "core/Plane3d.h"
#include "core/VectorHelpers.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"
#include "geometry/DrawingShapePoints.h"

namespace geometry {

namespace dsp = drawing_shape_points;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// AddPoint never answers a negative index; the cast only changes the type.
std::uint32_t Add(DrawingGeometry& drawing, const Vec2d& point)
{
    return static_cast<std::uint32_t>(drawing.AddPoint(point));
}

DrawingShape Make(std::int32_t kind, DrawingShape::PointIndexList indexes)
{
    return DrawingShape(kind, std::move(indexes), nullptr);
}

std::vector<DrawingShape> SplitCircleArc(DrawingGeometry& drawing, const DrawingShape& shape)
{
    const std::uint32_t a = shape.pointIndexes[0];
    const std::uint32_t b = shape.pointIndexes[1];
    const std::uint32_t c = shape.pointIndexes[2];
    const Vec2d pa = dsp::P2(drawing, shape, 0);
    const Vec2d pb = dsp::P2(drawing, shape, 1);
    const Vec2d pc = dsp::P2(drawing, shape, 2);

    Vec2d first;
    Vec2d second;
    switch (dsp::ClassifyCircleArc(pa, pb, pc)) {
    case dsp::ArcCase::Closed: {
        const Vec2d m = (pa + pb) / 2.0;
        first = m + dsp::Rot90(pa - m);
        second = m - dsp::Rot90(pa - m);
        break;
    }
    case dsp::ArcCase::Straight:
        first = (pa + pb) / 2.0;
        second = (pb + pc) / 2.0;
        break;
    case dsp::ArcCase::Curved: {
        const Vec2d o = dsp::CircleArcCenter(pa, pb, pc);
        const Vec2d f = pa - o;
        const Vec2d g = pb - o;
        const Vec2d h = pc - o;
        const double toEnd = AngleBetween2d(f, h, false);
        const double toThrough = AngleBetween2d(f, g, false);
        const double throughToEnd = AngleBetween2d(g, h, false);
        // Counter-clockwise when the end lies beyond the through point.
        const bool counterClockwise = toEnd > toThrough;
        const double half1 = counterClockwise ? toThrough / 2.0 : (toThrough - kTwoPi) / 2.0;
        const double half2 = counterClockwise ? throughToEnd / 2.0 : (throughToEnd - kTwoPi) / 2.0;
        first = o + Rotate2d(f, half1);
        second = o + Rotate2d(g, half2);
        break;
    }
    }
    const std::uint32_t k1 = Add(drawing, first);
    const std::uint32_t k2 = Add(drawing, second);
    return {Make(DrawingShape::CircleArc, {a, k1, b}), Make(DrawingShape::CircleArc, {b, k2, c})};
}

// Ten new points: two elliptic arcs, each on its own copy of the centre and
// axis ends, followed by its start and end direction points.
std::vector<DrawingShape> TwoEllipseArcs(DrawingGeometry& drawing, const Vec2d (&positions)[10])
{
    DrawingShape::PointIndexList indexes;
    indexes.reserve(10);
    for (const Vec2d& p : positions) indexes.push_back(Add(drawing, p));
    return {Make(DrawingShape::EllipseArc, {indexes[0], indexes[1], indexes[2], indexes[3], indexes[4]}),
            Make(DrawingShape::EllipseArc, {indexes[5], indexes[6], indexes[7], indexes[8], indexes[9]})};
}

// The angle of a direction in the basis of the two axes, in (-pi, pi].
double AngleInAxes(const Vec3d& axis1, const Vec3d& axis2, const Vec3d& direction)
{
    const Vec2d st = ProjectOntoBasis(axis1, axis2, direction);
    return std::atan2(st.y, st.x);
}

}  // namespace

std::vector<DrawingShape> DrawingShape::Split(DrawingGeometry& drawing, const DrawingShape& shape)
{
    if (!dsp::HasRolePoints(shape)) return {};

    switch (shape.kind) {
    case Line: {
        const std::uint32_t a = shape.pointIndexes[0];
        const std::uint32_t b = shape.pointIndexes[1];
        const std::uint32_t k = Add(drawing, (dsp::P2(drawing, shape, 0) + dsp::P2(drawing, shape, 1)) / 2.0);
        return {Make(Line, {a, k}), Make(Line, {k, b})};
    }
    case Circle: {
        const std::uint32_t rim = shape.pointIndexes[1];
        const Vec2d o = dsp::P2(drawing, shape, 0);
        const Vec2d d = dsp::P2(drawing, shape, 1) - o;
        const std::uint32_t k1 = Add(drawing, o + dsp::Rot90(d));
        const std::uint32_t k2 = Add(drawing, o - d);
        const std::uint32_t k3 = Add(drawing, o - dsp::Rot90(d));
        // The counter-clockwise half from the rim point to its opposite, then back.
        return {Make(CircleArc, {rim, k1, k2}), Make(CircleArc, {k2, k3, rim})};
    }
    case CircleArc:
        return SplitCircleArc(drawing, shape);
    case Ellipse: {
        const Vec2d c = dsp::P2(drawing, shape, 0);
        const Vec2d a1 = dsp::P2(drawing, shape, 1);
        const Vec2d a2 = dsp::P2(drawing, shape, 2);
        // A quarter from the first axis end to the second, then the other three quarters.
        const Vec2d positions[10] = {c, a1, a2, a1, a2, c, a1, a2, a2, a1};
        return TwoEllipseArcs(drawing, positions);
    }
    case EllipseArc: {
        const Vec2d c = dsp::P2(drawing, shape, 0);
        const Vec2d a1 = dsp::P2(drawing, shape, 1);
        const Vec2d a2 = dsp::P2(drawing, shape, 2);
        const Vec2d s = dsp::P2(drawing, shape, 3);
        const Vec2d e = dsp::P2(drawing, shape, 4);
        const Vec3d c3 = dsp::P3(drawing, shape, 0);
        const Vec3d axis1 = dsp::P3(drawing, shape, 1) - c3;
        const Vec3d axis2 = dsp::P3(drawing, shape, 2) - c3;
        const double alpha = AngleInAxes(axis1, axis2, dsp::P3(drawing, shape, 3) - c3);
        double beta = AngleInAxes(axis1, axis2, dsp::P3(drawing, shape, 4) - c3);
        if (alpha > beta) beta += kTwoPi;
        const double mu = (alpha + beta) / 2.0;
        const Vec2d m = c + (a1 - c) * std::cos(mu) + (a2 - c) * std::sin(mu);
        const Vec2d positions[10] = {c, a1, a2, s, m, c, a1, a2, m, e};
        return TwoEllipseArcs(drawing, positions);
    }
    default:
        return {};
    }
}

std::vector<DrawingShape> SplitShape(DrawingGeometry& drawing, const DrawingShape& shape)
{
    return DrawingShape::Split(drawing, shape);
}

}  // namespace geometry
