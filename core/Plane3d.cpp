#include "core/Plane3d.h"

#include "core/Tri3d.h"

Plane3d::Plane3d() = default;

Plane3d::Plane3d(const Vec3d& normal, const Vec3d& point) : normal_(normal), origin_(point)
{
    normal_.Normalize();
    offset_ = -normal_.Dot(point);
}

Plane3d::~Plane3d() = default;

double Plane3d::GetSignedDistance(const Vec3d& p) const
{
    return normal_.y * p.y + normal_.x * p.x + normal_.z * p.z + offset_;
}

int Plane3d::ClassifySegment(const Vec3d& start, const Vec3d& end, Vec3d& crossing) const
{
    if (start == end) {
        const double s = GetSignedDistance(start);
        if (s < 0.0) {
            return S_Behind;
        }
        return s > 0.0 ? S_InFront : S_OnPlane;
    }
    const double s0 = GetSignedDistance(start);
    const double s1 = GetSignedDistance(end);
    if (s0 == 0.0 && s1 == 0.0) {
        return S_OnPlane;
    }
    if (s0 >= 0.0 && s1 >= 0.0) {
        return S_InFront;
    }
    if (s0 < 0.0 && s1 < 0.0) {
        return S_Behind;
    }
    const double t = s0 / (s0 - s1);
    crossing = Vec3d((end.x - start.x) * t + start.x, (end.y - start.y) * t + start.y,
                     (end.z - start.z) * t + start.z);
    return (s0 >= 0.0 && s1 < 0.0) ? S_CrossesFrontToBack : S_CrossesBackToFront;
}

void Plane3d::ClipTriangle(const Tri3d& tri, std::vector<Tri3d>& out, bool keepBack) const
{
    const Vec3d& a = tri.first;
    const Vec3d& b = tri.second;
    const Vec3d& c = tri.third;
    const double dA = GetSignedDistance(a);
    const double dB = GetSignedDistance(b);
    const double dC = GetSignedDistance(c);

    if (dA >= 0.0 && dB >= 0.0 && dC >= 0.0) {
        out.push_back(tri);
        return;
    }
    if (dA < 0.0 && dB < 0.0 && dC < 0.0) {
        if (keepBack) {
            out.push_back(tri);
        }
        return;
    }

    // One corner is alone on its side; the other two follow it in the
    // triangle's cyclic order so every piece keeps the input winding.
    const Vec3d* lone = nullptr;
    const Vec3d* next1 = nullptr;
    const Vec3d* next2 = nullptr;
    bool loneInFront = false;
    if (dA < 0.0 && dB >= 0.0 && dC >= 0.0) {
        lone = &a; next1 = &b; next2 = &c;
    } else if (dB < 0.0 && dC >= 0.0 && dA >= 0.0) {
        lone = &b; next1 = &c; next2 = &a;
    } else if (dC < 0.0 && dA >= 0.0 && dB >= 0.0) {
        lone = &c; next1 = &a; next2 = &b;
    } else if (dA >= 0.0 && dB < 0.0 && dC < 0.0) {
        lone = &a; next1 = &b; next2 = &c; loneInFront = true;
    } else if (dB >= 0.0 && dC < 0.0 && dA < 0.0) {
        lone = &b; next1 = &c; next2 = &a; loneInFront = true;
    } else if (dC >= 0.0 && dA < 0.0 && dB < 0.0) {
        lone = &c; next1 = &a; next2 = &b; loneInFront = true;
    } else {
        // Only reachable with a NaN distance: such a triangle has no side, so
        // it is cut nowhere; keeping both halves keeps it whole.
        if (keepBack) {
            out.push_back(tri);
        }
        return;
    }

    // The lone corner and each neighbour lie on opposite sides, so both
    // segments cross and both crossings are written.
    Vec3d x1 = *lone;
    Vec3d x2 = *lone;
    ClassifySegment(*lone, *next1, x1);
    ClassifySegment(*lone, *next2, x2);

    if (keepBack || loneInFront) {
        out.emplace_back(*lone, x1, x2);
    }
    if (loneInFront && !keepBack) {
        return;
    }
    out.emplace_back(*next1, *next2, x1);
    out.emplace_back(*next2, x2, x1);
}

void Plane3d::ClipTriangles(const std::vector<Tri3d>& in, std::vector<Tri3d>& out, bool keepBack) const
{
    for (const Tri3d& tri : in) {
        ClipTriangle(tri, out, keepBack);
    }
}

void Plane3d::GetEquation(Vec3d& normal, double& d) const
{
    normal = normal_;
    d = offset_;
}

Vec3d Plane3d::ReflectPoint(const Vec3d& p) const
{
    return p - normal_ * (2.0 * (p - origin_).Dot(normal_));
}

Vec3d Plane3d::ReflectVector(const Vec3d& v) const
{
    return v - normal_ * (2.0 * v.Dot(normal_));
}

bool Plane3d::IntersectRay(const Vec3d& start, const Vec3d& direction, Vec3d* hit) const
{
    const double g = normal_.Dot(direction);
    if (g >= -1e-6 && g <= 1e-6) {
        return false;
    }
    const double t = (origin_ - start).Dot(normal_) / g;
    if (t < 0.0) {
        return false;
    }
    if (hit != nullptr) {
        *hit = start + direction * t;
    }
    return true;
}

Vec2d ProjectOntoBasis(const Vec3d& u, const Vec3d& v, const Vec3d& w)
{
    constexpr double kTiny = 1e-6;
    const auto isTiny = [](double length) { return length >= -kTiny && length <= kTiny; };

    const double lu = u.Length();
    const double lv = v.Length();
    const bool uTiny = isTiny(lu);
    const bool vTiny = isTiny(lv);
    if (uTiny && vTiny) {
        return {0.0, 0.0};
    }
    if (uTiny) {
        return {0.0, v.Dot(w) / (lv * lv)};
    }
    if (vTiny) {
        return {u.Dot(w) / (lu * lu), 0.0};
    }
    const Vec3d n = u.Cross(v);
    if (isTiny(n.Length())) {
        return {u.Dot(w) / (lu * lu), 0.0};
    }
    // Cramer's rule on w = a u + b v + c n; c is dropped.
    const Vec3d vn = v.Cross(n);
    const Vec3d nu = n.Cross(u);
    const double det = u.x * vn.x + v.x * nu.x + n.x * (u.Cross(v)).x;
    const double inv = 1.0 / det;
    return {vn.Dot(w) * inv, nu.Dot(w) * inv};
}
