#include "model/triggers/RepeatTrigger.h"

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Periodic");
}

int ReadInt(const xml::Group& group, const char* name, int missing)
{
    const xml::Element* element = group.GetElement(name, false);
    const std::string text = element != nullptr ? TrimSpaces(element->GetValue()) : std::string();
    return text.empty() ? missing : ParseIntOrDefault(text, missing);
}

}  // namespace

RepeatTrigger::RepeatTrigger() : SingleTrigger(Label()) {}

RepeatTrigger::RepeatTrigger(const std::shared_ptr<Trigger>& target, int32_t repeatCount, int32_t periodSeconds)
    : SingleTrigger(target, Label()), repeatCount_(repeatCount), periodSeconds_(periodSeconds)
{
}

std::unique_ptr<Trigger> RepeatTrigger::Clone() const
{
    return std::make_unique<RepeatTrigger>(*this);
}

bool RepeatTrigger::Equals(const Trigger& other) const
{
    const auto* repeat = dynamic_cast<const RepeatTrigger*>(&other);
    return repeat != nullptr && SingleTrigger::Equals(other) && repeatCount_ == repeat->repeatCount_ &&
           periodSeconds_ == repeat->periodSeconds_;
}

unsigned RepeatTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned RepeatTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

bool RepeatTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    const bool result = SingleTrigger::Initialize(db, settings);
    running_ = false;
    periodFrames_ = FrameRateOf(settings) * periodSeconds_;
    firingsLeft_ = -1;
    countdown_ = -1;
    return result;
}

bool RepeatTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    const bool result = SingleTrigger::Uninitialize();
    running_ = false;
    firingsLeft_ = -1;
    periodFrames_ = -1;
    countdown_ = -1;
    return result;
}

TimeRangeSet RepeatTrigger::Repeated(const TimeRangeSet& target) const
{
    if (!AllRangesValid(target))
        return target;
    if (repeatCount_ < 0) {
        if (target.HasStart())
            return TimeRangeSet(RangeFrom(target.GetStart()));
        return TimeRangeSet::S_Unbounded();
    }
    if (repeatCount_ == 0)
        return TimeRangeSet();
    TimeRangeSet result = target;
    for (int32_t i = 1; i < repeatCount_; ++i)
        result.Add(Shifted(target, i * periodSeconds_));
    return result;
}

TimeRangeSet RepeatTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                         const TimeRange& range) const
{
    return Repeated(SingleTrigger::GetGuaranteedFiringTimeRange(db, range));
}

TimeRangeSet RepeatTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                       const TimeRange& range) const
{
    return Repeated(SingleTrigger::GetPossibleFiringTimeRange(db, range));
}

TimeRangeSet RepeatTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    TimeRangeSet result = SingleTrigger::GetTrackingTimeRange(db, range);
    const TimeRangeSet possible = SingleTrigger::GetPossibleFiringTimeRange(db, range);
    if (repeatCount_ < 0) {
        if (!possible.HasStart())
            return TimeRangeSet::S_Unbounded();
        result.Add(RangeFrom(possible.GetStart()));
    } else if (repeatCount_ == 0) {
        return TimeRangeSet();
    } else if (repeatCount_ == 1) {
        result.Add(possible);
    } else {
        TimeRange span = possible.GetSpan();
        if (span.HasEnd())
            span.MoveEnd((repeatCount_ - 1) * periodSeconds_);
        result.Add(span);
    }
    return result;
}

bool RepeatTrigger::ReadXml(const xml::Group* group)
{
    if (!SingleTrigger::ReadXml(group))
        return false;
    periodSeconds_ = ReadInt(*group, "PeriodInSeconds", 60);
    repeatCount_ = ReadInt(*group, "RepeatCount", -1);
    return true;
}

bool RepeatTrigger::WriteXml(xml::Group* group) const
{
    if (!SingleTrigger::WriteXml(group))
        return false;
    group->AddElement(std::make_unique<xml::Element>("PeriodInSeconds", static_cast<int>(periodSeconds_)));
    group->AddElement(std::make_unique<xml::Element>("RepeatCount", static_cast<int>(repeatCount_ < 0 ? -1 : repeatCount_)));
    return true;
}

void RepeatTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (running_) {
        --countdown_;
        if (countdown_ > 0)
            return;
    } else {
        if (!TargetFired())
            return;
        firingsLeft_ = repeatCount_;
        running_ = true;
    }
    Fire();
    countdown_ = periodFrames_;
    if (repeatCount_ < 0)
        return;
    --firingsLeft_;
    if (firingsLeft_ <= 0)
        running_ = false;
}
