#pragma once

#include "core/Vec3d.h"
#include "geometry/Axis3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/Frame3d.h"
#include "geometry/LineSeg3d.h"

struct Tri3d;
struct Quad3d;

namespace geometry {

/// The pick region of one cursor position: a cone (perspective views: base
/// radius 0, positive half-angle) or a cylinder (orthographic views: positive
/// base radius, half-angle 0) around the line of sight.
///
/// Tests work in ray coordinates: x is the depth along the direction from the
/// origin, y and z the lateral offsets (the `rayFrame`). Hit points are always
/// written in world coordinates, only when the test succeeds and the caller
/// passed an output. A point whose view depth ((eye - P) . view Z) is below
/// `nearDistance` is never hit. A ray with a zero direction hits nothing.
/// Rays are values; a ray may serve tests on several threads at once.
class PickRay {
public:
    Axis3d axis;
    double baseRadius = 0.0;
    double baseRadiusSquared = 0.0;
    double halfAngle = 0.0;           ///< radians
    double sinHalfAngle = 0.0;        ///< sin(halfAngle) when halfAngle > 0, else 0
    double sinHalfAngleSquared = 0.0;
    Frame3d rayFrame;                 ///< origin = axis origin, X = axis direction
    Frame3d viewFrame;                ///< camera frame of the view (eye, axes)
    double nearDistance = 0.0;        ///< least view depth of an accepted hit

    /// Every field 0; only a value to assign over.
    PickRay() = default;

    /// Builds the ray frame from the axis; the direction is not rescaled.
    PickRay(const Axis3d& axis, double baseRadius, double halfAngle, const Frame3d& viewFrame,
            double nearDistance);

    /// Takes all nine fields as they are.
    PickRay(const Axis3d& axis, double baseRadius, double baseRadiusSquared, double halfAngle,
            double sinHalfAngle, double sinHalfAngleSquared, const Frame3d& rayFrame,
            const Frame3d& viewFrame, double nearDistance);

    /// The point itself is the hit point.
    bool HitsPoint(const Vec3d& point, Vec3d* hit = nullptr) const;
    /// Hit at the segment's closest lateral approach to the axis.
    bool HitsSegment(const LineSeg3d& segment, Vec3d* hit = nullptr) const;
    /// A face is hit where the axis crosses its plane (the pick width plays no
    /// part); with `edgesOnly` the nearest of its three edge hits counts.
    bool HitsTriangle(const Tri3d& triangle, bool edgesOnly, Vec3d* hit = nullptr) const;
    /// With `edgesOnly` the four sides, otherwise the two triangles as faces;
    /// the first that is hit gives the hit point.
    bool HitsQuad(const Quad3d& quad, bool edgesOnly, Vec3d* hit = nullptr) const;
    /// Hit at the entry point when the line of sight meets the sphere (and it
    /// lies in front of the near distance), otherwise at the sphere point
    /// nearest the line when the pick region holds it.
    bool HitsSphere(const BoundingSphere3d& sphere, Vec3d* hit = nullptr) const;
    /// The capped cylinder around `core`: an exact hit where the line of sight
    /// meets it, otherwise the core tested against a region widened by `radius`.
    bool HitsCylinder(const LineSeg3d& core, double radius, Vec3d* hit = nullptr) const;
    /// Conservative: false means nothing inside the box can be hit. An empty
    /// box gives false.
    bool MayHitBox(const BoundingBox3d& box) const;
    /// True when the triangle lies more than 0.001 in front of `point` along
    /// the line of sight to it.
    bool IsOccludedByTriangle(const Vec3d& point, const Tri3d& triangle) const;
    /// The same ray in the frame's local coordinates.
    PickRay TransformedInto(const Frame3d& frame) const;

    /// The tests above on shapes already given in ray coordinates; hit points
    /// are still written in world coordinates.
    bool HitsLocalPoint(const Vec3d& local, Vec3d* hit = nullptr) const;
    bool HitsLocalSegment(const Vec3d& localStart, const Vec3d& localEnd,
                          Vec3d* hit = nullptr) const;
    bool HitsLocalTriangle(const Tri3d& local, bool edgesOnly, Vec3d* hit = nullptr) const;
    bool MayHitLocalBox(const BoundingBox3d& local) const;

private:
    bool HasDirection() const;
    bool PassesNearLimit(const Vec3d& world) const;
    bool PassesLocalNearLimit(const Vec3d& local) const;
};

}  // namespace geometry
