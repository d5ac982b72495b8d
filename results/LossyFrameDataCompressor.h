#pragma once

#include "results/FrameDataCompressor.h"

namespace resultdb {

/// The format every run writes (frame data 8.0): 36-byte records with
/// quantised fields, split into byte planes and LZ4-compressed.
///
///  0 int32 agent ID  4/8/12 uint32 X, Y, Z codes  16 uint32 speed code
/// 20 uint8 heading   21 int32 avatar  25 uint8 phase  26 uint32 colour
/// 30 uint16 density  32 uint16 radius 34 int8 movement 35 int8 standard
class LossyFrameDataCompressor : public FrameDataCompressor {
public:
    static constexpr int kRecordSize = 36;

    std::vector<char> Compress(const FrameData& frame, int* uncompressedSize) const override;
    bool Decompress(const std::vector<char>& blob, int uncompressedSize, std::vector<char>& records) const override;
};

}  // namespace resultdb
