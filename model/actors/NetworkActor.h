#pragma once

// NetworkActor: the base of every actor that is a node of the navigation
// network (floors, wait spaces, links, paths, stairs, ramps, escalators,
// elevators, portals, servers).
//
//   counters   DirtyCount (a change needs the actor's network references
//              rebuilt) and ChangeCount (a rebuild happened); both only grow,
//              one at a time. A geometry change dirties the actor and every
//              actor it is network-connected to.
//   costs      DistanceCost and QueueCostFactor, frozen at compilation.
//   zones      primary and secondary zone membership, read from the zone
//              sets before compilation and from the compiled zone map after.
//   run time   what the navigation network hangs on a compiled actor:
//              connectors with a per-neighbour count, incoming and outgoing
//              channels, goals (model/actors/NetworkRuntime.h).
//   agents     OnAgentPlaced/OnAgentRemoved/OnAgentsArrived/OnAgentsLeft fix
//              the order of counting and zone actions; the kinds extend the
//              four virtual halves.
//
// Threads: none of this locks. The agent notifications run on the thread the
// simulation calls them from; the kinds keep their own counters safe.

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/GlobalID.h"
#include "model/actors/NetworkRuntime.h"
#include "model/scene/Actor.h"

class Zone;

class NetworkActor : public Actor {
public:
    using GlobalIDVisitor = std::function<void(const qx::GlobalID&)>;

    /// One neighbour reached through attached connectors.
    struct ConnectedActor {
        int connectorCount = 0;
        NetworkActor* actor = nullptr;
    };

    /// Adds Visible, DistanceCost and the two internal counters.
    NetworkActor(const qx::GlobalID& globalId, int index, std::string name);
    /// Uninitialises (dropping a compile first), then forgets every pointer;
    /// nothing pointed to is deleted here.
    ~NetworkActor() override;

    // ---- Object interface --------------------------------------------------
    /// The actor's Init, then the primary zone memberships are pushed to the
    /// zones that do not list the actor yet.
    bool Init(const Settings& settings) override;
    void Uninit() override;
    /// The actor copy; false when the other is not a network actor. Of this
    /// class's data only the cached distance cost is copied.
    bool CopyFrom(const SimObject* other) override;
    /// Once: the scene-object compile, then the enabled zones of both zone
    /// sets and the two costs are frozen.
    bool CompileForSimulation(const Settings& settings) override;
    /// Channels are unlinked and dropped from the database, connectors
    /// disconnected, the zone map and goals forgotten.
    bool DeleteCompile() override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// The object's description, then the distance cost, the connected
    /// actors and both channel lists.
    void Describe(zr::Log& log) const override;
    NetworkActor* AsNetworkActor() override { return this; }
    const NetworkActor* AsNetworkActor() const override { return this; }

