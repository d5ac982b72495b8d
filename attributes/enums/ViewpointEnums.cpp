#include "attributes/enums/ViewpointEnums.h"

#include "core/EnumNameTable.h"

namespace geometry {

const EnumNameTable& GetEnumNameTable(ViewpointEnums::ViewpointPreset)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "PresetPerspective", "Perspective");
        t.AddEntry(1, "PresetOrthographic", "Orthographic");
        t.AddEntry(2, "PresetTop", "Top");
        t.AddEntry(3, "PresetSide", "Side");
        t.AddEntry(4, "PresetLeft", "Left");
        t.AddEntry(5, "PresetRight", "Right");
        t.AddEntry(6, "PresetFront", "Front");
        t.AddEntry(7, "PresetBack", "Back");
        t.SetContext("ctxCameraPreset");
        t.SetDefaultValue(0);
        return t;
    }();
    return table;
}

}  // namespace geometry
