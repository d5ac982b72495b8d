#include "geometry/PlanarRetriangulation.h"

#include "app/Log.h"
#include "core/Exception.h"
#include "geometry/TriangleMesher.h"

#include <clipper.hpp>

#include <cmath>
#include <exception>
#include <string>

namespace geometry {

namespace {

// Plane coordinates are stored on a grid of this many steps per unit.
constexpr double kGridScale = 1000000.0;
// The union accepts coordinates up to this magnitude (its full 64-bit range).
// A 32-bit grid would end 2147.48 units from the centre, too close for large
// sites, and converting beyond it would be undefined.
constexpr double kGridLimit = static_cast<double>(ClipperLib::hiRange);

[[noreturn]] void Report(const std::string& message)
{
    zr::GlobalLog().WriteLevel(zr::kLogError) << message << std::endl;
    throw zr::Exception(message);
}

ClipperLib::cInt ToGrid(double coordinate, double centre)
{
    // std::llround rounds halves away from zero.
    const double scaled = (coordinate - centre) * kGridScale;
    if (!(std::abs(scaled) <= kGridLimit)) {
        Report("A triangle of the planar region lies too far from the region's centre (or has a coordinate that "
               "is not a number), so the region cannot be retriangulated.");
    }
    return static_cast<ClipperLib::cInt>(std::llround(scaled));
}

// Which of the outer loops a hole belongs to: the first of its points that is
// not on the loop's boundary decides. Testing only the first point would drop
// a hole that touches its outer loop at that point, and the hole would be
// filled in.
bool HoleInside(const ClipperLib::Path& hole, const ClipperLib::Path& outer)
{
    for (const ClipperLib::IntPoint& p : hole) {
        const int where = ClipperLib::PointInPolygon(p, outer);
        if (where != -1) return where == 1;
    }
    return false;
}

}  // namespace

Vec3d PerpendicularUnitVector(const Vec3d& n)
{
    Vec3d v;
    if (std::abs(n.y) >= std::abs(n.x)) {
        v = Vec3d(0.0, n.z, -n.y);
    } else if (std::abs(n.y) <= std::abs(n.z)) {
        v = Vec3d(n.z, 0.0, -n.x);
    } else {
        v = Vec3d(-n.y, n.x, 0.0);
    }
    v.Normalize();
    return v;
}

void TriangulatePolygonWithHoles(const Vec3d& scaleAndOffset, std::vector<Tri2d>& triangles,
                                 const std::vector<IntegerLoop>& loops)
{
    if (loops.empty()) return;
    const double scale = scaleAndOffset.x;
    std::vector<Vec2d> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        std::vector<int> indices;
        for (auto it = loops[l].rbegin(); it != loops[l].rend(); ++it) {
            indices.push_back(static_cast<int>(points.size()));
            points.emplace_back(static_cast<double>(it->x) / scale + scaleAndOffset.y,
                                static_cast<double>(it->y) / scale + scaleAndOffset.z);
        }
        if (l == 0) {
            outer = std::move(indices);
        } else {
            holes.push_back(std::move(indices));
        }
    }
    const std::vector<Tri2d> meshed = TriangleMesher::TriangulatePolygon(points, outer, holes);
    triangles.insert(triangles.end(), meshed.begin(), meshed.end());
}

std::vector<Tri3d> RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles, const Vec3d& origin,
                                             const Vec3d& normal)
{
    std::vector<Tri3d> result;
    if (triangles.empty()) return result;

    const Vec3d u = PerpendicularUnitVector(normal);
    const Vec3d v = normal.Cross(u);
    const auto project = [&](const Vec3d& p) { return Vec2d((p - origin).Dot(u), (p - origin).Dot(v)); };

    double minS = 0.0, maxS = 0.0, minT = 0.0, maxT = 0.0;
    std::vector<bool> along(triangles.size());
    std::size_t alongCount = 0;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Tri3d& tri = triangles[i];
        for (const Vec3d* p : {&tri.first, &tri.second, &tri.third}) {
            const Vec2d q = project(*p);
            minS = std::min(minS, q.x);
            maxS = std::max(maxS, q.x);
            minT = std::min(minT, q.y);
            maxT = std::max(maxT, q.y);
        }
        Vec3d own = (tri.second - tri.first).Cross(tri.third - tri.first);
        own.Normalize();
        along[i] = own.Dot(normal) >= 0.0;  // NaN counts as facing against
        if (along[i]) ++alongCount;
    }
    const double centreS = std::floor(minS + (maxS - minS) * 0.5);
    const double centreT = std::floor(minT + (maxT - minT) * 0.5);
    const bool flip = triangles.size() - alongCount > alongCount;

    ClipperLib::Paths paths;
    paths.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Tri3d& tri = triangles[i];
        const bool reverse = along[i] == flip;
        const Vec3d* corners[3] = {&tri.first, reverse ? &tri.third : &tri.second, reverse ? &tri.second : &tri.third};
        ClipperLib::Path path;
        for (const Vec3d* p : corners) {
            const Vec2d q = project(*p);
            path.emplace_back(ToGrid(q.x, centreS), ToGrid(q.y, centreT));
        }
        paths.push_back(std::move(path));
    }

    ClipperLib::Paths solution;
    try {
        ClipperLib::Clipper clipper;
        // Degenerate paths are refused by AddPaths and contribute no area. With
        // none left the union is empty; Execute would report that as failure.
        if (clipper.AddPaths(paths, ClipperLib::ptSubject, true) &&
            !clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) {
            Report("The union of the triangles of a planar region failed, so the region cannot be retriangulated.");
        }
    } catch (const ClipperLib::clipperException& e) {
        Report(std::string("The union of the triangles of a planar region failed (") + e.what() +
               "), so the region cannot be retriangulated.");
    }

    std::vector<const ClipperLib::Path*> outers;
    std::vector<const ClipperLib::Path*> holes;
    for (const ClipperLib::Path& path : solution) {
        (ClipperLib::Area(path) >= 0.0 ? outers : holes).push_back(&path);
    }

    const Vec3d scaleAndOffset(kGridScale, centreS, centreT);
    std::vector<Tri2d> flat;
    for (const ClipperLib::Path* outer : outers) {
        // A loop without area covers nothing and has nothing to triangulate.
        if (outer->size() < 3 || ClipperLib::Area(*outer) == 0.0) continue;
        std::vector<IntegerLoop> group;
        const auto toLoop = [](const ClipperLib::Path& path) {
            IntegerLoop loop;
            loop.reserve(path.size());
            for (const ClipperLib::IntPoint& p : path) loop.push_back({p.X, p.Y});
            return loop;
        };
        group.push_back(toLoop(*outer));
        for (const ClipperLib::Path* hole : holes) {
            if (hole->size() >= 3 && HoleInside(*hole, *outer)) group.push_back(toLoop(*hole));
        }
        try {
            TriangulatePolygonWithHoles(scaleAndOffset, flat, group);
        } catch (const std::exception& e) {
            Report(std::string("A united loop of a planar region could not be triangulated: ") + e.what());
        }
    }

    result.reserve(flat.size());
    const auto lift = [&](const Vec2d& p) { return origin + u * p.x + v * p.y; };
    for (const Tri2d& t : flat) result.emplace_back(lift(t.a), lift(t.b), lift(t.c));
    return result;
}

std::vector<Tri3d> RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles)
{
    if (triangles.empty()) return {};
    const Tri3d& first = triangles.front();
    Vec3d normal = (first.second - first.first).Cross(first.third - first.first);
    normal.Normalize();
    return RetriangulatePlanarRegion(triangles, first.first, normal);
}

}  // namespace geometry
