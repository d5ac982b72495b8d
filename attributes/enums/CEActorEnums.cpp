#include "attributes/enums/CEActorEnums.h"

#include "core/EnumNameTable.h"

namespace qx {

const EnumNameTable& GetEnumNameTable(CEDirection)
{
    return ::GetCEDirectionNameTable();
}

const EnumNameTable& GetEnumNameTable(FlowRateMetric)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "FlowRateAbsolute", "Rate");
        t.AddEntry(1, "FlowRatePerMeter", "Rate per meter");
        t.SetContext("ctxCEObject");
        return t;
    }();
    return table;
}

}  // namespace qx

const EnumNameTable& GetEnumNameTable(ControllerEnums::CommandType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "CommandOpen", "Open");
        t.AddEntry(1, "CommandClose", "Close");
        t.SetContext("ctxCEObject");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(LinkActorEnums::GeometryType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "MeshGeometry", "Mesh");
        t.AddEntry(1, "RectangleGeometry", "Rectangle");
        t.SetContext("ctxCEObject");
        return t;
    }();
    return table;
}
