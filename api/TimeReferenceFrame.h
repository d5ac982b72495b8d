#pragma once

namespace Quorvix {

/// What an absolute or relative time is measured from.
enum class TimeReferenceFrame : int {
    ABSOLUTE = 0,          ///< seconds after midnight of the simulation's start day
    SIMULATION_START = 1,  ///< seconds after the simulation starts
    SIMULATION_END = 2,    ///< seconds before the simulation ends
};

}  // namespace Quorvix
