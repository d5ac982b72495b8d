#include "model/events/CirculateEventEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(CirculateEventEnums::LifetimeType)
{
    using E = CirculateEventEnums;
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxCirculateLifetime");
        table.AddEntry(E::LifetimeForever, "LifetimeForever", "For entire simulation");
        table.AddEntry(E::LifetimeForCount, "LifetimeForCount", "For count");
        table.AddEntry(E::LifetimeForDuration, "LifetimeForDuration", "For duration");
        table.AddEntry(E::LifetimeForCountOrForDuration, "LifetimeForCountOrForDuration", "For duration or count");
        table.AddEntry(E::LifetimeUntilTime, "LifetimeUntilTime", "Until time");
        table.AddEntry(E::LifetimeForCountOrUntilTime, "LifetimeForCountOrUntilTime", "Until time or count");
        return table;
    }();
    return S_table;
}
