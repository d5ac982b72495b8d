#pragma once

#include <cstdint>

class TimeRange;

namespace resultdb {

class Connection;

/// The frame window of a results database when a statement was made: first
/// and last stored frame and the frame rate. Later frames are not seen.
class QXStatementBound {
public:
    explicit QXStatementBound(Connection& connection);

    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    std::int32_t GetFrameRate() const { return frameRate_; }
    /// The frames of a time range inside the window.
    std::int32_t GetLowFrame(const TimeRange& range) const;
    std::int32_t GetHighFrame(const TimeRange& range) const;

private:
    std::int32_t firstFrame_;
    std::int32_t lastFrame_;
    std::int32_t frameRate_;
};

}  // namespace resultdb
