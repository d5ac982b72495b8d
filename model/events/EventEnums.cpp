#include "model/events/EventEnums.h"

#include "core/EnumNameTable.h"

namespace qx {

const EnumNameTable& GetEnumNameTable(EventEnums::PopulationCountType)
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxEventPopulationSourceType");
        table.AddEntry(EventEnums::PopulationCountTotal, "PopulationCountTotal", "Agent total");
        table.AddEntry(EventEnums::PopulationCountRandom, "PopulationCountRandom", "Random");
        table.AddEntry(EventEnums::PopulationCountSchedule, "PopulationCountSchedule", "Schedule");
        table.AddEntry(EventEnums::PopulationCountCountByOrigin, "PopulationCountCountByOrigin", "Agents per origin");
        table.AddEntry(EventEnums::PopulationCountCountByDestination, "PopulationCountCountByDestination",
                       "Agents per destination");
        table.AddEntry(EventEnums::PopulationCountTableByOrigin, "PopulationCountTableByOrigin", "Origin table");
        table.AddEntry(EventEnums::PopulationCountTableByDestination, "PopulationCountTableByDestination",
                       "Destination table");
        table.AddEntry(EventEnums::PopulationCountMatrix, "PopulationCountMatrix", "Origin destination matrix");
        return table;
    }();
    return S_table;
}

const EnumNameTable& GetEnumNameTable(EventEnums::DemandType)
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxEventArrivalType");
        table.AddEntry(EventEnums::DemandInstant, "DemandInstant", "Instant");
        table.AddEntry(EventEnums::DemandInterval, "DemandInterval", "Evenly spaced");
        table.AddEntry(EventEnums::DemandDistribution, "DemandDistribution", "Random distribution");
        table.AddEntry(EventEnums::DemandTable, "DemandTable", "Weighted curve");
        return table;
    }();
    return S_table;
}

const EnumNameTable& GetEnumNameTable(EventEnums::EventColorType)
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxEventColour");
        table.AddEntry(EventEnums::EventColorObjectEqual, "EventColorObjectEqual", "Event colour");
        table.AddEntry(EventEnums::EventColorObjectLighter, "EventColorObjectLighter", "Lighten event colour");
        table.AddEntry(EventEnums::EventColorObjectDarker, "EventColorObjectDarker", "Darken event colour");
        table.AddEntry(EventEnums::EventColorCustom, "EventColorCustom", "Specified colour");
        table.AddEntry(EventEnums::EventColorScheme, "EventColorScheme", "Rule based");
        return table;
    }();
    return S_table;
}

const EnumNameTable& GetEnumNameTable(DestinationAssignment)
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxDestinationAssignment");
        table.SetDefaultValue(DestinationInvalid);
        table.AddEntry(DestinationInvalid, "DestinationInvalid", "Invalid");
        table.AddEntry(DestinationNone, "DestinationNone", "None");
        table.AddEntry(DestinationAssigned, "DestinationAssigned", "Single: by chance");
        table.AddEntry(DestinationLowestCost, "DestinationLowestCost", "Grouped: lowest cost");
        table.AddEntry(DestinationInOrder, "DestinationInOrder", "Sequence: in order");
        return table;
    }();
    return S_table;
}

}  // namespace qx
