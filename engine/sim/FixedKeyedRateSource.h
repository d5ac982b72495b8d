#pragma once

// Agents released deterministically as the accumulated rate of the table
// passes whole numbers.

#include "engine/sim/KeyedRateSource.h"

class FixedKeyedRateSource : public KeyedRateSource {
public:
    using KeyedRateSource::KeyedRateSource;

    std::unique_ptr<ObjectComponent> Clone() const override;
    int GetDueCount(const Clock& clock) override;
};
