// Recording and reading back a run's frames: 1,000 frames of 10,000 agents
// walking across a 200 m square, written the way the writer thread writes
// them (records filled in place, compressed and inserted, one commit per
// batch of more than 50,000 records) and read back frame by frame.
//
// Counters: agent records written and read per second, bytes per
// agent-frame in the file, and how much smaller that is than the raw
// 46-byte records.

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "results/AgentFrameRecord.h"
#include "results/FrameData.h"
#include "results/FrameDataRevision.h"
#include "results/ResultsConnection.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kAgents = 10000;
constexpr double kFrameLength = 0.1;

std::string BenchPath()
{
    static const std::string S_path =
        (std::filesystem::temp_directory_path() / ("qx_bench_results_" + std::to_string(::getpid()) + ".qxdb"))
            .string();
    return S_path;
}

// The agents' own state: where each started, its walking direction and speed.
struct Walker {
    float x0, z0, vx, vz, speed, heading, level;
};

std::vector<Walker> MakeWalkers()
{
    std::vector<Walker> walkers(kAgents);
    for (int a = 0; a < kAgents; ++a) {
        Walker& w = walkers[static_cast<std::size_t>(a)];
        const double heading = std::remainder(0.618 * a, 6.283185307179586);
        w.speed = static_cast<float>(1.0 + 0.5 * std::fmod(0.37 * a, 1.0));
        w.heading = static_cast<float>(heading);
        w.vx = static_cast<float>(w.speed * std::cos(heading));
        w.vz = static_cast<float>(w.speed * std::sin(heading));
        w.x0 = static_cast<float>(-100.0 + std::fmod(13.1 * a, 200.0));
        w.z0 = static_cast<float>(-100.0 + std::fmod(29.3 * a, 200.0));
        w.level = static_cast<float>(3.5 * (a % 3));
    }
    return walkers;
}

// What the record module does per agent: its state packed into a 46-byte
// record, written in place.
void FillFrame(resultdb::FrameData& frame, const std::vector<Walker>& walkers, int f)
{
    frame.ResizeRecords(kAgents);
    auto* bytes = reinterpret_cast<unsigned char*>(frame.GetRecordBytes().first);
    const float t = static_cast<float>(f * kFrameLength);
    for (int a = 0; a < kAgents; ++a) {
        const Walker& w = walkers[static_cast<std::size_t>(a)];
        resultdb::AgentFrameRecord r;
        r.agentId = a;
        r.x = w.x0 + w.vx * t;
        r.y = w.level;
        r.z = w.z0 + w.vz * t;
        r.speed = w.speed;
        r.heading = w.heading;
        r.avatar = 200 + a % 8;
        const float cycles = t * w.speed / 1.4f;
        r.animationPhase = cycles - static_cast<float>(static_cast<int>(cycles));
        r.color = 0x3366CCFFu;
        r.density = 0.25f + 0.05f * static_cast<float>((a + f / 10) % 20);
        r.radius = 0.25f;
        r.movementCode = 1;
        r.levelOfServiceStandard = 0;
        r.Write(bytes + static_cast<std::size_t>(a) * resultdb::AgentFrameRecord::kSize);
    }
}

void BM_WriteFrames(benchmark::State& state)
{
    // The codecs split large frames over the task scheduler; the argument
    // caps its threads (1: everything on the writer thread alone).
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(state.range(0)));
    double seconds = 0.0;
    const std::vector<Walker> walkers = MakeWalkers();
    for (auto _ : state) {
        std::string error;
        auto connection = resultdb::Connection::CreateForWriting(BenchPath(), error, false);
        if (!connection) {
            state.SkipWithError(error.c_str());
            return;
        }
        resultdb::SimulationStartRevision start("bench.qx", "/tmp", 1, kFrameLength, 0, 100, "11.8.14.0", 8, 0, "");
        connection->WriteRevision(start);
        int pending = 0;
        for (int f = 0; f < kFrames; ++f) {
            auto frame = std::make_unique<resultdb::FrameData>(f);
            auto begin = std::chrono::steady_clock::now();
            FillFrame(*frame, walkers, f);
            resultdb::FrameDataRevision revision(std::move(frame));
            if (!connection->WriteRevision(revision)) {
                state.SkipWithError("a frame could not be written");
                return;
            }
            pending += kAgents;
            if (pending > 50000) {
                connection->Commit();
                pending = 0;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        resultdb::SimulationEndRevision end(kFrames - 1);
        connection->WriteRevision(end);
        connection->Commit();
        connection->Close();
    }
    const double records = static_cast<double>(kFrames) * kAgents * static_cast<double>(state.iterations());
    const double fileBytes = static_cast<double>(std::filesystem::file_size(BenchPath()));
    state.counters["records_per_s"] = records / seconds;
    state.counters["bytes_per_agent_frame"] = fileBytes / (static_cast<double>(kFrames) * kAgents);
    state.counters["smaller_than_raw"] = 46.0 / (fileBytes / (static_cast<double>(kFrames) * kAgents));
}
BENCHMARK(BM_WriteFrames)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReadFrames(benchmark::State& state)
{
    tbb::global_control threads(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(state.range(0)));
    std::string error;
    auto connection = resultdb::Connection::OpenForReading(BenchPath(), error);
    if (!connection) {
        state.SkipWithError(error.c_str());
        return;
    }
    double records = 0.0;
    for (auto _ : state) {
        resultdb::FrameData frame;
        for (int f = 0; f < kFrames; ++f) {
            if (!frame.ReadFromDatabase(*connection, f, "main")) {
                state.SkipWithError("a frame could not be read");
                return;
            }
            records += frame.GetRecordCount();
            benchmark::DoNotOptimize(frame.GetData());
        }
    }
    state.counters["records_per_s"] = benchmark::Counter(records, benchmark::Counter::kIsRate);
    connection->Close();
}
BENCHMARK(BM_ReadFrames)->Arg(1)->Arg(4)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_RemoveFile(benchmark::State& state)
{
    for (auto _ : state) {
        std::filesystem::remove(BenchPath());
        std::filesystem::remove(BenchPath() + "-journal");
    }
}
BENCHMARK(BM_RemoveFile)->Iterations(1);

}  // namespace
