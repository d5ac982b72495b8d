#pragma once

// Arithmetic on interface vectors and the point transforms shared by the
// interface's segment and triangle values. Internal only.

#include <cmath>

#include "api/Axis3d.h"
#include "api/Vec3d.h"

namespace Quorvix::detail {

inline Vec3d Add(const Vec3d& a, const Vec3d& b)
{
    return Vec3d(a.GetX() + b.GetX(), a.GetY() + b.GetY(), a.GetZ() + b.GetZ());
}

inline Vec3d Sub(const Vec3d& a, const Vec3d& b)
{
    return Vec3d(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
}

inline Vec3d Scale(const Vec3d& v, double s) { return Vec3d(v.GetX() * s, v.GetY() * s, v.GetZ() * s); }

/// point + (p - point) * scale.
inline Vec3d ScaleAbout(const Vec3d& p, const Vec3d& point, double scale)
{
    return Add(point, Scale(Sub(p, point), scale));
}

/// p + d * (((p - o) . d) * (scale - 1)), with the axis direction d used as
/// stored: a direction of length k scales by 1 + k^2 (scale - 1).
inline Vec3d ScaleAlong(const Vec3d& p, const Axis3d& axis, double scale)
{
    const Vec3d d = axis.GetDirection();
    return Add(p, Scale(d, Sub(p, axis.GetOriginPoint()).Dot(d) * (scale - 1.0)));
}

/// The rotation of an angle about an axis, as the 3 x 3 part of the matrix of
/// its unit quaternion. A direction shorter than 1e-7 gives the identity.
class AxisRotation {
public:
    AxisRotation(const Axis3d& axis, double angleInRadians) : origin_(axis.GetOriginPoint())
    {
        const Vec3d n = axis.GetDirection();
        const double length = n.GetLength();
        double x = 0.0, y = 0.0, z = 0.0, w = 1.0;
        if (!(length < 1e-7)) {
            const double s = std::sin(angleInRadians * 0.5);
            x = n.GetX() / length * s;
            y = n.GetY() / length * s;
            z = n.GetZ() / length * s;
            w = std::cos(angleInRadians * 0.5);
        }
        const double squaredNorm = x * x + y * y + z * z + w * w;
        if (squaredNorm != 1.0 && squaredNorm != 0.0) {
            const double norm = std::sqrt(squaredNorm);
            x /= norm;
            y /= norm;
            z /= norm;
            w /= norm;
        }
        m_[0][0] = 1.0 - 2.0 * (y * y + z * z);
        m_[0][1] = 2.0 * (x * y - z * w);
        m_[0][2] = 2.0 * (x * z + y * w);
        m_[1][0] = 2.0 * (x * y + z * w);
        m_[1][1] = 1.0 - 2.0 * (x * x + z * z);
        m_[1][2] = 2.0 * (y * z - x * w);
        m_[2][0] = 2.0 * (x * z - y * w);
        m_[2][1] = 2.0 * (y * z + x * w);
        m_[2][2] = 1.0 - 2.0 * (x * x + y * y);
    }

    /// o + R (p - o).
    Vec3d Apply(const Vec3d& p) const
    {
        const Vec3d v = Sub(p, origin_);
        const double vx = v.GetX(), vy = v.GetY(), vz = v.GetZ();
        const Vec3d turned(m_[0][0] * vx + m_[0][1] * vy + m_[0][2] * vz,
                           m_[1][0] * vx + m_[1][1] * vy + m_[1][2] * vz,
                           m_[2][0] * vx + m_[2][1] * vy + m_[2][2] * vz);
        return Add(turned, origin_);
    }

private:
    Vec3d origin_;
    double m_[3][3];
};

}  // namespace Quorvix::detail
