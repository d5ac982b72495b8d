#pragma once

// The whole-drawing data kinds held by DrawingCache (geometry/DrawingCache.h)
// and the queries a drawing answers from them. Each kind is computed by its
// DrawingCache<X>::Update specialisation (geometry/DrawingCacheData.cpp) and
// dropped by the drawing's change notifications:
//
//   kind                      reads                        dropped by
//   OutlineData               shape2dPointCache, points    point and shape edits, frame
//   DrawingBoundingBoxData    OutlineData corners          point and shape edits, frame
//   DrawingBoundingSphereData OutlineData corners          point and shape edits, frame
//   DrawingCentroidData       OutlineData                  point and shape edits, frame
//   PointShapeData            shapes' point indexes        point and shape edits
//   ShapeFlat2dLineData       shape2dLineCache             shape edits, frame
//   IntersectionData          ShapeFlat2dLineData          shape edits, frame
//
// Drawing coordinates are the 2-D coordinates of the drawing's points.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/LineSeg2d.h"
#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/DrawingCache.h"
#include "geometry/DrawingGeometry.h"

namespace geometry {

/// The padded 2-D extent of the drawing (every drawn point of every shape and
/// every point, widened by 2.0 on each side) and its rectangle in 3-D.
struct DrawingGeometry::OutlineData {
    bool isSet = false;
    double minX = 0.0;
    double minY = 0.0;
    double width = 0.0;
    double height = 0.0;
    /// (minX, minY), (minX + width, minY), (minX, minY + height),
    /// (minX + width, minY + height), placed in 3-D by the frame.
    Vec3d corners[4];

    /// How far the point lies outside the rectangle: the larger of the
    /// per-axis overshoots, 0 inside.
    double GetOutsideDistance(const Vec2d& p) const;
    /// Inside the rectangle, edges included.
    bool Contains(const Vec2d& p) const;
};

/// The 3-D box around the outline's corners; empty in a fresh object.
struct DrawingGeometry::DrawingBoundingBoxData : BoundingBox3d {};

/// The sphere grown over the outline's corners; a fresh object has centre
/// (0, 0, 0) and the empty radius -1.
struct DrawingGeometry::DrawingBoundingSphereData : BoundingSphere3d {
    DrawingBoundingSphereData() : BoundingSphere3d(Vec3d(), -1.0) {}
};

/// The centre of the outline's corners, weighted by the outline's area.
struct DrawingGeometry::DrawingCentroidData {
    Vec3d centroid;
    double weight = 0.0;
};

/// Which shapes name which point.
struct DrawingGeometry::PointShapeData {
    /// Per point: the shapes naming it, ascending, without repeats.
    std::vector<std::vector<std::int32_t>> shapesOfPoint;
    /// Per point: how many times shapes name it (repeats within one shape
    /// count each time).
    std::vector<std::int32_t> useCount;
};

/// Where the shapes' 2-D segments meet.
struct DrawingGeometry::IntersectionData {
    /// Segment ends and crossings, merged within 0.01.
    std::vector<Vec2d> nodes;
    /// Per shape: the other shapes with a segment meeting one of its segments
    /// at a node, ascending, once per meeting (repeats stay).
    std::vector<std::vector<std::int32_t>> shapeNeighbours;
};

/// Every 2-D segment of every shape, shape by shape in shape order.
struct DrawingGeometry::ShapeFlat2dLineData {
    /// Per segment: the shape it belongs to.
    std::vector<std::int32_t> lineShape;
    std::vector<LineSeg2d> lines;
};

template <>
void DrawingCache<DrawingGeometry::OutlineData>::Update(const DrawingGeometry& drawing,
                                                       DrawingGeometry::OutlineData& datum,
                                                       Callback callback);
template <>
void DrawingCache<DrawingGeometry::DrawingBoundingBoxData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingBoundingBoxData& datum,
    Callback callback);
template <>
void DrawingCache<DrawingGeometry::DrawingBoundingSphereData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingBoundingSphereData& datum,
    Callback callback);
template <>
void DrawingCache<DrawingGeometry::DrawingCentroidData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingCentroidData& datum,
    Callback callback);
template <>
void DrawingCache<DrawingGeometry::PointShapeData>::Update(const DrawingGeometry& drawing,
                                                          DrawingGeometry::PointShapeData& datum,
                                                          Callback callback);
template <>
void DrawingCache<DrawingGeometry::IntersectionData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::IntersectionData& datum, Callback callback);
template <>
void DrawingCache<DrawingGeometry::ShapeFlat2dLineData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::ShapeFlat2dLineData& datum,
    Callback callback);

// ---- Queries a drawing answers from its whole-drawing data ----------------

/// How far a drawing point lies outside the drawing's padded outline; 0 inside.
double GetOutsideDistance(const DrawingGeometry& drawing, const Vec2d& p);
/// Whether a drawing point lies inside the padded outline, edges included.
bool IsInsideOutline(const DrawingGeometry& drawing, const Vec2d& p);
/// How often the shapes name the point (walking the shapes, no cached data);
/// 0 for an index outside the points.
int GetPointUseCount(const DrawingGeometry& drawing, int pointIndex);
/// Whether any shape names the point; false for an index outside the points.
bool IsPointUsed(const DrawingGeometry& drawing, int pointIndex);

}  // namespace geometry
