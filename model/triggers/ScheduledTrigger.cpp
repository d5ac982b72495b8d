#include "model/triggers/ScheduledTrigger.h"

#include <algorithm>
#include <cmath>

#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Scheduled");
}

// The whole second a frame falls in once moved 0.4999 frame lengths later:
// all frames of one second share it, and a frame less than half a frame
// before a whole second already carries that second.
int32_t SecondOfFrame(int32_t frame, double frameLength)
{
    const double second = std::floor(frame * frameLength + frameLength * 0.4999);
    if (!(second > -2147483648.0))
        return 0;
    return second >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(second);
}

}  // namespace

ScheduledTrigger::ScheduledTrigger() : SingleTrigger(Label()) {}

ScheduledTrigger::ScheduledTrigger(const std::shared_ptr<Trigger>& target, std::vector<int32_t> offsets)
    : SingleTrigger(target, Label()), offsets_(std::move(offsets))
{
}

std::unique_ptr<Trigger> ScheduledTrigger::Clone() const
{
    return std::make_unique<ScheduledTrigger>(*this);
}

bool ScheduledTrigger::Equals(const Trigger& other) const
{
    const auto* scheduled = dynamic_cast<const ScheduledTrigger*>(&other);
    return scheduled != nullptr && SingleTrigger::Equals(other) && offsets_ == scheduled->offsets_;
}

unsigned ScheduledTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned ScheduledTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

bool ScheduledTrigger::Initialize(const TimeReferenceEventLookup* db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    const bool result = SingleTrigger::Initialize(db, settings);
    armed_ = false;
    pendingSeconds_.clear();
    return result;
}

bool ScheduledTrigger::Uninitialize()
{
    if (!IsInitialized())
        return true;
    const bool result = SingleTrigger::Uninitialize();
    armed_ = false;
    pendingSeconds_.clear();
    return result;
}

TimeRangeSet ScheduledTrigger::Scheduled(TimeRangeSet target, const TimeRange& range) const
{
    if (!AllRangesValid(target) || target.IsUnbounded())
        return target;
    TimeRangeSet series;
    int64_t last = 0;
    for (int32_t offset : offsets_) {
        series.Add(TimeRange(offset));
        last = std::max<int64_t>(last, offset);
    }
    // With every offset at 0 or before, a series would end where it began;
    // the walk still moves on by one second so that it ends.
    const int64_t skip = std::max<int64_t>(last, 1);
    TimeRangeSet result;
    while (target.IsValid() && !target.IsUnbounded()) {
        const int32_t begin = target.HasStart() ? target.GetStart() : range.GetStart();
        result.Add(Shifted(series, begin));
        const int64_t next = begin + skip;
        if (range.HasEnd() && next < range.GetEnd())
            target.Intersect(RangeFrom(static_cast<int32_t>(next)));
        else
            target.SetUnbounded();
    }
    return result;
}

TimeRangeSet ScheduledTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                            const TimeRange& range) const
{
    return Scheduled(SingleTrigger::GetGuaranteedFiringTimeRange(db, range), range);
}

TimeRangeSet ScheduledTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db,
                                                          const TimeRange& range) const
{
    return Scheduled(SingleTrigger::GetPossibleFiringTimeRange(db, range), range);
}

bool ScheduledTrigger::ReadXml(const xml::Group* group)
{
    if (!SingleTrigger::ReadXml(group))
        return false;
    offsets_.clear();
    if (const xml::Element* element = group->GetElement("TimesInSeconds", false)) {
        std::vector<int> offsets;
        ParseIntList(element->GetValue(), ',', 0, offsets);
        offsets_.assign(offsets.begin(), offsets.end());
    }
    return !offsets_.empty();
}

bool ScheduledTrigger::WriteXml(xml::Group* group) const
{
    if (!SingleTrigger::WriteXml(group))
        return false;
    group->AddElement(std::make_unique<xml::Element>("TimesInSeconds", std::vector<int>(offsets_.begin(), offsets_.end())));
    return true;
}

void ScheduledTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    const int32_t second = SecondOfFrame(GetClock().GetCurrentFrame(), GetClock().GetFrameLength());
    if (!armed_) {
        if (TargetFired()) {
            for (int32_t offset : offsets_)
                pendingSeconds_.insert(second + offset);
            armed_ = true;
        }
        if (!armed_)
            return;
    }
    if (pendingSeconds_.erase(second) > 0)
        Fire();
    if (pendingSeconds_.empty())
        armed_ = false;
}
