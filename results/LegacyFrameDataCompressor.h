#pragma once

#include "results/FrameDataCompressor.h"

namespace resultdb {

/// Frame data below 8.0: uncompressed 44-byte records (density and radius in
/// thousandths, movement code, grade and standard packed in the last word,
/// an animation time instead of a phase). Only read; no writer uses it.
class LegacyFrameDataCompressor : public FrameDataCompressor {
public:
    static constexpr int kRecordSize = 44;

    std::vector<char> Compress(const FrameData& frame, int* uncompressedSize) const override;
    /// The size is ignored; a partial last record is dropped.
    bool Decompress(const std::vector<char>& blob, int uncompressedSize, std::vector<char>& records) const override;
};

}  // namespace resultdb
