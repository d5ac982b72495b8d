// Generation costs of default bodies: the straight stair run, a whole spiral
// stair (every segment), flat outlines and the extruded column.

#include "geometry/ColumnGeometryParameters.h"
#include "geometry/LShapeGeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "geometry/OShapeGeometryParameters.h"
#include "geometry/RectangleGeometryParameters.h"
#include "geometry/SpiralGeometryParameters.h"
#include "geometry/StraightRunGeometryParameters.h"
#include "geometry/TShapeGeometryParameters.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void Consume(geometry::MeshGeometry* mesh)
{
    benchmark::DoNotOptimize(mesh->GetFaceCount());
    delete mesh;
}

void BM_StraightRun(benchmark::State& state)
{
    const StraightRunGeometryParameters run = StraightRunGeometryParameters::S_GetDefault();
    for (auto _ : state) {
        Consume(run.CreateGeometry());
    }
}
BENCHMARK(BM_StraightRun);

// A spiral of state.range(0) degrees: segmentation from fresh caches, then
// every segment's mesh, as a stair actor builds it.
void BM_SpiralStair(benchmark::State& state)
{
    const SpiralGeometryParameters spiral(3.0 * state.range(0) / 360.0, 0.5, 3.0, static_cast<double>(state.range(0)));
    for (auto _ : state) {
        const SpiralGeometryParameters fresh(spiral);
        const int32_t count = fresh.GetSegmentCount();
        for (int32_t k = 0; k < count; ++k) {
            Consume(fresh.CreateSegmentGeometry(k));
        }
    }
}
BENCHMARK(BM_SpiralStair)->Arg(360)->Arg(3600);

void BM_Outlines(benchmark::State& state)
{
    const RectangleGeometryParameters rect = RectangleGeometryParameters::S_GetDefault();
    const LShapeGeometryParameters l = LShapeGeometryParameters::S_GetDefault();
    const TShapeGeometryParameters t = TShapeGeometryParameters::S_GetDefault();
    for (auto _ : state) {
        Consume(rect.CreateGeometry());
        Consume(l.CreateGeometry());
        Consume(t.CreateGeometry());
    }
}
BENCHMARK(BM_Outlines);

void BM_Ring(benchmark::State& state)
{
    const OShapeGeometryParameters ring(10.0, 2.0, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        Consume(ring.CreateGeometry());
    }
}
BENCHMARK(BM_Ring)->Arg(8)->Arg(256)->Arg(4096);

void BM_Column(benchmark::State& state)
{
    const ColumnGeometryParameters column(5.0, 0.5, 0.25, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        Consume(column.CreateGeometry());
    }
}
BENCHMARK(BM_Column)->Arg(16)->Arg(256);

}  // namespace
