#include "model/scene/EventTypeNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEventTypeNameTable()
{
    // The numbers are qx::EventEnums::EventType's; the factory needs the
    // names before any event class, so they are listed here by number.
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxEventType");
        table.AddEntry(0, "EventUnknown", "Unknown Event");
        table.AddEntry(1, "EventGate", "Gate Access");
        table.AddEntry(2, "EventServer", "Server Access");
        table.AddEntry(3, "EventEvacuation", "Evacuate");
        table.AddEntry(4, "EventAction", "Broadcast");
        table.AddEntry(5, "EventTimeReference", "Time");
        table.AddEntry(6, "EventTimetable", "Timetable");
        table.AddEntry(7, "EventGeneric", "Generic Event");
        table.AddEntry(8, "EventWorkbenchEvacuation", "Workbench Evacuation");
        table.AddEntry(9, "EventVehicleArrival", "Vehicle");
        table.AddEntry(10, "EventCirculate", "Circulate");
        table.AddEntry(11, "EventWorkbenchFactory", "Workbench Schedule");
        table.AddEntry(12, "EventJourney", "Journey");
        table.AddEntry(13, "EventTally", "Tally Change");
        return table;
    }();
    return S_table;
}
