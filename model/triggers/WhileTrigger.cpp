#include "model/triggers/WhileTrigger.h"

#include "core/MessageFormat.h"
#include "model/triggers/TriggerPlanning.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "Whenever");
}

}  // namespace

WhileTrigger::WhileTrigger() : SingleTrigger(Label()) {}

WhileTrigger::WhileTrigger(const std::shared_ptr<Trigger>& target) : SingleTrigger(target, Label()) {}

WhileTrigger::WhileTrigger(const Trigger& target) : SingleTrigger(target, Label()) {}

std::unique_ptr<Trigger> WhileTrigger::Clone() const
{
    return std::make_unique<WhileTrigger>(*this);
}

unsigned WhileTrigger::GetFiringFlags(const TimeReferenceEventLookup* db) const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags(db));
}

unsigned WhileTrigger::GetFiringFlags() const
{
    return AsInstantFlags(SingleTrigger::GetFiringFlags());
}

void WhileTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (TargetFired())
        Fire();
}
