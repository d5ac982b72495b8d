#pragma once

// The shape record of a drawing.
//
// A drawing (`geometry::DrawingGeometry`) stores 2-D points and a list of
// shapes that refer to those points by index. A shape holds no coordinates:
// its kind says what the indexed points mean (the "roles" below), and a spline
// also holds its degree, weights and knots. Every geometric answer about a
// shape is computed from the record together with the drawing it belongs to,
// which is passed to each operation; the drawing caches the answers per shape.
//
//   kind            points, in role order
//   0 Invalid       none
//   1 Line          start, end
//   2 Circle        centre, rim point
//   3 Circle Arc    start, a point the arc passes through, end
//   4 Ellipse       centre, end of the first axis, end of the second axis
//   5 Ellipse Arc   centre, first axis end, second axis end,
//                   a point in the start direction, a point in the end direction
//   6 Spline        the control points, one per weight
//
// Any other kind value behaves as Invalid. Operations never read past the
// point-index list: a record whose list is shorter than its kind needs gives
// the neutral answer of an invalid shape.
//
// Separately, mesh geometries answer `GetComponentDrawingShape` with a line
// shape made from a 3-D segment (the segment constructor); such a shape has no
// point indexes and is not meant for a drawing's shape list.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/EdgeInfo.h"
#include "geometry/Ellipse3d.h"
#include "geometry/EllipseArc3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/SplineImpl.h"

class LineSeg2d;

namespace xml {
class Group;
}

namespace geometry {

class DrawingGeometry;

/// One shape of a drawing: a kind, indexes into the drawing's point list and,
/// for a spline, shared spline parameters. A plain copyable value; copies share
/// the spline data, which is never changed after it is made.
class DrawingShape {
public:
    /// The shape kinds. The underlying type is fixed so that any stored 32-bit
    /// value, including values outside the table, is a representable kind.
    enum Kind : std::int32_t {
        Invalid = 0,
        Line = 1,
        Circle = 2,
        CircleArc = 3,
        Ellipse = 4,
        EllipseArc = 5,
        Spline = 6,
    };

    /// The parameters of a rational B-spline shape.
    struct SplineData {
        std::int32_t degree = 0;
        /// One weight per control point.
        std::vector<double> weights;
        /// Non-decreasing; control-point count + degree + 1 entries.
        std::vector<double> knots;
    };

    /// One point of a shape's outline in drawing coordinates.
    struct DrawnPoint {
        double x = 0.0;
        double y = 0.0;
        /// The drawing point this outline point stands on, or -1 for a point
        /// generated along the shape.
        std::int32_t pointIndex = -1;

        Vec2d GetPosition() const { return {x, y}; }
    };

    using PointIndexList = std::vector<std::uint32_t>;

    // --- The record ---------------------------------------------------------

    std::int32_t kind = Invalid;
    /// Indexes into the drawing's point list, in the role order of the kind.
    PointIndexList pointIndexes;
    /// Present for a Spline only.
    std::shared_ptr<const SplineData> splineData;

    /// The invalid shape: kind 0, no point indexes, no spline data.
    DrawingShape() = default;
    /// Takes over the index list and the spline data unchanged (no checks).
    DrawingShape(std::int32_t shapeKind, PointIndexList indexes,
                 std::shared_ptr<const SplineData> data);
    /// A line shape holding a 3-D segment, as mesh edges are handed out by the
    /// component queries; its box holds both ends. It has no point indexes.
    explicit DrawingShape(const LineSeg3d& segment);

    // --- Creators (indexes in argument order; none is checked) --------------

    static DrawingShape S_CreateLine(std::int32_t start, std::int32_t end);
    static DrawingShape S_CreateCircle(std::int32_t centre, std::int32_t rim);
    static DrawingShape S_CreateCircleArc(std::int32_t start, std::int32_t through,
                                          std::int32_t end);
    static DrawingShape S_CreateEllipse(std::int32_t centre, std::int32_t axis1End,
                                        std::int32_t axis2End);
    static DrawingShape S_CreateEllipseArc(std::int32_t centre, std::int32_t axis1End,
                                           std::int32_t axis2End, std::int32_t startPoint,
                                           std::int32_t endPoint);
    static DrawingShape S_CreateSpline(PointIndexList indexes,
                                       std::shared_ptr<const SplineData> data);

    // --- Record queries -----------------------------------------------------

    Kind GetKind() const { return static_cast<Kind>(kind); }
    /// The consistency rule: the point count of the kind (2 for Line and
    /// Circle, 3 for Circle Arc and Ellipse, 5 for Ellipse Arc); for a Spline,
    /// spline data whose knots form a basis (knots - degree - 1 > 0, never
    /// decreasing) with as many weights and point indexes as basis functions.
    /// Indexes are not compared with the drawing's point list.
    bool IsValid() const;

    /// The segment of a shape made from a 3-D segment; the zero segment otherwise.
    const LineSeg3d& GetSegment() const { return segment_; }
    /// The box of a shape made from a 3-D segment; the empty box otherwise.
    const BoundingBox3d& GetBoundingBox() const { return bounds_; }
    /// The label of a shape handed out by a component query; empty otherwise.
    const std::string& GetText() const { return text_; }

    // --- Derived geometry (the drawing supplies points and frame) -----------

