#include "engine/sim/DistributionIntervalSource.h"

#include "core/Clock.h"
#include "core/Distribution.h"
#include "core/RandomGenerator.h"
#include "model/scene/UniformDistribution.h"

DistributionIntervalSource::DistributionIntervalSource()
    : distribution_(std::make_shared<UniformDistribution>(0.0, 1.0))
{
}

std::unique_ptr<ObjectComponent> DistributionIntervalSource::Clone() const
{
    return std::make_unique<DistributionIntervalSource>();
}

bool DistributionIntervalSource::CopyFrom(const ObjectComponent& other)
{
    if (!FactorySource::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const DistributionIntervalSource*>(&other);
    if (source == nullptr)
        return false;
    frames_.clear();
    count = source->count;
    if (source != this && source->distribution_)
        distribution_ = std::shared_ptr<Distribution>(source->distribution_->Clone());
    return true;
}

bool DistributionIntervalSource::Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    if (!FactorySource::Init(db, settings))
        return false;
    frames_.clear();
    return true;
}

bool DistributionIntervalSource::Uninit()
{
    frames_.clear();
    return FactorySource::Uninit();
}

void DistributionIntervalSource::DeleteComponents()
{
    FactorySource::DeleteComponents();
    frames_.clear();
}

void DistributionIntervalSource::Start(const Clock& clock)
{
    FactorySource::Start(clock);
    const double frame = GetFrameLength();
    const double start = GetStartTime();
    frames_.clear();
    const int agents = GetExpectedCount();
    // Without a frame length (a frame rate below one) nothing can be spread:
    // every agent comes in the start frame.
    if (frame <= 0.0) {
        frames_[clock.GetCurrentFrame()] = agents;
        return;
    }
    const auto startFrame = static_cast<std::int32_t>(start / frame);
    if (static_cast<std::int32_t>((distribution_->GetMax() + start) / frame) == startFrame) {
        frames_[startFrame] = agents;
        return;
    }
    RandomGenerator& random = RequireRandomGenerator();
    for (int i = 0; i < agents; ++i) {
        const double offset = distribution_->Sample(random);
        ++frames_[static_cast<std::int32_t>(offset / frame + startFrame)];
    }
}

int DistributionIntervalSource::GetDueCount(const Clock& clock)
{
    const auto found = frames_.find(clock.GetCurrentFrame());
    if (found == frames_.end())
        return 0;
    AddCreated(found->second);
    return found->second;
}

int DistributionIntervalSource::GetDuration() const
{
    return static_cast<int>(distribution_->GetMax());
}

int DistributionIntervalSource::GetExpectedCount() const
{
    return static_cast<int>(GetPopulationScale() * count);
}

void DistributionIntervalSource::SetDistribution(std::shared_ptr<Distribution> distribution)
{
    // A missing distribution keeps the one there: every source has one.
    if (distribution)
        distribution_ = std::move(distribution);
}
