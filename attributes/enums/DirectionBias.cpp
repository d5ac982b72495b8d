#include "attributes/enums/DirectionBias.h"

#include "core/EnumNameTable.h"

namespace qx {

const EnumNameTable& GetEnumNameTable(DirectionBias::Type)
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(0, "DirectionBiasLeftStrong", "Left Strong");
        t.AddEntry(1, "DirectionBiasLeftWeak", "Left Weak");
        t.AddEntry(2, "DirectionBiasNone", "None");
        t.AddEntry(3, "DirectionBiasRightWeak", "Right Weak");
        t.AddEntry(4, "DirectionBiasRightStrong", "Right Strong");
        t.SetContext("ctxAgentDirectionBias");
        return t;
    }();
    return table;
}

const EnumNameTable& GetEnumNameTable(MovementStandard)
{
    return GetMovementStandardNameTable();
}

double DirectionBiasToNumber(int bias)
{
    switch (bias) {
        case DirectionBias::DirectionBiasLeftStrong: return 1.0;
        case DirectionBias::DirectionBiasLeftWeak: return 0.5;
        case DirectionBias::DirectionBiasNone: return 0.0;
        case DirectionBias::DirectionBiasRightWeak: return -0.5;
        default: return -1.0;
    }
}

}  // namespace qx
