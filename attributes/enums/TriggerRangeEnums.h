#pragma once

// The kinds of a trigger range (when an event is active). Kinds 0 to 5 are
// numbered like the kinds of TimeRange; 6 to 8 exist for trigger ranges only.
// Trigger ranges store and read their kind by the identifiers of
// GetTriggerRangeTypeNameTable, which are part of the project file format.

#include <cstdint>
#include <string>

class EnumNameTable;

class TriggerRangeEnums {
public:
    enum Type : std::int32_t {
        Invalid = 0,
        Unbounded = 1,
        Instant = 2,
        BoundedStart = 3,
        BoundedEnd = 4,
        Bounded = 5,
        BoundedDuration = 6,
        BoundedWhile = 7,
        Scheduled = 8,
    };
};

/// Context "ctxEventActiveRange"; misses answer Invalid ("TriggerRangeInvalid",
/// "Invalid"). Built on first use.
const EnumNameTable& GetTriggerRangeTypeNameTable();

/// The translated display name of a kind ("Whenever"); the default's for a
/// number without a row.
std::string GetTriggerRangeTypeDisplayName(std::int32_t type);