    // ---- Kind operations ---------------------------------------------------
    /// Whether route costs across the actor use its height difference.
    virtual bool IsVertical() const { return false; }
    /// Each object the actor is connected to in the network, once.
    virtual void ForEachNetworkConnectedGlobalID(const GlobalIDVisitor& visit) const = 0;
    /// The objects from which the actor can be entered.
    virtual void ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor& visit) const = 0;
    /// The objects into which the actor can be left.
    virtual void ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor& visit) const = 0;
    virtual bool SupportsPrimaryZoneMembership() const = 0;
    virtual bool SupportsSecondaryZoneMembership() const = 0;
    /// False here; walkable kinds put the agent on a clear spot of their surface.
    virtual bool PlaceAgentAtRandom(NetworkAgent* agent);
    /// Flow limit of a level-of-service grade (0 = A .. 5 = F), agents per
    /// metre of width per second; 0 for any other grade.
    virtual float GetFlowRatePerMetre(unsigned int grade) const;
    /// Null here; walkable kinds make the marshal of a channel on them.
    virtual Marshal* CreateMarshal(NetworkChannel* channel);
    /// Nothing here; kinds recompute the floors their ends rest on.
    virtual void UpdateNetworkReferences() {}
    /// Appends a channel whose origin is this actor (null is ignored).
    virtual void AddOutChannel(NetworkChannel* channel);

    // The halves of the agent notifications. `other` is the actor the agents
    // come from or go to, null when they are placed or removed.
    virtual void RunExitActions(const NetworkAgentList& agents, NetworkActor* other);
    virtual void RunEnterActions(const NetworkAgentList& agents, NetworkActor* other);
    /// Zones lose the agents; each agent's current surface is cleared.
    virtual void CountAgentsOut(const NetworkAgentList& agents, NetworkActor* other);
    /// Zones gain the agents; each agent's current surface is cleared.
    virtual void CountAgentsIn(const NetworkAgentList& agents, NetworkActor* other);

    // ---- Network structure -------------------------------------------------
    /// Called by a connector when it joins this actor to another.
    void AddConnector(NetworkConnector* connector);
    /// Detaches the first attached connector with that id.
    void RemoveConnector(int connectorId);
    void AddInChannel(NetworkChannel* channel);
    /// Remove the first channel with that object index; nothing when none.
    void RemoveInChannel(int channelIndex);
    void RemoveOutChannel(int channelIndex);
    const std::vector<NetworkConnector*>& GetConnectors() const { return connectors_; }
    /// Neighbour index -> count and actor, ascending index.
    const std::map<int, ConnectedActor>& GetConnectedActors() const { return connectedActors_; }
    const std::vector<NetworkChannel*>& GetInChannels() const { return inChannels_; }
    const std::vector<NetworkChannel*>& GetOutChannels() const { return outChannels_; }

    /// The builder's goal registry: a negative key is the default goal.
    void RegisterGoal(int key, SeekableGoal* goal);
    /// Null when none is registered under the key.
    SeekableGoal* GetGoal(int key) const;
    /// Frees the keyed map and forgets the default goal (no goal is deleted).
    void ResetGoals();

    // ---- Counters ------------------------------------------------------------
    /// DirtyCount + 1, unless the actor is changing its own attributes.
    void DirtyNetwork();
    /// The same, plus every network-connected actor that is not itself
    /// changing its own attributes.
    void DirtyNetworkAndNeighbors();
    /// UpdateNetworkReferences under the internal-update flag (put back as it
    /// was), then ChangeCount + 1.
    void RebuildNetworkReferences();
    int GetDirtyCount() const;
    int GetChangeCount() const;

    // ---- Costs -----------------------------------------------------------------
    /// Compiled: the frozen value; else the attribute.
    float GetDistanceCost() const;
    /// Compiled: the frozen value; else the attribute, or 1 without one.
    float GetQueueMultiplier() const;

    // ---- Zones -------------------------------------------------------------------
    bool IsInZone(const qx::GlobalID& zoneId) const;
    bool IsInZone(int zoneIndex) const;
    /// False for null.
    bool IsInZone(const Zone* zone) const;
    bool IsInAnyZone() const;
    /// Appends the zone indexes (the vector keeps its content).
    void GetZoneIDs(std::vector<int>& zoneIndexes) const;
    void GetZones(std::vector<Zone*>& zones) const;
    const std::map<int, Zone*>& GetCompiledZones() const { return compiledZones_; }

    // ---- Agent notifications ---------------------------------------------------
    /// CountAgentsIn, then RunEnterActions, with no other actor; nothing for null.
    void OnAgentPlaced(NetworkAgent* agent);
    /// RunExitActions, then CountAgentsOut, with no other actor; nothing for null.
    void OnAgentRemoved(NetworkAgent* agent);
    void OnAgentsArrived(const NetworkAgentList& agents, NetworkActor* from);
    void OnAgentsLeft(const NetworkAgentList& agents, NetworkActor* to);

protected:
    /// Reads a set-valued attribute as a list of identifiers (empty when absent).
    std::vector<qx::GlobalID> GetGlobalIDSet(int typeId) const;
    /// Value + 1 through the attribute; nothing when absent.
    void BumpIntAttribute(int typeId);

private:
    // The zone guard of the four notification halves: some zone is compiled
    // and the agents really cross into or out of this actor.
    bool PassesZoneGuard(const NetworkActor* other) const;
    Zone* FindZone(const qx::GlobalID& id) const;
    void DropChannels(std::vector<NetworkChannel*>& channels);
    void ForgetRuntimeData();

    std::vector<NetworkConnector*> connectors_;
    std::map<int, ConnectedActor> connectedActors_;
    std::vector<NetworkChannel*> inChannels_;
    std::vector<NetworkChannel*> outChannels_;
    std::map<int, Zone*> compiledZones_;
    SeekableGoal* defaultGoal_ = nullptr;
    std::unique_ptr<std::unordered_map<int, SeekableGoal*>> keyedGoals_;
    float cachedDistanceCost_ = 0.0f;
    float cachedQueueMultiplier_ = 1.0f;
};
