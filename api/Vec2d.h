#pragma once

#include "api/Export.h"

namespace Quorvix {

class BoundingBox3d;

/// A point or direction in the ground plane (X and Z; the model is Y-up).
/// Forward is +Z and left is +X; a heading is atan2(x, z) in radians. A
/// vector with a NaN component is invalid: interface calls return INVALID to
/// mean "no such point".
class QX_API Vec2d {
public:
    /// (0, 0).
    Vec2d();
    Vec2d(double x, double z);

    /// Component-wise as doubles: a NaN component is never equal, so an
    /// invalid vector is not equal to itself.
    bool operator==(const Vec2d& other) const;
    /// The same as operator==, for the language bindings.
    bool InternalEquals(const Vec2d& other) const;

    double GetX() const;
    double GetZ() const;
    void SetX(double x);
    void SetZ(double z);

    double Dot(const Vec2d& other) const;
    double GetSquaredLength() const;
    double GetLength() const;
    /// Unit length; a vector of squared length exactly 0 is returned unchanged.
    Vec2d GetNormalized() const;
    /// atan2(x, z), from -pi to pi: forward 0, left pi/2, right -pi/2.
    double GetHeading() const;
    /// Turned counterclockwise seen from above by `angle` radians: the
    /// heading grows by `angle`.
    Vec2d RotatedBy(double angle) const;
    /// The smallest box holding both points, at height 0.
    BoundingBox3d Hull(const Vec2d& other) const;
    /// False when a component is NaN; infinities are valid.
    bool IsValid() const;
    /// A hash that agrees with operator== (0.0 and -0.0 hash alike).
    int InternalHashCode() const;

    static const Vec2d ZERO;
    static const Vec2d INVALID;
    static const Vec2d X_DIRECTION;
    static const Vec2d Z_DIRECTION;
    static const Vec2d FORWARD_DIRECTION;
    static const Vec2d LEFT_DIRECTION;
    static const Vec2d RIGHT_DIRECTION;

private:
    double x_;
    double z_;
};

}  // namespace Quorvix
