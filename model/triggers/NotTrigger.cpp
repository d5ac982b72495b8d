#include "model/triggers/NotTrigger.h"

#include "core/MessageFormat.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Not");
}

}  // namespace

NotTrigger::NotTrigger() : SingleTrigger(Label()) {}

NotTrigger::NotTrigger(const std::shared_ptr<Trigger>& target) : SingleTrigger(target, Label()) {}

NotTrigger::NotTrigger(const Trigger& target) : SingleTrigger(target, Label()) {}

std::unique_ptr<Trigger> NotTrigger::Clone() const
{
    return std::make_unique<NotTrigger>(*this);
}

TimeRangeSet NotTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* db,
                                                      const TimeRange& range) const
{
    if ((GetFiringFlags(db) & FiringLiveState) != 0)
        return TimeRangeSet();
    TimeRangeSet result = SingleTrigger::GetGuaranteedFiringTimeRange(db, range);
    result.Invert();
    return result;
}

TimeRangeSet NotTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* db, const TimeRange& range) const
{
    if ((GetFiringFlags(db) & FiringLiveState) != 0)
        return TimeRangeSet::S_Unbounded();
    TimeRangeSet result = SingleTrigger::GetPossibleFiringTimeRange(db, range);
    result.Invert();
    return result;
}

void NotTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (!TargetFired())
        Fire();
}
