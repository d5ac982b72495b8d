#pragma once

// The enumerations of events and their population settings, with their name
// tables: identifiers are what project files store, display names are shown
// after translation.

class EnumNameTable;

namespace qx {

struct EventEnums {
    /// Which population settings give the number of agents.
    enum PopulationCountType : int {
        PopulationCountTotal = 0,
        PopulationCountRandom = 1,
        PopulationCountSchedule = 2,
        PopulationCountCountByOrigin = 3,
        PopulationCountCountByDestination = 4,
        PopulationCountTableByOrigin = 5,
        PopulationCountTableByDestination = 6,
        PopulationCountMatrix = 7,
    };

    /// How the agents arrive over time.
    enum DemandType : int {
        DemandInstant = 0,
        DemandInterval = 1,
        DemandDistribution = 2,
        DemandTable = 3,
    };

    /// How created agents are coloured.
    enum EventColorType : int {
        EventColorObjectEqual = 0,
        EventColorObjectLighter = 1,
        EventColorObjectDarker = 2,
        EventColorCustom = 3,
        EventColorScheme = 4,
    };

    /// The event kinds; also the sub-kind of every event object (kind 2).
    enum EventType : int {
        EventUnknown = 0,
        EventGate = 1,
        EventServer = 2,
        EventEvacuation = 3,
        EventAction = 4,
        EventTimeReference = 5,
        EventTimetable = 6,
        EventGeneric = 7,
        EventWorkbenchEvacuation = 8,
        EventVehicleArrival = 9,
        EventCirculate = 10,
        EventWorkbenchFactory = 11,
        EventJourney = 12,
        EventTally = 13,
    };
};

/// How a created agent's destination is chosen from the destination list.
enum DestinationAssignment : int {
    DestinationInvalid = -1,
    DestinationNone = 0,
    DestinationAssigned = 1,
    DestinationLowestCost = 2,
    DestinationInOrder = 3,
};

/// Context "ctxEventPopulationSourceType".
const EnumNameTable& GetEnumNameTable(EventEnums::PopulationCountType);
/// Context "ctxEventArrivalType".
const EnumNameTable& GetEnumNameTable(EventEnums::DemandType);
/// Context "ctxEventColour".
const EnumNameTable& GetEnumNameTable(EventEnums::EventColorType);
/// Context "ctxDestinationAssignment"; default -1 "DestinationInvalid".
const EnumNameTable& GetEnumNameTable(DestinationAssignment);

}  // namespace qx
