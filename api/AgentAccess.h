#pragma once

namespace Quorvix {

/// Whether a gated object or a server lets agents through.
enum class AgentAccess : int {
    CLOSED = 0,
    OPEN_TO_SOME = 1,
    OPEN_TO_ALL = 2,
};

}  // namespace Quorvix
