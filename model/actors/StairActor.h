#pragma once

// StairActor: a stair between two levels. Its default geometry is generated
// from the default straight-run parameters (run 4.5, width 1.5, rise 2.6,
// 30 degrees), shared by all new stairs. Its speed factors follow empirical
// stair speeds for the unconstrained and Fruin commuter standards and the
// stair values of the PD 7974 speed-density method for the third standard.

#include <string>

#include "model/actors/VerticalCEActor.h"

class StairActor : public VerticalCEActor {
public:
    StairActor(const qx::GlobalID& globalId = qx::GlobalID(), int index = -1, std::string name = std::string());
    ~StairActor() override;

    SimObject* CreateBlank() const override;
    int GetActorType() const override { return qx::ActorEnums::StairActor; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
    /// Stairs are read against the stair level-of-service table.
    int GetLevelOfServiceKind() const override { return 1; }

    float ComputeFactorA(int column, float angle) const override;
    float ComputeFactorB(int column, float angle) const override;
    float ComputeLimit(int column, float angle) const override;

    static geometry::MeshGeometry* S_GetDefaultMesh();
};
