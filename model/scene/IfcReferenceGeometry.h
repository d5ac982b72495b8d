#pragma once

#include "model/scene/ReferenceGeometry.h"

/// Reference geometry of one element of an IFC building model: its mesh and
/// its IFC name, GlobalId, type and type display name. It shows its element
/// type (IfcTypeDisplayName) as its kind's display name.
class IfcReferenceGeometry : public ReferenceGeometry {
public:
    explicit IfcReferenceGeometry(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                                  std::string name = std::string());

    SimObject* CreateBlank() const override;
    int GetReferenceGeometryType() const override;
    /// The IfcTypeDisplayName attribute, empty while it is.
    std::string GetReferenceGeometryTypeDisplayName() const override;
    IfcReferenceGeometry* AsIfcReferenceGeometry() override { return this; }
    const IfcReferenceGeometry* AsIfcReferenceGeometry() const override { return this; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    std::string GetIfcName() const;
    std::string GetIfcGlobalID() const;
    int GetIfcType() const;
    std::string GetIfcTypeDisplayName() const;
};
