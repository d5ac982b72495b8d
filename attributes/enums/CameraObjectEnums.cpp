#include "attributes/enums/CameraObjectEnums.h"

#include "core/EnumNameTable.h"

const EnumNameTable& GetEnumNameTable(CameraObjectEnums::CameraMovementType)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "CameraMovementTypeAdaptiveSpeed", "Adaptive speed");
        t.AddEntry(1, "CameraMovementTypeCustomSpeed", "Constant speed");
        t.SetContext("ctxCameraMovementType");
        return t;
    }();
    return table;
}
