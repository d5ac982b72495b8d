#pragma once

#include <cstdint>

/// Stand-in for the simulation's clock, which the simulation loop does not
/// provide yet: only what the record module reads. The real clock replaces it.
class Clock {
public:
    virtual ~Clock() = default;
    /// The frame being simulated.
    virtual std::int32_t GetCurrentFrame() const = 0;
    /// Seconds per frame.
    virtual double GetFrameLength() const = 0;
};
