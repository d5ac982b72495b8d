#include "results/FrameCodec.h"

#include <lz4.h>

#include <cmath>
#include <limits>

namespace resultdb {


std::uint32_t GetCurrentFrameDataVersion()
{
    static const std::uint32_t S_version = 0x08000000u;
    return S_version;
}

std::uint32_t GetMinimumFrameDataVersion()
{
    static const std::uint32_t S_version = 0x07000000u;
    return S_version;
}

const std::string& GetCurrentFrameDataBranch()
{
    static const std::string S_branch;
    return S_branch;
}













void SplitBytePlanes(const unsigned char* records, std::size_t size, int recordSize, unsigned char* planes)
{
    std::size_t n = size / static_cast<std::size_t>(recordSize);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* record = records + i * static_cast<std::size_t>(recordSize);
        for (int k = 0; k < recordSize; ++k)
            planes[static_cast<std::size_t>(k) * n + i] = record[k];
    }
}

void JoinBytePlanes(const unsigned char* planes, std::size_t size, int recordSize, unsigned char* records)
{
    std::size_t n = size / static_cast<std::size_t>(recordSize);
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char* record = records + i * static_cast<std::size_t>(recordSize);
        for (int k = 0; k < recordSize; ++k)
            record[k] = planes[static_cast<std::size_t>(k) * n + i];
    }
}

std::vector<char> CompressBlock(const unsigned char* data, std::size_t size)
{
    std::vector<char> out;
    if (size == 0 || size > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE))
        return out;
    const int bound = LZ4_compressBound(static_cast<int>(size));
    // Compressed into a scratch buffer of the bound and copied out at its
    // real size, so the bound is never zero-filled.
    thread_local std::vector<char> scratch;
    if (scratch.size() < static_cast<std::size_t>(bound))
        scratch.resize(static_cast<std::size_t>(bound));
    const int written =
        LZ4_compress_default(reinterpret_cast<const char*>(data), scratch.data(), static_cast<int>(size), bound);
    if (written > 0)
        out.assign(scratch.data(), scratch.data() + written);
    return out;
}

bool DecompressBlock(const std::vector<char>& block, std::size_t size, std::vector<unsigned char>& out)
{
    out.resize(size);  // LZ4 writes every byte of a block that decodes
    if (size == 0)
        return block.empty();
    if (block.empty() || size > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        block.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    int read = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(out.data()), static_cast<int>(block.size()),
                                   static_cast<int>(size));
    return read == static_cast<int>(size);
}

}  // namespace resultdb
