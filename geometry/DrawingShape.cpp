#include "geometry/DrawingShape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "core/Plane3d.h"
#include "core/VectorHelpers.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShapePoints.h"
#include "geometry/SphereGrowth.h"
#include "geometry/Spline.h"

namespace geometry {

namespace dsp = drawing_shape_points;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Creators take the drawing's signed indexes; the record stores them
// unsigned, so a negative index becomes a value no drawing holds.
DrawingShape::PointIndexList ToIndexList(std::initializer_list<std::int32_t> indexes)
{
    DrawingShape::PointIndexList list;
    list.reserve(indexes.size());
    for (const std::int32_t index : indexes) {
        list.push_back(static_cast<std::uint32_t>(index));
    }
    return list;
}

}  // namespace

DrawingShape::DrawingShape(std::int32_t shapeKind, PointIndexList indexes,
                           std::shared_ptr<const SplineData> data)
    : kind(shapeKind), pointIndexes(std::move(indexes)), splineData(std::move(data))
{
}

DrawingShape::DrawingShape(const LineSeg3d& segment) : kind(Line), segment_(segment)
{
    bounds_.Extend(segment.start);
    bounds_.Extend(segment.end);
}

DrawingShape DrawingShape::S_CreateLine(std::int32_t start, std::int32_t end)
{
    return DrawingShape(Line, ToIndexList({start, end}), nullptr);
}

DrawingShape DrawingShape::S_CreateCircle(std::int32_t centre, std::int32_t rim)
{
    return DrawingShape(Circle, ToIndexList({centre, rim}), nullptr);
}

DrawingShape DrawingShape::S_CreateCircleArc(std::int32_t start, std::int32_t through,
                                             std::int32_t end)
{
    return DrawingShape(CircleArc, ToIndexList({start, through, end}), nullptr);
}

DrawingShape DrawingShape::S_CreateEllipse(std::int32_t centre, std::int32_t axis1End,
                                           std::int32_t axis2End)
{
    return DrawingShape(Ellipse, ToIndexList({centre, axis1End, axis2End}), nullptr);
}

DrawingShape DrawingShape::S_CreateEllipseArc(std::int32_t centre, std::int32_t axis1End,
                                              std::int32_t axis2End, std::int32_t startPoint,
                                              std::int32_t endPoint)
{
    return DrawingShape(EllipseArc, ToIndexList({centre, axis1End, axis2End, startPoint, endPoint}),
                        nullptr);
}

DrawingShape DrawingShape::S_CreateSpline(PointIndexList indexes,
                                          std::shared_ptr<const SplineData> data)
{
    return DrawingShape(Spline, std::move(indexes), std::move(data));
}

bool DrawingShape::IsValid() const
{
    const std::size_t count = pointIndexes.size();
    switch (kind) {
    case Line:
    case Circle:
        return count == 2;
    case CircleArc:
    case Ellipse:
        return count == 3;
    case EllipseArc:
        return count == 5;
    case Spline: {
        if (!splineData) return false;
        const SplineData& data = *splineData;
        // 64-bit arithmetic: a degree read from a file may be anything.
        const std::int64_t basisCount =
            static_cast<std::int64_t>(data.knots.size()) - data.degree - 1;
        if (data.degree < 0 || basisCount <= 0) return false;
        for (std::size_t i = 1; i < data.knots.size(); ++i) {
            // Written as "not (a <= b)" so that a NaN knot also fails.
            if (!(data.knots[i - 1] <= data.knots[i])) return false;
        }
        return static_cast<std::int64_t>(count) == basisCount &&
               static_cast<std::int64_t>(data.weights.size()) == basisCount;
    }
    default:
        return false;
    }
}

// --- Shared point rules ------------------------------------------------------

void dsp::FarthestPair(const Vec2d& a, const Vec2d& b, const Vec2d& c, int& first, int& second)
{
    const double dab = (a - b).Length();
    const double dbc = (b - c).Length();
    const double dca = (c - a).Length();
    if (dab > dbc && dab > dca) {
        first = 0;
        second = 1;
    } else if (dbc > dca) {
        first = 1;
        second = 2;
    } else {
        first = 2;
        second = 0;
    }
}

Vec2d dsp::CircleArcCenter(const Vec2d& a, const Vec2d& b, const Vec2d& c)
{
    switch (ClassifyCircleArc(a, b, c)) {
    case ArcCase::Closed:
        return (a + b) / 2.0;
    case ArcCase::Straight: {
        const Vec2d points[3] = {a, b, c};
        int first = 0;
        int second = 0;
        FarthestPair(a, b, c, first, second);
        return (points[first] + points[second]) / 2.0;
    }
    case ArcCase::Curved:
        break;
    }
    // Crossing of the perpendicular bisectors of a-b and b-c. The divisor is
    // cross(b - a, c - a), which the curved case keeps away from zero.
    const Vec2d h = (b + c) / 2.0;
    const Vec2d n = b - a;
    const Vec2d e = c - b;
    const double t = (((a + b) / 2.0 - h).Dot(n)) / (e.y * n.x - e.x * n.y);
    return h + Vec2d(e.y, -e.x) * t;
}

