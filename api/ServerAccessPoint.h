#pragma once

namespace Quorvix {

/// The access points of a server that a state concerns.
enum class ServerAccessPoint : int {
    ENTRANCE_AND_EXIT = 0,
    ENTRANCE_OR_EXIT = 1,
    ENTRANCE = 2,
    EXIT = 3,
};

}  // namespace Quorvix
