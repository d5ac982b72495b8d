#include "model/scene/IfcTypeNames.h"

#include "core/EnumNameTable.h"

namespace ifc {

const EnumNameTable& GetIfcTypeNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(0, "IfcElement", "Unrecognized IFC element");
        t.AddEntry(1, "IfcSpace", "IfcSpace");
        t.AddEntry(2, "IfcSlab_Floor", "IfcSlab floor");
        t.AddEntry(3, "IfcSlab_Baseslab", "IfcSlab base slab");
        t.AddEntry(4, "IfcSlab_Landing", "IfcSlab landing");
        t.AddEntry(5, "IfcSlab_Roof", "IfcSlab roof");
        t.AddEntry(6, "IfcSlab_Unrecognized", "IfcSlab unrecognized");
        t.AddEntry(7, "IfcTransportElement_Elevator", "IfcTransportElement elevator");
        t.AddEntry(8, "IfcTransportElement_Escalator", "IfcTransportElement escalator");
        t.AddEntry(9, "IfcTransportElement_MovingWalkway", "IfcTransportElement moving walkway");
        t.AddEntry(10, "IfcTransportElement_Unrecognized", "IfcTransportElement unrecognized");
        t.AddEntry(11, "IfcDoor", "IfcDoor");
        t.AddEntry(12, "IfcStair", "IfcStair");
        t.AddEntry(13, "IfcStairFlight", "IfcStairFlight");
        t.AddEntry(14, "IfcWall", "IfcWall");
        t.AddEntry(15, "IfcWallStandardCase", "IfcWallStandardCase");
        t.AddEntry(16, "IfcRailing", "IfcRailing");
        t.AddEntry(17, "IfcColumn", "IfcColumn");
        t.AddEntry(18, "IfcFurnishingElement", "IfcFurnishingElement");
        t.AddEntry(19, "IfcPlate", "IfcPlate");
        t.AddEntry(20, "IfcBuildingElementProxy", "IfcBuildingElementProxy");
        t.AddEntry(21, "IfcRamp", "IfcRamp");
        t.AddEntry(22, "IfcRampFlight", "IfcRampFlight");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetEnumNameTable(IfcElementEnums::IfcType)
{
    return GetIfcTypeNameTable();
}

}  // namespace ifc
