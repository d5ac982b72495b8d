#pragma once

// Small concrete network and walkable kinds, and stand-ins for the run-time
// pieces of the navigation network (agents, connectors, channels), for the
// tests of the actor bases.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Log.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/WalkableActor.h"
#include "model/actors/WalkableActorAttr.h"

namespace actortest {

/// A network actor whose network neighbours are a fixed list and which
/// offers the zone sets and the queue cost.
class TestNetworkActor : public NetworkActor {
public:
    explicit TestNetworkActor(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = {},
                              bool primaryZones = true, bool secondaryZones = false)
        : NetworkActor(id, index, std::move(name)), primaryZones_(primaryZones), secondaryZones_(secondaryZones)
    {
        AddAttribute(std::make_unique<NetworkActorAttr::QueueCostFactor>());
        AddAttribute(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>());
        AddAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    }
    ~TestNetworkActor() override { Uninit(); }

    SimObject* CreateBlank() const override { return new TestNetworkActor(); }
    int GetActorType() const override { return 0; }
    void AttachToObjectDB(ObjectDB& db) override { ObjectTable::Add<NetworkActor>(db, this); }
    void DetachFromObjectDB(ObjectDB& db) override { ObjectTable::Remove<NetworkActor>(db, this); }
    void ForEachNetworkConnectedGlobalID(const GlobalIDVisitor& visit) const override
    {
        for (const qx::GlobalID& id : neighbours)
            visit(id);
    }
    void ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor& visit) const override
    {
        ForEachNetworkConnectedGlobalID(visit);
    }
    void ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor& visit) const override
    {
        ForEachNetworkConnectedGlobalID(visit);
    }
    bool SupportsPrimaryZoneMembership() const override { return primaryZones_; }
    bool SupportsSecondaryZoneMembership() const override { return secondaryZones_; }
    void UpdateNetworkReferences() override
    {
        ++updates;
        internalDuringUpdate = IsInternalUpdate();
    }

    void SetIds(int typeId, const std::vector<qx::GlobalID>& ids)
    {
        FindAttributeForUpdate(typeId)->SetData(GlobalIDSetAttributeData(ids));
    }

    std::vector<qx::GlobalID> neighbours;
    int updates = 0;
    bool internalDuringUpdate = false;

private:
    bool primaryZones_;
    bool secondaryZones_;
};

/// A walkable kind with every override attribute and a map resolution; it
/// holds no surface record unless a test hands one over.
class TestWalkable : public WalkableActor {
public:
    explicit TestWalkable(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = {},
                          bool withOverrides = true)
        : WalkableActor(id, index, std::move(name))
    {
        if (!withOverrides)
            return;
        AddAttribute(std::make_unique<WalkableActorAttr::IsVirtual>());
        AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreBarriers>());
        AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreNeighbors>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandardEnabled>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandard>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBias>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBiasEnabled>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedEnabled>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedUp>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedDown>());
        AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    }
    ~TestWalkable() override { Uninit(); }

    SimObject* CreateBlank() const override { return new TestWalkable(); }
    int GetActorType() const override { return 0; }
    void AttachToObjectDB(ObjectDB& db) override { ObjectTable::Add<WalkableActor>(db, this); }
    void DetachFromObjectDB(ObjectDB& db) override { ObjectTable::Remove<WalkableActor>(db, this); }
    void ForEachNetworkConnectedGlobalID(const GlobalIDVisitor&) const override {}
    void ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor&) const override {}
    void ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor&) const override {}
    bool SupportsPrimaryZoneMembership() const override { return true; }
    bool SupportsSecondaryZoneMembership() const override { return false; }
};

/// An agent that records what the actors tell it.
class FakeAgent : public NetworkAgent {
public:
    void SetCurrentSurface(WalkableActor* surface) override
    {
        this->surface = surface;
        ++surfaceChanges;
    }
    void CountVisit(int actorIndex) override { visits.push_back(actorIndex); }

    WalkableActor* surface = nullptr;
    int surfaceChanges = 0;
    std::vector<int> visits;
};

/// A connector between two actors (either may be null).
class FakeConnector : public NetworkConnector {
public:
    FakeConnector(int id, NetworkActor* first, NetworkActor* second) : id_(id), actors_(first, second) {}
    int GetConnectorId() const override { return id_; }
    std::pair<NetworkActor*, NetworkActor*> GetActors() const override { return actors_; }
    void Disconnect() override
    {
        ++disconnects;
        for (NetworkActor* actor : {actors_.first, actors_.second}) {
            if (actor != nullptr)
                actor->RemoveConnector(id_);
        }
        actors_ = {nullptr, nullptr};
    }

    int disconnects = 0;

private:
    int id_;
    std::pair<NetworkActor*, NetworkActor*> actors_;
};

/// A channel outside any database; Unlink leaves both actors' lists.
class FakeChannel : public NetworkChannel {
public:
    FakeChannel(int index, NetworkActor* origin, NetworkActor* destination)
        : index_(index), origin_(origin), destination_(destination)
    {
    }
    int GetChannelIndex() const override { return index_; }
    void Unlink() override
    {
        ++unlinks;
        if (destination_ != nullptr)
            destination_->RemoveInChannel(index_);
        if (origin_ != nullptr)
            origin_->RemoveOutChannel(index_);
        origin_ = destination_ = nullptr;
    }
    void DescribeChannel(zr::Log& log, const std::string& prefix) const override
    {
        log << "channel " << std::to_string(index_) << "\n" << prefix << "detail\n";
    }

    int unlinks = 0;

private:
    int index_;
    NetworkActor* origin_;
    NetworkActor* destination_;
};

}  // namespace actortest
