#pragma once

#include "core/Vec3d.h"

/// The process-wide constant (0, 1, 0), the up direction of the Y-up world.
/// Built on first use; safe to call from any thread.
const Vec3d& UnitVectorY();
