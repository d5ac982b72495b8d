#pragma once

#include "model/scene/ReferenceGeometry.h"

/// Reference geometry of meshes taken from other modelling tools (any
/// geometry components). Also what an unknown reference-geometry sub-type loads as.
class GenericReferenceGeometry : public ReferenceGeometry {
public:
    explicit GenericReferenceGeometry(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                                      std::string name = std::string());

    SimObject* CreateBlank() const override;
    int GetReferenceGeometryType() const override;
    GenericReferenceGeometry* AsGenericReferenceGeometry() override { return this; }
    const GenericReferenceGeometry* AsGenericReferenceGeometry() const override { return this; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
};
