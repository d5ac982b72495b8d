#pragma once

// LinkActor: a flat walkable connection between two places, typically two
// floors, with a ball end and a box end. Its geometry is a free triangle
// mesh (by default a 1 m by 2 m rectangle 0.02 m above the link's ground,
// shared by all new links); LinkAttr::GeometryType chooses between the mesh
// and a parametric rectangle, and Width / Length describe the rectangle.
//
// Rectangle geometry is not part of this build: asking for it refuses with
// "... is not available in this build." and the link stays a mesh.

#include <string>

#include "model/actors/CEActor.h"

class LinkActor : public CEActor {
public:
    LinkActor(const qx::GlobalID& globalId = qx::GlobalID(), int index = -1, std::string name = std::string());
    ~LinkActor() override;

    SimObject* CreateBlank() const override;
    int GetActorType() const override { return qx::ActorEnums::LinkActor; }
    bool CompileForSimulation(const Settings& settings) override;
    /// Refuses a switch to rectangle geometry (see the file comment).
    bool CanAcceptAttributeValue(const Attribute& attribute, const AttributeData& proposed) override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// Width and Length are in use only for a rectangle link.
    bool IsAttributeInUse(const Attribute& attribute) const override;
    void AttachToObjectDB(ObjectDB& db) override;
    void DetachFromObjectDB(ObjectDB& db) override;
    /// A change of the body (its goal attributes edited, say) brings the goal
    /// geometry up to date; a link announces nothing for it.
    void NotifyBodyChanged(const std::shared_ptr<Body>& oldBody) override;

    /// The mesh every new link starts with; built once, kept for the life of
    /// the library.
    static geometry::MeshGeometry* S_GetDefaultMesh();

private:
    bool updatingGoals_ = false;
};
