#pragma once

#include <cstdint>
#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"

namespace geometry {

class DrawingGeometry;

/// The outline rectangle of a group of drawings that lie in one plane: the
/// smallest rectangle, in the frame of the group's first drawing, that holds
/// the padded outlines of all drawings of the group. Views draw it with one
/// label per group; the drawing's segment analysis asks how far points lie
/// from it. Which drawings form a group is the caller's business.
class DrawingGroupOutline {
public:
    std::uint64_t drawingCount = 0;
    /// The frame of the first drawing.
    Vec3d origin;
    Vec3d xAxis;
    Vec3d yAxis;
    Vec3d normal;
    /// The rectangle in the model: (min x, min y), (max x, min y),
    /// (min x, max y), (max x, max y) of the first drawing's frame.
    Vec3d corners[4];
    /// The rectangle in the first drawing's 2-D coordinates.
    double minX = 0.0;
    double minY = 0.0;
    double width = 0.0;
    double height = 0.0;

    /// Every field zero.
    DrawingGroupOutline() = default;
    /// The outline of the drawings; the first gives the frame. Throws
    /// zr::Exception for an empty list or a null drawing.
    explicit DrawingGroupOutline(const std::vector<const DrawingGeometry*>& drawings);

    /// Per axis: below the minimum, the distance to the minimum; above it, the
    /// distance to the far edge (maximum); the larger of the two axes. So a
    /// point outside measures how far it lies beyond an edge, and a point
    /// inside measures its distance to the far edges (at most the larger of
    /// width and height), which callers compare against limits no smaller.
    double GetDistance2d(const Vec2d& point) const;
    /// GetDistance2d of the model point's coordinates in the outline's frame.
    double GetDistance3d(const Vec3d& point) const;
};

/// The outline of a group, under the name the drawing's segment analysis uses.
DrawingGroupOutline GetGroupOutline(const std::vector<const DrawingGeometry*>& drawings);
/// outline.GetDistance3d(point).
double GetOutlineOvershoot(const DrawingGroupOutline& outline, const Vec3d& point);

}  // namespace geometry
