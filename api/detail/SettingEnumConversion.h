#pragma once

// The settings that agent tests and triggers share, between the interface's
// numbers (from 0) and what the internal tests and triggers store. Every
// handle that carries one of these settings converts through these tables in
// its constructors, setters and getters. Internal only.

#include "api/AgentAccess.h"
#include "api/ComparisonType.h"
#include "api/EventStateActivity.h"
#include "api/GateStateDirection.h"
#include "api/ServerAccessPoint.h"
#include "api/detail/EnumTable.h"

namespace Quorvix::detail {

inline constexpr EnumTable<ComparisonType, 5> kComparisonTypeTable{
    {{{ComparisonType::EQUAL, 0},
      {ComparisonType::GREATER_OR_EQUAL, 1},
      {ComparisonType::GREATER, 2},
      {ComparisonType::LESS_OR_EQUAL, 3},
      {ComparisonType::LESS, 4}}},
    "Internal error: Comparison type not recognized.",
    "Internal error: Comparison type not recognized.",
};

inline constexpr EnumTable<AgentAccess, 3> kAgentAccessTable{
    {{{AgentAccess::CLOSED, 0}, {AgentAccess::OPEN_TO_SOME, 1}, {AgentAccess::OPEN_TO_ALL, 2}}},
    "Internal error: Gate state type not recognized.",
    "Internal error: Gate state type not recognized.",
};

inline constexpr EnumTable<GateStateDirection, 4> kGateStateDirectionTable{
    {{{GateStateDirection::BOTH_DIRECTIONS, 1},
      {GateStateDirection::EITHER_DIRECTION, 2},
      {GateStateDirection::BALL_TO_BOX, 3},
      {GateStateDirection::BOX_TO_BALL, 4}}},
    "Internal error: Direction type not recognized.",
    "Internal error: Direction type not recognized.",
};

// The two directions have different texts: reading back names the test.
inline constexpr EnumTable<ServerAccessPoint, 4> kServerAccessPointTable{
    {{{ServerAccessPoint::ENTRANCE_AND_EXIT, 1},
      {ServerAccessPoint::ENTRANCE_OR_EXIT, 2},
      {ServerAccessPoint::ENTRANCE, 3},
      {ServerAccessPoint::EXIT, 4}}},
    "Internal error: Server state direction type not recognized.",
    "Internal error: Test direction type not recognized.",
};

// The model stores a mask of event activity bits; ANY_ACTIVITY is all nine.
inline constexpr EnumTable<EventStateActivity, 7> kEventStateActivityTable{
    {{{EventStateActivity::ANY_ACTIVITY, 511},
      {EventStateActivity::CREATING_AGENTS, 4},
      {EventStateActivity::EXECUTING_ACTION, 128},
      {EventStateActivity::OPENING_GATE, 8},
      {EventStateActivity::CLOSING_GATE, 16},
      {EventStateActivity::OPENING_SERVER, 32},
      {EventStateActivity::CLOSING_SERVER, 64}}},
    "Internal error: Event type not recognized.",
    "Internal error: Event type not recognized.",
};

}  // namespace Quorvix::detail
