#include "model/triggers/FrameDelayTrigger.h"

#include <cmath>
#include <cstdio>

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Delay");
}

}  // namespace

FrameDelayTrigger::FrameDelayTrigger() : SingleTrigger(Label()) {}

FrameDelayTrigger::FrameDelayTrigger(const std::shared_ptr<Trigger>& target, int32_t delayFrames, double frameLength)
    : SingleTrigger(target, Label()), delayFrames_(delayFrames), frameLength_(frameLength)
{
}

FrameDelayTrigger::FrameDelayTrigger(const FrameDelayTrigger& other)
    : SingleTrigger(other), delayFrames_(other.delayFrames_), frameLength_(other.frameLength_)
{
}

std::unique_ptr<Trigger> FrameDelayTrigger::Clone() const
{
    return std::make_unique<FrameDelayTrigger>(*this);
}

bool FrameDelayTrigger::Equals(const Trigger& other) const
{
    const auto* delay = dynamic_cast<const FrameDelayTrigger*>(&other);
    return delay != nullptr && SingleTrigger::Equals(other) && delayFrames_ == delay->delayFrames_;
}

unsigned FrameDelayTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned FrameDelayTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

bool FrameDelayTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    const bool result = SingleTrigger::Initialize(db, settings);
    countdown_ = -1;
    return result;
}

bool FrameDelayTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    const bool result = SingleTrigger::Uninitialize();
    countdown_ = -1;
    return result;
}

int32_t FrameDelayTrigger::DelaySeconds() const
{
    const double seconds = std::trunc(static_cast<double>(delayFrames_) * frameLength_);
    if (!(seconds > -2147483648.0))
        return 0;
    return seconds >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(seconds);
}

TimeRangeSet FrameDelayTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                             const TimeRange& range) const
{
    return DelayedGuaranteedRange(db, range, DelaySeconds());
}

TimeRangeSet FrameDelayTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                           const TimeRange& range) const
{
    return DelayedPossibleRange(db, range, DelaySeconds());
}

TimeRangeSet FrameDelayTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db,
                                                     const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    result.Add(ExtendEnds(SingleTrigger::GetPossibleFiringTimeRange(db, range), DelaySeconds()));
    return result;
}

bool FrameDelayTrigger::ReadXml(const xml::Group* group)
{
    if (!SingleTrigger::ReadXml(group))
        return false;
    const xml::Element* delay = group->GetElement("FrameDelay", false);
    delayFrames_ = delay != nullptr ? ParseIntOrDefault(TrimSpaces(delay->GetValue()), 0) : 0;
    const xml::Element* length = group->GetElement("FrameLength", false);
    const std::string text = length != nullptr ? TrimSpaces(length->GetValue()) : std::string();
    frameLength_ = text.empty() ? 0.2 : ParseDouble(text, 0.2);
    return true;
}

bool FrameDelayTrigger::WriteXml(xml::Group* group) const
{
    if (!SingleTrigger::WriteXml(group))
        return false;
    group->AddElement(std::make_unique<xml::Element>("FrameDelay", static_cast<int>(delayFrames_)));
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", frameLength_);
    group->AddElement(xml::Element::FromValueText("FrameLength", text, xml::Element::S_KindReal));
    return true;
}

void FrameDelayTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (countdown_ >= 0) {
        if (countdown_ == 0)
            Fire();
        --countdown_;
        if (countdown_ >= 0)
            return;
    }
    if (TargetFired()) {
        countdown_ = delayFrames_ - 1;
        if (countdown_ < 0)
            Fire();
    }
}
