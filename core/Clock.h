#pragma once

// The simulation's time: a frame counter with a fixed frame length and the
// first and last frame of the run. Frames are numbered on one absolute scale:
// frame f begins at f x frame length seconds, so a run starting at 60 s with
// 0.2 s frames has first frame 300.
//
// No lock: only the simulation thread writes the simulation's clock; whoever
// must see a consistent frame while the run goes on holds a copy.

#include <cstdint>
#include <string>

class Clock {
public:
    /// Frame length 0.2 s (5 frames per second), every frame number 0.
    Clock() = default;
    /// Frame length 1 / frameRate; the current frame starts at the first.
    Clock(double frameRate, std::int32_t firstFrame, std::int32_t lastFrame);
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
    virtual ~Clock() = default;

    std::int32_t GetCurrentFrame() const { return currentFrame_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    /// Seconds per frame.
    double GetFrameLength() const { return frameLength_; }
    /// Current frame x frame length.
    double GetCurrentSecond() const;
    /// The whole second holding the instant 0.4999 frame lengths into the
    /// current frame; not a plain truncation of GetCurrentSecond.
    int GetCurrentSecondAsInt() const;
    /// Frames since the first frame, as a decimal number.
    std::string GetElapsedFramesString() const;
    /// The whole current second split into hours, minutes and seconds.
    void GetHoursMinutesSeconds(int& hours, int& minutes, int& seconds) const;
    /// The current second as clock text, such as "01:02:05".
    std::string GetTimeString() const;
    /// The same with the hours taken modulo 24.
    std::string GetTimeOfDayString() const;

    /// Sets the run: frame length 1 / frameRate, first and last frame from
    /// the run's start and end second (truncated), current frame the first.
    void SetUpRun(int frameRate, double startSecond, double endSecond);
    /// Back to the first frame, as closing a run leaves the clock.
    void ResetToFirstFrame() { currentFrame_ = firstFrame_; }
    /// One frame on; the run is done once the current frame is no longer
    /// below the last frame.
    void AdvanceFrame() { ++currentFrame_; }
    bool IsDone() const { return currentFrame_ >= lastFrame_; }

    void SetCurrentFrame(std::int32_t frame) { currentFrame_ = frame; }
    void SetFirstFrame(std::int32_t frame) { firstFrame_ = frame; }
    void SetLastFrame(std::int32_t frame) { lastFrame_ = frame; }
    void SetFrameLength(double seconds) { frameLength_ = seconds; }

private:
    double frameLength_ = 0.2;
    std::int32_t firstFrame_ = 0;
    std::int32_t lastFrame_ = 0;
    std::int32_t currentFrame_ = 0;
};
