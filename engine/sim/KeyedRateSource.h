#pragma once

// A piecewise-constant arrival rate given by key times (seconds after the
// start, on the frame grid) and rates (agents per second): a key's rate holds
// up to the next key, and the last key closes the table. An empty table, or
// one whose first or last rate is negative, creates no agents.

#include <map>
#include <utility>
#include <vector>

#include "engine/sim/RateFactorySource.h"

class KeyedRateSource : public RateFactorySource {
public:
    /// (key, rate); (0, -1) stands for "no such key".
    using Key = std::pair<double, double>;

    using RateFactorySource::RateFactorySource;

    bool CopyFrom(const ObjectComponent& other) override;
    bool HasDuration() const override { return true; }
    /// The last key, truncated, when its rate is not negative; else 0.
    int GetDuration() const override;
    bool IsSpecified() const override { return true; }
    /// The integral of the whole table, scaled and rounded.
    int GetExpectedCount() const override;

    /// Sets the rate starting at the key SnapToFrame(time).
    void SetRate(double time, double rate);
    void ClearRates() { rates_.clear(); }
    /// The time moved to the nearest frame of the grid counted from the start.
    double SnapToFrame(double time) const;
    bool IsTableValid() const;
    /// The rate at t; 0 outside the table.
    double RateAt(double t) const;
    /// The table is valid and reaches t (a tenth of a frame either way).
    bool IsActiveAt(double t) const;
    /// Agents due between t0 and t1, before scaling.
    double IntegrateRate(double t0, double t1) const;
    Key NextKeyAfter(double t) const;
    Key KeyBefore(double t) const;
    Key FirstKey() const;
    Key LastKey() const;
    void GetKeys(std::vector<Key>& keys) const;
    bool HasKeyAt(double t) const;

protected:
    /// N agents over a duration: the rate N / D from 0 to D = max(duration,
    /// 1 s), closed at D; the step is the duration itself.
    void SetSingleShotTable(double duration, int count);

private:
    std::map<double, double> rates_;
};
