#pragma once

// Actor: the scene object that takes part in the built environment of a
// simulation (floors, portals, links, stairs, servers and the other kinds).
// Every actor is of object kind 0; its actor type is its sub-kind. Each actor
// draws from its own random generator, created at initialisation and seeded
// from its name and the project's RandomSeed setting, so two actors with the
// same name draw the same numbers, and moving an actor does not change them.

#include <memory>
#include <string>

#include "model/scene/SceneObject.h"

class CEActor;
class FineRandomGenerator;
class NetworkActor;
class WalkableActor;

namespace qx {
/// The holder of the actor enumerations.
class ActorEnums {
public:
    enum ActorType {
        UnclassifiedActor = 0,
        WorldActor = 1,
        FloorActor = 2,
        PortalActor = 3,
        LinkActor = 4,
        RampActor = 5,
        StairActor = 6,
        EscalatorActor = 7,
        BarrierActor = 8,
        VisOnlyActor = 9,
        SignActor = 10,
        WaitZoneActor = 11,
        AgentAvatar = 12,
        ICEBvrPlayback = 13,
        ICELOS = 14,
        ICECordonLine = 15,
        ICECountCube = 16,
        ICETime = 17,
        ICEEvac = 18,
        PathActor = 19,
        ServerActor = 20,
        ICEVision = 21,
        CordonActor = 22,
        RegionActor = 23,
        ElevatorActor = 24,
        WaitSpaceActor = 25,
        BillboardActor = 26,
    };
    virtual ~ActorEnums() = default;
};
}  // namespace qx

class Actor : public SceneObject, public qx::ActorEnums {
public:
    Actor(const qx::GlobalID& globalId, int index, std::string name);
    ~Actor() override;

    int GetTypeId() const override;
    int GetSubTypeId() const override { return GetActorType(); }
    std::string GetSubTypeName() const override;
    std::string GetTypeDisplayName() const override;
    /// Once: creates the random generator, runs the scene object's Init and
    /// logs "Initializing object (name:index)" at debug level.
    bool Init(const Settings& settings) override;
    /// Logs "Finalizing object (name:index)" when initialised; the random
    /// generator stays.
    void Uninit() override;
    /// The scene-object copy; false when the other is not an actor.
    bool CopyFrom(const SimObject* other) override;
    Actor* AsActor() override { return this; }
    const Actor* AsActor() const override { return this; }

    /// The kind's constant (qx::ActorEnums::ActorType).
    virtual int GetActorType() const = 0;
    virtual NetworkActor* AsNetworkActor() { return nullptr; }
    virtual const NetworkActor* AsNetworkActor() const { return nullptr; }
    virtual WalkableActor* AsWalkableActor() { return nullptr; }
    virtual const WalkableActor* AsWalkableActor() const { return nullptr; }
    virtual CEActor* AsCEActor() { return nullptr; }
    virtual const CEActor* AsCEActor() const { return nullptr; }

    /// Null until the first initialisation.
    FineRandomGenerator* GetRandomGenerator() const { return randomGenerator_.get(); }

private:
    std::shared_ptr<FineRandomGenerator> randomGenerator_;
};
