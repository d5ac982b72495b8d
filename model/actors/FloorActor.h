#pragma once

// FloorActor (actor type 2): a horizontal walking area (a level, a platform,
// a concourse). Agents are created on floors, cross them and leave them
// through connection elements, portals, servers and elevators.
//
// A floor keeps two sets of network actors: those through which agents
// arrive on it (ConnectedIn) and leave it (ConnectedOut). The actors that
// reach the floor keep the sets when they recompute their floor connections;
// the sets are never stored. A new floor is the shared 10 m square.
//
// Its obstacle map is built before every other walkable actor's, since wait
// spaces cut theirs from their floor's.

#include "model/actors/WalkableActor.h"

namespace geometry {
class MeshGeometry;
}

class FloorActor : public WalkableActor {
public:
    /// The default square, an empty surface record and the floor's attributes.
    explicit FloorActor(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                        std::string name = std::string());
    ~FloorActor() override;

    /// The square every new floor starts with: x and z from -5 to 5 at height
    /// 0, built once and shared.
    static geometry::MeshGeometry* GetDefaultMesh();

    SimObject* CreateBlank() const override;
    /// qx::ActorEnums::FloorActor (2).
    int GetActorType() const override;
    /// Floor table, then the walkable levels and the registration.
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
    /// The walkable handling; a change of either connection set dirties the
    /// network.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;

    /// Members of ConnectedIn, in the set's order.
    void ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor& visit) const override;
    /// Members of ConnectedOut.
    void ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor& visit) const override;
    /// The union of both, each identifier once (in-set members first).
    void ForEachNetworkConnectedGlobalID(const GlobalIDVisitor& visit) const override;
    /// A floor is a primary member of zones, never a secondary one.
    bool SupportsPrimaryZoneMembership() const override { return true; }
    bool SupportsSecondaryZoneMembership() const override { return false; }

    /// Remove an identifier from ConnectedIn / ConnectedOut; nothing when absent.
    virtual void RemoveConnectedIn(const qx::GlobalID& id);
    virtual void RemoveConnectedOut(const qx::GlobalID& id);
    /// Add an identifier; nothing when present.
    void AddConnectedIn(const qx::GlobalID& id);
    void AddConnectedOut(const qx::GlobalID& id);

private:
    void ChangeSet(int typeId, const qx::GlobalID& id, bool add);
};
