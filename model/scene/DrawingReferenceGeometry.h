#pragma once

#include "model/scene/ReferenceGeometry.h"

namespace geometry {
class DrawingGeometry;
}

/// Reference geometry of one 2-D drawing layer. A new one shows the shared
/// default drawing, a 10 by 10 square outline centred on the origin.
class DrawingReferenceGeometry : public ReferenceGeometry {
public:
    explicit DrawingReferenceGeometry(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                                      std::string name = std::string());

    /// The drawing every new drawing reference geometry shares (by reference).
    static geometry::DrawingGeometry* GetDefaultDrawing();

    SimObject* CreateBlank() const override;
    int GetReferenceGeometryType() const override;
    DrawingReferenceGeometry* AsDrawingReferenceGeometry() override { return this; }
    const DrawingReferenceGeometry* AsDrawingReferenceGeometry() const override { return this; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;

    bool GetRegionsEnabled() const;
    /// Through the attribute (with change notification).
    void SetRegionsEnabled(bool enabled);
};
