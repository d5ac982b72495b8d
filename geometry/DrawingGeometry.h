#pragma once

// A two-dimensional drawing (a plan) placed in 3-D by a frame.
//
//   stored:   frame (origin, xAxis, yAxis, normal) + points (Vec2d) + shapes
//             (kind + indices into points, spline data for splines)
//   derived:  per-entry caches (one value per point or per shape, with a set
//             of stale entries) and whole-drawing data (outline, bounds, point
//             use, segment nodes, regions), each computed on first use.
//
// A drawing point (u, v) lies at origin + u*xAxis + v*yAxis. Edits never
// recompute derived data: every edit ends with one of the On* notifications,
// which marks per-entry cache entries stale, appends default entries, erases
// entries or drops whole-drawing data. Copies share the shape list, cached
// value vectors and whole-drawing data; a shared piece is copied (shape list,
// value vectors) or dropped (whole-drawing data) before this drawing changes
// it, so a copy never sees another copy's edits.
//
// Threads: edits need exclusive access to the drawing. Const queries fill the
// mutable caches; each cache guards its own filling, so queries may run on
// several threads at once. Copies that share data may live on different
// threads because shared data is only read.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/LineSeg2d.h"
#include "core/RTree.h"
#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/BoundingBoxImpl.h"
#include "geometry/DrawingCache.h"
#include "geometry/DrawingPerCache.h"
#include "geometry/DrawingShape.h"
#include "geometry/EdgeInfo.h"
#include "geometry/LineSeg3d.h"
#include "geometry/TransformableGeometry.h"

namespace geometry {

class DrawingGeometry : public TransformableGeometry {
public:
    // ---- Cached data kinds ------------------------------------------------
    // Whole-drawing data, held through DrawingCache<X>; defined with their
    // computations beside the cache templates.
    struct ShapeFlat2dLineData;
    struct OutlineData;
    struct DrawingCentroidData;
    struct DrawingBoundingBoxData;
    struct DrawingBoundingSphereData;
    struct PointShapeData;
    struct IntersectionData;
    struct Region2dData;
    struct Region3dData;

    /// The 2-D point index: degenerate boxes at the points, data the point
    /// index. Built on first use by FindOrAddPoint and dropped (never edited)
    /// when points move or go.
    using PointRTree = zr::RTree<std::int64_t, double, 2, double, 8, 4>;
    struct PointRTreeData {
        PointRTree tree;
    };

    // Per-entry caches. `Compute` is the value of one entry for the drawing in
    // its current state; the template bases keep the stale set and the
    // (possibly shared) value vector.
    struct Vertex3dCache : DrawingPerPointCache<Vec3d> {
        Vec3d Compute(const DrawingGeometry& d, int i) const override;
    };
    struct ShapePointCache : DrawingPerShapeCache<std::vector<int>> {
        std::vector<int> Compute(const DrawingGeometry& d, int i) const override;
    };
    struct PerShapeEdgeInfoCache : DrawingPerShapeCache<EdgeInfo> {
        EdgeInfo Compute(const DrawingGeometry& d, int i) const override;
    };
    struct Shape2dPointCache : DrawingPerShapeCache<std::vector<DrawingShape::DrawnPoint>> {
        std::vector<DrawingShape::DrawnPoint> Compute(const DrawingGeometry& d, int i) const override;
    };
    struct Shape2dLineCache : DrawingPerShapeCache<std::vector<LineSeg2d>> {
        std::vector<LineSeg2d> Compute(const DrawingGeometry& d, int i) const override;
    };
    struct Shape3dLineCache : DrawingPerShapeCache<std::vector<LineSeg3d>> {
        std::vector<LineSeg3d> Compute(const DrawingGeometry& d, int i) const override;
    };
    struct ShapeBoundingBoxCache : DrawingPerShapeCache<BoundingBoxImpl<Vec3d>> {
        BoundingBoxImpl<Vec3d> Compute(const DrawingGeometry& d, int i) const override;
    };
    struct PerShapeCentroidCache : DrawingPerShapeCache<std::pair<Vec3d, double>> {
        std::pair<Vec3d, double> Compute(const DrawingGeometry& d, int i) const override;
    };

    using ShapeList = std::vector<DrawingShape>;

    // ---- Construction -----------------------------------------------------
    /// Default frame (origin 0, x (1,0,0), y (0,0,-1), normal (0,1,0)), no
    /// points, an empty shape list, no caches built.
    DrawingGeometry();
    /// Copies the frame and points and shares the shape list; point-ID
    /// tracking and the point index are not copied; some per-entry caches
    /// share their values, the others start empty; whole-drawing data is
    /// shared. The count starts at 0.
    DrawingGeometry(const DrawingGeometry& other);
    DrawingGeometry& operator=(const DrawingGeometry& other) = delete;
    ~DrawingGeometry() override;

