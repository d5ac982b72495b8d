#include "model/actors/NetworkZones.h"

#include "core/Exception.h"

namespace network_zones {

namespace {

[[noreturn]] void Refuse()
{
    throw zr::Exception("Zones are not available in this build.");
}

}  // namespace

int GetIndex(const Zone&) { Refuse(); }
bool IsEnabled(const Zone&) { Refuse(); }
bool HasBaseMember(const Zone&, const qx::GlobalID&) { Refuse(); }
bool AcceptsMember(const Zone&, const SimObject&) { Refuse(); }
void AddMember(Zone&, const qx::GlobalID&) { Refuse(); }
void RemoveMember(Zone&, const qx::GlobalID&) { Refuse(); }
void MarkDirty(Zone&) { Refuse(); }
void RunEnterActions(Zone&, const NetworkAgentList&, NetworkActor*) { Refuse(); }
void RunExitActions(Zone&, const NetworkAgentList&, NetworkActor*) { Refuse(); }
void CountAgentsIn(Zone&, const NetworkAgentList&, NetworkActor*) { Refuse(); }
void CountAgentsOut(Zone&, const NetworkAgentList&, NetworkActor*) { Refuse(); }

}  // namespace network_zones