void dsp::EllipseArcAngles(const Vec2d& axis1, const Vec2d& axis2, const Vec2d& toStart,
                           const Vec2d& toEnd, double& start, double& end)
{
    const Vec3d u(axis1.x, axis1.y, 0.0);
    const Vec3d v(axis2.x, axis2.y, 0.0);
    const Vec2d s = ProjectOntoBasis(u, v, Vec3d(toStart.x, toStart.y, 0.0));
    const Vec2d e = ProjectOntoBasis(u, v, Vec3d(toEnd.x, toEnd.y, 0.0));
    start = std::atan2(s.y, s.x);
    end = std::atan2(e.y, e.x);
    // Both lie in [-pi, pi], so one turn is enough; the loop form also ends
    // for NaN angles.
    while (end < start) end += kTwoPi;
}

// --- Derived geometry ------------------------------------------------------

namespace {

// The sphere that the empty sphere becomes when it is grown to hold a box:
// the box's centre with half its diagonal as radius.
BoundingSphere3d SphereAroundBox(const BoundingBox3d& box)
{
    if (box.max.x < box.min.x || box.max.y < box.min.y || box.max.z < box.min.z) {
        return MakeEmptySphere();
    }
    return BoundingSphere3d((box.min + box.max) * 0.5, (box.max - box.min).Length() * 0.5);
}

// The full circle of a closed circle arc (start and end together): its
// diameter runs from the start point to the through point.
Ellipse3d ClosedArcCircle(const DrawingGeometry& drawing, const Vec2d& a, const Vec2d& b)
{
    return DrawingShape::S_GetCircle3d(drawing, (a + b) / 2.0, a);
}

// The first three roles as an ellipse: centre and two axis ends.
Ellipse3d EllipseOfRoles(const DrawingGeometry& drawing, const DrawingShape& shape)
{
    const Vec2d c = dsp::P2(drawing, shape, 0);
    return Ellipse3d(drawing.PointTo3d(c), dsp::D(drawing, dsp::P2(drawing, shape, 1) - c),
                     dsp::D(drawing, dsp::P2(drawing, shape, 2) - c));
}

bool IsUsableArc(const DrawingShape& shape, std::int32_t kind)
{
    return shape.kind == kind && dsp::HasRolePoints(shape);
}

}  // namespace

Ellipse3d DrawingShape::S_GetCircle3d(const DrawingGeometry& drawing, const Vec2d& centre,
                                      const Vec2d& rim)
{
    const Vec2d d = rim - centre;
    return Ellipse3d(drawing.PointTo3d(centre), dsp::D(drawing, d), dsp::D(drawing, dsp::Rot90(d)));
}

Ellipse3d DrawingShape::GetEllipse3d(const DrawingGeometry& drawing) const
{
    if (!IsUsableArc(*this, Ellipse)) return Ellipse3d();
    return EllipseOfRoles(drawing, *this);
}

EllipseArc3d DrawingShape::GetCircleArc3d(const DrawingGeometry& drawing) const
{
    if (!IsUsableArc(*this, CircleArc)) return EllipseArc3d();
    const Vec2d a = dsp::P2(drawing, *this, 0);
    const Vec2d b = dsp::P2(drawing, *this, 1);
    const Vec2d c = dsp::P2(drawing, *this, 2);
    switch (dsp::ClassifyCircleArc(a, b, c)) {
    case dsp::ArcCase::Closed:
        return EllipseArc3d(ClosedArcCircle(drawing, a, b), 0.0, kTwoPi);
    case dsp::ArcCase::Straight: {
        // A flat half ellipse from one end of the farthest pair to the other.
        int first = 0;
        int second = 0;
        dsp::FarthestPair(a, b, c, first, second);
        const Vec3d p = dsp::P3(drawing, *this, static_cast<std::size_t>(first));
        const Vec3d q = dsp::P3(drawing, *this, static_cast<std::size_t>(second));
        const Vec3d o = (p + q) * 0.5;
        return EllipseArc3d(Ellipse3d(o, p - o, Vec3d()), 0.0, std::numbers::pi);
    }
    case dsp::ArcCase::Curved:
        break;
    }
    const Vec2d o = dsp::CircleArcCenter(a, b, c);
    const Vec2d u = a - o;
    const double sweep = (b - a).Cross(c - a) > 0.0 ? AngleBetween2d(u, c - o, false)
                                                    : -AngleBetween2d(c - o, u, false);
    return EllipseArc3d(
        Ellipse3d(drawing.PointTo3d(o), dsp::D(drawing, u), dsp::D(drawing, dsp::Rot90(u))), 0.0,
        sweep);
}

