#include "attributes/enums/NetworkEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(NetworkEnums::NetworkDefinitionType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "NetworkIcludeAll", "All objects");
        t.AddEntry(1, "NetworkByType", "By including types and objects");
        t.AddEntry(2, "NetworkObjectsInclude", "By including objects");
        t.AddEntry(3, "NetworkObjectsExclude", "By excluding objects");
        t.SetContext("ctxNetwork");
        return t;
    }();
    return table;
}
