#pragma once

#include "geometry/LineStripGeometry.h"

#include <string>
#include <vector>

namespace geometry {

/// The curve kind of paths and lines: a line strip whose vertices stand for
/// spheres of `VertexRadius` and whose edges stand for capped cylinders of
/// `EdgeRadius`. The radii decide the padded bounds, the furthest distances
/// and the picking.
class PipeGeometry : public LineStripGeometry {
public:
    static constexpr double S_DefaultEdgeRadius = 0.05;
    static constexpr double S_DefaultVertexRadius = 0.1;

    /// Empty, both radii 0 (the factory then reads the XML).
    PipeGeometry() = default;
    /// The default radii, then the vertices.
    explicit PipeGeometry(std::vector<Vec3d> vertices);
    /// The given radii, then the vertices.
    PipeGeometry(std::vector<Vec3d> vertices, double edgeRadius, double vertexRadius);
    PipeGeometry(const PipeGeometry& other) = default;
    PipeGeometry& operator=(const PipeGeometry& other) = delete;
    ~PipeGeometry() override;

    /// "PipeGeometry", one constant made on first use.
    static const std::string& S_GetTypeName();

    PipeGeometry* Clone() const override;
    std::string GetTypeName() const override;
    /// The polyline form, then "EdgeRadius" and "VertexRadius" (six decimals).
    bool WriteXml(xml::Group* group) const override;
    /// The polyline form, then the radii; false when either radius is missing.
    bool ReadXml(const xml::Group* group) override;
    double GetFurthestDistanceFromPoint(const Vec3d& point, const ComponentList& components) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const ComponentList& components) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    /// True for a pipe with the same number of vertices.
    bool HasSameStructure(const Geometry* other) const override;
    PipeGeometry* AsPipeGeometry() override;
    const PipeGeometry* AsPipeGeometry() const override;

    bool IsVertexInPickBeam(int index, const PickBeam& beam) const override;
    bool GetVertexHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* vertexPoint) const override;
    double GetVertexRadius() const override;
    bool IsEdgeInPickBeam(int index, const PickBeam& beam) const override;
    bool GetEdgeHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* edgePoint) const override;
    double GetEdgeRadius() const override;

    double GetEdgeRadiusValue() const { return edgeRadius_; }
    double GetVertexRadiusValue() const { return vertexRadius_; }
    void SetEdgeRadius(double radius) { edgeRadius_ = radius; }
    void SetVertexRadius(double radius) { vertexRadius_ = radius; }

private:
    /// The furthest distance from p to the capped cylinder of edge i.
    double FurthestFromEdge(int index, const Vec3d& point) const;
    /// The largest d . x over the capped cylinder of edge i.
    double FurthestAlongFromEdge(int index, const Vec3d& direction) const;

    double edgeRadius_ = 0.0;
    double vertexRadius_ = 0.0;
};

}  // namespace geometry
