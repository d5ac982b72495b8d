#pragma once

/// The kind of a project object: what the object database files it under, what
/// object filters compare and what the project file stores (by identifier, see
/// model/ObjectTypeNames.h). Five kinds (actor, event, group, query, reference
/// geometry) refine it by a sub-kind of their own enumeration; every other kind
/// has sub-kind 0. No value outside 0..21 is a kind.
enum SimObjectType : int {
    SimObjectActor = 0,
    SimObjectAgent = 1,
    SimObjectEvent = 2,
    SimObjectToken = 3,
    SimObjectTally = 4,
    SimObjectProfile = 5,
    SimObjectAgentAction = 6,
    SimObjectAgentTest = 7,
    SimObjectCamera = 8,
    SimObjectBookmark = 9,
    SimObjectDispatch = 10,
    SimObjectGoal = 11,
    SimObjectWaypoint = 12,
    SimObjectSimulationRun = 13,
    SimObjectGroup = 14,
    SimObjectQuery = 15,
    SimObjectNamedAgentFilter = 16,
    SimObjectNamedTrip = 17,
    SimObjectReferenceGeometry = 18,
    SimObjectTrigger = 19,
    SimObjectNetwork = 20,
    SimObjectScript = 21,
};
