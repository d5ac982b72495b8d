// Rasterising and distance propagation on a 1000 x 1000 grid: a floor of
// 2,000 random triangles, and the clearance field spread from a border and
// a scatter of pillars, with and without jittered anchors.

#include "core/UniformRandomInterface.h"
#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using geometry::ApproachImageGridAccessImpl;
using geometry::ImageGridAccess;
using geometry::ObstacleImageGridAccessImpl;

constexpr int kCells = 1000;

template <class Access>
void Place(Access& access)
{
    access.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(kCells * 0.1f, 1.0f, kCells * 0.1f), 0.1f,
                    access.GetUnsetDistance());
}

std::vector<Vec3f> RandomTriangles(int count)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> corner(0.0f, kCells * 0.1f);
    std::uniform_real_distribution<float> spread(-5.0f, 5.0f);
    std::vector<Vec3f> points;
    for (int i = 0; i < count; ++i) {
        const Vec3f a(corner(rng), 0.0f, corner(rng));
        points.push_back(a);
        points.emplace_back(a.x + spread(rng), 0.0f, a.z + spread(rng));
        points.emplace_back(a.x + spread(rng), 0.0f, a.z + spread(rng));
    }
    return points;
}

/// A border ring and one blocked cell in every 20 x 20 block.
template <class Access>
void BlockBorderAndPillars(Access& access)
{
    access.FillUnset();
    access.DrawBorderCell(access.GetBlockedDistance());
    const auto blocked = access.GetBlockedValue();
    for (int row = 10; row < kCells; row += 20) {
        for (int column = 10; column < kCells; column += 20) {
            access.SetCell(static_cast<float>(column), static_cast<float>(row), blocked);
        }
    }
}

class LcgSource final : public zr::UniformRandomInterface {
public:
    double NextUniform() override {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    uint64_t state_ = 1;
};

template <class T>
void BM_DrawTriangles(benchmark::State& state)
{
    ObstacleImageGridAccessImpl<T> access;
    Place(access);
    const std::vector<Vec3f> points = RandomTriangles(2000);
    for (auto _ : state) {
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
            access.DrawTriangle(points[i], points[i + 1], points[i + 2], 1.0);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK_TEMPLATE(BM_DrawTriangles, unsigned short)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DrawTriangles, unsigned int)->Unit(benchmark::kMillisecond);

void BM_DrawBorderRings(benchmark::State& state)
{
    ObstacleImageGridAccessImpl<unsigned short> access;
    Place(access);
    for (auto _ : state) {
        access.DrawBorder(5.0, 1.0);  // 50 rings
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBorderRings)->Unit(benchmark::kMillisecond);

template <class T>
void BM_PropagateClearance(benchmark::State& state)
{
    ObstacleImageGridAccessImpl<T> access;
    Place(access);
    for (auto _ : state) {
        state.PauseTiming();
        BlockBorderAndPillars(access);
        state.ResumeTiming();
        benchmark::DoNotOptimize(access.PropagateFromValue(access.GetBlockedDistance(), 0.0,
                                                           access.GetMaxDistance(), nullptr, true));
    }
    state.SetItemsProcessed(state.iterations() * kCells * kCells);
}
BENCHMARK_TEMPLATE(BM_PropagateClearance, unsigned short)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PropagateClearance, unsigned int)->Unit(benchmark::kMillisecond);

void BM_PropagateApproachWithJitter(benchmark::State& state)
{
    ApproachImageGridAccessImpl<unsigned short> access;
    Place(access);
    const std::vector<Vec3f> goal{Vec3f(10.0f, 0.0f, 50.0f), Vec3f(90.0f, 0.0f, 50.0f)};
    ImageGridAccess::RandomSource random = std::make_shared<LcgSource>();
    for (auto _ : state) {
        state.PauseTiming();
        BlockBorderAndPillars(access);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            access.PropagateFromPolyline(goal, 0.0, access.GetMaxDistance(), random, false));
    }
    state.SetItemsProcessed(state.iterations() * kCells * kCells);
}
BENCHMARK(BM_PropagateApproachWithJitter)->Unit(benchmark::kMillisecond);

}  // namespace
