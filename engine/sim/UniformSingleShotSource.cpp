#include "engine/sim/UniformSingleShotSource.h"

std::unique_ptr<ObjectComponent> UniformSingleShotSource::Clone() const
{
    return std::make_unique<UniformSingleShotSource>();
}
