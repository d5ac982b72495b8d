#pragma once

#include "api/Export.h"

namespace Quorvix {

class BoundingBox3d;

/// A point or direction in the model's Y-up space: the ground is X-Z,
/// forward is +Z and left is +X. A vector with a NaN component is invalid:
/// interface calls return INVALID to mean "no such point".
class QX_API Vec3d {
public:
    /// (0, 0, 0).
    Vec3d();
    Vec3d(double x, double y, double z);

    /// Component-wise as doubles: a NaN component is never equal, so an
    /// invalid vector is not equal to itself.
    bool operator==(const Vec3d& other) const;
    /// The same as operator==, for the language bindings.
    bool InternalEquals(const Vec3d& other) const;

    double GetX() const;
    double GetY() const;
    double GetZ() const;
    void SetX(double x);
    void SetY(double y);
    void SetZ(double z);

    double Dot(const Vec3d& other) const;
    /// this x other.
    Vec3d Cross(const Vec3d& other) const;
    double GetSquaredLength() const;
    double GetLength() const;
    /// Unit length; a vector of squared length exactly 0 is returned unchanged.
    Vec3d GetNormalized() const;
    /// atan2(x, z) of the horizontal part; y is ignored.
    double GetHeading() const;
    /// Turned about the Y axis by `angle` radians (counterclockwise seen from
    /// above); y is kept.
    Vec3d RotatedBy(double angle) const;
    /// The smallest box holding both points.
    BoundingBox3d Hull(const Vec3d& other) const;
    /// False when a component is NaN; infinities are valid.
    bool IsValid() const;
    /// A hash that agrees with operator== (0.0 and -0.0 hash alike).
    int InternalHashCode() const;

    static const Vec3d ZERO;
    static const Vec3d INVALID;
    static const Vec3d X_DIRECTION;
    static const Vec3d Y_DIRECTION;
    static const Vec3d Z_DIRECTION;
    static const Vec3d UP_DIRECTION;
    static const Vec3d FORWARD_DIRECTION;
    static const Vec3d LEFT_DIRECTION;
    static const Vec3d RIGHT_DIRECTION;

private:
    double x_;
    double y_;
    double z_;
};

}  // namespace Quorvix
