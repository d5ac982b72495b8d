#pragma once

// Choices of portals. Tables are reached through GetEnumNameTable
// (argument-dependent lookup from EnumAttributeData<E>); both use context
// "ctxPortal". Identifiers are what project files store.

class EnumNameTable;

struct PortalActorEnums {
    /// Whether agents may also leave the model through the portal.
    enum NetworkBehaviorType {
        NetworkBehaviorAutomatic = 0,
        NetworkBehaviorEntranceOnly = 1,
        NetworkBehaviorEntranceAndWaypoint = 2,
    };

    /// Where new agents are placed.
    enum DistributionType {
        DistributionAlongLine = 0,
        DistributionOnPortalArea = 1,
        DistributionOnFloorArea = 2,
    };

};

const EnumNameTable& GetEnumNameTable(PortalActorEnums::NetworkBehaviorType);
const EnumNameTable& GetEnumNameTable(PortalActorEnums::DistributionType);
