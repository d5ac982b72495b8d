#include "attributes/enums/WalkableActorEnums.h"

namespace qx {

float GetDirectionBiasValue(int bias)
{
    return static_cast<float>(DirectionBiasToNumber(bias));
}

}  // namespace qx
