#pragma once

#include <vector>

namespace resultdb {

class FrameData;

/// Turns the 46-byte agent records of a frame into a stored blob and back.
/// Codecs are stateless; make one on the stack per call.
class FrameDataCompressor {
public:
    virtual ~FrameDataCompressor() = default;
    /// The blob of the frame's records; `uncompressedSize`, when given and the
    /// frame has records, receives the size Decompress will need.
    virtual std::vector<char> Compress(const FrameData& frame, int* uncompressedSize) const = 0;
    /// Whole 46-byte records into `records`. False, with `records` empty, for
    /// a blob that does not decode to exactly `uncompressedSize` bytes.
    virtual bool Decompress(const std::vector<char>& blob, int uncompressedSize,
                            std::vector<char>& records) const = 0;
};

}  // namespace resultdb
