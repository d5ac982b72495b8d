#pragma once

#include "core/Line2d.h"
#include "core/Vec2d.h"

#include <functional>
#include <utility>
#include <vector>

/// A segment in the plan: a `Line2d` that also knows its end and its length.
///
/// The virtual operations measure along the segment in fractions (0 at the
/// start, 1 at the end). `Crosses`, `Touches` and the segment-graph statics
/// use the `Line2d` form of `Intersect`, i.e. length units.
class LineSeg2d : public Line2d {
public:
    /// A graph edge: two point indices with first < second.
    using Connection = std::pair<int, int>;

    /// The segment's end point.
    Vec2d end;
    /// Distance from start to end when the segment was set.
    double length = 0.0;

    LineSeg2d() = default;
    /// The segment from p0 to p1 (as `Set`).
    LineSeg2d(const Vec2d& p0, const Vec2d& p1);
    LineSeg2d(const LineSeg2d&) = default;
    LineSeg2d& operator=(const LineSeg2d&) = default;
    ~LineSeg2d() override;

    void Set(const Vec2d& p0, const Vec2d& p1) override;
    /// Copies start and direction only; end and length stay as they were.
    void CopyFrom(const Line2d& other) override;
    void Translate(const Vec2d& offset) override;
    /// Fraction along the segment (not clamped); 0 for a segment of length
    /// within 1e-6.
    double GetParameter(const Vec2d& p) const override;
    /// The point at fraction t of the segment.
    Vec2d GetPoint(double t) const override;
    /// As `Line2d::Intersect`, with t as a fraction of this segment.
    bool Intersect(const Line2d& other, double& t) const override;
    /// Distance from p to the nearest point of the segment.
    double GetDistance(const Vec2d& p) const override;
    /// Copies all four fields.
    virtual void CopyFrom(const LineSeg2d& other);

    /// True when the segments cross strictly inside both (more than 1e-6 from
    /// every end). Parallel or collinear segments never cross.
    bool Crosses(const LineSeg2d& other) const;
    /// True when the segments meet, ends included within 1e-6. Parallel or
    /// collinear segments never touch, even when they overlap.
    bool Touches(const LineSeg2d& other) const;
    /// The point of the segment nearest to p.
    Vec2d GetClosestPoint(const Vec2d& p) const;
    /// (p - start) . direction in length units, not clamped; 0 for a segment
    /// of length within 1e-6.
    double GetDistanceAlong(const Vec2d& p) const;
    /// start + t * direction, t in length units.
    Vec2d GetPointAtDistance(double t) const;

    // --- Segment graphs -------------------------------------------------
    // All statics keep no state and leave their inputs unchanged.

    /// Calls fn(point index, segment index) for every point that lies closer
    /// than `tolerance` to a segment, in sweep order. A point is tested only
    /// against segments whose x range, widened by 0.1 on each side, holds it;
    /// segments with start == end are never tested.
    static void S_ForEachPointOnSegment(const std::vector<Vec2d>& points,
                                        const std::vector<LineSeg2d>& segments,
                                        const std::function<void(int, int)>& fn,
                                        double tolerance);

    /// The edges of the graph whose vertices are `points`: along each segment
    /// its points (within `tolerance`) in order, each two neighbours joined.
    /// Ascending by (first, second), without duplicates.
    static std::vector<Connection> S_GetConnections(const std::vector<Vec2d>& points,
                                                    const std::vector<LineSeg2d>& segments,
                                                    double tolerance);

    /// As above, each connection carrying the value of the segment it came
    /// from (-1 when `segmentValues` is too short); of two connections that
    /// cross strictly inside both, the shorter is dropped. One value per
    /// returned connection is appended to `connectionValues`.
    static std::vector<Connection> S_GetConnections(const std::vector<Vec2d>& points,
                                                    const std::vector<LineSeg2d>& segments,
                                                    double tolerance,
                                                    const std::vector<int>& segmentValues,
                                                    std::vector<int>& connectionValues);

    /// Turns every segment so that it starts at its lexicographically lower
    /// end (x, then y).
    static void S_OrientSegments(std::vector<LineSeg2d>& segments);

    /// Segment ends and crossings, merged greedily within `tolerance`, in
    /// non-decreasing x. When `vertexSegments` is given, one ascending list of
    /// the segments meeting at each vertex is appended per vertex.
    static std::vector<Vec2d> S_GetVertices(std::vector<LineSeg2d> segments,
                                            double tolerance,
                                            std::vector<std::vector<int>>* vertexSegments = nullptr);

    /// The segments cut at all their vertices. Fewer than two segments come
    /// back unchanged.
    static std::vector<LineSeg2d> S_SplitAtCrossings(std::vector<LineSeg2d> segments,
                                                     double tolerance);

    /// For each segment, the ascending indices of the segments that pass
    /// within `tolerance` of one of the same points (itself included when any
    /// point is near it). Empty when there are no points or no segments.
    static std::vector<std::vector<int>> S_GetCurveCrossings(const std::vector<Vec2d>& points,
                                                             const std::vector<LineSeg2d>& segments,
                                                             double tolerance);
};
