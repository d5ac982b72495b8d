// Meshing costs of a floor: a 1,000-vertex outline (an 800-corner wavy
// outline around four round 50-corner columns), triangulated directly,
// retriangulated from its own triangles in 3-D, and meshed to a target length.

#include "core/Tri3d.h"
#include "geometry/PlanarRetriangulation.h"
#include "geometry/SpatialSet.h"
#include "geometry/TriangleMesher.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Floor {
    std::vector<Vec2d> points;
    std::vector<int> outer;
    std::vector<std::vector<int>> holes;
};

Floor MakeFloor()
{
    Floor f;
    // A wavy outline of radius 40 +- 3 m, clockwise.
    for (int i = 0; i < 800; ++i) {
        const double a = -2.0 * kPi * i / 800.0;
        const double r = 40.0 + 3.0 * std::sin(17.0 * a);
        f.outer.push_back(static_cast<int>(f.points.size()));
        f.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const Vec2d centres[4] = {{-15, -15}, {15, -15}, {15, 15}, {-15, 15}};
    for (const Vec2d& c : centres) {
        std::vector<int> hole;
        for (int i = 0; i < 50; ++i) {
            const double a = 2.0 * kPi * i / 50.0;
            hole.push_back(static_cast<int>(f.points.size()));
            f.points.push_back({c.x + 4.0 * std::cos(a), c.y + 4.0 * std::sin(a)});
        }
        f.holes.push_back(hole);
    }
    return f;
}

void BM_TriangulateFloorOutline(benchmark::State& state)
{
    const Floor f = MakeFloor();
    for (auto _ : state) {
        auto triangles = TriangleMesher::TriangulatePolygon(f.points, f.outer, f.holes);
        benchmark::DoNotOptimize(triangles.data());
    }
}
BENCHMARK(BM_TriangulateFloorOutline)->Unit(benchmark::kMillisecond);

void BM_RetriangulateFloorRegion(benchmark::State& state)
{
    const Floor f = MakeFloor();
    std::vector<Tri3d> triangles;
    for (const Tri2d& t : TriangleMesher::TriangulatePolygon(f.points, f.outer, f.holes)) {
        // The floor y = 1.5 in the model's y-up space.
        triangles.emplace_back(Vec3d(t.a.x, 1.5, -t.a.y), Vec3d(t.b.x, 1.5, -t.b.y), Vec3d(t.c.x, 1.5, -t.c.y));
    }
    for (auto _ : state) {
        auto out = geometry::RetriangulatePlanarRegion(triangles);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["input_triangles"] = static_cast<double>(triangles.size());
}
BENCHMARK(BM_RetriangulateFloorRegion)->Unit(benchmark::kMillisecond);

void BM_MeshFloorRegion(benchmark::State& state)
{
    const Floor f = MakeFloor();
    std::vector<std::vector<Vec2d>> loops;
    std::vector<Vec2d> outer;
    for (int i : f.outer) outer.push_back(f.points[static_cast<std::size_t>(i)]);
    loops.push_back(outer);
    for (const auto& hole : f.holes) {
        std::vector<Vec2d> loop;
        for (int i : hole) loop.push_back(f.points[static_cast<std::size_t>(i)]);
        loops.push_back(loop);
    }
    TriangleMesher::MesherParameters parameters;
    parameters.targetLength = static_cast<double>(state.range(0)) / 10.0;
    std::size_t count = 0;
    for (auto _ : state) {
        auto result = TriangleMesher::MeshRegions(loops, parameters);
        count = result.triangles.size();
        benchmark::DoNotOptimize(result.nodes.data());
    }
    state.counters["triangles"] = static_cast<double>(count);
}
// Target lengths 2 m and 1 m.
BENCHMARK(BM_MeshFloorRegion)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_WeldFloorCorners(benchmark::State& state)
{
    const Floor f = MakeFloor();
    std::vector<Vec3d> corners;
    for (const Tri2d& t : TriangleMesher::TriangulatePolygon(f.points, f.outer, f.holes)) {
        for (const Vec2d& p : {t.a, t.b, t.c}) corners.emplace_back(p.x, 1.5, -p.y);
    }
    for (auto _ : state) {
        const opensolid::SpatialSet<Vec3d> set(corners);
        std::vector<int64_t> representativeOf;
        auto welded = set.MergeWithinTolerance(representativeOf, 1e-6);
        benchmark::DoNotOptimize(welded.data());
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_WeldFloorCorners)->Unit(benchmark::kMillisecond);

}  // namespace
