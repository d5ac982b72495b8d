#pragma once

namespace Quorvix {

/// How grave an issue is.
enum class IssueCategory {
    INFORMATION = 0,    ///< information only
    WARNING = 1,        ///< does not stop a simulation
    ERROR = 2,          ///< an invalid project or object, or a failure of the engine
    DELETED_AGENT = 3,  ///< an agent was removed from the simulation
};

}  // namespace Quorvix
