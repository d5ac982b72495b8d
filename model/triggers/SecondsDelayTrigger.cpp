#include "model/triggers/SecondsDelayTrigger.h"

#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

SecondsDelayTrigger::SecondsDelayTrigger(const std::string& label) : SingleTrigger(label) {}

SecondsDelayTrigger::SecondsDelayTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds,
                                         const std::string& label)
    : SingleTrigger(target, label), delaySeconds_(delaySeconds)
{
}

SecondsDelayTrigger::SecondsDelayTrigger(const Trigger& target, int32_t delaySeconds, const std::string& label)
    : SingleTrigger(target, label), delaySeconds_(delaySeconds)
{
}

SecondsDelayTrigger::SecondsDelayTrigger(const SecondsDelayTrigger& other)
    : SingleTrigger(other), delaySeconds_(other.delaySeconds_)
{
}

bool SecondsDelayTrigger::Equals(const Trigger& other) const
{
    const auto* delay = dynamic_cast<const SecondsDelayTrigger*>(&other);
    return delay != nullptr && SingleTrigger::Equals(other) && delaySeconds_ == delay->delaySeconds_;
}

unsigned SecondsDelayTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned SecondsDelayTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

bool SecondsDelayTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    const bool result = SingleTrigger::Initialize(db, settings);
    countdown_ = -1;
    delayFrames_ = FrameRateOf(settings) * delaySeconds_;
    return result;
}

bool SecondsDelayTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    const bool result = SingleTrigger::Uninitialize();
    delayFrames_ = 0;
    countdown_ = -1;
    return result;
}

TimeRangeSet SecondsDelayTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db,
                                                       const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    result.Add(ExtendEnds(SingleTrigger::GetPossibleFiringTimeRange(db, range), delaySeconds_));
    return result;
}

bool SecondsDelayTrigger::ReadXml(const xml::Group* group)
{
    if (!SingleTrigger::ReadXml(group))
        return false;
    const xml::Element* element = group->GetElement("SecondsDelay", false);
    delaySeconds_ = element != nullptr ? ParseIntOrDefault(TrimSpaces(element->GetValue()), 0) : 0;
    return true;
}

bool SecondsDelayTrigger::WriteXml(xml::Group* group) const
{
    if (!SingleTrigger::WriteXml(group))
        return false;
    group->AddElement(std::make_unique<xml::Element>("SecondsDelay", static_cast<int>(delaySeconds_)));
    return true;
}
