#pragma once

// Fires on every frame on which its target fires, as an instant trigger.

#include <memory>

#include "model/triggers/SingleTrigger.h"

class WhileTrigger : public SingleTrigger {
public:
    WhileTrigger();
    explicit WhileTrigger(const std::shared_ptr<Trigger>& target);
    explicit WhileTrigger(const Trigger& target);
    WhileTrigger(const WhileTrigger& other) = default;

    std::unique_ptr<Trigger> Clone() const override;
    int GetType() const override { return TriggerWhile; }
    unsigned GetFiringFlags(const TimeReferenceEventLookup* db) const override;
    unsigned GetFiringFlags() const override;
    void Update(const Clock& clock) override;
};
