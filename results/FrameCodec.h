#pragma once

// Building blocks of the frame codecs: the frame-data format words, the
// quantisation of the lossy record's fields, byte planes and LZ4 blocks.
//
// Quantisation maps a value range [lo, hi] onto codes 0..qmax: the value is
// clamped (a NaN clamps to hi), scaled and truncated toward zero; decoding
// scales back and clamps. So positions, speeds and radii come back within
// 1 mm (mm/s) below the value, headings within one 8-bit step (0.0251 rad).

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace resultdb {

/// 8.0: the lossy format every run writes.
std::uint32_t GetCurrentFrameDataVersion();
/// 7.0: the oldest frame data that can be read.
std::uint32_t GetMinimumFrameDataVersion();
/// The empty branch.
const std::string& GetCurrentFrameDataBranch();

// Quantisation of the lossy record's fields; inline, since the codecs call
// them eight times per record. The heading is wrapped into [-pi, pi) in
// single precision first.
namespace detail {

// The one quantisation rule, for 8-, 16- and 32-bit codes.
inline std::uint64_t Quantize(double value, double lo, double hi, double qmax)
{
    if (lo == hi || qmax <= 0.0)
        return 0;
    if (!(value <= hi))  // also catches NaN
        value = hi;
    if (value < lo)
        value = lo;
    // One multiplication by the folded scale instead of a division. Its
    // result can differ from the rule's only in the last bits, which matters
    // only next to a whole code; there the rule itself decides.
    const double fast = (value - lo) * (qmax / (hi - lo));
    const double whole = static_cast<double>(static_cast<std::int64_t>(fast));
    const double fraction = fast - whole;
    if (fraction > 1e-5 && fraction < 1.0 - 1e-5)
        return static_cast<std::uint64_t>(whole);
    return static_cast<std::uint64_t>(static_cast<std::int64_t>((value - lo) / (hi - lo) * qmax));
}

inline float Dequantize(double code, double lo, double hi, double qmax)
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

}  // namespace detail

inline std::uint32_t QuantizePosition(float value)
{
    return static_cast<std::uint32_t>(detail::Quantize(value, detail::kPositionLo, detail::kPositionHi, detail::kPositionQ));
}

inline float DequantizePosition(std::uint32_t code) { return detail::Dequantize(code, detail::kPositionLo, detail::kPositionHi, detail::kPositionQ); }

inline std::uint32_t QuantizeSpeed(float value) { return static_cast<std::uint32_t>(detail::Quantize(value, 0.0, detail::kSpeedHi, detail::kSpeedQ)); }

inline float DequantizeSpeed(std::uint32_t code) { return detail::Dequantize(code, 0.0, detail::kSpeedHi, detail::kSpeedQ); }

inline std::uint8_t QuantizeHeading(float value)
{
    const float pi = 3.14159265358979323846f;
    const float twoPi = 6.28318530717958647692f;
    // fmod(h + pi, 2 pi) - pi in single precision; fmod changes nothing for
    // a heading already in range, so only the others pay for it.
    const float shifted = value + pi;
    float wrapped = (shifted >= 0.0f && shifted < twoPi) ? shifted - pi : std::fmod(shifted, twoPi) - pi;
    if (wrapped < -pi)
        wrapped += twoPi;
    return static_cast<std::uint8_t>(detail::Quantize(wrapped, -detail::kHeadingHi, detail::kHeadingHi, 255.0));
}

inline float DequantizeHeading(std::uint8_t code) { return detail::Dequantize(code, -detail::kHeadingHi, detail::kHeadingHi, 255.0); }

inline std::uint8_t QuantizeAnimationPhase(float value) { return static_cast<std::uint8_t>(detail::Quantize(value, 0.0, 1.0, 255.0)); }

inline float DequantizeAnimationPhase(std::uint8_t code) { return detail::Dequantize(code, 0.0, 1.0, 255.0); }

inline std::uint16_t QuantizeDensity(float value)
{
    return static_cast<std::uint16_t>(detail::Quantize(value, 0.0, detail::kDensityHi, 65535.0));
}

inline float DequantizeDensity(std::uint16_t code) { return detail::Dequantize(code, 0.0, detail::kDensityHi, 65535.0); }

inline std::uint16_t QuantizeRadius(float value) { return static_cast<std::uint16_t>(detail::Quantize(value, 0.0, detail::kRadiusHi, 65535.0)); }

inline float DequantizeRadius(std::uint16_t code) { return detail::Dequantize(code, 0.0, detail::kRadiusHi, 65535.0); }


/// Record i's byte k goes to position k * n + i (n records of `recordSize`).
void SplitBytePlanes(const unsigned char* records, std::size_t size, int recordSize, unsigned char* planes);
void JoinBytePlanes(const unsigned char* planes, std::size_t size, int recordSize, unsigned char* records);

/// An LZ4 block (no header, no stored length).
std::vector<char> CompressBlock(const unsigned char* data, std::size_t size);
/// Decompresses into exactly `size` bytes; false when the block is damaged,
/// too short or too long, so a bad blob never reads as plausible records.
bool DecompressBlock(const std::vector<char>& block, std::size_t size, std::vector<unsigned char>& out);

}  // namespace resultdb
