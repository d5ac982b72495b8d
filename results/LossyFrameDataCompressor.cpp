#include "results/LossyFrameDataCompressor.h"

#include "results/AgentFrameRecord.h"
#include "results/FrameCodec.h"
#include "results/FrameData.h"

namespace resultdb {

std::vector<char> LossyFrameDataCompressor::Compress(const FrameData& frame, int* uncompressedSize) const
{
    const int n = frame.GetRecordCount();
    if (n <= 0)
        return {};
    const auto* in = reinterpret_cast<const unsigned char*>(frame.GetData());
    const std::size_t size = static_cast<std::size_t>(n) * kRecordSize;
    std::vector<unsigned char> lossy(size, 0);
    std::vector<unsigned char> planes(size);
    for (int i = 0; i < n; ++i) {
        const unsigned char* source = in + static_cast<std::size_t>(i) * AgentFrameRecord::kSize;
        unsigned char* record = lossy.data() + static_cast<std::size_t>(i) * kRecordSize;
        AgentFrameRecord r = AgentFrameRecord::Read(source);
        WriteInt32LE(record + 0, r.agentId);
        WriteUInt32LE(record + 4, QuantizePosition(r.x));
        WriteUInt32LE(record + 8, QuantizePosition(r.y));
        WriteUInt32LE(record + 12, QuantizePosition(r.z));
        WriteUInt32LE(record + 16, QuantizeSpeed(r.speed));
        record[20] = QuantizeHeading(r.heading);
        WriteInt32LE(record + 21, r.avatar);
        record[25] = QuantizeAnimationPhase(r.animationPhase);
        WriteUInt32LE(record + 26, r.color);
        WriteUInt16LE(record + 30, QuantizeDensity(r.density));
        WriteUInt16LE(record + 32, QuantizeRadius(r.radius));
        record[34] = static_cast<unsigned char>(r.movementCode);
        record[35] = static_cast<unsigned char>(r.levelOfServiceStandard);
    }
    SplitBytePlanes(lossy.data(), size, kRecordSize, planes.data());
    if (uncompressedSize != nullptr)
        *uncompressedSize = static_cast<int>(size);
    return CompressBlock(planes.data(), size);
}

bool LossyFrameDataCompressor::Decompress(const std::vector<char>& blob, int uncompressedSize,
                                          std::vector<char>& records) const
{
    records.clear();
    if (uncompressedSize <= 0 || uncompressedSize % kRecordSize != 0)
        return false;
    std::vector<unsigned char> planes;
    if (!DecompressBlock(blob, static_cast<std::size_t>(uncompressedSize), planes))
        return false;
    std::vector<unsigned char> lossy(planes.size());
    JoinBytePlanes(planes.data(), planes.size(), kRecordSize, lossy.data());
    const std::size_t n = lossy.size() / kRecordSize;
    records.resize(n * AgentFrameRecord::kSize);
    auto* out = reinterpret_cast<unsigned char*>(records.data());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* record = lossy.data() + i * kRecordSize;
        AgentFrameRecord r;
        r.agentId = ReadInt32LE(record + 0);
        r.x = DequantizePosition(ReadUInt32LE(record + 4));
        r.y = DequantizePosition(ReadUInt32LE(record + 8));
        r.z = DequantizePosition(ReadUInt32LE(record + 12));
        r.speed = DequantizeSpeed(ReadUInt32LE(record + 16));
        r.heading = DequantizeHeading(record[20]);
        r.avatar = ReadInt32LE(record + 21);
        r.animationPhase = DequantizeAnimationPhase(record[25]);
        r.color = ReadUInt32LE(record + 26);
        r.density = DequantizeDensity(ReadUInt16LE(record + 30));
        r.radius = DequantizeRadius(ReadUInt16LE(record + 32));
        r.movementCode = static_cast<std::int8_t>(record[34]);
        r.levelOfServiceStandard = static_cast<std::int8_t>(record[35]);
        r.Write(out + i * AgentFrameRecord::kSize);
    }
    return true;
}

}  // namespace resultdb
