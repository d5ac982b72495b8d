#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

/// A sphere given by its centre and radius, stored as given. A negative
/// radius marks a sphere that contains and meets nothing.
class QX_API BoundingSphere3d {
public:
    /// Centre at the largest finite double on every axis, radius 0.
    BoundingSphere3d();
    BoundingSphere3d(const Vec3d& centerPoint, double radius);

    Vec3d GetCenter() const;
    double GetRadius() const;

    /// Inclusive: a sphere of radius 0 contains its centre.
    bool Contains(const Vec3d& p) const;
    /// Spheres that only touch intersect.
    bool Intersects(const BoundingSphere3d& s) const;

private:
    Vec3d center_;
    double radius_;
};

}  // namespace Quorvix