EllipseArc3d DrawingShape::GetEllipseArc3d(const DrawingGeometry& drawing) const
{
    if (!IsUsableArc(*this, EllipseArc)) return EllipseArc3d();
    const Vec2d c = dsp::P2(drawing, *this, 0);
    double start = 0.0;
    double end = 0.0;
    dsp::EllipseArcAngles(dsp::P2(drawing, *this, 1) - c, dsp::P2(drawing, *this, 2) - c,
                          dsp::P2(drawing, *this, 3) - c, dsp::P2(drawing, *this, 4) - c, start,
                          end);
    return EllipseArc3d(EllipseOfRoles(drawing, *this), start, end);
}

Vec2d DrawingShape::GetCircleArcCenter(const DrawingGeometry& drawing) const
{
    if (!IsUsableArc(*this, CircleArc)) return Vec2d();
    return dsp::CircleArcCenter(dsp::P2(drawing, *this, 0), dsp::P2(drawing, *this, 1),
                                dsp::P2(drawing, *this, 2));
}

SplineImpl<Vec2d> DrawingShape::GetSpline2d(const DrawingGeometry& drawing) const
{
    if (!splineData) return SplineImpl<Vec2d>();
    std::vector<Vec2d> points;
    points.reserve(pointIndexes.size());
    for (std::size_t i = 0; i < pointIndexes.size(); ++i) points.push_back(dsp::P2(drawing, *this, i));
    std::vector<double> weights = splineData->weights;
    std::vector<double> knots = splineData->knots;
    return SplineImpl<Vec2d>(std::move(points), splineData->degree, std::move(weights),
                             std::move(knots));
}

SplineImpl<Vec3d> DrawingShape::GetSpline3d(const DrawingGeometry& drawing) const
{
    if (!splineData) return SplineImpl<Vec3d>();
    std::vector<Vec3d> points;
    points.reserve(pointIndexes.size());
    for (std::size_t i = 0; i < pointIndexes.size(); ++i) points.push_back(dsp::P3(drawing, *this, i));
    std::vector<double> weights = splineData->weights;
    std::vector<double> knots = splineData->knots;
    return SplineImpl<Vec3d>(std::move(points), splineData->degree, std::move(weights),
                             std::move(knots));
}

// Spline answers below need IsValid: a spline whose lists do not fit one
// another cannot be evaluated, and the drawing never keeps one.

EdgeInfo DrawingShape::GetEdgeInfo(const DrawingGeometry& drawing) const
{
    EdgeInfo info;
    if (kind == Spline) {
        if (IsValid()) MakeSplineComponent(info, GetSpline3d(drawing));
        return info;
    }
    if (!dsp::HasRolePoints(*this)) return info;
    switch (kind) {
    case Line:
        MakeLineSegmentComponent(info, LineSeg3d(dsp::P3(drawing, *this, 0), dsp::P3(drawing, *this, 1)));
        break;
    case Circle:
        MakeEllipseComponent(info, S_GetCircle3d(drawing, dsp::P2(drawing, *this, 0),
                                                 dsp::P2(drawing, *this, 1)));
        break;
    case CircleArc:
        MakeEllipseArcComponent(info, GetCircleArc3d(drawing));
        break;
    case Ellipse:
        MakeEllipseComponent(info, GetEllipse3d(drawing));
        break;
    case EllipseArc:
        MakeEllipseArcComponent(info, GetEllipseArc3d(drawing));
        break;
    default:
        break;
    }
    return info;
}

BoundingBox3d DrawingShape::GetBoundingBox(const DrawingGeometry& drawing) const
{
    BoundingBox3d box;
    if (kind == Spline) {
        // The control polygon, which holds the curve for positive weights.
        if (!IsValid()) return box;
        for (std::size_t i = 0; i < pointIndexes.size(); ++i) box.Extend(dsp::P3(drawing, *this, i));
        return box;
    }
    if (!dsp::HasRolePoints(*this)) return box;
    switch (kind) {
    case Line:
        box.Extend(dsp::P3(drawing, *this, 0));
        box.Extend(dsp::P3(drawing, *this, 1));
        return box;
    case Circle:
        return S_GetCircle3d(drawing, dsp::P2(drawing, *this, 0), dsp::P2(drawing, *this, 1))
            .GetBoundingBox();
    case CircleArc: {
        const Vec2d a = dsp::P2(drawing, *this, 0);
        const Vec2d b = dsp::P2(drawing, *this, 1);
        switch (dsp::ClassifyCircleArc(a, b, dsp::P2(drawing, *this, 2))) {
        case dsp::ArcCase::Closed:
            return ClosedArcCircle(drawing, a, b).GetBoundingBox();
        case dsp::ArcCase::Straight:
            for (std::size_t i = 0; i < 3; ++i) box.Extend(dsp::P3(drawing, *this, i));
            return box;
        case dsp::ArcCase::Curved:
            return GetCircleArc3d(drawing).GetBoundingBox();
        }
        return box;
    }
    case Ellipse:
        return GetEllipse3d(drawing).GetBoundingBox();
    case EllipseArc:
        return GetEllipseArc3d(drawing).GetBoundingBox();
    default:
        return box;
    }
}

