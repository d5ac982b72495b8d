#pragma once

class EnumNameTable;

namespace ifc {

/// The classification of an IFC element held by IFC reference geometry.
struct IfcElementEnums {
    enum IfcType {
        IfcElement = 0,
        IfcSpace = 1,
        IfcSlab_Floor = 2,
        IfcSlab_Baseslab = 3,
        IfcSlab_Landing = 4,
        IfcSlab_Roof = 5,
        IfcSlab_Unrecognized = 6,
        IfcTransportElement_Elevator = 7,
        IfcTransportElement_Escalator = 8,
        IfcTransportElement_MovingWalkway = 9,
        IfcTransportElement_Unrecognized = 10,
        IfcDoor = 11,
        IfcStair = 12,
        IfcStairFlight = 13,
        IfcWall = 14,
        IfcWallStandardCase = 15,
        IfcRailing = 16,
        IfcColumn = 17,
        IfcFurnishingElement = 18,
        IfcPlate = 19,
        IfcBuildingElementProxy = 20,
        IfcRamp = 21,
        IfcRampFlight = 22,
    };
};

/// The IfcType table, values 0 to 22 in order; no default entry and no
/// context of its own. Built once, safe against concurrent first use.
const EnumNameTable& GetIfcTypeNameTable();
/// Binds the table to EnumAttributeData<IfcElementEnums::IfcType>.
const EnumNameTable& GetEnumNameTable(IfcElementEnums::IfcType);

}  // namespace ifc
