#include "model/setup/IsAlwaysFalse.h"

bool IsAlwaysFalse::IncludeObject(const SimObject* /*object*/) const
{
    return false;
}