BoundingSphere3d DrawingShape::GetBoundingSphere(const DrawingGeometry& drawing) const
{
    BoundingSphere3d sphere = MakeEmptySphere();
    if (kind == Spline) {
        if (!IsValid()) return sphere;
        for (std::size_t i = 0; i < pointIndexes.size(); ++i) {
            GrowSphere(sphere, dsp::P3(drawing, *this, i));
        }
        return sphere;
    }
    if (!dsp::HasRolePoints(*this)) return sphere;
    switch (kind) {
    case Line:
        GrowSphere(sphere, dsp::P3(drawing, *this, 0));
        GrowSphere(sphere, dsp::P3(drawing, *this, 1));
        return sphere;
    case Circle:
        return S_GetCircle3d(drawing, dsp::P2(drawing, *this, 0), dsp::P2(drawing, *this, 1))
            .GetBoundingSphere();
    case CircleArc: {
        const Vec2d a = dsp::P2(drawing, *this, 0);
        const Vec2d b = dsp::P2(drawing, *this, 1);
        switch (dsp::ClassifyCircleArc(a, b, dsp::P2(drawing, *this, 2))) {
        case dsp::ArcCase::Closed:
            return ClosedArcCircle(drawing, a, b).GetBoundingSphere();
        case dsp::ArcCase::Straight: {
            BoundingBox3d box;
            for (std::size_t i = 0; i < 3; ++i) box.Extend(dsp::P3(drawing, *this, i));
            return SphereAroundBox(box);
        }
        case dsp::ArcCase::Curved:
            return GetCircleArc3d(drawing).GetBoundingSphere();
        }
        return sphere;
    }
    case Ellipse:
        return GetEllipse3d(drawing).GetBoundingSphere();
    case EllipseArc:
        return GetEllipseArc3d(drawing).GetBoundingSphere();
    default:
        return sphere;
    }
}

std::pair<Vec3d, double> DrawingShape::GetCentroid(const DrawingGeometry& drawing) const
{
    const std::pair<Vec3d, double> none(Vec3d(), 0.0);
    if (kind == Spline) {
        if (!IsValid()) return none;
        return geometry::Spline::S_GetCentroid(GetSpline3d(drawing), 8);
    }
    if (!dsp::HasRolePoints(*this)) return none;
    switch (kind) {
    case Line: {
        const Vec3d p = dsp::P3(drawing, *this, 0);
        const Vec3d q = dsp::P3(drawing, *this, 1);
        return {(p + q) * 0.5, (q - p).Length()};
    }
    case Circle: {
        const Vec3d centre = dsp::P3(drawing, *this, 0);
        return {centre, kTwoPi * (dsp::P3(drawing, *this, 1) - centre).Length()};
    }
    case CircleArc: {
        const Vec2d a = dsp::P2(drawing, *this, 0);
        const Vec2d b = dsp::P2(drawing, *this, 1);
        switch (dsp::ClassifyCircleArc(a, b, dsp::P2(drawing, *this, 2))) {
        case dsp::ArcCase::Closed:
            return {drawing.PointTo3d((a + b) / 2.0), ClosedArcCircle(drawing, a, b).GetLength()};
        case dsp::ArcCase::Straight: {
            // Measured from start to end, whichever pair the curve object spans.
            const Vec3d p = dsp::P3(drawing, *this, 0);
            const Vec3d q = dsp::P3(drawing, *this, 2);
            return {(p + q) * 0.5, (q - p).Length()};
        }
        case dsp::ArcCase::Curved:
            return GetCircleArc3d(drawing).GetCentroid();
        }
        return none;
    }
    case Ellipse:
        return {dsp::P3(drawing, *this, 0), GetEllipse3d(drawing).GetLength()};
    case EllipseArc:
        return GetEllipseArc3d(drawing).GetCentroid();
    default:
        return none;
    }
}

Vec2d GetCircleArcCentre(const DrawingGeometry& drawing, const DrawingShape& shape)
{
    return shape.GetCircleArcCenter(drawing);
}

}  // namespace geometry
