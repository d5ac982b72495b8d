#include "engine/sim/FixedKeyedRateSource.h"

#include "core/Clock.h"

std::unique_ptr<ObjectComponent> FixedKeyedRateSource::Clone() const
{
    return std::make_unique<FixedKeyedRateSource>();
}

int FixedKeyedRateSource::GetDueCount(const Clock& clock)
{
    const double frame = clock.GetFrameLength();
    const double t = ElapsedSeconds(clock);
    if (!IsActiveAt(t))
        return 0;
    return AccumulateCount(IntegrateRate(t, t + frame));
}
