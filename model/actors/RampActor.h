#pragma once

// RampActor: a sloped walkable connection between two levels. Its default
// geometry is a straight ramp 1.5 m wide and 7 m long, rising 0.5 m over a
// 6 m slope between two 0.5 m landings, shared by all new ramps. Agents
// moving in state 3 on it slow down with the slope (ComputeFactorA).

#include <string>

#include "model/actors/VerticalCEActor.h"

class RampActor : public VerticalCEActor {
public:
    RampActor(const qx::GlobalID& globalId = qx::GlobalID(), int index = -1, std::string name = std::string());
    ~RampActor() override;

    SimObject* CreateBlank() const override;
    int GetActorType() const override { return qx::ActorEnums::RampActor; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    /// Move-state 3 speed factor: 1 for PD 7974 (column 2); otherwise 1 up to
    /// 5 degrees, 0.885 up to 10 degrees, falling linearly to 0.75 at 20
    /// degrees and 0.75 beyond.
    float ComputeFactorA(int column, float angle) const override;

    static geometry::MeshGeometry* S_GetDefaultMesh();
};
