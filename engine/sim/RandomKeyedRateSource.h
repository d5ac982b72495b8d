#pragma once

// The rate table of KeyedRateSource with random arrival frames: at the start
// of each step (up to the next key, cut to the step duration when enabled)
// the agents due in the step are drawn, the fractional one with its
// probability, each at a uniformly drawn frame of the step.

#include <cstdint>
#include <map>

#include "engine/sim/KeyedRateSource.h"

class RandomKeyedRateSource : public KeyedRateSource {
public:
    using KeyedRateSource::KeyedRateSource;

    std::unique_ptr<ObjectComponent> Clone() const override;
    /// Copies the step state, not the drawn frames.
    bool CopyFrom(const ObjectComponent& other) override;
    bool Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings) override;
    void DeleteComponents() override;
    int GetDueCount(const Clock& clock) override;

    /// Draws the next step's agents when the current step has ended.
    void DrawStep(const Clock& clock);
    /// Frame after the start -> agents drawn for it and not yet released.
    const std::map<std::int32_t, std::int32_t>& GetPendingDraws() const { return pending_; }

private:
    std::map<std::int32_t, std::int32_t> pending_;
    double stepEnd_ = -1.0;
    bool redrawNeeded_ = true;
};
