#pragma once

#include <cstdint>

namespace resultdb {

/// One elevator car in one frame, unpacked. Door states: 0 open, 1 closed,
/// 2 opening, 3 closing; openness runs from 0 (shut) to 1 (fully open).
struct ElevatorFrameState {
    std::int32_t ElevatorID = -1;
    float Elevation = 0.0f;
    std::int32_t DoorState = 1;
    float Openness = 0.0f;
};

}  // namespace resultdb
