#pragma once

// A source driven by an arrival rate: it keeps the unrounded number of agents
// due so far and releases whole agents as that total grows.

#include <cstdint>

#include "engine/sim/FactorySource.h"

class RateFactorySource : public FactorySource {
public:
    using FactorySource::FactorySource;

    bool CopyFrom(const ObjectComponent& other) override;
    /// Also rounds an enabled step longer than a frame to whole frames.
    bool Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings) override;
    void DeleteComponents() override;

    /// The step duration when positive, else the frame length.
    double GetStepLength() const;
    /// A tenth of a frame.
    double GetTimeTolerance() const { return 0.1 * GetFrameLength(); }
    double GetExpectedTotal() const { return expectedTotal_; }

    /// Turns an expected amount into whole agents, carrying the rest: a
    /// fraction of 0.5001 or more adds an agent, exactly 0.5 does not.
    int AccumulateCount(double amount);

    /// Set by the owner; an enabled step limits each random draw to it.
    double stepDuration = 0.2;
    bool stepEnabled = false;

protected:
    void SetExpectedTotal(double total) { expectedTotal_ = total; }

private:
    double expectedTotal_ = 0.0;
};
