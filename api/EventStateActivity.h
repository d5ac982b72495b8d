#pragma once

namespace Quorvix {

/// Which activity of an event counts as the event being active.
enum class EventStateActivity : int {
    ANY_ACTIVITY = 0,
    CREATING_AGENTS = 1,
    EXECUTING_ACTION = 2,
    OPENING_GATE = 3,
    CLOSING_GATE = 4,
    OPENING_SERVER = 5,
    CLOSING_SERVER = 6,
};

}  // namespace Quorvix
