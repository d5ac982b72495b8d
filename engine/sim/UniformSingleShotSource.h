#pragma once

// N agents, each at a random frame within a duration (at least one second).

#include "engine/sim/RandomKeyedRateSource.h"

class UniformSingleShotSource : public RandomKeyedRateSource {
public:
    UniformSingleShotSource() = default;
    UniformSingleShotSource(double duration, int count) { SetSingleShot(duration, count); }

    std::unique_ptr<ObjectComponent> Clone() const override;
    void SetSingleShot(double duration, int count) { SetSingleShotTable(duration, count); }
};