    /// The shape as a 3-D curve object: segment, ellipse, elliptic arc or
    /// spline; the default (kind 0) for Invalid and a spline without data.
    EdgeInfo GetEdgeInfo(const DrawingGeometry& drawing) const;
    BoundingBox3d GetBoundingBox(const DrawingGeometry& drawing) const;
    BoundingSphere3d GetBoundingSphere(const DrawingGeometry& drawing) const;
    /// The 3-D centroid and the length of the shape; (0, 0, 0) and 0 for an
    /// invalid shape.
    std::pair<Vec3d, double> GetCentroid(const DrawingGeometry& drawing) const;

    /// The full ellipse of an Ellipse (any other shape: the zero ellipse).
    Ellipse3d GetEllipse3d(const DrawingGeometry& drawing) const;
    /// The arc of a Circle Arc: a full circle when start and end coincide, a
    /// flat half ellipse when the three points are collinear.
    EllipseArc3d GetCircleArc3d(const DrawingGeometry& drawing) const;
    /// The arc of an Ellipse Arc; its end angle is never below its start angle.
    EllipseArc3d GetEllipseArc3d(const DrawingGeometry& drawing) const;
    /// The 2-D centre of a Circle Arc: the midpoint of start and through point
    /// for a closed arc, else the circumcentre. Collinear points (no centre)
    /// give the midpoint of the two points farthest apart rather than a
    /// division by zero.
    Vec2d GetCircleArcCenter(const DrawingGeometry& drawing) const;
    /// The spline in drawing coordinates; empty without spline data.
    SplineImpl<Vec2d> GetSpline2d(const DrawingGeometry& drawing) const;
    /// The spline in model coordinates; empty without spline data.
    SplineImpl<Vec3d> GetSpline3d(const DrawingGeometry& drawing) const;

    /// The circle with 2-D centre and rim point in the drawing's frame: angle 0
    /// at the rim point, angles growing counter-clockwise in the drawing.
    static Ellipse3d S_GetCircle3d(const DrawingGeometry& drawing, const Vec2d& centre,
                                   const Vec2d& rim);

    // --- Outline points -----------------------------------------------------

    /// The outline of the shape in about `count` pieces (the drawing passes 8
    /// to 48); a line gives its two end points. A count below 1 gives a short
    /// outline (an elliptic arc takes it as 1 rather than divide by zero).
    std::vector<DrawnPoint> GetDrawnPoints(const DrawingGeometry& drawing, int count) const;
    /// As GetDrawnPoints, except that a line is cut into `count` equal pieces.
    std::vector<DrawnPoint> GetSubdividedDrawnPoints(const DrawingGeometry& drawing,
                                                     int count) const;
    /// A closed counter-clockwise circle outline from `start` around `centre`
    /// in `count` steps; `start` keeps its index at both ends.
    static std::vector<DrawnPoint> S_GetCirclePoints(const Vec2d& centre, const DrawnPoint& start,
                                                     int count);
    /// One segment from each outline point to the next.
    static std::vector<LineSeg2d> S_GetSegments2d(const std::vector<DrawnPoint>& points);
    /// As S_GetSegments2d with every point placed in 3-D by the drawing's frame.
    static std::vector<LineSeg3d> S_GetSegments3d(const DrawingGeometry& drawing,
                                                  const std::vector<DrawnPoint>& points);

    // --- Splitting ----------------------------------------------------------

    /// The two shapes (start half, then end half) that replace `shape` when it
    /// is split, adding the points they need to the drawing; empty (and the
    /// drawing unchanged) for a spline or a shape that cannot be split.
    static std::vector<DrawingShape> Split(DrawingGeometry& drawing, const DrawingShape& shape);

    // --- XML form of a single shape -----------------------------------------

    /// Writes "Type", "PointIndexes" and, with spline data, "SplineDegree",
    /// "SplineWeights" and "SplineKnots". Always true.
    bool WriteXml(xml::Group* group) const;
    /// Fills a default shape from a group written by WriteXml and answers
    /// IsValid; missing children take their defaults. Point indexes are
    /// appended to the list. Throws zr::Exception, leaving the shape as it
    /// was, for a malformed record: a point index that is no whole number in
    /// [0, 2^32), a degree that is no whole number or negative, a weight or
    /// knot that is no finite number, or (with a positive degree) knots and
    /// weights that do not form a rational B-spline basis.
    bool ReadXml(const xml::Group* group);

private:
    // Only shapes made from a 3-D segment fill these.
    LineSeg3d segment_;
    BoundingBox3d bounds_;
    std::string text_;
};

// The names under which the drawing's caches, clean-up and split code ask for
// the outline segments, the arc centre and the split of a shape.

/// DrawingShape::S_GetSegments2d.
std::vector<LineSeg2d> DrawnPointsToLines2d(const DrawingGeometry& drawing,
                                            const std::vector<DrawingShape::DrawnPoint>& points);
/// DrawingShape::S_GetSegments3d.
std::vector<LineSeg3d> DrawnPointsToLines3d(const DrawingGeometry& drawing,
                                            const std::vector<DrawingShape::DrawnPoint>& points);
/// DrawingShape::GetCircleArcCenter of a Circle Arc shape.
Vec2d GetCircleArcCentre(const DrawingGeometry& drawing, const DrawingShape& shape);
/// DrawingShape::Split.
std::vector<DrawingShape> SplitShape(DrawingGeometry& drawing, const DrawingShape& shape);

}  // namespace geometry
