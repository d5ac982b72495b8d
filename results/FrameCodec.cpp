#include "results/FrameCodec.h"

#include <lz4.h>

#include <cmath>
#include <limits>

namespace resultdb {

namespace {

// The one quantisation rule, for 8-, 16- and 32-bit codes.
std::uint64_t Quantize(double value, double lo, double hi, double qmax)
{
    if (lo == hi || qmax <= 0.0)
        return 0;
    if (!(value <= hi))  // also catches NaN
        value = hi;
    if (value < lo)
        value = lo;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>((value - lo) / (hi - lo) * qmax));
}

float Dequantize(double code, double lo, double hi, double qmax)
{
    if (lo == hi || qmax <= 0.0)
        return static_cast<float>(lo);
    double value = code / qmax * (hi - lo) + lo;
    if (value > hi)
        value = hi;
    if (value < lo)
        value = lo;
    return static_cast<float>(value);
}

constexpr double kPositionLo = -2147483.648;
constexpr double kPositionHi = 2147483.648;
constexpr double kPositionQ = 4294967294.0;
constexpr double kSpeedHi = 4294967.296;
constexpr double kSpeedQ = 4294967295.0;
constexpr double kHeadingHi = static_cast<double>(3.2f);
constexpr double kDensityHi = 20.0;
constexpr double kRadiusHi = 65.536;

}  // namespace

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

std::uint32_t QuantizePosition(float value)
{
    return static_cast<std::uint32_t>(Quantize(value, kPositionLo, kPositionHi, kPositionQ));
}

float DequantizePosition(std::uint32_t code) { return Dequantize(code, kPositionLo, kPositionHi, kPositionQ); }

std::uint32_t QuantizeSpeed(float value) { return static_cast<std::uint32_t>(Quantize(value, 0.0, kSpeedHi, kSpeedQ)); }

float DequantizeSpeed(std::uint32_t code) { return Dequantize(code, 0.0, kSpeedHi, kSpeedQ); }

std::uint8_t QuantizeHeading(float value)
{
    const float pi = 3.14159265358979323846f;
    const float twoPi = 6.28318530717958647692f;
    float wrapped = std::fmod(value + pi, twoPi) - pi;
    if (wrapped < -pi)
        wrapped += twoPi;
    return static_cast<std::uint8_t>(Quantize(wrapped, -kHeadingHi, kHeadingHi, 255.0));
}

float DequantizeHeading(std::uint8_t code) { return Dequantize(code, -kHeadingHi, kHeadingHi, 255.0); }

std::uint8_t QuantizeAnimationPhase(float value) { return static_cast<std::uint8_t>(Quantize(value, 0.0, 1.0, 255.0)); }

float DequantizeAnimationPhase(std::uint8_t code) { return Dequantize(code, 0.0, 1.0, 255.0); }

std::uint16_t QuantizeDensity(float value)
{
    return static_cast<std::uint16_t>(Quantize(value, 0.0, kDensityHi, 65535.0));
}

float DequantizeDensity(std::uint16_t code) { return Dequantize(code, 0.0, kDensityHi, 65535.0); }

std::uint16_t QuantizeRadius(float value) { return static_cast<std::uint16_t>(Quantize(value, 0.0, kRadiusHi, 65535.0)); }

float DequantizeRadius(std::uint16_t code) { return Dequantize(code, 0.0, kRadiusHi, 65535.0); }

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
    int bound = LZ4_compressBound(static_cast<int>(size));
    out.resize(static_cast<std::size_t>(bound));
    int written = LZ4_compress_default(reinterpret_cast<const char*>(data), out.data(), static_cast<int>(size), bound);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

bool DecompressBlock(const std::vector<char>& block, std::size_t size, std::vector<unsigned char>& out)
{
    out.assign(size, 0);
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
