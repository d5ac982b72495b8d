#include "attributes/enums/SimulationRunEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(SimulationRunEnums::ColorType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(1, "ColorUseObject", "Simulation run colour");
        t.AddEntry(0, "ColorUserSpecified", "Custom");
        t.AddEntry(2, "ColorDatabase", "Database");
        t.AddEntry(4, "ColorDatabaseLighter", "Database lightened");
        t.AddEntry(3, "ColorDatabaseDarker", "Database darkened");
        t.AddEntry(5, "ColorByFruinAutoLOS", "Fruin: LOS (auto)");
        t.AddEntry(6, "ColorByPlatformLOS", "Fruin: Queueing (platform) LOS");
        t.AddEntry(7, "ColorByStairwayLOS", "Fruin: Stairway LOS");
        t.AddEntry(8, "ColorByWalkwayLOS", "Fruin: Walkway LOS");
        t.AddEntry(9, "ColorByIATAWaitCirculateLOS", "IATA: Wait/circulate LOS");
        t.SetContext("ctxSimulationRunColour");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(SimulationRunEnums::AgentFilterModeType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "AgentFilterColor", "Colour filtered agents");
        t.AddEntry(1, "AgentFilterHide", "Hide filtered agents");
        t.AddEntry(2, "AgentFilterShow", "Show only filtered agents");
        t.SetContext("ctxSimulationRun");
        return t;
    }();
    return table;
}
