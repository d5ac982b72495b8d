#pragma once

// Viewpoint presets of cameras. The table is reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>, hence declared in
// namespace geometry beside the enumeration).

class EnumNameTable;

namespace geometry {

struct ViewpointEnums {
    /// Context "ctxCameraPreset"; misses answer PresetPerspective.
    enum ViewpointPreset {
        PresetPerspective = 0,
        PresetOrthographic = 1,
        PresetTop = 2,
        PresetSide = 3,
        PresetLeft = 4,
        PresetRight = 5,
        PresetFront = 6,
        PresetBack = 7,
    };
};

const EnumNameTable& GetEnumNameTable(ViewpointEnums::ViewpointPreset);

}  // namespace geometry
