#include "geometry/SocialCostAccumulator.h"

namespace {

bool IsActivity(int32_t activity) { return activity >= 0 && activity < kSocialCostActivityCount; }

double Sum(const SocialCostValues& values)
{
    double sum = 0.0;
    for (double v : values) {
        sum += v;
    }
    return sum;
}

}  // namespace

SocialCostAccumulator::SocialCostAccumulator() : weights(GetDefaultSocialCostWeights()) {}

double SocialCostAccumulator::S_GetCrowdingFactor(double density)
{
    if (density <= 0.5) {
        return 0.0;
    }
    if (density >= 2.0) {
        return 1.5;
    }
    const double excess = density - 0.5;
    return 0.667 * excess * excess;
}

void SocialCostAccumulator::Accumulate(int32_t activity, double seconds, double density)
{
    // The index comes from query code that may meet activities added later;
    // one outside the lists is dropped rather than written past them.
    if (!IsActivity(activity)) {
        return;
    }
    double penalty = 0.0;
    if (activity == SocialWalkFloat) {
        penalty = 0.5 * S_GetCrowdingFactor(density);
    } else if (activity == SocialWaitTask) {
        penalty = S_GetCrowdingFactor(density);
    }
    activityTime[activity] += seconds;
    weightedTime[activity] += seconds * weights[activity];
    crowdingTime[activity] += penalty * seconds;
}

void SocialCostAccumulator::Reset()
{
    activityTime.fill(0.0);
    weightedTime.fill(0.0);
    crowdingTime.fill(0.0);
}

double SocialCostAccumulator::GetActivityTime(int32_t activity) const
{
    return IsActivity(activity) ? activityTime[activity] : 0.0;
}

double SocialCostAccumulator::GetActivityWeightedTime(int32_t activity) const
{
    return IsActivity(activity) ? weightedTime[activity] : 0.0;
}

double SocialCostAccumulator::GetActivityCrowdingTime(int32_t activity) const
{
    return IsActivity(activity) ? crowdingTime[activity] : 0.0;
}

double SocialCostAccumulator::GetActivityWeightedCost(int32_t activity, double factor) const
{
    return GetActivityWeightedTime(activity) * factor;
}

double SocialCostAccumulator::GetActivityCrowdingCost(int32_t activity, double factor) const
{
    return GetActivityCrowdingTime(activity) * factor;
}

double SocialCostAccumulator::GetActivityTotalCost(int32_t activity, double factor) const
{
    return (GetActivityCrowdingTime(activity) + GetActivityWeightedTime(activity)) * factor;
}

double SocialCostAccumulator::GetActivityTotalCost(int32_t activity, double factor, double scale) const
{
    return (GetActivityCrowdingTime(activity) + GetActivityWeightedTime(activity)) * factor * scale;
}

double SocialCostAccumulator::GetTotalTime() const { return Sum(activityTime); }
double SocialCostAccumulator::GetTotalWeightedTime() const { return Sum(weightedTime); }
double SocialCostAccumulator::GetTotalCrowdingTime() const { return Sum(crowdingTime); }
double SocialCostAccumulator::GetTotalWeightedCost(double factor) const { return Sum(weightedTime) * factor; }
double SocialCostAccumulator::GetTotalCrowdingCost(double factor) const { return Sum(crowdingTime) * factor; }

double SocialCostAccumulator::GetTotalCost(double factor) const
{
    return (Sum(weightedTime) + Sum(crowdingTime)) * factor;
}

double SocialCostAccumulator::GetTotalCost(double factor, double scale) const
{
    return (Sum(weightedTime) + Sum(crowdingTime)) * factor * scale;
}
