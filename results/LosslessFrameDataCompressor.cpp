#include "results/LosslessFrameDataCompressor.h"

#include "results/AgentFrameRecord.h"
#include "results/FrameCodec.h"
#include "results/FrameData.h"

namespace resultdb {

std::vector<char> LosslessFrameDataCompressor::Compress(const FrameData& frame, int* uncompressedSize) const
{
    const int n = frame.GetRecordCount();
    if (n <= 0)
        return {};
    const std::size_t size = static_cast<std::size_t>(n) * AgentFrameRecord::kSize;
    std::vector<unsigned char> planes(size);
    SplitBytePlanes(reinterpret_cast<const unsigned char*>(frame.GetData()), size, AgentFrameRecord::kSize,
                    planes.data());
    if (uncompressedSize != nullptr)
        *uncompressedSize = static_cast<int>(size);
    return CompressBlock(planes.data(), size);
}

bool LosslessFrameDataCompressor::Decompress(const std::vector<char>& blob, int uncompressedSize,
                                             std::vector<char>& records) const
{
    records.clear();
    if (uncompressedSize <= 0 || uncompressedSize % AgentFrameRecord::kSize != 0)
        return false;
    std::vector<unsigned char> planes;
    if (!DecompressBlock(blob, static_cast<std::size_t>(uncompressedSize), planes))
        return false;
    records.resize(planes.size());
    JoinBytePlanes(planes.data(), planes.size(), AgentFrameRecord::kSize,
                   reinterpret_cast<unsigned char*>(records.data()));
    return true;
}

}  // namespace resultdb
