#include "core/VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/RobustPredicates.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;

// The unsigned angle between u and v, each scaled to unit length when it is
// not zero (zero differences are used as they are).
double UnsignedAngle(Vec2d u, Vec2d v) {
    u.Normalize();
    v.Normalize();
    return std::fabs(std::atan2(u.y * v.x - u.x * v.y, u.x * v.x + u.y * v.y));
}

Vec3d CircleOnDiameter(const Vec2d& a, const Vec2d& b) {
    const Vec2d centre = (a + b) * 0.5;
    return {centre.x, centre.y, (b - a).Length() * 0.5};
}

Vec3d Circumcircle(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    const Vec2d centre((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
    const double r = std::max({(a - centre).Length(), (b - centre).Length(), (c - centre).Length()});
    return {centre.x, centre.y, r};
}

// a before b when a.x < b.x, or a.x == b.x and a.y < b.y. NaN sorts after
// every number: a plain < is no strict weak order with NaN, and std::sort may
// then run past the ends of the list.
bool NumberLess(double a, double b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}

bool LexicographicLess(const Vec2d& a, const Vec2d& b) {
    if (NumberLess(a.x, b.x)) return true;
    if (NumberLess(b.x, a.x)) return false;
    return NumberLess(a.y, b.y);
}

void AppendHullChain(std::vector<Vec2d>& chain, const Vec2d& p) {
    // A strict left turn is required to keep a point: collinear and repeated
    // points are dropped.
    while (chain.size() >= 2 && Orient2d(chain[chain.size() - 2], chain.back(), p) <= 0.0)
        chain.pop_back();
    chain.push_back(p);
}

}  // namespace

double Cross2d(const Vec2d& a, const Vec2d& b) { return a.x * b.y - a.y * b.x; }

double Dot2d(const Vec2d& a, const Vec2d& b) { return a.x * b.x + a.y * b.y; }

double AngleBetween2d(const Vec2d& a, const Vec2d& b, bool signedResult) {
    double angle = std::atan2(a.x * b.y - b.x * a.y, a.x * b.x + a.y * b.y);
    if (!signedResult && angle < 0.0) angle += kTwoPi;
    return angle;
}

Vec2d Rotate2d(const Vec2d& v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

int OrientationSign2d(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    const double o = Orient2d(a, b, c);
    return (o > 0.0) - (o < 0.0);
}

std::vector<Vec2d> ConvexHull2d(std::vector<Vec2d> points) {
    std::vector<Vec2d> hull;
    if (points.empty()) return hull;
    std::sort(points.begin(), points.end(), LexicographicLess);
    std::vector<Vec2d> upper;
    for (const Vec2d& p : points) AppendHullChain(hull, p);
    for (auto it = points.rbegin(); it != points.rend(); ++it) AppendHullChain(upper, *it);
    // Each chain ends where the other begins.
    hull.pop_back();
    upper.pop_back();
    hull.insert(hull.end(), upper.begin(), upper.end());
    if (!hull.empty()) hull.push_back(hull.front());
    return hull;
}

Vec3d SmallestEnclosingCircle2d(const std::vector<Vec2d>& points) {
    if (points.empty()) return {0.0, 0.0, 0.0};
    if (points.size() == 1) return {points[0].x, points[0].y, 0.0};
    if (points.size() == 2) return CircleOnDiameter(points[0], points[1]);

    const std::vector<Vec2d> hull = ConvexHull2d(points);
    if (hull.size() < 3) return {0.0, 0.0, 0.0};
    if (hull.size() == 3) return CircleOnDiameter(hull[0], hull[1]);

    // Grow the circle through a hull side until the vertex that sees the side
    // under the smallest angle lies on it with no obtuse angle at the side's ends.
    const std::size_t n = hull.size() - 1;
    std::size_t a = 0;
    std::size_t b = 1;
    for (;;) {
        const Vec2d& va = hull[a];
        const Vec2d& vb = hull[b];
        double smallest = std::numeric_limits<double>::max();
        std::size_t c = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == a || i == b) continue;
            const double angle = UnsignedAngle(vb - hull[i], va - hull[i]);
            if (angle < smallest) {
                smallest = angle;
                c = i;
            }
        }
        if (smallest >= kHalfPi) return CircleOnDiameter(va, vb);

        const Vec2d& vc = hull[c];
        const double angleA = UnsignedAngle(vb - va, vc - va);
        const double angleB = UnsignedAngle(vc - vb, va - vb);
        if (angleA > kHalfPi) {
            a = c;
        } else if (angleB > kHalfPi) {
            b = c;
        } else {
            return Circumcircle(va, vb, vc);
        }
    }
}

void CartesianToSpherical(double x, double y, double z, double& radius, double& polar,
                          double& azimuth) {
    const double planar = std::hypot(x, y);
    radius = std::hypot(x, y, z);
    polar = std::atan2(planar, z);
    azimuth = std::atan2(y, x);
}
