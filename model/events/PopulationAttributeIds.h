#pragma once

// Which attributes of an event hold each population setting, for the
// builder of agent-creating drivers: the single-population events name
// their shared event attributes, a vehicle arrival names its boarding ones.
// -1 marks a setting the event does not have.

struct PopulationAttributeIds {
    int countType = -1;       ///< value of the population source, not an id
    int count = -1;           ///< value of the total count, not an id
    int profile = -1;
    int birthAction = -1;
    int colorScheme = -1;
    int colorType = -1;
    int schedule = -1;
    int distribution = -1;
    int demandType = -1;
    int duration = -1;
    int demandWeights = -1;
    int origins = -1;
    int destinations = -1;
    int destinationAssignment = -1;
    int tableOrigins = -1;
    int tableDestinations = -1;
    int originTable = -1;
    int destinationTable = -1;
    int originDestinationMatrix = -1;
    int countByPortal = -1;
};
