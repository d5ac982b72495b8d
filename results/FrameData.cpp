#include "results/FrameData.h"

#include <algorithm>
#include <cmath>

#include "core/Color.h"
#include "core/ColorBlend.h"
#include "core/Interpolation.h"
#include "results/FrameCodec.h"
#include "results/LegacyFrameDataCompressor.h"
#include "results/LossyFrameDataCompressor.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace {

constexpr int kRecord = AgentFrameRecord::kSize;

Color UnpackRgba(std::uint32_t packed)
{
    return Color(static_cast<float>((packed >> 24) & 0xFF) / 255.0f, static_cast<float>((packed >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((packed >> 8) & 0xFF) / 255.0f, static_cast<float>(packed & 0xFF) / 255.0f);
}

std::uint32_t PackRgba(const Color& color)
{
    auto byte = [](float c) {
        double scaled = static_cast<double>(c) * 255.0;
        scaled = std::clamp(scaled, 0.0, 255.0);
        return static_cast<std::uint32_t>(scaled);
    };
    return (byte(color.r) << 24) | (byte(color.g) << 16) | (byte(color.b) << 8) | byte(color.a);
}

}  // namespace

FrameData::FrameData() : RecordFrame(kRecord, -1.0) {}
FrameData::FrameData(double frameNumber) : RecordFrame(kRecord, frameNumber) {}
FrameData::FrameData(const FrameData& other) = default;
FrameData& FrameData::operator=(const FrameData& other) = default;
FrameData::~FrameData() = default;

void FrameData::AppendRecord(const AgentFrameRecord& record)
{
    auto position = static_cast<std::int32_t>(GetRecordCount());
    bytes_.resize(bytes_.size() + kRecord);
    record.Write(RecordAt(position));
    index_.Set(record.agentId, position);
}

void FrameData::ResizeRecords(int count)
{
    bytes_.resize(static_cast<std::size_t>(std::max(count, 0)) * kRecord, 0);
}

std::pair<char*, char*> FrameData::GetRecordBytes()
{
    return {bytes_.data(), bytes_.data() + bytes_.size()};
}

bool FrameData::GetRecordAt(int position, AgentFrameRecord& out) const
{
    if (position < 0 || position >= GetRecordCount())
        return false;
    out = AgentFrameRecord::Read(RecordAt(position));
    return true;
}

bool FrameData::GetAgentRecord(int agentId, AgentFrameRecord& out) const
{
    return GetRecordAt(FindAgentIndex(agentId), out);
}

bool FrameData::ReadFromDatabase(Connection& connection, int frame, const std::string& schema)
{
    std::string ignored;
    return ReadFromDatabase(connection, frame, schema, ignored);
}

bool FrameData::ReadFromDatabase(Connection& connection, int frame, const std::string& schema,
                                 std::string& errorText)
{
    frameNumber_ = frame;
    bytes_.clear();
    index_.Clear();
    // One read buffer per thread, reused from frame to frame.
    thread_local db::Connection::VectorBlobAllocator blob;
    if (!connection.ReadBlob(schema, names::Frames, names::FrameBlob, frame, blob))
        return true;
    int size = connection.GetFrameDataUncompressedSize(frame);
    if (size == 0)
        return true;
    if (size < 0)
        size = static_cast<int>(blob.GetData().size());
    std::uint32_t format = connection.GetFrameDataVersion();
    bool ok = false;
    if (format < GetCurrentFrameDataVersion())
        ok = LegacyFrameDataCompressor().Decompress(blob.GetData(), size, bytes_);
    else if (format == GetCurrentFrameDataVersion())
        ok = LossyFrameDataCompressor().Decompress(blob.GetData(), size, bytes_);
    if (!ok) {
        bytes_.clear();
        errorText = format > GetCurrentFrameDataVersion()
                        ? "Frame " + std::to_string(frame) + " uses a newer frame data format than this library reads."
                        : "The stored data of frame " + std::to_string(frame) + " is damaged and cannot be read.";
        return false;
    }
    RebuildIndex();
    return true;
}

void FrameData::Interpolate(FrameData& out, const FrameData& lower, const FrameData& upper, double frame)
{
    const double t = frame - lower.frameNumber_;
    out.frameNumber_ = frame;
    out.bytes_.assign(lower.bytes_.size(), 0);
    out.index_ = lower.index_;
    const int lowerCount = lower.GetRecordCount();
    const int upperCount = upper.GetRecordCount();
    int cursor = 0;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < lowerCount; ++i) {
        AgentFrameRecord a;
        lower.GetRecordAt(i, a);
        while (cursor < upperCount && upper.GetAgentIdAt(cursor) < a.agentId)
            ++cursor;
        unsigned char* target = out.RecordAt(i);
        if (cursor >= upperCount || upper.GetAgentIdAt(cursor) != a.agentId) {
            a.Write(target);
            continue;
        }
        AgentFrameRecord b;
        upper.GetRecordAt(cursor, b);
        auto lerp = [t](float x, float y) {
            return static_cast<float>(static_cast<double>(x) * (1.0 - t) + static_cast<double>(y) * t);
        };
        AgentFrameRecord r = a;
        r.x = lerp(a.x, b.x);
        r.y = lerp(a.y, b.y);
        r.z = lerp(a.z, b.z);
        r.speed = lerp(a.speed, b.speed);
        r.density = lerp(a.density, b.density);
        r.radius = lerp(a.radius, b.radius);
        double d = WrapToRange(static_cast<double>(b.heading) - a.heading, -pi, pi);
        r.heading = static_cast<float>(a.heading + d * t);
        float step = std::fmod(b.animationPhase - a.animationPhase + 0.5f, 1.0f) - 0.5f;
        if (step < -0.5f)
            step += 1.0f;
        double phase = WrapToRange(a.animationPhase + step * t, 0.0, 1.0);
        r.animationPhase = static_cast<float>(phase - std::floor(phase));
        r.color = PackRgba(LinearRgbColorBlend(UnpackRgba(a.color), UnpackRgba(b.color)).ColorAt(t));
        if (a.color == b.color)
            r.color = a.color;
        r.Write(target);
    }
}

}  // namespace resultdb
