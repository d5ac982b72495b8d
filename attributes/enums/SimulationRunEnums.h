#pragma once

// Choices of simulation runs: how agents are coloured and how the agent filter
// applies. Tables are reached through GetEnumNameTable (argument-dependent
// lookup from EnumAttributeData<E>).

class EnumNameTable;

struct SimulationRunEnums {
    /// Context "ctxSimulationRunColour"; no default. One table serves both
    /// colour-type pair attributes of a run. The table lists the run's own
    /// colour first (1 before 0) and the database darkening after lightening
    /// (4 before 3), the order in which the choices are offered.
    enum ColorType {
        ColorUserSpecified = 0,
        ColorUseObject = 1,
        ColorDatabase = 2,
        ColorDatabaseDarker = 3,
        ColorDatabaseLighter = 4,
        ColorByFruinAutoLOS = 5,
        ColorByPlatformLOS = 6,
        ColorByStairwayLOS = 7,
        ColorByWalkwayLOS = 8,
        ColorByIATAWaitCirculateLOS = 9,
    };

    /// Context "ctxSimulationRun"; no default.
    enum AgentFilterModeType {
        AgentFilterColor = 0,
        AgentFilterHide = 1,
        AgentFilterShow = 2,
    };
};

const EnumNameTable& GetEnumNameTable(SimulationRunEnums::ColorType);
const EnumNameTable& GetEnumNameTable(SimulationRunEnums::AgentFilterModeType);
