// The drawing's point index: a 2-D R-tree over its points that lets
// FindOrAddPoint reuse a point within a fixed tolerance instead of appending a
// near duplicate.

#include "geometry/DrawingGeometry.h"

#include "core/Exception.h"
#include "core/TextConversion.h"

namespace geometry {

namespace {

// Half-width of the square (not circle) in which a stored point matches.
constexpr double kPointTolerance = 0.0001;

}  // namespace

int DrawingGeometry::S_FindPointInRTree(const PointRTree& tree, const Vec2d& point)
{
    const double min[2] = {point.x - kPointTolerance, point.y - kPointTolerance};
    const double max[2] = {point.x + kPointTolerance, point.y + kPointTolerance};
    std::int64_t found = -1;
    // The first entry in the tree's traversal order wins, not the nearest.
    tree.Search(min, max, [&found](const std::int64_t& data) {
        found = data;
        return false;
    });
    return static_cast<int>(found);
}

void DrawingGeometry::EnsurePointIndex()
{
    if (pointIndex) {
        return;
    }
    auto index = std::make_shared<PointRTreeData>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double at[2] = {points[i].x, points[i].y};
        index->tree.Insert(at, at, static_cast<std::int64_t>(i));
    }
    pointIndex = std::move(index);
}

void DrawingGeometry::InsertPointInIndex(const Vec2d& point, int index)
{
    // The index hands its data out as point indices, so it must name a point.
    if (index < 0 || index >= GetPointCount()) {
        throw zr::Exception("The drawing has no point with index " + IntToString(index) +
                            " to enter in its point index.");
    }
    // Without an index there is nothing to extend: building it later takes
    // every point, this one included.
    if (!pointIndex) {
        return;
    }
    const double at[2] = {point.x, point.y};
    pointIndex->tree.Insert(at, at, index);
}

int DrawingGeometry::FindOrAddPoint(const Vec2d& point)
{
    EnsurePointIndex();
    const int found = S_FindPointInRTree(pointIndex->tree, point);
    if (found >= 0) {
        return found;
    }
    const int index = AddPoint(point);
    InsertPointInIndex(point, index);
    return index;
}

}  // namespace geometry
