#pragma once

// Deterministic agent frames for results-database tests and benchmarks:
// agent a of frame f walks a circle, so every field varies between frames.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "results/AgentFrameRecord.h"
#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/FrameData.h"
#include "tests/support/FileText.h"

namespace qxtest {

inline resultdb::AgentFrameRecord MakeAgentRecord(int frame, int agent)
{
    resultdb::AgentFrameRecord r;
    const double angle = 0.01 * frame + 0.37 * agent;
    r.agentId = agent;
    r.x = static_cast<float>(100.0 * std::cos(angle) + 0.25 * agent);
    r.y = static_cast<float>(0.5 * (agent % 4));
    r.z = static_cast<float>(-250.0 + 100.0 * std::sin(angle) + 0.125 * agent);
    r.speed = static_cast<float>(1.0 + 0.001 * ((frame + agent) % 700));
    r.heading = static_cast<float>(std::fmod(angle, 6.0) - 3.0);
    r.avatar = agent % 3 == 0 ? -1 : 1000 + agent % 5;
    r.animationPhase = static_cast<float>(((frame + agent) % 30) / 30.0);
    r.color = 0x80402000u + static_cast<std::uint32_t>(agent % 256);
    r.density = static_cast<float>(0.01 * ((frame * 7 + agent) % 400));
    r.radius = 0.2f + 0.001f * static_cast<float>(agent % 100);
    r.movementCode = static_cast<std::int8_t>((frame / 10 + agent) % 6);
    r.levelOfServiceStandard = static_cast<std::int8_t>(agent % 5);
    return r;
}

/// Frame f with agents 0..count-1 in ascending order.
inline resultdb::FrameData MakeFrame(int frame, int count)
{
    resultdb::FrameData data(frame);
    data.ResizeRecords(count);
    auto* bytes = reinterpret_cast<unsigned char*>(data.GetRecordBytes().first);
    for (int a = 0; a < count; ++a)
        MakeAgentRecord(frame, a).Write(bytes + static_cast<std::size_t>(a) * resultdb::AgentFrameRecord::kSize);
    return data;
}

inline std::string ReadFileBytes(const std::string& path) { return ReadFile(path); }

inline void WriteFileBytes(const std::string& path, const std::string& bytes) { WriteFile(path, bytes); }

/// The column "N" of the first row `sql` yields (a count), or -1 when the
/// query cannot run or yields no row.
inline std::int64_t QueryCount(db::Connection& connection, const std::string& sql)
{
    auto statement = connection.Prepare(sql);
    if (!statement || !statement->Begin())
        return -1;
    std::int64_t n = statement->Step() ? statement->GetInt64("N") : -1;
    statement->Reset();
    return n;
}

}  // namespace qxtest
