// Insert, search and removal costs of the spatial index on 100,000 boxes,
// spread like agents on a 1 km square floor stack.

#include "core/RTree.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using Tree = zr::RTree<int, double, 3, double, 8, 4>;

constexpr int kBoxCount = 100000;

struct Box {
    double min[3];
    double max[3];
};

std::vector<Box> MakeBoxes(int count, double maxExtent, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> horizontal(0.0, 1000.0);
    std::uniform_real_distribution<double> level(0.0, 30.0);
    std::uniform_real_distribution<double> extent(0.0, maxExtent);
    std::vector<Box> boxes(static_cast<size_t>(count));
    for (Box& b : boxes) {
        b.min[0] = horizontal(rng);
        b.min[1] = level(rng);
        b.min[2] = horizontal(rng);
        for (int d = 0; d < 3; ++d) {
            b.max[d] = b.min[d] + extent(rng);
        }
    }
    return boxes;
}

void BM_RTreeInsert(benchmark::State& state)
{
    const std::vector<Box> boxes = MakeBoxes(kBoxCount, 1.0, 1);
    for (auto _ : state) {
        Tree tree;
        for (int i = 0; i < kBoxCount; ++i) {
            tree.Insert(boxes[i].min, boxes[i].max, i);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBoxCount);
}
BENCHMARK(BM_RTreeInsert)->Unit(benchmark::kMillisecond);

// Queries the size of an agent's neighbourhood (range(0) metres wide).
void BM_RTreeSearch(benchmark::State& state)
{
    const std::vector<Box> boxes = MakeBoxes(kBoxCount, 1.0, 1);
    Tree tree;
    for (int i = 0; i < kBoxCount; ++i) {
        tree.Insert(boxes[i].min, boxes[i].max, i);
    }
    const std::vector<Box> queries = MakeBoxes(1000, static_cast<double>(state.range(0)), 2);
    int64_t hits = 0;
    for (auto _ : state) {
        for (const Box& q : queries) {
            hits += tree.Search(q.min, q.max, [](const int&) { return true; });
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(queries.size()));
    state.counters["hits/query"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * static_cast<int64_t>(queries.size()));
}
BENCHMARK(BM_RTreeSearch)->Arg(2)->Arg(10)->Arg(50);

void BM_RTreeRemove(benchmark::State& state)
{
    const std::vector<Box> boxes = MakeBoxes(kBoxCount, 1.0, 1);
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree;
        for (int i = 0; i < kBoxCount; ++i) {
            tree.Insert(boxes[i].min, boxes[i].max, i);
        }
        state.ResumeTiming();
        for (int i = 0; i < kBoxCount; ++i) {
            tree.Remove(boxes[i].min, boxes[i].max, i);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBoxCount);
}
BENCHMARK(BM_RTreeRemove)->Unit(benchmark::kMillisecond);

}  // namespace
