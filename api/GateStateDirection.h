#pragma once

namespace Quorvix {

/// The direction of passage through a gated connection that a state concerns.
enum class GateStateDirection : int {
    BOTH_DIRECTIONS = 0,
    EITHER_DIRECTION = 1,
    BALL_TO_BOX = 2,
    BOX_TO_BALL = 3,
};

}  // namespace Quorvix
