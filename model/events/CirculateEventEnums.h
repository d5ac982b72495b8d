#pragma once

class EnumNameTable;

/// How long an agent of a circulate event circulates.
struct CirculateEventEnums {
    enum LifetimeType : int {
        LifetimeForever = 0,                  ///< the whole simulation
        LifetimeForCount = 1,                 ///< a number of portal visits
        LifetimeForDuration = 2,              ///< a duration
        LifetimeForCountOrForDuration = 3,    ///< the first of the two
        LifetimeUntilTime = 4,                ///< until a simulation time
        LifetimeForCountOrUntilTime = 5,      ///< the first of the two
    };
};

/// Context "ctxCirculateLifetime": "For entire simulation" ... "Until time or count".
const EnumNameTable& GetEnumNameTable(CirculateEventEnums::LifetimeType);
