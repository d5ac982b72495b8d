// The generators of the flat outlines (rectangle, L, T, O), the block and the
// column. Flat shapes lie at y = 0 and face up (+y); the block stands 0.02
// above the ground. Triangles are listed counter-clockwise seen from the side
// they face.

#include "core/Exception.h"
#include "core/Tri3d.h"
#include "geometry/BlockGeometryParameters.h"
#include "geometry/ColumnGeometryParameters.h"
#include "geometry/LShapeGeometryParameters.h"
#include "geometry/MeshExtrusion.h"
#include "geometry/MeshGeometry.h"
#include "geometry/OShapeGeometryParameters.h"
#include "geometry/RectangleGeometryParameters.h"
#include "geometry/TShapeGeometryParameters.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr double kMergeTolerance = 1e-6;
constexpr double kLift = 0.02;

geometry::MeshGeometry* MakeMesh(const std::vector<Tri3d>& triangles)
{
    return new geometry::MeshGeometry(triangles, kMergeTolerance);
}

void CheckSegmentCount(int32_t segmentCount)
{
    if (segmentCount > BaseGeometryParameters::S_MaxGeneratedCount) {
        throw zr::Exception("Unable to generate a shape of " + std::to_string(segmentCount) +
                            " segments: at most " + std::to_string(BaseGeometryParameters::S_MaxGeneratedCount) +
                            " are allowed.");
    }
}

}  // namespace

geometry::MeshGeometry* RectangleGeometryParameters::CreateGeometry() const
{
    const double l = length;
    const double w = width;
    const Vec3d r1(-w / 2, 0, -l / 2);
    const Vec3d r2(-w / 2, 0, l / 2);
    const Vec3d r3(w / 2, 0, l / 2);
    const Vec3d r4(w / 2, 0, -l / 2);
    return MakeMesh({{r1, r2, r3}, {r1, r3, r4}});
}

geometry::MeshGeometry* LShapeGeometryParameters::CreateGeometry() const
{
    const double l = length;
    const double w = width;
    const double t = thickness;
    const double h = t / 2;
    const Vec3d p1(-h, 0, -h);
    const Vec3d p2(-h, 0, (l - t) + h);
    const Vec3d p3(h, 0, h);
    const Vec3d p4(h, 0, (l - t) + h);
    const Vec3d p5((w - t) + h, 0, -h);
    const Vec3d p6((w - t) + h, 0, h);
    return MakeMesh({{p1, p2, p3}, {p3, p2, p4}, {p1, p3, p5}, {p3, p6, p5}});
}

geometry::MeshGeometry* TShapeGeometryParameters::CreateGeometry() const
{
    const double l = length;
    const double w = width;
    const double c = thickness;
    const double d = depth;
    const double b = (w - c) / 2 + c / 2;
    const double s = l - d;
    const Vec3d q1(-b, 0, 0);
    const Vec3d q2(-b, 0, d);
    const Vec3d q3(-c / 2, 0, 0);
    const Vec3d q4(c / 2, 0, 0);
    const Vec3d q5(b, 0, d);
    const Vec3d q6(b, 0, 0);
    const Vec3d q7(c / 2, 0, -s);
    const Vec3d q8(-c / 2, 0, -s);
    return MakeMesh({{q1, q2, q3}, {q4, q3, q2}, {q2, q5, q4}, {q6, q4, q5}, {q3, q4, q7}, {q8, q3, q7}});
}

geometry::MeshGeometry* OShapeGeometryParameters::CreateGeometry() const
{
    const int32_t n = segmentCount;
    CheckSegmentCount(n);
    const double r = innerRadius;
    const double R = outerRadius;
    std::vector<Tri3d> triangles;
    if (n > 0) {
        const double a = 6.283185307179586 / n;
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        auto at = [](double rho, double ux, double uy) { return Vec3d(rho * ux, 0, rho * uy); };
        // A NaN inner radius is "not 0" and gives a (degenerate) ring.
        const bool ring = !(r == 0.0);
        triangles.reserve(static_cast<size_t>(n) * (ring ? 2 : 1));
        for (int32_t i = 0; i < n; ++i) {
            const double ux = std::cos(i * a);
            const double uy = std::sin(i * a);
            const double vx = ca * ux - sa * uy;
            const double vy = sa * ux + ca * uy;
            if (ring) {
                triangles.emplace_back(at(r, ux, uy), at(R, vx, vy), at(R, ux, uy));
                triangles.emplace_back(at(r, ux, uy), at(r, vx, vy), at(R, vx, vy));
            } else {
                triangles.emplace_back(Vec3d(0, 0, 0), at(R, vx, vy), at(R, ux, uy));
            }
        }
    }
    return MakeMesh(triangles);
}

geometry::MeshGeometry* BlockGeometryParameters::CreateGeometry() const
{
    const double l = length;
    const double w = width;
    const double top = height + kLift;
    const Vec3d b1(-w / 2, kLift, -l / 2);
    const Vec3d b2(w / 2, kLift, -l / 2);
    const Vec3d b3(-w / 2, kLift, l / 2);
    const Vec3d b4(w / 2, kLift, l / 2);
    const Vec3d t1(-w / 2, top, -l / 2);
    const Vec3d t2(w / 2, top, -l / 2);
    const Vec3d t3(-w / 2, top, l / 2);
    const Vec3d t4(w / 2, top, l / 2);
    return MakeMesh({{b1, b2, b3}, {b3, b2, b4},    // bottom
                     {b1, t1, b2}, {t1, t2, b2},    // z = -l/2
                     {t1, b1, b3}, {t3, t1, b3},    // x = -w/2
                     {t4, b2, t2}, {b4, b2, t4},    // x = w/2
                     {b3, b4, t4}, {b3, t4, t3},    // z = l/2
                     {t1, t4, t2}, {t1, t3, t4}});  // top
}

geometry::MeshGeometry* ColumnGeometryParameters::CreateGeometry() const
{
    const OShapeGeometryParameters outline(outerRadius, innerRadius, segmentCount);
    std::unique_ptr<geometry::MeshGeometry> flat(outline.CreateGeometry());
    std::vector<int> faces(static_cast<size_t>(flat->GetFaceCount()));
    std::iota(faces.begin(), faces.end(), 0);
    auto solids = geometry::ExtrudeFaces(*flat, faces, Vec3d(0, height, 0));
    if (solids.empty()) {
        return flat.release();
    }
    return MakeMesh(solids.front()->GetFaceTriangles());
}
