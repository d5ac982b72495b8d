#include "engine/sim/FactorySource.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/Clock.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"

FactorySource::FactorySource() = default;

FactorySource::FactorySource(const TimeRange& range, double frameLength)
    : frameLength_(frameLength), timeRange_(range)
{
}

bool FactorySource::CopyFrom(const ObjectComponent& other)
{
    if (!EventComponent::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const FactorySource*>(&other);
    if (source == nullptr)
        return false;
    frameLength_ = source->frameLength_;
    timeRange_ = source->timeRange_;
    startTime_ = source->startTime_;
    eventMultiplier = source->eventMultiplier;
    settingsMultiplier_ = source->settingsMultiplier_;
    createdCount_ = source->createdCount_;
    return true;
}

bool FactorySource::Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    if (!EventComponent::Init(db, settings) || settings == nullptr)
        return false;
    if (const Attribute* range = settings->FindAttribute(SettingsAttr::SimTimeRange::TypeId()))
        timeRange_ = range->GetData().GetTimeRange();
    const int frameRate = settings->GetFrameRate();
    frameLength_ = frameRate >= 1 ? 1.0 / frameRate : 0.0;
    settingsMultiplier_ = settings->GetPopulationMultiplier();  // through single precision
    createdCount_ = 0;
    return true;
}

void FactorySource::DeleteComponents()
{
    EventComponent::DeleteComponents();
    createdCount_ = 0;
}

void FactorySource::Start(const Clock& clock)
{
    DeleteComponents();
    startTime_ = clock.GetCurrentFrame() * clock.GetFrameLength();
}

double FactorySource::ElapsedSeconds(const Clock& clock) const
{
    return clock.GetCurrentFrame() * clock.GetFrameLength() - startTime_;
}

int FactorySource::GetRangeStartFrame() const
{
    switch (timeRange_.GetType()) {
    case TimeRangeInstant:
    case TimeRangeBoundedStart:
    case TimeRangeBounded:
        return frameLength_ > 0.0 ? static_cast<int>(timeRange_.GetStart() / frameLength_) : 0;
    default:
        return 0;
    }
}
