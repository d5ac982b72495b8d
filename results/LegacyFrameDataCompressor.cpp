#include "results/LegacyFrameDataCompressor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "results/AgentFrameRecord.h"
#include "results/FrameData.h"
#include "results/LevelOfServiceGrade.h"

namespace resultdb {

std::vector<char> LegacyFrameDataCompressor::Compress(const FrameData& frame, int* uncompressedSize) const
{
    const int n = frame.GetRecordCount();
    if (n <= 0)
        return {};
    std::vector<char> blob(static_cast<std::size_t>(n) * kRecordSize, 0);
    const auto* in = reinterpret_cast<const unsigned char*>(frame.GetData());
    auto* out = reinterpret_cast<unsigned char*>(blob.data());
    for (int i = 0; i < n; ++i) {
        const unsigned char* source = in + static_cast<std::size_t>(i) * AgentFrameRecord::kSize;
        unsigned char* record = out + static_cast<std::size_t>(i) * kRecordSize;
        AgentFrameRecord r = AgentFrameRecord::Read(source);
        std::memcpy(record, source, 36);
        auto thousandths = [](float value) {
            double scaled = std::min(static_cast<double>(value) * 1000.0, 65535.0);
            return static_cast<std::uint16_t>(scaled > 0.0 ? scaled : 0.0);
        };
        WriteUInt16LE(record + 36, thousandths(r.density));
        WriteUInt16LE(record + 38, thousandths(r.radius));
        std::uint32_t grade = static_cast<std::uint32_t>(GetLevelOfServiceGrade(r.levelOfServiceStandard, r.density));
        std::uint32_t word = static_cast<std::uint8_t>(r.movementCode) | ((grade & 15u) << 4) |
                             ((static_cast<std::uint32_t>(r.levelOfServiceStandard) & 15u) << 8);
        WriteUInt32LE(record + 40, word);
    }
    if (uncompressedSize != nullptr)
        *uncompressedSize = static_cast<int>(blob.size());
    return blob;
}

bool LegacyFrameDataCompressor::Decompress(const std::vector<char>& blob, int, std::vector<char>& records) const
{
    const std::size_t n = blob.size() / kRecordSize;
    records.assign(n * AgentFrameRecord::kSize, 0);
    const auto* in = reinterpret_cast<const unsigned char*>(blob.data());
    auto* out = reinterpret_cast<unsigned char*>(records.data());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* record = in + i * kRecordSize;
        unsigned char* target = out + i * AgentFrameRecord::kSize;
        std::memcpy(target, record, 28);        // ID, position, speed, heading, avatar
        std::memcpy(target + 32, record + 32, 4);  // colour
        std::uint32_t word = ReadUInt32LE(record + 40);
        auto movement = static_cast<std::int8_t>(word & 15u);
        double cycle = (movement != 0 && movement != 3 && movement != 4) ? 6.0 : 2.0;
        double animationTime = ReadFloatLE(record + 28);
        WriteFloatLE(target + 28, static_cast<float>(std::fmod(animationTime, cycle) / cycle));
        WriteFloatLE(target + 36, static_cast<float>(ReadUInt16LE(record + 36)) / 1000.0f);
        WriteFloatLE(target + 40, static_cast<float>(ReadUInt16LE(record + 38)) / 1000.0f);
        target[44] = static_cast<unsigned char>(movement);
        target[45] = static_cast<unsigned char>((word >> 8) & 15u);
    }
    return true;
}

}  // namespace resultdb
