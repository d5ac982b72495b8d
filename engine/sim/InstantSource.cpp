#include "engine/sim/InstantSource.h"

#include "core/Clock.h"

std::unique_ptr<ObjectComponent> InstantSource::Clone() const
{
    return std::make_unique<InstantSource>();
}

bool InstantSource::CopyFrom(const ObjectComponent& other)
{
    if (!FactorySource::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const InstantSource*>(&other);
    if (source == nullptr)
        return false;
    count_ = source->count_;
    return true;
}

void InstantSource::DeleteComponents()
{
    FactorySource::DeleteComponents();
    startFrame_ = -1;
}

void InstantSource::Start(const Clock& clock)
{
    FactorySource::Start(clock);
    startFrame_ = clock.GetCurrentFrame();
}

int InstantSource::GetDueCount(const Clock& clock)
{
    if (clock.GetCurrentFrame() != startFrame_ || GetCreatedCount() > 0)
        return 0;
    const auto count = static_cast<std::int32_t>(GetPopulationScale() * count_);
    SetCreated(count);
    return count;
}

int InstantSource::GetDuration() const
{
    return static_cast<int>(GetFrameLength());
}

int InstantSource::GetExpectedCount() const
{
    return static_cast<int>(GetPopulationScale() * count_);
}
