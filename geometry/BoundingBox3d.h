#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingBoxImpl.h"

/// The double-precision axis-aligned box of the geometry code: minimum corner,
/// then maximum corner; empty (minimum above maximum) when default-made.
using BoundingBox3d = geometry::BoundingBoxImpl<Vec3d>;
