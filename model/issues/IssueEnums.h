#pragma once

/// Holder of the issue levels. The level of an issue says how grave it is;
/// an issue set counts issues per level 0 to 5, so no other value is valid.
class IssueEnums {
public:
    enum Level : int {
        INFORMATION = 1,       ///< information only
        WARNING = 2,           ///< does not stop a simulation
        ERROR = 3,             ///< invalid project or object
        SIMULATION_ERROR = 4,  ///< failure of the simulation engine itself
        DELETED_AGENT = 5,     ///< an agent was removed from the simulation
    };
};
