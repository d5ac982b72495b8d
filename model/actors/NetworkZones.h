#pragma once

// What a network actor asks of the zones it belongs to.
//
// Zones (group kind 0) are not part of this build, so no zone can enter the
// database's zone table and none of these is reached yet: every network-actor
// path that needs a zone first finds it in that table. The zone kind defines
// these functions in its own file when it lands and this file's stand-in
// bodies, which refuse, go.

#include "core/GlobalID.h"
#include "model/actors/NetworkRuntime.h"

class SimObject;
class Zone;

namespace network_zones {

/// The zone's object index.
int GetIndex(const Zone& zone);
/// SimObject::IsEnabled of the zone.
bool IsEnabled(const Zone& zone);
/// Whether the zone's own member list holds the identifier.
bool HasBaseMember(const Zone& zone, const qx::GlobalID& id);
/// Whether the zone's membership filter accepts the object.
bool AcceptsMember(const Zone& zone, const SimObject& object);
void AddMember(Zone& zone, const qx::GlobalID& id);
void RemoveMember(Zone& zone, const qx::GlobalID& id);
/// Bumps the zone's DirtyCount.
void MarkDirty(Zone& zone);

// Agents crossing into or out of a member actor; `other` is the actor they
// come from or go to (null when placed or removed).
void RunEnterActions(Zone& zone, const NetworkAgentList& agents, NetworkActor* other);
void RunExitActions(Zone& zone, const NetworkAgentList& agents, NetworkActor* other);
void CountAgentsIn(Zone& zone, const NetworkAgentList& agents, NetworkActor* other);
void CountAgentsOut(Zone& zone, const NetworkAgentList& agents, NetworkActor* other);

}  // namespace network_zones
