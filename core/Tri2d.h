#pragma once

#include "core/LineSeg2d.h"
#include "core/Vec2d.h"

#include <vector>

struct Vec3d;

/// A triangle of the plan geometry: three corners a, b, c.
///
/// Edge i is opposite corner i: edge 0 runs b -> c, edge 1 c -> a, edge 2
/// a -> b. A triangle is degenerate when twice its area lies within 1e-6
/// (squared coordinate units). Containment uses barycentric coordinates with
/// no tolerance, so a degenerate triangle with an exactly zero determinant
/// contains no point. Nothing here throws except allocation.
class Tri2d {
public:
    Vec2d a;
    Vec2d b;
    Vec2d c;

    Tri2d() = default;
    Tri2d(const Vec2d& a_, const Vec2d& b_, const Vec2d& c_) : a(a_), b(b_), c(c_) {}

    /// All six coordinates exactly equal (NaN is unequal).
    bool operator==(const Tri2d& other) const;

    /// Edge 0, 1 or 2 as a segment; any other number gives a zero segment.
    LineSeg2d GetEdge(int edge) const;
    void Translate(const Vec2d& offset);
    double GetArea() const;
    /// Positive for counter-clockwise corners.
    double GetSignedArea() const;
    /// False when the triangle is degenerate.
    bool IsValid() const;
    /// The weights (l1, l2, l3) of a, b and c for p.
    Vec3d GetBarycentric(const Vec2d& p) const;
    /// l1 a + l2 b + l3 c.
    Vec2d GetPointFromBarycentric(const Vec3d& weights) const;
    Vec2d GetCentroid() const;
    /// p inside or on the boundary.
    bool Contains(const Vec2d& p) const;
    /// All three corners of `other` inside or on the boundary of this one.
    bool Contains(const Tri2d& other) const;
    /// An end of `segment` inside, or an edge crossing it strictly inside both.
    bool Intersects(const LineSeg2d& segment) const;
    /// A corner of either inside the other (so shared corners and touching
    /// edges count), or at least two crossings of edges.
    bool Intersects(const Tri2d& other) const;

    /// The part of `segment` inside the triangle, into `result`. False when
    /// there is none or it is shorter than 1e-6; `result` is untouched when
    /// nothing of the segment runs inside.
    bool ClipSegment(const LineSeg2d& segment, LineSeg2d& result) const;
    /// The triangle cut along the part of `cut` inside it, without degenerate
    /// pieces; [this triangle] when the cut misses it.
    std::vector<Tri2d> SplitBySegment(const LineSeg2d& cut) const;
    /// The pieces of this triangle outside `other`.
    std::vector<Tri2d> Subtract(const Tri2d& other) const;
};

/// `SplitBySegment` of each triangle in order, the pieces concatenated.
std::vector<Tri2d> SplitTrianglesBySegment(const std::vector<Tri2d>& triangles,
                                           const LineSeg2d& cut);

/// Appends two triangles covering the quadrilateral p0 p1 p2 p3, split along
/// the diagonal through its corner of smallest turning angle.
void SplitQuad(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2, const Vec2d& p3,
               std::vector<Tri2d>& out);

/// Some triangle contains p (boundary included); false for an empty list.
bool AnyTriangleContains(const std::vector<Tri2d>& triangles, const Vec2d& p);

/// Some triangle of `first` intersects some triangle of `second`; only pairs
/// whose x ranges overlap are tested.
bool TriangleSetsOverlap(const std::vector<Tri2d>& first, const std::vector<Tri2d>& second);

/// Some barycentric weight lies within 1e-6 of 0.
bool IsOnTriangleEdge(const Vec3d& weights);

/// All three barycentric weights lie in [0, 1].
bool IsInsideTriangle(const Vec3d& weights);
