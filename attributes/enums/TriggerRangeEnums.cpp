#include "attributes/enums/TriggerRangeEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetTriggerRangeTypeNameTable()
{
    // Built inside the initialiser, so no caller sees a half-filled table. The
    // rows keep the order in which the kinds were added over the years.
    static const EnumNameTable S_table = [] {
        using T = TriggerRangeEnums;
        EnumNameTable table;
        table.AddEntry(T::Invalid, "TriggerRangeInvalid", "Invalid");
        table.AddEntry(T::Unbounded, "TriggerRangeUnbounded", "All simulation");
        table.AddEntry(T::Instant, "TriggerRangeInstant", "Instant");
        table.AddEntry(T::Bounded, "TriggerRangeBounded", "Between start and end");
        table.AddEntry(T::BoundedDuration, "TriggerRangeBoundedDuration", "Over duration");
        table.AddEntry(T::BoundedStart, "TriggerRangeBoundedStart", "Starting at time");
        table.AddEntry(T::BoundedEnd, "TriggerRangeBoundedEnd", "Until time");
        table.AddEntry(T::BoundedWhile, "TriggerRangeBoundedWhile", "Whenever");
        table.AddEntry(T::Scheduled, "TriggerRangeScheduled", "Table");
        table.SetDefaultValue(T::Invalid);
        table.SetContext("ctxEventActiveRange");
        return table;
    }();
    return S_table;
}

std::string GetTriggerRangeTypeDisplayName(std::int32_t type)
{
    return TranslateEnumName(GetTriggerRangeTypeNameTable(), type);
}
