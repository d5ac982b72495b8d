#pragma once

// The activities of the social cost queries and their default weights.

#include "core/EnumNameTable.h"

#include <array>
#include <cstdint>
#include <string>

/// Activities; the value is also the index into every per-activity list.
enum SocialCostActivity : int32_t {
    SocialWalkFloat = 0,
    SocialWalkStairsUp = 1,
    SocialWalkStairsDown = 2,
    SocialRideEscalator = 3,
    SocialRideElevator = 4,
    SocialWaitServerQueue = 5,
    SocialWaitServerProcess = 6,
    SocialWaitTask = 7,
    SocialCustom = 8,
};

constexpr int32_t kSocialCostActivityCount = 9;

/// One value per activity, indexed by activity.
using SocialCostValues = std::array<double, kSocialCostActivityCount>;

/// The activity name table (context "ctxSocialCostActivity", no default).
const EnumNameTable& GetSocialCostActivityTable();
/// The display label of an activity, translated in the table's context.
std::string GetSocialCostActivityName(int32_t activity);
/// 2.0, 4.0, 2.5, 1.5, 2.0, 3.4, 2.5, 2.5, 4.0 by activity.
const SocialCostValues& GetDefaultSocialCostWeights();
