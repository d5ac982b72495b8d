#pragma once

// Reference geometry: backdrop geometry a project carries beside its walkable
// model (meshes of other tools, drawing layers, IFC elements, PDF image
// layers). A scene object with a lock: while Locked is set its components
// report that they cannot be edited (the edits themselves do not ask).

#include <string>

#include "model/scene/SceneObject.h"

class GenericReferenceGeometry;
class DrawingReferenceGeometry;
class IfcReferenceGeometry;
class PdfImageLayerReferenceGeometry;

class ReferenceGeometry : public SceneObject {
public:
    /// Adds Visible, Locked and TransformGroup.
    ReferenceGeometry(const qx::GlobalID& globalId, int index, std::string name);

    int GetTypeId() const override;
    int GetSubTypeId() const override { return GetReferenceGeometryType(); }
    std::string GetSubTypeName() const override { return GetReferenceGeometryTypeName(); }
    std::string GetTypeDisplayName() const override { return GetReferenceGeometryTypeDisplayName(); }
    /// The scene object's Init, once.
    bool Init(const Settings& settings) override;
    /// True exactly when Locked is false.
    bool CanEditComponents(const geometry::ComponentList& components) const override;
    ReferenceGeometry* AsReferenceGeometry() override { return this; }
    const ReferenceGeometry* AsReferenceGeometry() const override { return this; }

    virtual std::string GetReferenceGeometryTypeName() const;
    virtual std::string GetReferenceGeometryTypeDisplayName() const;
    /// The kind (ReferenceGeometryType).
    virtual int GetReferenceGeometryType() const = 0;
    virtual GenericReferenceGeometry* AsGenericReferenceGeometry() { return nullptr; }
    virtual const GenericReferenceGeometry* AsGenericReferenceGeometry() const { return nullptr; }
    virtual DrawingReferenceGeometry* AsDrawingReferenceGeometry() { return nullptr; }
    virtual const DrawingReferenceGeometry* AsDrawingReferenceGeometry() const { return nullptr; }
    virtual IfcReferenceGeometry* AsIfcReferenceGeometry() { return nullptr; }
    virtual const IfcReferenceGeometry* AsIfcReferenceGeometry() const { return nullptr; }
    virtual PdfImageLayerReferenceGeometry* AsPdfImageLayerReferenceGeometry() { return nullptr; }
    virtual const PdfImageLayerReferenceGeometry* AsPdfImageLayerReferenceGeometry() const { return nullptr; }

    bool IsLocked() const;
};
