#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/PolylineGeometry.h"

#include <vector>

namespace geometry {

class RibbonGeometry;

/// A polyline whose edges are straight segments (edge i joins vertex i and
/// vertex i + 1). Keeps the per-edge lengths, the total length and the bounds
/// up to date through the polyline's change hooks; the bounds are padded by
/// the larger of the edge and vertex radii of the concrete kind.
///
/// This is the part of the line strip that generated lines need: the change
/// hooks, bounds, centroid, evaluation by arc length and the picking that
/// combines vertex and edge tests. Component edits that change topology
/// (split, grow, cut) change nothing yet.
class LineStripGeometry : public PolylineGeometry {
public:
    LineStripGeometry() = default;
    LineStripGeometry(const LineStripGeometry& other) = default;
    LineStripGeometry& operator=(const LineStripGeometry& other) = default;
    ~LineStripGeometry() override;

    LineStripGeometry* AsLineStripGeometry() override;
    const LineStripGeometry* AsLineStripGeometry() const override;

    // Own virtual operations, in table order.
    virtual RibbonGeometry* AsRibbonGeometry();
    virtual const RibbonGeometry* AsRibbonGeometry() const;
    virtual bool IsEdgeInPickBeam(int index, const PickBeam& beam) const = 0;
    virtual bool GetEdgeHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* edgePoint) const = 0;
    virtual double GetEdgeRadius() const = 0;

    /// The segment (v_i, v_i+1); callers pass existing edge indices.
    LineSeg3d GetEdgeSegment(int index) const;
    int GetEdgeCount() const { return vertices_.size() < 2 ? 0 : static_cast<int>(vertices_.size()) - 1; }
    const std::vector<double>& GetSegmentLengths() const { return segmentLengths_; }

    // Change hooks.
    void OnVerticesChanged() override;
    void OnVertexInserted(int index) override;
    void OnVertexMoved(int index, const Vec3d& delta) override;
    void OnVertexRemoved(int index) override;
    void OnTranslated(const Vec3d& delta) override;
    void OnScaledAbout(const Vec3d& centre, double factor) override;
    void UpdateBounds() override;
    void ExtendBounds(const Vec3d& point) override;
    void TranslateBounds(const Vec3d& delta) override;

    // Root operations.
    /// True with at least two vertices.
    bool HasEdges() const override;
    float GetBoundingRadiusf() const override;
    BoundingBox3d GetBoundingBoxd(const ComponentList& components) const override;
    BoundingBox3d GetBoundingBoxd() const override;
    BoundingSphere3d GetBoundingSphered() const override;
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis, const Vec3d& yAxis,
                                        const Vec3d& zAxis) const override;
    /// The weighted mean of the listed parts: a vertex weighs 1, an edge its
    /// length (at its midpoint); a whole entry answers GetCentroid(). All
    /// zeros when nothing in range is listed.
    std::pair<Vec3d, double> GetCentroid(const ComponentList& components) const override;
    /// The edge midpoints weighted by edge length; the weight is the total length.
    std::pair<Vec3d, double> GetCentroid() const override;
    std::vector<int> GetConnectedVertexIndices(const ComponentList& components) const override;
    using Geometry::GetComponentID;
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                               Vec3d* componentPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool flag) const override;
    ComponentList GetComponentIDs(const PickBeam& beam, int kindMask, bool flag) const override;

    // Curve evaluation (single precision, by arc length or parameter 0..1).
    Vec3f GetPointAtDistance(double distance) const override;
    Vec3f GetPointAtParameter(double t) const override;
    Vec3f GetDirectionAtDistance(double distance) const override;
    Vec3f GetDirectionAtParameter(double t) const override;
    double GetNearestParameter(const Vec3f& point, double tFrom, double tTo) const override;

    // Component edits.
    /// True when the listed vertices leave fewer than two.
    bool DeletesWholeGeometry(const ComponentList& components) const override;
    /// Removes the listed vertices (highest first); other kinds are ignored.
    void DeleteComponents(const ComponentList& components) override;
    ComponentList SplitComponents(const ComponentList& components) override;
    ComponentList GrowComponents(const ComponentList& components, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(ComponentList& components, const Plane3d& plane) override;
    /// False: nothing changes.
    bool SetEdgeLengths(const ComponentList& components, double length) override;

protected:
    /// The edge index and the distance into it of an arc length, clamped to
    /// the strip; (-1, 0) without edges.
    std::pair<int, double> LocateDistance(double distance) const;
    /// The vertices that the listed vertices and edges of this strip name,
    /// ascending and each once; entries out of range name none.
    std::vector<int> GetExistingVertexIndices(const ComponentList& components) const;

    std::vector<double> segmentLengths_;
    BoundingBox3d bounds_;
    BoundingSphere3d sphere_{Vec3d(), -1.0};
};

}  // namespace geometry
