#pragma once

#include "core/Vec3d.h"

/// A straight segment in space from `start` to `end`. The zero segment has
/// both ends at the origin.
struct LineSeg3d {
    Vec3d start;
    Vec3d end;

    constexpr LineSeg3d() = default;
    constexpr LineSeg3d(const Vec3d& s, const Vec3d& e) : start(s), end(e) {}
};
