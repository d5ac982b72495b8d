#pragma once

// All agents in the frame in which the source starts, once per activation.

#include <cstdint>

#include "engine/sim/FactorySource.h"

class InstantSource : public FactorySource {
public:
    explicit InstantSource(std::int32_t count = 0) : count_(count) {}

    std::unique_ptr<ObjectComponent> Clone() const override;
    /// Copies the count, not the start frame.
    bool CopyFrom(const ObjectComponent& other) override;
    void DeleteComponents() override;
    void Start(const Clock& clock) override;
    /// The scaled count, truncated, in the start frame; 0 in every other.
    int GetDueCount(const Clock& clock) override;
    bool HasDuration() const override { return true; }
    int GetDuration() const override;
    bool IsSpecified() const override { return true; }
    int GetExpectedCount() const override;

    std::int32_t GetCount() const { return count_; }

private:
    std::int32_t count_ = 0;
    std::int32_t startFrame_ = -1;
};
