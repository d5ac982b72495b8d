#include "attributes/enums/PortalActorEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(PortalActorEnums::NetworkBehaviorType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "NetworkBehaviorAutomatic", "Automatic");
        t.AddEntry(1, "NetworkBehaviorEntranceOnly", "Entrance only");
        t.AddEntry(2, "NetworkBehaviorEntranceAndWaypoint", "Entrance and destination");
        t.SetContext("ctxPortal");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(PortalActorEnums::DistributionType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "DistributionAlongLine", "Along spawn line");
        t.AddEntry(1, "DistributionOnPortalArea", "Inside portal");
        t.AddEntry(2, "DistributionOnFloorArea", "On floor");
        t.SetContext("ctxPortal");
        return t;
    }();
    return table;
}
