#pragma once

// The local movement overrides of walkable surfaces use the direction-bias and
// movement-standard choices of attributes/enums/DirectionBias.h; this adds the
// number a surface caches for its bias.

#include "attributes/enums/DirectionBias.h"

namespace qx {

/// The signed bias of a choice: left positive, right negative (1, 0.5, 0,
/// -0.5, -1); any other value gives -1.
float GetDirectionBiasValue(int bias);

}  // namespace qx
