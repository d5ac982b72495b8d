#pragma once

// The side on which agents prefer to pass each other, set on profiles and
// overridden by walkable surfaces, and the movement standard's table for
// enumerated attributes. Tables are reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>).

#include "attributes/EngineEnums.h"

class EnumNameTable;

namespace qx {

struct DirectionBias {
    /// Context "ctxAgentDirectionBias".
    enum Type {
        DirectionBiasLeftStrong = 0,
        DirectionBiasLeftWeak = 1,
        DirectionBiasNone = 2,
        DirectionBiasRightWeak = 3,
        DirectionBiasRightStrong = 4,
    };
};

const EnumNameTable& GetEnumNameTable(DirectionBias::Type);
/// GetMovementStandardNameTable (context "ctxMovementStandard").
const EnumNameTable& GetEnumNameTable(MovementStandard);

/// The signed bias agents steer by: 0 -> 1.0 (keep left, strong),
/// 1 -> 0.5, 2 -> 0.0, 3 -> -0.5, any other value -> -1.0 (keep right, strong).
double DirectionBiasToNumber(int bias);

}  // namespace qx
