#pragma once

#include "core/Vec3f.h"

namespace geometry {

/// A search along one direction in world space. The caller sets the direction;
/// the search fills the position of the cell it found, that cell's value and
/// the distance along the direction (model units). A distance below 0 means
/// nothing was found.
struct GridProbe {
    Vec3f direction;
    Vec3f position;
    float value = 0.0f;
    float distance = -1.0f;

    /// Keeps the direction; position (0, 0, 0), value 0, distance -1.
    void Reset() {
        position = Vec3f();
        value = 0.0f;
        distance = -1.0f;
    }
};

}  // namespace geometry
