#pragma once

// A car must stop at `stop` and leave it in `direction` afterwards.

#include <string>

#include "engine/elevators/ElevatorCarEnums.h"
#include "engine/elevators/ElevatorStop.h"

class ElevatorStopRequest {
public:
    /// The invalid request: the invalid stop, direction none.
    ElevatorStopRequest() = default;
    ElevatorStopRequest(ElevatorStop stop, ElevatorCarEnums::DirectionType direction)
        : stop(std::move(stop)), direction(direction)
    {
    }

    static const ElevatorStopRequest& Invalid();

    /// The stop's name (its id when it has none), ":" and the direction's
    /// letter: "Lobby:U".
    std::string GetDescription() const;

    ElevatorStop stop;
    ElevatorCarEnums::DirectionType direction = ElevatorCarEnums::DirectionNone;
};
