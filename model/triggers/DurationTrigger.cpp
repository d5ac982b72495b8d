#include "model/triggers/DurationTrigger.h"

#include <cmath>

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "DurationAfter");
}

}  // namespace

DurationTrigger::DurationTrigger() : SingleTrigger(Label()) {}

DurationTrigger::DurationTrigger(const std::shared_ptr<Trigger>& target, int32_t durationSeconds)
    : SingleTrigger(target, Label()), durationSeconds_(durationSeconds)
{
}

DurationTrigger::DurationTrigger(const DurationTrigger& other)
    : SingleTrigger(other), durationSeconds_(other.durationSeconds_)
{
}

std::unique_ptr<Trigger> DurationTrigger::Clone() const
{
    return std::make_unique<DurationTrigger>(*this);
}

bool DurationTrigger::Equals(const Trigger& other) const
{
    const auto* duration = dynamic_cast<const DurationTrigger*>(&other);
    return duration != nullptr && SingleTrigger::Equals(other) && durationSeconds_ == duration->durationSeconds_;
}

unsigned DurationTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsIntervalFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned DurationTrigger::GetFiringFlags() const
{
    return AsIntervalFlags(SingleTrigger::GetFiringFlags());
}

bool DurationTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    const bool result = SingleTrigger::Initialize(db, settings);
    remainingFrames_ = -1;
    return result;
}

bool DurationTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    const bool result = SingleTrigger::Uninitialize();
    remainingFrames_ = -1;
    return result;
}

TimeRangeSet DurationTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                           const TimeRange& range) const
{
    return ExtendEnds(SingleTrigger::GetGuaranteedFiringTimeRange(db, range), durationSeconds_);
}

TimeRangeSet DurationTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                         const TimeRange& range) const
{
    return ExtendEnds(SingleTrigger::GetPossibleFiringTimeRange(db, range), durationSeconds_);
}

TimeRangeSet DurationTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    result.Add(GetPossibleFiringTimeRange(db, range));
    return result;
}

bool DurationTrigger::ReadXml(const xml::Group* group)
{
    if (!SingleTrigger::ReadXml(group))
        return false;
    const xml::Element* element = group->GetElement("Duration", false);
    durationSeconds_ = element != nullptr ? ParseIntOrDefault(TrimSpaces(element->GetValue()), 0) : 0;
    return true;
}

bool DurationTrigger::WriteXml(xml::Group* group) const
{
    if (!SingleTrigger::WriteXml(group))
        return false;
    group->AddElement(std::make_unique<xml::Element>("Duration", static_cast<int>(durationSeconds_)));
    return true;
}

void DurationTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (remainingFrames_ >= 0) {
        Fire();
        --remainingFrames_;
        if (remainingFrames_ >= 0)
            return;
    }
    if (TargetFired()) {
        Fire();
        // A clock without a positive frame length has no frames to count.
        const double frameLength = GetClock().GetFrameLength();
        const double frames = frameLength > 0.0 ? std::trunc((1.0 / frameLength) * durationSeconds_ - 1.0) : -1.0;
        remainingFrames_ = frames >= 2147483647.0 ? 2147483647 : (frames < -1.0 ? -1 : static_cast<int32_t>(frames));
    }
}
