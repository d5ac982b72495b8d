#pragma once

// Network actors for the set-up tests. The network-actor classes arrive with
// the actor work; until then a stand-in actor of a chosen actor type says it
// is a network actor and files itself in the network-actor table, which is
// all that network membership reads. Its "network actor" pointer is only
// ever compared, never followed.

#include <memory>
#include <string>

#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/scene/Actor.h"
#include "tests/support/NumberedId.h"

namespace setuptest {

class StandInNetworkActor : public Actor {
public:
    StandInNetworkActor(int actorType, const qx::GlobalID& id, int index, std::string name)
        : Actor(id, index, std::move(name)), actorType_(actorType)
    {
    }
    SimObject* CreateBlank() const override
    {
        return new StandInNetworkActor(actorType_, qx::GlobalID(), -1, std::string());
    }
    int GetActorType() const override { return actorType_; }
    NetworkActor* AsNetworkActor() override { return reinterpret_cast<NetworkActor*>(this); }
    const NetworkActor* AsNetworkActor() const override { return reinterpret_cast<const NetworkActor*>(this); }
    void AttachToObjectDB(ObjectDB& db) override
    {
        db.GetKindTable<NetworkActor>().emplace(GetIndex(), AsNetworkActor());
        db.RegisterObject(this);
    }
    void DetachFromObjectDB(ObjectDB& db) override
    {
        db.GetKindTable<NetworkActor>().erase(GetIndex());
        db.UnregisterObject(this);
    }

private:
    int actorType_;
};

/// Adds a stand-in of `actorType` named `name` with index `index` and the
/// identifier ending in `index`.
inline SimObject* AddNetworkActor(ObjectDB& db, int actorType, const std::string& name, int index)
{
    auto actor = std::make_shared<StandInNetworkActor>(actorType, qxtest::IdEndingIn(static_cast<std::uint8_t>(index)),
                                                       index, name);
    SimObject* raw = actor.get();
    return db.AddObject(actor) ? raw : nullptr;
}

}  // namespace setuptest
