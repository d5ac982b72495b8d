#pragma once

namespace Quorvix {

/// The standard that grades a crowd density into a level of service.
enum class LevelOfServiceStandard : int {
    FRUIN_WALKWAY = 0,
    FRUIN_STAIR = 1,
    FRUIN_PLATFORM = 2,
    IATA_WAIT_CIRCULATE = 3,
};

}  // namespace Quorvix
