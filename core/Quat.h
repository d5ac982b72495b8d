#pragma once

#include "core/Matrix4Fwd.h"

struct Vec3d;
struct Vec3f;

/// A rotation as a quaternion (x, y, z vector part, w scalar part).
/// The product a * b is the rotation a followed by b, matching the row-vector
/// matrix convention of Matrix4d: matrix(a * b) == matrix(a) * matrix(b).
/// All angles are in radians; Vec3f arguments are widened to doubles first.
class Quat {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    /// The identity rotation (0, 0, 0, 1).
    Quat() = default;
    Quat(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// The rotation of this quaternion followed by that of rhs.
    Quat operator*(const Quat& rhs) const;

    /// Rotation by angle about (ax, ay, az); the axis need not be unit length.
    /// An axis shorter than 1e-7 gives the identity.
    void MakeRotate(double angle, double ax, double ay, double az);
    void MakeRotate(double angle, const Vec3d& axis);
    void MakeRotate(double angle, const Vec3f& axis);
    /// q1 * q2 * q3, each the rotation by its angle about its axis.
    void MakeRotate(double angle1, const Vec3d& axis1, double angle2, const Vec3d& axis2,
                    double angle3, const Vec3d& axis3);
    void MakeRotate(double angle1, const Vec3f& axis1, double angle2, const Vec3f& axis2,
                    double angle3, const Vec3f& axis3);
    /// The shortest rotation turning the direction from into the direction to.
    /// Opposite directions give a half turn about a perpendicular axis; a
    /// zero-length (or non-finite) direction gives the identity.
    void MakeRotate(const Vec3d& from, const Vec3d& to);
    void MakeRotate(const Vec3f& from, const Vec3f& to);
    /// The same rotation as MakeRotate(from, to), computed through the arc
    /// cosine of the angle between the directions.
    void MakeRotateByAngle(const Vec3d& from, const Vec3d& to);

    /// The angle (0 to 2 pi) and unit axis of this rotation; the axis is
    /// (0, 0, 1) when the vector part is zero.
    void GetRotate(double& angle, double& ax, double& ay, double& az) const;
    void GetRotate(double& angle, Vec3d& axis) const;
    void GetRotate(double& angle, Vec3f& axis) const;

    /// this = spherical interpolation from `from` (t = 0) to `to` (t = 1) along
    /// the shorter arc; the result is not renormalised.
    void Slerp(double t, const Quat& from, const Quat& to);

    /// Sets the matrix to the identity with this rotation in its upper-left block.
    void Get(Matrix4d& matrix) const;
    void Get(Matrix4f& matrix) const;
    /// Sets this quaternion from the rotation block of the matrix.
    void Set(const Matrix4d& matrix);
    void Set(const Matrix4f& matrix);
};
