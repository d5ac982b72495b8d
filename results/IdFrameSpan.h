#pragma once

#include <cstdint>

namespace resultdb {

/// One row of a bounded results statement: an agent or object, the frames
/// (both inclusive) over which something held, and a number (0 when none).
class IdFrameSpan {
public:
    IdFrameSpan() = default;
    IdFrameSpan(std::int32_t id, std::int32_t firstFrame, std::int32_t lastFrame, double value)
        : id_(id), firstFrame_(firstFrame), lastFrame_(lastFrame), value_(value)
    {
    }
    /// Identifier and frames -1, value 0.
    static IdFrameSpan IdFrameSpanEmpty() { return IdFrameSpan(); }

    std::int32_t GetId() const { return id_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    double GetValue() const { return value_; }
    void SetId(std::int32_t id) { id_ = id; }
    void SetFirstFrame(std::int32_t frame) { firstFrame_ = frame; }
    void SetLastFrame(std::int32_t frame) { lastFrame_ = frame; }
    void SetValue(double value) { value_ = value; }

    friend bool operator==(const IdFrameSpan&, const IdFrameSpan&) = default;

private:
    std::int32_t id_ = -1;
    std::int32_t firstFrame_ = -1;
    std::int32_t lastFrame_ = -1;
    double value_ = 0.0;
};

}  // namespace resultdb
