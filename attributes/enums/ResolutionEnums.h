#pragma once

// Image and map resolutions as attribute choices. The map resolution and its
// table belong to the engine enumerations (core/EngineEnums.h); this file only
// binds that table for EnumAttributeData<qx::SurfaceMapResolution> and adds
// the movie resolution of cameras. Bindings are found by argument-dependent
// lookup, hence declared in namespace qx.

#include "attributes/EngineEnums.h"

namespace qx {

/// Frame size of recorded movies. Context "ctxMovieResolution"; misses answer
/// XGA. -1 is a listed choice ("MovieResolution_None"), not a miss.
enum MovieResolution {
    MovieResolution_None = -1,
    MovieResolution_VGA_640x480 = 0,
    MovieResolution_PAL_768x576 = 1,
    MovieResolution_XGA_1024x768 = 2,
    MovieResolution_HD720_1280x720 = 3,
    MovieResolution_SXGA_1280x1024 = 4,
    MovieResolution_HD1080_1920x1080 = 5,
    MovieResolution_4KUHD_3840x2160 = 6,
    MovieResolution_Custom = 7,
};

const EnumNameTable& GetEnumNameTable(MovieResolution);

/// The engine's surface-map resolution table (GetSurfaceMapResolutionNameTable).
const EnumNameTable& GetEnumNameTable(SurfaceMapResolution);

}  // namespace qx