    static const char* S_GetTypeName() { return "DrawingGeometry"; }

    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    /// Reads the frame, points and shapes of the group. False for a null
    /// group or when "Origin", "XAxis", "YAxis" or "PointData" is missing.
    /// Throws zr::Exception, leaving the drawing as it was, when the group
    /// names shapes on points it does not hold, or holds spline lists that
    /// do not fit one another.
    bool ReadXml(const xml::Group* group) override;
    /// Writes the frame with its origin at point 0, the points relative to
    /// point 0 and the shapes grouped by kind. False for a null group.
    bool WriteXml(xml::Group* group) const override;

    DrawingGeometry* AsDrawingGeometry() override;
    const DrawingGeometry* AsDrawingGeometry() const override;

    // ---- Frame ------------------------------------------------------------
    const Vec3d& GetOrigin() const { return origin; }
    const Vec3d& GetXAxis() const { return xAxis; }
    const Vec3d& GetYAxis() const { return yAxis; }
    const Vec3d& GetNormal() const { return normal; }
    /// Sets the frame as given (the normal xAxis x yAxis); the points keep
    /// their drawing coordinates. Ends with OnGeometryChanged, which makes the
    /// frame orthonormal again.
    void SetFrame(const Vec3d& newOrigin, const Vec3d& newXAxis, const Vec3d& newYAxis);
    /// Makes the frame orthonormal, re-expressing the points in the new axes
    /// so that they keep their 3-D positions as far as they lie in its plane.
    void NormalizeFrame();

    // ---- Reading ----------------------------------------------------------
    int GetPointCount() const { return static_cast<int>(points.size()); }
    int GetShapeCount() const { return static_cast<int>(shapes->size()); }
    const std::vector<Vec2d>& GetPoints() const { return points; }
    const ShapeList& GetShapes() const { return *shapes; }
    /// The point; a static zero point for an index out of range.
    const Vec2d& GetPoint(int index) const;
    /// The shape; throws zr::Exception for an index out of range.
    const DrawingShape& GetShape(int index) const;
    /// The shape's kind; 0 for an index out of range.
    int GetShapeKind(int index) const;
    /// In range and passing the shape's own validity test.
    bool IsShapeValid(int index) const;
    /// In range and all point indices equal (also when it has none).
    bool IsShapeCollapsed(int index) const;
    /// origin + p.x*xAxis + p.y*yAxis.
    Vec3d PointTo3d(const Vec2d& p) const;
    /// The point's 3-D position from the vertex cache; zero out of range.
    Vec3d GetPoint3d(int index) const;
    /// The 3-D positions of all points, one per point. Valid until the next
    /// edit of the drawing.
    const std::vector<Vec3d>& GetPoints3d() const;
    /// For each ID, the position of its first occurrence among the tracked
    /// IDs; unknown IDs are skipped; empty when tracking is off.
    std::vector<int> PointIdsToIndices(const std::vector<int>& ids) const;
    /// The tracked ID of each point index; empty when tracking is off.
    /// Throws zr::Exception for an index out of range.
    std::vector<int> PointIndicesToIds(const std::vector<int>& indices) const;

    // ---- Editing (each returns the new index, or -1 and changes nothing) --
    int AddPoint(const Vec2d& point);
    /// A stored point within 0.0001 on both axes, or a new point.
    int FindOrAddPoint(const Vec2d& point);
    int AddLine(int a, int b);
    /// Centre, a point on the circle.
    int AddCircle(int a, int b);
    /// Start, a point on the arc, end.
    int AddCircleArc(int a, int b, int c);
    /// Centre, ends of the first and second semi-axes.
    int AddEllipse(int a, int b, int c);
    /// Centre, ends of the two semi-axes, points in the start and end
    /// directions.
    int AddEllipseArc(int a, int b, int c, int d, int e);
    /// Rejects degree/knot/weight/point counts that do not fit one another,
    /// decreasing knots, and point indices outside the point list.
    int AddSpline(std::vector<int> pointIndices, int degree, std::vector<double> weights,
                  std::vector<double> knots);

    // ---- Point-ID tracking ------------------------------------------------
    /// IDs 0..n-1 for the current points; later points get n, n+1, ...
    void BeginPointTracking();
    void EndPointTracking();
    bool IsTrackingPoints() const { return pointIds != nullptr; }
    /// The tracked IDs, one per point; empty when tracking is off.
    std::vector<int> GetPointIds() const;

    // ---- Point index ------------------------------------------------------
    /// Data of the first entry within the square of half-width 0.0001 about
    /// the point, in the tree's traversal order; -1 when none.
    static int S_FindPointInRTree(const PointRTree& tree, const Vec2d& point);
    void EnsurePointIndex();
    /// Enters one point in the index (nothing while the index is absent: it
    /// is built from every point later). Throws zr::Exception when the index
    /// names no point.
    void InsertPointInIndex(const Vec2d& point, int index);
    bool HasPointIndex() const { return pointIndex != nullptr; }

