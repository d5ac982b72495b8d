#pragma once

#include "results/FrameDataCompressor.h"

namespace resultdb {

/// The 46-byte records split into byte planes and LZ4-compressed. No format
/// word selects it and no writer uses it.
class LosslessFrameDataCompressor : public FrameDataCompressor {
public:
    std::vector<char> Compress(const FrameData& frame, int* uncompressedSize) const override;
    bool Decompress(const std::vector<char>& blob, int uncompressedSize, std::vector<char>& records) const override;
};

}  // namespace resultdb
