// Computation of the whole-drawing data kinds and the queries answered from
// them.

#include "geometry/DrawingCacheData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/DrawingShape.h"
#include "geometry/SphereGrowth.h"

namespace geometry {

namespace {

// The outline is the drawn extent widened by this much on every side.
constexpr double kOutlinePadding = 2.0;

// Segment ends and crossings closer than this become one node.
constexpr double kNodeMergeDistance = 0.01;

}  // namespace

double DrawingGeometry::OutlineData::GetOutsideDistance(const Vec2d& p) const
{
    double d = 0.0;
    if (p.x < minX) d = std::max(d, minX - p.x);
    if (p.x > minX + width) d = std::max(d, p.x - (minX + width));
    if (p.y < minY) d = std::max(d, minY - p.y);
    if (p.y > minY + height) d = std::max(d, p.y - (minY + height));
    return d;
}

bool DrawingGeometry::OutlineData::Contains(const Vec2d& p) const
{
    return minX <= p.x && p.x <= minX + width && minY <= p.y && p.y <= minY + height;
}

template <>
void DrawingCache<DrawingGeometry::OutlineData>::Update(const DrawingGeometry& drawing,
                                                       DrawingGeometry::OutlineData& datum,
                                                       Callback /*callback*/)
{
    const auto& drawn = drawing.shape2dPointCache.GetAll(drawing);

    // Starting from 0 rather than from the first point found is deliberate:
    // a drawing whose first shape draws nothing keeps (0, 0) in its outline.
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    if (!drawn.empty() && !drawn.front().empty()) {
        minX = maxX = drawn.front().front().x;
        minY = maxY = drawn.front().front().y;
    }
    const auto grow = [&](double x, double y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (const auto& points : drawn) {
        for (const DrawingShape::DrawnPoint& p : points) grow(p.x, p.y);
    }
    for (const Vec2d& p : drawing.GetPoints()) grow(p.x, p.y);

    datum.isSet = true;
    datum.minX = minX - kOutlinePadding;
    datum.minY = minY - kOutlinePadding;
    datum.width = maxX + kOutlinePadding - datum.minX;
    datum.height = maxY + kOutlinePadding - datum.minY;

    const Vec3d across = drawing.GetXAxis() * datum.width;
    const Vec3d up = drawing.GetYAxis() * datum.height;
    datum.corners[0] = drawing.PointTo3d(Vec2d(datum.minX, datum.minY));
    datum.corners[1] = datum.corners[0] + across;
    datum.corners[2] = datum.corners[0] + up;
    datum.corners[3] = datum.corners[0] + across + up;
}

template <>
void DrawingCache<DrawingGeometry::DrawingBoundingBoxData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingBoundingBoxData& datum,
    Callback /*callback*/)
{
    const DrawingGeometry::OutlineData& outline = drawing.outlineData.Get(drawing);
    for (const Vec3d& corner : outline.corners) datum.Extend(corner);
}

template <>
void DrawingCache<DrawingGeometry::DrawingBoundingSphereData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingBoundingSphereData& datum,
    Callback /*callback*/)
{
    const DrawingGeometry::OutlineData& outline = drawing.outlineData.Get(drawing);
    for (const Vec3d& corner : outline.corners) GrowSphere(datum, corner);
}

template <>
void DrawingCache<DrawingGeometry::DrawingCentroidData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingCentroidData& datum,
    Callback /*callback*/)
{
    const DrawingGeometry::OutlineData& outline = drawing.outlineData.Get(drawing);
    Vec3d sum;
    for (const Vec3d& corner : outline.corners) sum = sum + corner;
    datum.centroid = sum * 0.25;
    datum.weight = outline.width * outline.height;
}

template <>
void DrawingCache<DrawingGeometry::PointShapeData>::Update(const DrawingGeometry& drawing,
                                                          DrawingGeometry::PointShapeData& datum,
                                                          Callback /*callback*/)
{
    const std::size_t pointCount = static_cast<std::size_t>(drawing.GetPointCount());
    datum.shapesOfPoint.assign(pointCount, {});
    datum.useCount.assign(pointCount, 0);
    const DrawingGeometry::ShapeList& shapes = drawing.GetShapes();
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        for (const auto p : shapes[s].pointIndexes) {
            // A shape naming a point the drawing does not hold has no entry
            // to count in; the adders and the reader never store one.
            if (p >= pointCount) continue;
            datum.shapesOfPoint[p].push_back(static_cast<std::int32_t>(s));
            ++datum.useCount[p];
        }
    }
    for (auto& list : datum.shapesOfPoint) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
}

template <>
void DrawingCache<DrawingGeometry::ShapeFlat2dLineData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::ShapeFlat2dLineData& datum,
    Callback /*callback*/)
{
    const auto& perShape = drawing.shape2dLineCache.GetAll(drawing);
    for (std::size_t s = 0; s < perShape.size(); ++s) {
        for (const LineSeg2d& line : perShape[s]) {
            datum.lineShape.push_back(static_cast<std::int32_t>(s));
            datum.lines.push_back(line);
        }
    }
}

template <>
void DrawingCache<DrawingGeometry::IntersectionData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::IntersectionData& datum,
    Callback /*callback*/)
{
    const DrawingGeometry::ShapeFlat2dLineData& flat = drawing.shapeFlat2dLineData.Get(drawing);
    std::vector<std::vector<int>> segmentsAtNode;
    datum.nodes = LineSeg2d::S_GetVertices(flat.lines, kNodeMergeDistance, &segmentsAtNode);

    datum.shapeNeighbours.assign(static_cast<std::size_t>(drawing.GetShapeCount()), {});
    for (const std::vector<int>& segments : segmentsAtNode) {
        for (const int a : segments) {
            const std::int32_t shapeA = flat.lineShape[static_cast<std::size_t>(a)];
            for (const int b : segments) {
                const std::int32_t shapeB = flat.lineShape[static_cast<std::size_t>(b)];
                if (shapeB != shapeA) {
                    datum.shapeNeighbours[static_cast<std::size_t>(shapeA)].push_back(shapeB);
                }
            }
        }
    }
    for (auto& list : datum.shapeNeighbours) std::sort(list.begin(), list.end());
}

double GetOutsideDistance(const DrawingGeometry& drawing, const Vec2d& p)
{
    return drawing.outlineData.Get(drawing).GetOutsideDistance(p);
}

bool IsInsideOutline(const DrawingGeometry& drawing, const Vec2d& p)
{
    return drawing.outlineData.Get(drawing).Contains(p);
}

int GetPointUseCount(const DrawingGeometry& drawing, int pointIndex)
{
    if (pointIndex < 0 || pointIndex >= drawing.GetPointCount()) return 0;
    const auto wanted = static_cast<DrawingShape::PointIndexList::value_type>(pointIndex);
    int count = 0;
    for (const DrawingShape& shape : drawing.GetShapes()) {
        count += static_cast<int>(
            std::count(shape.pointIndexes.begin(), shape.pointIndexes.end(), wanted));
    }
    return count;
}

bool IsPointUsed(const DrawingGeometry& drawing, int pointIndex)
{
    return GetPointUseCount(drawing, pointIndex) > 0;
}

}  // namespace geometry
