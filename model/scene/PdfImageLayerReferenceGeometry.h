#pragma once

#include "model/scene/ReferenceGeometry.h"

/// Reference geometry of the geometries of one image layer of a PDF page.
class PdfImageLayerReferenceGeometry : public ReferenceGeometry {
public:
    explicit PdfImageLayerReferenceGeometry(const qx::GlobalID& globalId = qx::GlobalID::Nil(), int index = -1,
                                            std::string name = std::string());

    SimObject* CreateBlank() const override;
    int GetReferenceGeometryType() const override;
    PdfImageLayerReferenceGeometry* AsPdfImageLayerReferenceGeometry() override { return this; }
    const PdfImageLayerReferenceGeometry* AsPdfImageLayerReferenceGeometry() const override { return this; }
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
};
