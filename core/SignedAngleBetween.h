#pragma once

#include "core/Vec3d.h"

/// The angle from a to b in radians, from -pi to pi: atan2(|a x b|, a . b),
/// negative when a x b points down (negative y). A zero y counts as positive.
double SignedAngleBetween(const Vec3d& a, const Vec3d& b);
