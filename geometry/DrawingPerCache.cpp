// The drawing's eight per-entry caches: what each computes for one entry.

#include "geometry/DrawingPerCache.h"

#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"
#include "geometry/EdgeInfo.h"

namespace geometry {

namespace drawing_cache_detail {

int ShapeCountOf(const DrawingGeometry& drawing)
{
    return drawing.GetShapeCount();
}

int PointCountOf(const DrawingGeometry& drawing)
{
    return drawing.GetPointCount();
}

}  // namespace drawing_cache_detail

namespace {

const DrawingShape& ShapeAt(const DrawingGeometry& drawing, int i)
{
    const DrawingGeometry::ShapeList& shapes = drawing.GetShapes();
    if (i < 0 || static_cast<std::size_t>(i) >= shapes.size()) {
        drawing_cache_detail::ThrowBadSubscript();
    }
    return shapes[static_cast<std::size_t>(i)];
}

// The length of a cached curve record without touching its lazily filled
// fields: readers on other threads may be filling them in the shared entry.
// The probe holds only the immutable curve objects.
double CurveLengthOf(const EdgeInfo& cached)
{
    EdgeInfo probe;
    probe.kind = cached.kind;
    probe.line = cached.line;
    probe.ellipse = cached.ellipse;
    probe.arc = cached.arc;
    probe.spline = cached.spline;
    if (cached.kind == EdgeInfo::KindFixed) probe.length = cached.length;  // given, never refilled
    return probe.GetLength();
}

}  // namespace

int GetSampleCountForLength(double length)
{
    constexpr int kFewest = 8;
    constexpr int kMost = 48;
    const double steps = length / 0.1;
    // Compared as a double first: a huge or non-numeric length must not reach
    // the integer conversion.
    if (!(steps >= kFewest)) return kFewest;
    if (steps >= kMost) return kMost;
    return static_cast<int>(steps);
}

int GetShapeSampleCount(const DrawingGeometry& drawing, int shapeIndex)
{
    if (shapeIndex < 0 || shapeIndex >= drawing.GetShapeCount()) {
        drawing_cache_detail::ThrowBadSubscript();
    }
    const EdgeInfo& info = drawing.perShapeEdgeInfoCache.Get(drawing, shapeIndex);
    return GetSampleCountForLength(CurveLengthOf(info));
}

Vec3d DrawingGeometry::Vertex3dCache::Compute(const DrawingGeometry& d, int i) const
{
    // GetPoint answers (0, 0) for an index outside the points.
    return d.PointTo3d(d.GetPoint(i));
}

std::vector<int> DrawingGeometry::ShapePointCache::Compute(const DrawingGeometry& d, int i) const
{
    const DrawingShape::PointIndexList& indexes = ShapeAt(d, i).pointIndexes;
    return std::vector<int>(indexes.begin(), indexes.end());
}

EdgeInfo DrawingGeometry::PerShapeEdgeInfoCache::Compute(const DrawingGeometry& d, int i) const
{
    return ShapeAt(d, i).GetEdgeInfo(d);
}

std::vector<DrawingShape::DrawnPoint> DrawingGeometry::Shape2dPointCache::Compute(
    const DrawingGeometry& d, int i) const
{
    const DrawingShape& shape = ShapeAt(d, i);
    return shape.GetDrawnPoints(d, GetShapeSampleCount(d, i));
}

std::vector<LineSeg2d> DrawingGeometry::Shape2dLineCache::Compute(const DrawingGeometry& d,
                                                                  int i) const
{
    return DrawnPointsToLines2d(d, d.shape2dPointCache.Get(d, i));
}

std::vector<LineSeg3d> DrawingGeometry::Shape3dLineCache::Compute(const DrawingGeometry& d,
                                                                  int i) const
{
    return DrawnPointsToLines3d(d, d.shape2dPointCache.Get(d, i));
}

BoundingBoxImpl<Vec3d> DrawingGeometry::ShapeBoundingBoxCache::Compute(const DrawingGeometry& d,
                                                                       int i) const
{
    return ShapeAt(d, i).GetBoundingBox(d);
}

std::pair<Vec3d, double> DrawingGeometry::PerShapeCentroidCache::Compute(const DrawingGeometry& d,
                                                                         int i) const
{
    return ShapeAt(d, i).GetCentroid(d);
}

}  // namespace geometry
