#pragma once

#include <array>

#include "core/Vec3d.h"
#include "geometry/Quad3d.h"
#include "geometry/TransformableGeometry.h"

namespace geometry {

/// A six-sided box given by eight free corners. Corner i of a box takes the
/// maximum x when bit value 2 of i is set, maximum y for bit value 4 and
/// maximum z for bit value 1 (corner 0 is the minimum, corner 7 the maximum).
/// Faces list their corners counter-clockwise as seen from outside, so each
/// face plane's normal points out. Components: 1 whole, 2 corner (0-7),
/// 4 edge (0-11), 256 face (0-5). It serves as a pick beam's section box.
class CuboidGeometry : public TransformableGeometry {
public:
    static constexpr int S_CornerCount = 8;
    static constexpr int S_EdgeCount = 12;
    static constexpr int S_FaceCount = 6;

    /// The unit cube from (0, 0, 0) to (1, 1, 1).
    CuboidGeometry();
    /// The corners in the given order; no check of shape or order.
    explicit CuboidGeometry(const std::array<Vec3d, 8>& corners);
    /// The box's corners in the numbering above.
    explicit CuboidGeometry(const BoundingBox3d& box);
    CuboidGeometry(const CuboidGeometry& other);
    CuboidGeometry& operator=(const CuboidGeometry& other);
    ~CuboidGeometry() override;

    void SetCorners(const std::array<Vec3d, 8>& corners);
    /// `index` must be 0 to 7.
    const Vec3d& GetCorner(int index) const { return corners_[index]; }
    /// Face `index` (0 to 5) in face-table order.
    Quad3d GetFaceQuad(int index) const;
    /// True when the point lies on or behind every face plane.
    bool ContainsPoint(const Vec3d& point) const;

    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    /// Reads the 24 numbers of "Vertices"; another count gives the unit cube.
    /// False when the element is missing.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;

    CuboidGeometry* AsCuboidGeometry() override;
    const CuboidGeometry* AsCuboidGeometry() const override;

    Vec3d GetComponentPoint(const ComponentID& component) const override;
    LineSeg3d GetComponentEdge(const ComponentID& component) const override;
    Quad3d GetComponentQuad(const ComponentID& component) const override;
    bool HasVertices() const override;
    bool HasEdges() const override;
    bool HasQuadSides() const override;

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
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* componentPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask,
                                               bool edgesOnly) const override;
    ComponentList GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;

    bool HasSameStructure(const Geometry* other) const override;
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

    /// A cuboid has a fixed topology: nothing is deleted, split, grown or cut.
    bool DeletesWholeGeometry(const ComponentList& components) const override;
    void DeleteComponents(const ComponentList& components) override;
    ComponentList SplitComponents(const ComponentList& components) override;
    ComponentList GrowComponents(const ComponentList& components, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(ComponentList& components, const Plane3d& plane) override;
    bool SetEdgeLengths(const ComponentList& components, double length) override;

private:
    std::array<Vec3d, 8> corners_;
};

}  // namespace geometry
