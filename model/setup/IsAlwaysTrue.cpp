#include "model/setup/IsAlwaysTrue.h"

bool IsAlwaysTrue::IncludeObject(const SimObject* /*object*/) const
{
    return true;
}
