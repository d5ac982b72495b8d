#include "attributes/enums/WalkableActorEnums.h"

#include "core/EnumNameTable.h"

namespace qx {

const EnumNameTable& GetDirectionBiasNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable t;
        t.AddEntry(DirectionBias::LeftStrong, "DirectionBiasLeftStrong", "Left Strong");
        t.AddEntry(DirectionBias::LeftWeak, "DirectionBiasLeftWeak", "Left Weak");
        t.AddEntry(DirectionBias::None, "DirectionBiasNone", "None");
        t.AddEntry(DirectionBias::RightWeak, "DirectionBiasRightWeak", "Right Weak");
        t.AddEntry(DirectionBias::RightStrong, "DirectionBiasRightStrong", "Right Strong");
        t.SetContext("ctxAgentDirectionBias");
        t.SetDefaultValue(DirectionBias::RightStrong);
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetEnumNameTable(DirectionBias::Type)
{
    return GetDirectionBiasNameTable();
}

const EnumNameTable& GetEnumNameTable(MovementStandard)
{
    return GetMovementStandardNameTable();
}

float GetDirectionBiasValue(int bias)
{
    switch (bias) {
    case DirectionBias::LeftStrong: return 1.0f;
    case DirectionBias::LeftWeak: return 0.5f;
    case DirectionBias::None: return 0.0f;
    case DirectionBias::RightWeak: return -0.5f;
    default: return -1.0f;
    }
}

}  // namespace qx
