#pragma once

// Fires together with its target and then ignores the target for a number
// of seconds ("Blocking"): firings are at least the delay apart.

#include <memory>

#include "model/triggers/SecondsDelayTrigger.h"

class SecondsDelayAfterTrigger : public SecondsDelayTrigger {
public:
    SecondsDelayAfterTrigger();
    SecondsDelayAfterTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds);
    SecondsDelayAfterTrigger(const Trigger& target, int32_t delaySeconds);
    SecondsDelayAfterTrigger(const SecondsDelayAfterTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerSecondsDelayAfter; }
    void Update(const Clock& clock) override;
};
