#pragma once

// For the files that hold member bodies of ImageGridAccessImpl: each defines
// a macro M(Base, T) that explicitly instantiates its own members and expands
// it for the four instances with QX_FOR_EACH_GRID_ACCESS(M).

#include "geometry/grids/ImageGridAccessImpl.h"

#define QX_FOR_EACH_GRID_ACCESS(M)                 \
    M(ObstacleImageGridAccess, unsigned short)     \
    M(ObstacleImageGridAccess, unsigned int)       \
    M(ApproachImageGridAccess, unsigned short)     \
    M(ApproachImageGridAccess, unsigned int)
