#pragma once

// N agents spread evenly over a duration (at least one second).

#include "engine/sim/FixedKeyedRateSource.h"

class ConstantSingleShotSource : public FixedKeyedRateSource {
public:
    ConstantSingleShotSource() = default;
    ConstantSingleShotSource(double duration, int count) { SetSingleShot(duration, count); }

    std::unique_ptr<ObjectComponent> Clone() const override;
    void SetSingleShot(double duration, int count) { SetSingleShotTable(duration, count); }
};
