#include "engine/sim/RandomKeyedRateSource.h"

#include "core/Clock.h"
#include "core/RandomGenerator.h"

std::unique_ptr<ObjectComponent> RandomKeyedRateSource::Clone() const
{
    return std::make_unique<RandomKeyedRateSource>();
}

bool RandomKeyedRateSource::CopyFrom(const ObjectComponent& other)
{
    if (!KeyedRateSource::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const RandomKeyedRateSource*>(&other);
    if (source == nullptr)
        return false;
    stepEnd_ = source->stepEnd_;
    redrawNeeded_ = source->redrawNeeded_;
    return true;
}

bool RandomKeyedRateSource::Init(const std::shared_ptr<ObjectDB>& db, const Settings* settings)
{
    if (IsInitialized())
        return true;
    if (!KeyedRateSource::Init(db, settings))
        return false;
    redrawNeeded_ = true;
    stepEnd_ = -1.0;
    return true;
}

void RandomKeyedRateSource::DeleteComponents()
{
    KeyedRateSource::DeleteComponents();
    redrawNeeded_ = true;
    stepEnd_ = -1.0;
    pending_.clear();
}

int RandomKeyedRateSource::GetDueCount(const Clock& clock)
{
    const double frame = clock.GetFrameLength();
    const double t = ElapsedSeconds(clock);
    if (!IsActiveAt(t))
        return 0;
    const auto relativeFrame = static_cast<std::int32_t>(clock.GetCurrentFrame() - GetStartTime() / frame);
    DrawStep(clock);
    int due = 0;
    while (!pending_.empty() && pending_.begin()->first <= relativeFrame) {
        due += pending_.begin()->second;
        pending_.erase(pending_.begin());
    }
    if (due > 0)
        AddCreated(due);
    return due;
}

void RandomKeyedRateSource::DrawStep(const Clock& clock)
{
    const double frame = clock.GetFrameLength();
    const double t = ElapsedSeconds(clock);
    if (stepEnd_ >= t && !redrawNeeded_)
        return;  // the current step is still running

    double width = GetStepLength();
    const double nextKey = NextKeyAfter(t).first;
    if (!stepEnabled || nextKey < t + width)
        width = nextKey - t;
    redrawNeeded_ = false;
    stepEnd_ = t + width - GetTimeTolerance();
    if (RateAt(t) <= 0.0) {
        pending_.clear();
        return;
    }

    // 0.4999 frame lengths, not 0.4999: rounds near-whole quotients.
    const auto frames = static_cast<std::int32_t>(width / frame + 0.4999 * frame);
    const auto firstFrame = static_cast<std::int32_t>(t / frame + 0.4999 * frame);
    const double due = GetPopulationScale() * IntegrateRate(t, t + width) + (GetExpectedTotal() - GetCreatedCount());
    SetExpectedTotal(due + GetCreatedCount());

    RandomGenerator& random = RequireRandomGenerator();
    const auto dueSingle = static_cast<float>(due);
    auto count = static_cast<std::int32_t>(dueSingle);
    const float fraction = dueSingle - static_cast<float>(count);
    if (fraction > 0.0f && random.NextUniform() <= fraction)
        ++count;

    pending_.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        const double u = random.NextUniform();
        const auto at = static_cast<std::int32_t>(u * (frames - 1 + 0.999999999)) + firstFrame;
        ++pending_[at];
    }
}
