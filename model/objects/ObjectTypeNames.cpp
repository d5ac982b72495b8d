#include "model/objects/ObjectTypeNames.h"

#include "app/Log.h"
#include "core/EnumNameTable.h"

const EnumNameTable& GetObjectTypeNameTable()
{
    // Insertion order is the stored order of the lists, not the value order.
    // No context: display names translate in the default context.
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(0, "Actor", "Actor");
        t.AddEntry(1, "Agent", "Agent");
        t.AddEntry(2, "Event", "Event");
        t.AddEntry(3, "Token", "Token");
        t.AddEntry(4, "Tally", "Tally");
        t.AddEntry(5, "Profile", "Profile");
        t.AddEntry(6, "AgentAction", "Action");
        t.AddEntry(7, "AgentTest", "Test");
        t.AddEntry(14, "Group", "Group");
        t.AddEntry(8, "Camera", "Camera");
        t.AddEntry(9, "Bookmark", "Bookmark");
        t.AddEntry(10, "Dispatch", "Dispatch");
        t.AddEntry(11, "Goal", "Goal");
        t.AddEntry(12, "Waypoint", "Waypoint");
        t.AddEntry(13, "SimulationRun", "Simulation Run");
        t.AddEntry(16, "NamedAgentFilter", "Filter");
        t.AddEntry(17, "NamedTrip", "Trip");
        t.AddEntry(15, "Query", "Query");
        t.AddEntry(18, "ReferenceGeometry", "Reference Geometry");
        t.AddEntry(19, "Trigger", "Trigger");
        t.AddEntry(20, "Network", "Network");
        t.AddEntry(21, "Script", "Script");
        return t;
    }();
    return S_table;
}

std::string GetObjectTypeName(int kind)
{
    return TranslateEnumName(GetObjectTypeNameTable(), kind);
}

std::string GetObjectTypeIdentifier(int kind)
{
    return GetObjectTypeNameTable().IdentifierFromValue(kind);
}

int GetObjectTypeFromIdentifier(const std::string& identifier)
{
    return GetObjectTypeNameTable().ValueFromIdentifier(identifier);
}

zr::Log& operator<<(zr::Log& log, SimObjectType kind)
{
    return log << GetObjectTypeIdentifier(kind);
}
