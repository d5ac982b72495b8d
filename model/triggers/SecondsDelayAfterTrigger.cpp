#include "model/triggers/SecondsDelayAfterTrigger.h"

#include "core/MessageFormat.h"

namespace {

std::string Label()
{
    return TranslateString("ctxTriggerPath", "DelayAfter");
}

}  // namespace

SecondsDelayAfterTrigger::SecondsDelayAfterTrigger() : SecondsDelayTrigger(Label()) {}

SecondsDelayAfterTrigger::SecondsDelayAfterTrigger(const std::shared_ptr<Trigger>& target, int32_t delaySeconds)
    : SecondsDelayTrigger(target, delaySeconds, Label())
{
}

SecondsDelayAfterTrigger::SecondsDelayAfterTrigger(const Trigger& target, int32_t delaySeconds) : SecondsDelayTrigger(target, delaySeconds, Label()) {}

std::unique_ptr<Trigger> SecondsDelayAfterTrigger::Clone() const
{
    return std::make_unique<SecondsDelayAfterTrigger>(*this);
}

void SecondsDelayAfterTrigger::Update(const Clock& clock)
{
    if (!UpdateTarget(clock))
        return;
    if (countdown_ >= 0) {
        --countdown_;
        if (countdown_ >= 0)
            return;
    }
    if (TargetFired()) {
        Fire();
        countdown_ = GetDelayFrames() - 1;
    }
}
