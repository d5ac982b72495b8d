#include "results/LossyFrameDataCompressor.h"

#include <tbb/parallel_for.h>

#include <array>
#include <memory>

#include "results/AgentFrameRecord.h"
#include "results/FrameCodec.h"
#include "results/FrameData.h"

namespace resultdb {

namespace {

// Field k of record i lives at planes[k * n + i]: records are written straight
// into their byte planes, with no intermediate record buffer.
inline void Put8(unsigned char* planes, std::size_t n, int k, std::size_t i, std::uint8_t v)
{
    planes[static_cast<std::size_t>(k) * n + i] = v;
}

inline void Put16(unsigned char* planes, std::size_t n, int k, std::size_t i, std::uint16_t v)
{
    Put8(planes, n, k, i, static_cast<std::uint8_t>(v));
    Put8(planes, n, k + 1, i, static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(unsigned char* planes, std::size_t n, int k, std::size_t i, std::uint32_t v)
{
    Put16(planes, n, k, i, static_cast<std::uint16_t>(v));
    Put16(planes, n, k + 2, i, static_cast<std::uint16_t>(v >> 16));
}

inline std::uint8_t Get8(const unsigned char* planes, std::size_t n, int k, std::size_t i)
{
    return planes[static_cast<std::size_t>(k) * n + i];
}

inline std::uint16_t Get16(const unsigned char* planes, std::size_t n, int k, std::size_t i)
{
    return static_cast<std::uint16_t>(Get8(planes, n, k, i) | (Get8(planes, n, k + 1, i) << 8));
}

inline std::uint32_t Get32(const unsigned char* planes, std::size_t n, int k, std::size_t i)
{
    return static_cast<std::uint32_t>(Get16(planes, n, k, i)) | (static_cast<std::uint32_t>(Get16(planes, n, k + 2, i)) << 16);
}

// Frames this large are coded in parallel chunks: every record only touches
// its own bytes of each plane, so the result is the same as coding in order.
constexpr std::size_t kParallelRecords = 4096;
constexpr std::size_t kChunkRecords = 2048;

template <typename Body>
void ForRecords(std::size_t n, const Body& body)
{
    const bool serial = n < kParallelRecords;
    if (serial) {
        body(std::size_t{0}, n);
        return;
    }
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n, kChunkRecords),
                      [&](const tbb::blocked_range<std::size_t>& range) { body(range.begin(), range.end()); });
}

// The narrow fields decode through tables built with the same rule, so a
// table entry is exactly what Dequantize... gives for its code.
template <typename Code, std::size_t Size, float (*Decode)(Code)>
const std::array<float, Size>& DecodeTable()
{
    static const std::array<float, Size> S_table = [] {
        std::array<float, Size> table{};
        for (std::size_t code = 0; code < Size; ++code)
            table[code] = Decode(static_cast<Code>(code));
        return table;
    }();
    return S_table;
}

}  // namespace

std::vector<char> LossyFrameDataCompressor::Compress(const FrameData& frame, int* uncompressedSize) const
{
    const int count = frame.GetRecordCount();
    if (count <= 0)
        return {};
    const auto n = static_cast<std::size_t>(count);
    const auto* in = reinterpret_cast<const unsigned char*>(frame.GetData());
    const std::size_t size = n * kRecordSize;
    std::unique_ptr<unsigned char[]> planes(new unsigned char[size]);
    unsigned char* p = planes.get();
    ForRecords(n, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const AgentFrameRecord r = AgentFrameRecord::Read(in + i * AgentFrameRecord::kSize);
        Put32(p, n, 0, i, static_cast<std::uint32_t>(r.agentId));
        Put32(p, n, 4, i, QuantizePosition(r.x));
        Put32(p, n, 8, i, QuantizePosition(r.y));
        Put32(p, n, 12, i, QuantizePosition(r.z));
        Put32(p, n, 16, i, QuantizeSpeed(r.speed));
        Put8(p, n, 20, i, QuantizeHeading(r.heading));
        Put32(p, n, 21, i, static_cast<std::uint32_t>(r.avatar));
        Put8(p, n, 25, i, QuantizeAnimationPhase(r.animationPhase));
        Put32(p, n, 26, i, r.color);
        Put16(p, n, 30, i, QuantizeDensity(r.density));
        Put16(p, n, 32, i, QuantizeRadius(r.radius));
        Put8(p, n, 34, i, static_cast<std::uint8_t>(r.movementCode));
        Put8(p, n, 35, i, static_cast<std::uint8_t>(r.levelOfServiceStandard));
    }
    });
    if (uncompressedSize != nullptr)
        *uncompressedSize = static_cast<int>(size);
    return CompressBlock(p, size);
}

bool LossyFrameDataCompressor::Decompress(const std::vector<char>& blob, int uncompressedSize,
                                          std::vector<char>& records) const
{
    if (uncompressedSize <= 0 || uncompressedSize % kRecordSize != 0) {
        records.clear();
        return false;
    }
    thread_local std::vector<unsigned char> planes;  // reused from frame to frame
    if (!DecompressBlock(blob, static_cast<std::size_t>(uncompressedSize), planes)) {
        records.clear();
        return false;
    }
    const std::size_t n = planes.size() / kRecordSize;
    const unsigned char* p = planes.data();
    records.resize(n * AgentFrameRecord::kSize);  // every byte is written below
    auto* out = reinterpret_cast<unsigned char*>(records.data());
    const auto& headings = DecodeTable<std::uint8_t, 256, DequantizeHeading>();
    const auto& phases = DecodeTable<std::uint8_t, 256, DequantizeAnimationPhase>();
    const auto& densities = DecodeTable<std::uint16_t, 65536, DequantizeDensity>();
    const auto& radii = DecodeTable<std::uint16_t, 65536, DequantizeRadius>();
    ForRecords(n, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        AgentFrameRecord r;
        r.agentId = static_cast<std::int32_t>(Get32(p, n, 0, i));
        r.x = DequantizePosition(Get32(p, n, 4, i));
        r.y = DequantizePosition(Get32(p, n, 8, i));
        r.z = DequantizePosition(Get32(p, n, 12, i));
        r.speed = DequantizeSpeed(Get32(p, n, 16, i));
        r.heading = headings[Get8(p, n, 20, i)];
        r.avatar = static_cast<std::int32_t>(Get32(p, n, 21, i));
        r.animationPhase = phases[Get8(p, n, 25, i)];
        r.color = Get32(p, n, 26, i);
        r.density = densities[Get16(p, n, 30, i)];
        r.radius = radii[Get16(p, n, 32, i)];
        r.movementCode = static_cast<std::int8_t>(Get8(p, n, 34, i));
        r.levelOfServiceStandard = static_cast<std::int8_t>(Get8(p, n, 35, i));
        r.Write(out + i * AgentFrameRecord::kSize);
    }
    });
    return true;
}

}  // namespace resultdb
