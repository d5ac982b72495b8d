#pragma once

// Choices of camera objects. The table is reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>).

class EnumNameTable;

struct CameraObjectEnums {
    /// Context "ctxCameraMovementType"; no default. The stored identifier of
    /// the second choice says "CustomSpeed" while its label says "Constant speed".
    enum CameraMovementType {
        CameraMovementTypeAdaptiveSpeed = 0,
        CameraMovementTypeCustomSpeed = 1,
    };
};

const EnumNameTable& GetEnumNameTable(CameraObjectEnums::CameraMovementType);
