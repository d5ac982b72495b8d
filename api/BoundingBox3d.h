#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

/// An axis-aligned box given by its minimum and maximum corners, stored as
/// given. A box whose minimum exceeds its maximum on some axis holds no point;
/// the default box is such an empty box, ready to grow with Hull. All tests
/// are inclusive and made per axis; a NaN corner contains and overlaps nothing.
class QX_API BoundingBox3d {
public:
    /// The empty box: minimum at the largest finite double, maximum at its
    /// negative, on every axis.
    BoundingBox3d();
    BoundingBox3d(const Vec3d& min, const Vec3d& max);

    Vec3d GetMin() const;
    Vec3d GetMax() const;
    double GetXMin() const;
    double GetXMax() const;
    double GetYMin() const;
    double GetYMax() const;
    double GetZMin() const;
    double GetZMax() const;

    bool Contains(const Vec3d& p) const;
    /// With the box grown by `tolerance` on every side (a negative tolerance
    /// shrinks it).
    bool Contains(const Vec3d& p, double tolerance) const;
    bool Contains(const BoundingBox3d& b) const;
    bool Contains(const BoundingBox3d& b, double tolerance) const;
    /// Boxes that only touch overlap.
    bool Overlaps(const BoundingBox3d& b) const;
    bool Overlaps(const BoundingBox3d& b, double tolerance) const;
    /// The smallest box holding this box and the point.
    BoundingBox3d Hull(const Vec3d& p) const;
    /// The smallest box holding both boxes.
    BoundingBox3d Hull(const BoundingBox3d& b) const;
    /// min + (max - min) * 0.5.
    Vec3d GetCenter() const;

private:
    Vec3d min_;
    Vec3d max_;
};

}  // namespace Quorvix
