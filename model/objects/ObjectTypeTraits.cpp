#include "model/objects/ObjectTypeTraits.h"

#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"

namespace {

constexpr int kUsed = ObjectTypeTraits::UsedBySimulation;
constexpr int kProject = ObjectTypeTraits::ProjectObject;
constexpr int kCreates = ObjectTypeTraits::CreatesAgents;
constexpr int kMap = ObjectTypeTraits::MapQueryKind;

// One function-local static per family of (kind, sub-kind) pairs.
const ObjectTypeTraits& EmptyTraits()
{
    static const ObjectTypeTraits S_record;
    return S_record;
}
const ObjectTypeTraits& SimulatedProjectTraits()
{
    static const ObjectTypeTraits S_record = ObjectTypeTraits::Filled({kUsed, kProject});
    return S_record;
}
const ObjectTypeTraits& SimulatedRunTimeTraits()
{
    static const ObjectTypeTraits S_record = ObjectTypeTraits::Filled({kUsed});
    return S_record;
}
const ObjectTypeTraits& UnsimulatedProjectTraits()
{
    static const ObjectTypeTraits S_record = ObjectTypeTraits::Filled({kProject});
    return S_record;
}
const ObjectTypeTraits& AgentCreatingEventTraits()
{
    static const ObjectTypeTraits S_record = ObjectTypeTraits::Filled({kUsed, kProject, kCreates});
    return S_record;
}
const ObjectTypeTraits& MapQueryTraits()
{
    static const ObjectTypeTraits S_record = ObjectTypeTraits::Filled({kProject, kMap});
    return S_record;
}

bool IsListedActorKind(int subKind)
{
    switch (subKind) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
    case 12: case 19: case 20: case 22: case 23: case 24: case 25: case 26:
        return true;
    default:
        return false;
    }
}

}  // namespace

const ObjectTypeTraits& GetObjectTypeTraits(int kind, int subKind)
{
    switch (kind) {
    case SimObjectActor:
        return IsListedActorKind(subKind) ? SimulatedProjectTraits() : EmptyTraits();
    case SimObjectEvent:
        switch (subKind) {
        case 1: case 2: case 4: case 5: case 8: case 13:
            return SimulatedProjectTraits();
        case 3: case 6: case 7: case 9: case 10: case 11: case 12:
            return AgentCreatingEventTraits();
        default:
            return EmptyTraits();
        }
    case SimObjectGroup:
        // Transform groups only move their members; every other sub-kind,
        // listed or not, is a group the simulation uses.
        return subKind == 5 ? UnsimulatedProjectTraits() : SimulatedProjectTraits();
    case SimObjectQuery:
        if (subKind >= 11 && subKind <= 31)
            return MapQueryTraits();
        if (subKind >= 1 && subKind <= 51)
            return UnsimulatedProjectTraits();
        return EmptyTraits();
    case SimObjectReferenceGeometry:
        return subKind >= 0 && subKind <= 3 ? UnsimulatedProjectTraits() : EmptyTraits();
    case SimObjectAgent:
    case SimObjectGoal:
    case SimObjectWaypoint:
        return SimulatedRunTimeTraits();
    case SimObjectCamera:
    case SimObjectNamedAgentFilter:
    case SimObjectNamedTrip:
        return UnsimulatedProjectTraits();
    case SimObjectToken:
    case SimObjectTally:
    case SimObjectProfile:
    case SimObjectAgentAction:
    case SimObjectAgentTest:
    case SimObjectBookmark:
    case SimObjectDispatch:
    case SimObjectSimulationRun:
    case SimObjectTrigger:
    case SimObjectNetwork:
    case SimObjectScript:
        return SimulatedProjectTraits();
    default:
        return EmptyTraits();
    }
}

int GetObjectTypeId(const SimObject* object)
{
    return object->GetTypeId();
}

int GetObjectSubTypeId(const SimObject* object)
{
    return object->GetSubTypeId();
}

int GetObjectIdNumber(const SimObject* object)
{
    return object == nullptr ? -1 : object->GetId();
}
