#include "engine/sim/RateFactorySource.h"

#include <cmath>

bool RateFactorySource::CopyFrom(const ObjectComponent& other)
{
    if (!FactorySource::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const RateFactorySource*>(&other);
    if (source == nullptr)
        return false;
    stepDuration = source->stepDuration;
    stepEnabled = source->stepEnabled;
    return true;
}

bool RateFactorySource::Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    if (!FactorySource::Init(db, settings))
        return false;
    const double frame = GetFrameLength();
    // Exactly half a frame rounds down.
    if (stepEnabled && frame > 0.0 && stepDuration > frame)
        stepDuration = std::floor((stepDuration + 0.4999 * frame) / frame) * frame;
    return true;
}

void RateFactorySource::DeleteComponents()
{
    FactorySource::DeleteComponents();
    expectedTotal_ = 0.0;
}

double RateFactorySource::GetStepLength() const
{
    return stepDuration > 0.0 ? stepDuration : GetFrameLength();
}

int RateFactorySource::AccumulateCount(double amount)
{
    const double scaled = amount * GetPopulationScale();
    // What the running total holds that has not been released yet; a deficit
    // is carried forward.
    const double open = expectedTotal_ - GetCreatedCount() + scaled;
    int count = 0;
    if (open > 0.0) {
        count = static_cast<int>(std::floor(open));
        if (open - count > 0.0)
            count += static_cast<int>(std::floor(open - count + 0.4999));
    }
    AddCreated(count);
    expectedTotal_ += scaled;
    return count;
}
