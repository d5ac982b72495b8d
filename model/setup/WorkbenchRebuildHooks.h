#pragma once

// The rebuild steps that the workbench drives on kinds whose own classes are
// not part of this build yet: a zone rebuilding its member list, and a
// simulation run refilling or updating its set of hidden walkable objects.
// The code that builds those kinds registers its steps here (once, at
// start-up); until a step is registered, the workbench refuses the work that
// needs it with "... is not available in this build." instead of leaving the
// derived data silently stale.

#include <functional>
#include <vector>

#include "model/objects/ObjectKindTables.h"

class SimulationRun;
class Zone;

struct WorkbenchRebuildHooks {
    /// Rebuilds one zone (its index and the database's zone table given).
    std::function<void(Zone& zone, int index, KindTable<Zone>& zones)> rebuildZone;
    /// Clears a run's hidden-object set and refills it from its database.
    std::function<void(SimulationRun& run)> rebuildHiddenObjects;
    /// Moves the listed objects into or out of a run's hidden-object set by
    /// their visibility.
    std::function<void(SimulationRun& run, const std::vector<int>& indexes)> updateHiddenObjects;

    /// The process-wide registration point (empty steps until registered).
    static WorkbenchRebuildHooks& Registered();
};
