#include "engine/sim/KeyedRateSource.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
const KeyedRateSource::Key kNoKey{0.0, -1.0};
}

bool KeyedRateSource::CopyFrom(const ObjectComponent& other)
{
    if (!RateFactorySource::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const KeyedRateSource*>(&other);
    if (source == nullptr)
        return false;
    if (source != this)
        rates_ = source->rates_;
    return true;
}

int KeyedRateSource::GetDuration() const
{
    if (rates_.empty() || rates_.rbegin()->second < 0.0)
        return 0;
    return static_cast<int>(rates_.rbegin()->first);
}

int KeyedRateSource::GetExpectedCount() const
{
    double sum = 0.0;
    for (auto it = rates_.begin(); it != rates_.end(); ++it) {
        const auto next = std::next(it);
        if (next == rates_.end())
            break;
        sum += (next->first - it->first) * it->second;
    }
    return static_cast<int>(std::floor(GetPopulationScale() * sum + 0.4999));
}

void KeyedRateSource::SetRate(double time, double rate)
{
    rates_[SnapToFrame(time)] = rate;
}

double KeyedRateSource::SnapToFrame(double time) const
{
    const double frame = GetFrameLength();
    if (frame <= 0.0)
        return time;
    return std::floor((time - GetStartTime() + 0.4999 * frame) / frame) * frame + GetStartTime();
}

bool KeyedRateSource::IsTableValid() const
{
    return !rates_.empty() && rates_.begin()->second >= 0.0 && rates_.rbegin()->second >= 0.0;
}

bool KeyedRateSource::IsActiveAt(double t) const
{
    const double tolerance = GetTimeTolerance();
    return IsTableValid() && rates_.begin()->first <= t + tolerance && rates_.rbegin()->first > t - tolerance;
}

double KeyedRateSource::RateAt(double t) const
{
    if (!IsActiveAt(t))
        return 0.0;
    auto after = rates_.upper_bound(t);
    if (after == rates_.begin())
        return 0.0;  // within the tolerance before the first key
    return std::prev(after)->second;
}

double KeyedRateSource::IntegrateRate(double t0, double t1) const
{
    if (!IsTableValid())
        return 0.0;
    const double first = rates_.begin()->first;
    const double last = rates_.rbegin()->first;
    if (t0 > last || t1 < first)
        return 0.0;
    t0 = std::max(t0, first);
    t1 = std::min(t1, last);
    if (t0 >= t1)
        return 0.0;
    double sum = 0.0;
    for (auto it = rates_.begin(); it != rates_.end(); ++it) {
        const auto next = std::next(it);
        if (next == rates_.end())
            break;
        const double from = std::max(t0, it->first);
        const double to = std::min(t1, next->first);
        if (to > from)
            sum += (to - from) * it->second;
    }
    return sum;
}

KeyedRateSource::Key KeyedRateSource::NextKeyAfter(double t) const
{
    const auto it = rates_.upper_bound(t);
    return it == rates_.end() ? kNoKey : Key(it->first, it->second);
}

KeyedRateSource::Key KeyedRateSource::KeyBefore(double t) const
{
    const auto it = rates_.lower_bound(t);
    return it == rates_.begin() ? kNoKey : Key(std::prev(it)->first, std::prev(it)->second);
}

KeyedRateSource::Key KeyedRateSource::FirstKey() const
{
    return rates_.empty() ? kNoKey : Key(rates_.begin()->first, rates_.begin()->second);
}

KeyedRateSource::Key KeyedRateSource::LastKey() const
{
    return rates_.empty() ? kNoKey : Key(rates_.rbegin()->first, rates_.rbegin()->second);
}

void KeyedRateSource::GetKeys(std::vector<Key>& keys) const
{
    for (const auto& [key, rate] : rates_)
        keys.emplace_back(key, rate);
}

bool KeyedRateSource::HasKeyAt(double t) const
{
    return rates_.count(t) != 0;
}

void KeyedRateSource::SetSingleShotTable(double duration, int count)
{
    rates_.clear();
    stepDuration = duration;
    stepEnabled = true;
    const double length = std::max(duration, 1.0);
    SetRate(0.0, count / length);
    SetRate(length, 0.0);
}
