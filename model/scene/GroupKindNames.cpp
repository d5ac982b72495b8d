#include "model/scene/GroupKindNames.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetGroupKindNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(GroupKindZone, "GroupZone", "Zone");
        t.AddEntry(GroupKindPerimeter, "GroupPerimeter", "Perimeter");
        t.AddEntry(GroupKindRouteBank, "GroupRouteBank", "Route Bank");
        t.AddEntry(GroupKindElevatorBank, "GroupElevatorBank", "Elevator Bank");
        t.AddEntry(GroupKindCollection, "GroupCollection", "Collection");
        t.AddEntry(GroupKindTransform, "GroupTransform", "Transform");
        return t;
    }();
    return S_table;
}
