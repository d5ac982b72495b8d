#pragma once

// N agents, each arriving at an offset from the start drawn from a
// distribution; the whole run is planned when the source starts.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/sim/FactorySource.h"

class Distribution;

class DistributionIntervalSource : public FactorySource {
public:
    /// Offsets uniform over [0, 1] seconds until SetDistribution.
    DistributionIntervalSource();

    std::unique_ptr<ObjectComponent> Clone() const override;
    /// Copies the count and takes its own copy of the distribution.
    bool CopyFrom(const ObjectComponent& other) override;
    bool Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings) override;
    bool Uninit() override;
    void DeleteComponents() override;
    /// Draws every agent's frame.
    void Start(const Clock& clock) override;
    /// The agents planned for the clock's current frame.
    int GetDueCount(const Clock& clock) override;
    bool HasDuration() const override { return true; }
    /// The distribution's maximum, truncated.
    int GetDuration() const override;
    bool IsSpecified() const override { return true; }
    int GetExpectedCount() const override;

    void SetDistribution(std::shared_ptr<Distribution> distribution);
    const std::unordered_map<std::int32_t, std::int32_t>& GetFrameTable() const { return frames_; }

    /// Agents before scaling; written by the owning event.
    std::int32_t count = 0;

private:
    std::shared_ptr<Distribution> distribution_;
    std::unordered_map<std::int32_t, std::int32_t> frames_;
};
