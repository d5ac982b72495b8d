#pragma once

#include "core/Vec3d.h"

#include <cstdint>

/// A frame in a plane: an origin, two in-plane axes e1 and e2, the normal
/// e1 × e2 and a handedness (1 for a frame built from two axes, 0 in the
/// zeroed default). The axes are kept as given, not normalised.
struct PlaneFrame {
    Vec3d origin;
    Vec3d e1;
    Vec3d e2;
    Vec3d normal;
    int32_t handedness = 0;

    /// Everything zero, handedness 0.
    PlaneFrame() = default;

    /// Copies the three vectors; normal = e1 × e2, handedness 1.
    PlaneFrame(const Vec3d& origin, const Vec3d& e1, const Vec3d& e2);
};
