#pragma once

// Building blocks of the frame codecs: the frame-data format words, the
// quantisation of the lossy record's fields, byte planes and LZ4 blocks.
//
// Quantisation maps a value range [lo, hi] onto codes 0..qmax: the value is
// clamped (a NaN clamps to hi), scaled and truncated toward zero; decoding
// scales back and clamps. So positions, speeds and radii come back within
// 1 mm (mm/s) below the value, headings within one 8-bit step (0.0251 rad).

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

std::uint32_t QuantizePosition(float value);
float DequantizePosition(std::uint32_t code);
std::uint32_t QuantizeSpeed(float value);
float DequantizeSpeed(std::uint32_t code);
/// Wraps the heading into [-pi, pi) in single precision first.
std::uint8_t QuantizeHeading(float value);
float DequantizeHeading(std::uint8_t code);
std::uint8_t QuantizeAnimationPhase(float value);
float DequantizeAnimationPhase(std::uint8_t code);
std::uint16_t QuantizeDensity(float value);
float DequantizeDensity(std::uint16_t code);
std::uint16_t QuantizeRadius(float value);
float DequantizeRadius(std::uint16_t code);

/// Record i's byte k goes to position k * n + i (n records of `recordSize`).
void SplitBytePlanes(const unsigned char* records, std::size_t size, int recordSize, unsigned char* planes);
void JoinBytePlanes(const unsigned char* planes, std::size_t size, int recordSize, unsigned char* records);

/// An LZ4 block (no header, no stored length).
std::vector<char> CompressBlock(const unsigned char* data, std::size_t size);
/// Decompresses into exactly `size` bytes; false when the block is damaged,
/// too short or too long, so a bad blob never reads as plausible records.
bool DecompressBlock(const std::vector<char>& block, std::size_t size, std::vector<unsigned char>& out);

}  // namespace resultdb
