#pragma once

#include "geometry/SocialCostActivities.h"

#include <cstdint>

/// The time one agent spends per activity, weighted, and the crowding penalty
/// of walking and waiting at high density. Costs are the times multiplied by a
/// factor (cost per second) and optionally a scale (days per year).
class SocialCostAccumulator {
public:
    /// The default weights and zero sums.
    SocialCostAccumulator();

    /// Adds `seconds` of `activity` (0 to 8; any other value is ignored) at
    /// the local `density` in agents per square metre.
    void Accumulate(int32_t activity, double seconds, double density);
    /// Sets the three sums to zero and keeps the weights.
    void Reset();

    /// The crowding factor of a density: 0 up to 0.5, 1.5 from 2, else
    /// 0.667 (density - 0.5)^2.
    static double S_GetCrowdingFactor(double density);

    // Per activity; each answers 0 for an activity outside 0 to 8.
    double GetActivityTime(int32_t activity) const;
    double GetActivityWeightedTime(int32_t activity) const;
    double GetActivityCrowdingTime(int32_t activity) const;
    double GetActivityWeightedCost(int32_t activity, double factor) const;
    double GetActivityCrowdingCost(int32_t activity, double factor) const;
    double GetActivityTotalCost(int32_t activity, double factor) const;
    double GetActivityTotalCost(int32_t activity, double factor, double scale) const;

    // Over all activities.
    double GetTotalTime() const;
    double GetTotalWeightedTime() const;
    double GetTotalCrowdingTime() const;
    double GetTotalWeightedCost(double factor) const;
    double GetTotalCrowdingCost(double factor) const;
    double GetTotalCost(double factor) const;
    double GetTotalCost(double factor, double scale) const;

    SocialCostValues weights;       ///< the owner may overwrite these
    SocialCostValues activityTime{};  ///< seconds
    SocialCostValues weightedTime{};  ///< weighted seconds
    SocialCostValues crowdingTime{};  ///< penalty seconds
};
