#include "core/Quat.h"

#include <cmath>

#include "core/Matrix4d.h"
#include "core/Matrix4f.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

namespace {

constexpr double kEpsilon = 1e-7;

Vec3d Widen(const Vec3f& v) { return {v.x, v.y, v.z}; }

bool IsFinite(const Vec3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Quat Quat::operator*(const Quat& rhs) const {
    const double x1 = x, y1 = y, z1 = z, w1 = w;
    const double x2 = rhs.x, y2 = rhs.y, z2 = rhs.z, w2 = rhs.w;
    return Quat(x1 * w2 + x2 * w1 + z1 * y2 - y1 * z2,
                y1 * w2 - z1 * x2 + y2 * w1 + z2 * x1,
                z1 * w2 + y1 * x2 - y2 * x1 + z2 * w1,
                w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2);
}

void Quat::MakeRotate(double angle, double ax, double ay, double az) {
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    if (len < kEpsilon) {
        *this = Quat();
        return;
    }
    const double s = std::sin(angle * 0.5);
    const double k = 1.0 / len;
    x = ax * s * k;
    y = ay * s * k;
    z = az * s * k;
    w = std::cos(angle * 0.5);
}

void Quat::MakeRotate(double angle, const Vec3d& axis) { MakeRotate(angle, axis.x, axis.y, axis.z); }

void Quat::MakeRotate(double angle, const Vec3f& axis) { MakeRotate(angle, Widen(axis)); }

void Quat::MakeRotate(double angle1, const Vec3d& axis1, double angle2, const Vec3d& axis2,
                      double angle3, const Vec3d& axis3) {
    Quat q1, q2, q3;
    q1.MakeRotate(angle1, axis1);
    q2.MakeRotate(angle2, axis2);
    q3.MakeRotate(angle3, axis3);
    *this = q1 * q2 * q3;
}

void Quat::MakeRotate(double angle1, const Vec3f& axis1, double angle2, const Vec3f& axis2,
                      double angle3, const Vec3f& axis3) {
    MakeRotate(angle1, Widen(axis1), angle2, Widen(axis2), angle3, Widen(axis3));
}

void Quat::MakeRotate(const Vec3d& from, const Vec3d& to) {
    const double fromLen2 = from.LengthSquared();
    double fromLen = 1.0;
    Vec3d f = from;
    if (fromLen2 < 1.0 - kEpsilon || fromLen2 > 1.0 + kEpsilon) {
        fromLen = std::sqrt(fromLen2);
        f = from / fromLen;
    }
    const double toLen2 = to.LengthSquared();
    Vec3d g = to;
    if (toLen2 < 1.0 - kEpsilon || toLen2 > 1.0 + kEpsilon) {
        // A vector of (nearly) the same length as from reuses that length.
        if (toLen2 > fromLen2 - kEpsilon && toLen2 < fromLen2 + kEpsilon)
            g = to / fromLen;
        else
            g = to / std::sqrt(toLen2);
    }
    // A zero-length direction has no direction to turn: rather than NaN
    // components, the result is no rotation.
    if (!IsFinite(f) || !IsFinite(g)) {
        *this = Quat();
        return;
    }

    const double d = 1.0 + f.Dot(g);
    if (d < kEpsilon) {
        // Opposite directions: a half turn about any axis perpendicular to f.
        if (std::fabs(f.x) < 0.6) {
            const double n = std::sqrt(1.0 - f.x * f.x);
            *this = Quat(0.0, f.z / n, -f.y / n, 0.0);
        } else if (std::fabs(f.y) < 0.6) {
            const double n = std::sqrt(1.0 - f.y * f.y);
            *this = Quat(-f.z / n, 0.0, f.x / n, 0.0);
        } else {
            const double n = std::sqrt(1.0 - f.z * f.z);
            *this = Quat(f.y / n, -f.x / n, 0.0, 0.0);
        }
        return;
    }
    const double s = std::sqrt(0.5 * d);
    const Vec3d axis = f.Cross(g) / (2.0 * s);
    *this = Quat(axis.x, axis.y, axis.z, s);
}

void Quat::MakeRotate(const Vec3f& from, const Vec3f& to) { MakeRotate(Widen(from), Widen(to)); }

void Quat::MakeRotateByAngle(const Vec3d& from, const Vec3d& to) {
    const double c = from.Dot(to) / (from.Length() * to.Length());
    if (std::fabs(c - 1.0) < kEpsilon) {
        MakeRotate(0.0, 0.0, 0.0, 1.0);
        return;
    }
    if (std::fabs(c + 1.0) < kEpsilon) {
        Vec3d h;
        if (std::fabs(from.x) < std::fabs(from.y))
            h = std::fabs(from.x) < std::fabs(from.z) ? Vec3d(1.0, 0.0, 0.0) : Vec3d(0.0, 0.0, 1.0);
        else
            h = std::fabs(from.y) < std::fabs(from.z) ? Vec3d(0.0, 1.0, 0.0) : Vec3d(0.0, 0.0, 1.0);
        Vec3d a = from.Cross(h);
        a.Normalize();
        *this = Quat(a.x, a.y, a.z, 0.0);
        return;
    }
    // The axis is scaled by 1 / (|from| |to|): short directions would otherwise
    // give a cross product below the zero-axis limit and lose the rotation.
    // A zero-length direction makes c NaN and the axis zero or NaN: identity.
    const double lengths = from.Length() * to.Length();
    if (!(lengths > 0.0)) {
        *this = Quat();
        return;
    }
    MakeRotate(std::acos(c), from.Cross(to) / lengths);
}

void Quat::GetRotate(double& angle, double& ax, double& ay, double& az) const {
    const double s = std::sqrt(x * x + y * y + z * z);
    angle = 2.0 * std::atan2(s, w);
    if (s != 0.0) {
        ax = x / s;
        ay = y / s;
        az = z / s;
    } else {
        ax = 0.0;
        ay = 0.0;
        az = 1.0;
    }
}

void Quat::GetRotate(double& angle, Vec3d& axis) const { GetRotate(angle, axis.x, axis.y, axis.z); }

void Quat::GetRotate(double& angle, Vec3f& axis) const {
    double ax, ay, az;
    GetRotate(angle, ax, ay, az);
    axis = Vec3f(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az));
}

void Quat::Slerp(double t, const Quat& from, const Quat& to) {
    double c = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    Quat target = to;
    if (c < 0.0) {
        // q and -q are the same rotation; take the shorter arc.
        c = -c;
        target = Quat(-to.x, -to.y, -to.z, -to.w);
    }
    double a, b;
    if (1.0 - c > 1e-5) {
        const double omega = std::acos(c);
        const double sinOmega = std::sin(omega);
        a = std::sin((1.0 - t) * omega) / sinOmega;
        b = std::sin(t * omega) / sinOmega;
    } else {
        a = 1.0 - t;
        b = t;
    }
    x = a * from.x + b * target.x;
    y = a * from.y + b * target.y;
    z = a * from.z + b * target.z;
    w = a * from.w + b * target.w;
}

void Quat::Get(Matrix4d& matrix) const { matrix.SetRotation(*this); }

void Quat::Get(Matrix4f& matrix) const { matrix.SetRotation(*this); }

void Quat::Set(const Matrix4d& matrix) { matrix.GetRotation(*this); }

void Quat::Set(const Matrix4f& matrix) { matrix.GetRotation(*this); }
