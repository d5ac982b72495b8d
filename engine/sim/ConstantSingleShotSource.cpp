#include "engine/sim/ConstantSingleShotSource.h"

std::unique_ptr<ObjectComponent> ConstantSingleShotSource::Clone() const
{
    return std::make_unique<ConstantSingleShotSource>();
}