    // ---- Copy-on-write and change notifications ---------------------------
    /// Gives this drawing a private shape list when the list is shared.
    void DetachShapes();

    void OnPointAdded();
    void OnPointChanged(int index);
    void OnPointsChanged(const std::vector<int>& indices);
    void OnPointRemoved(int index);
    void OnPointsRemoved(const std::vector<int>& indices);
    void OnShapeAdded();
    void OnShapesAdded(int count);
    void OnShapeChanged(int index);
    void OnShapesChanged(const std::vector<int>& indices);
    void OnShapeRemoved(int index);
    void OnShapesRemoved(const std::vector<int>& indices);
    void OnAllShapesChanged();
    void OnGeometryChanged();

    // ---- Geometry root --------------------------------------------------
    // Measures, picking and transforms of a drawing are neutral here: no
    // bounds, no hits, nothing moves.
    float GetBoundingRadiusf() const override;
    BoundingBox3d GetBoundingBoxd(const ComponentList& components) const override;
    BoundingBox3d GetBoundingBoxd() const override;
    BoundingSphere3d GetBoundingSphered() const override;
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis,
                                        const Vec3d& yAxis, const Vec3d& zAxis) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point,
                                        const ComponentList& components) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const ComponentList& components) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    std::pair<Vec3d, double> GetCentroid(const ComponentList& components) const override;
    std::pair<Vec3d, double> GetCentroid() const override;

    using Geometry::GetComponentID;
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                               Vec3d* componentPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask,
                                               bool flag) const override;
    ComponentList GetComponentIDs(const PickBeam& beam, int kindMask, bool flag) const override;

    /// Same kind, same point count and the same shapes (kinds and indices).
    bool HasSameStructure(const Geometry* other) const override;
    /// HasSameStructure and every point's 3-D position within the squared
    /// tolerance.
    bool IsEqual(const Geometry* other, double tolerance) const override;

    void Translate(const Vec3d& offset) override;
    void TranslateComponents(const ComponentList& components, const Vec3d& offset) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre,
                              double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis,
                              double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& m) override;
    void TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                  const Matrix4d& m) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& normal, double height) override;
    bool FlattenComponentsPosition(const ComponentList& components, const Vec3d& normal,
                                   double height) override;
    bool DeletesWholeGeometry(const ComponentList& components) const override;
    void DeleteComponents(const ComponentList& components) override;
    ComponentList SplitComponents(const ComponentList& components) override;
    ComponentList GrowComponents(const ComponentList& components, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(ComponentList& components, const Plane3d& plane) override;
    bool SetEdgeLengths(const ComponentList& components, double length) override;

private:
    // Appends a shape of a non-spline kind after checking its indices.
    int AddShapeOnPoints(int kind, std::vector<int> indices);
    // Drops every whole-drawing datum that depends on point positions.
    void DropPointData();
    // Drops all nine whole-drawing data (shape notifications).
    void DropShapeData();

    Vec3d origin{0.0, 0.0, 0.0};
    Vec3d xAxis{1.0, 0.0, 0.0};
    Vec3d yAxis{0.0, 0.0, -1.0};
    Vec3d normal{0.0, 1.0, 0.0};
    std::vector<Vec2d> points;
    std::shared_ptr<ShapeList> shapes;
    std::int32_t nextPointId = -1;
    std::unique_ptr<std::vector<std::int32_t>> pointIds;
    std::shared_ptr<PointRTreeData> pointIndex;

public:
    // ---- Caches -------------------------------------------------------------
    // Filled lazily from const queries; edits reach them only through the On*
    // notifications above.
    mutable Vertex3dCache vertex3dCache;
    mutable PerShapeEdgeInfoCache perShapeEdgeInfoCache;
    mutable Shape2dPointCache shape2dPointCache;
    mutable Shape2dLineCache shape2dLineCache;
    mutable DrawingCache<ShapeFlat2dLineData> shapeFlat2dLineData;
    mutable DrawingCache<OutlineData> outlineData;
    mutable PerShapeCentroidCache perShapeCentroidCache;
    mutable DrawingCache<DrawingCentroidData> drawingCentroidData;
    mutable ShapeBoundingBoxCache shapeBoundingBoxCache;
    mutable DrawingCache<DrawingBoundingBoxData> drawingBoundingBoxData;
    mutable DrawingCache<DrawingBoundingSphereData> drawingBoundingSphereData;
    mutable Shape3dLineCache shape3dLineCache;
    mutable ShapePointCache shapePointCache;
    mutable DrawingCache<PointShapeData> pointShapeData;
    mutable DrawingCache<IntersectionData> intersectionData;
    mutable DrawingCache<Region2dData> region2dData;
    mutable DrawingCache<Region3dData> region3dData;
};

}  // namespace geometry
