#pragma once

// Choices of the local movement overrides of walkable surfaces: the
// speed-density standard (the engine table, bound here for
// EnumAttributeData<qx::MovementStandard>) and the side agents keep to.
// Bindings are found by argument-dependent lookup, hence namespace qx.

#include "attributes/EngineEnums.h"

class EnumNameTable;

namespace qx {

/// The side on which agents keep.
struct DirectionBias {
    enum Type {
        LeftStrong = 0,
        LeftWeak = 1,
        None = 2,
        RightWeak = 3,
        RightStrong = 4,
    };
};

/// Context "ctxAgentDirectionBias"; misses answer "Right Strong".
const EnumNameTable& GetDirectionBiasNameTable();

const EnumNameTable& GetEnumNameTable(DirectionBias::Type);
const EnumNameTable& GetEnumNameTable(MovementStandard);

/// The signed bias of a choice: left positive, right negative (1, 0.5, 0,
/// -0.5, -1); any other value gives -1.
float GetDirectionBiasValue(int bias);

}  // namespace qx
