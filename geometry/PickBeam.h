#pragma once

#include <array>
#include <memory>

#include "core/Plane3d.h"
#include "core/Vec3d.h"
#include "geometry/Axis3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/Frame3d.h"
#include "geometry/LineSeg3d.h"

struct Tri3d;
struct Quad3d;

namespace geometry {

class CuboidGeometry;

/// The selection region of a dragged rectangle: the space inside four side
/// planes (normals point out of the beam), in front of the near distance and,
/// when set, inside the view's section box. In crossing mode whatever touches
/// the region is selected, in enclosing mode only what lies wholly inside.
///
/// The beam owns its section box: copies get their own copy, a move hands it
/// over. A default beam contains no point (its near distance is +infinity).
/// Beams are values; no test changes them.
class PickBeam {
public:
    std::array<Plane3d, 4> sidePlanes;
    std::array<Axis3d, 4> cornerRays;  ///< lines of sight through the rectangle's corners
    Frame3d viewFrame;
    double nearDistance;
    bool crossing = false;

    PickBeam();
    /// The section box, when given, is copied.
    PickBeam(const std::array<Plane3d, 4>& sidePlanes, const std::array<Axis3d, 4>& cornerRays,
             const Frame3d& viewFrame, double nearDistance, bool crossing,
             const CuboidGeometry* sectionBox);
    PickBeam(const PickBeam& other);
    PickBeam(PickBeam&& other) noexcept;
    PickBeam& operator=(const PickBeam& other);
    PickBeam& operator=(PickBeam&& other) noexcept;
    ~PickBeam();

    /// The owned section box, or null.
    const CuboidGeometry* GetSectionBox() const { return sectionBox_.get(); }

    /// In front of the near distance and inside the section box (if any) fail.
    bool IsExcluded(const Vec3d& point) const;
    /// Not excluded and within 1e-6 of the inside of every side plane.
    bool ContainsPoint(const Vec3d& point) const;
    /// The largest of 0 and the four signed side-plane distances; the near
    /// distance and the section box play no part.
    double DistanceOutside(const Vec3d& point) const;

    bool SelectsSphere(const BoundingSphere3d& sphere) const;
    bool SelectsSegment(const LineSeg3d& segment) const;
    bool SelectsSegment(const Vec3d& start, const Vec3d& end) const;
    /// Whether the beam selects the triangle; with `edgesOnly` a crossing beam
    /// must touch one of its edges.
    bool TriangleEdgesIntersect(const Tri3d& triangle, bool edgesOnly) const;
    /// Any of the quad's two triangles selected (with the same `edgesOnly`).
    bool SelectsQuad(const Quad3d& quad, bool edgesOnly) const;
    /// Conservative: false means nothing inside the box can be selected. An
    /// empty box gives false.
    bool OverlapsBox(const BoundingBox3d& box) const;

    /// The same beam in the frame's local coordinates (section box included).
    PickBeam TransformedInto(const Frame3d& frame) const;

private:
    std::unique_ptr<CuboidGeometry> sectionBox_;
};

}  // namespace geometry
