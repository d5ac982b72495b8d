#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Vec3d.h"

namespace xml { class Group; }

/// A triangle of three points, first, second and third, in winding order.
struct Tri3d {
    Vec3d first;
    Vec3d second;
    Vec3d third;

    /// All nine coordinates 0.
    Tri3d() = default;
    Tri3d(const Vec3d& a, const Vec3d& b, const Vec3d& c) : first(a), second(b), third(c) {}

    /// Coordinate-wise equality of the same vertices; NaN is never equal.
    bool operator==(const Tri3d& other) const;

    /// The largest distance from the point to a vertex.
    double GetMaxDistanceTo(const Vec3d& point) const;
    /// The largest dot product of a vertex with the direction (not normalised).
    double GetMaxProjection(const Vec3d& direction) const;
    /// Half the length of (second - first) x (third - first).
    double GetArea() const;
    /// The mean of the three vertices.
    Vec3d GetCentroid() const;
    /// True when other has the same vertices within tolerance (inclusive),
    /// possibly starting at another vertex but with the same winding.
    bool IsEquivalentTo(const Tri3d& other, double tolerance) const;
};

/// Reads nine comma-separated numbers (bracketed or not) as first, second and
/// third vertex; any other count of items gives the default triangle.
Tri3d ParseTri3d(std::string_view text, const Tri3d& defaultValue);
/// As ParseTri3d, but a blank text gives the default.
Tri3d ParseTri3dOr(std::string_view text, const Tri3d& defaultValue);
/// Appends the triangles of a bracketed list (items split at separator) to list.
void ParseTri3dList(std::string_view text, char separator, const Tri3d& defaultValue,
                    std::vector<Tri3d>& list);

namespace xml {
/// Appends the triangles stored in the named element of group to list.
/// A missing element throws when required, otherwise leaves list unchanged.
void ReadElementList(const Group& group, const std::string& name, const Tri3d& defaultValue,
                     std::vector<Tri3d>& list, bool required);
}  // namespace xml

/// The fan (p0, p[i-1], p[i]) for i = 2 .. n-1; nothing for fewer than three points.
std::vector<Tri3d> TriangulateFan(const std::vector<Vec3d>& points);
/// The strip triangles, every second one flipped so all share one winding;
/// nothing for fewer than three points.
std::vector<Tri3d> TriangulateStrip(const std::vector<Vec3d>& points);
