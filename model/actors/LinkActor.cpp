#include "model/actors/LinkActor.h"

#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/ReferenceCounted.h"
#include "core/Tri3d.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/LinkAttr.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"

LinkActor::LinkActor(const qx::GlobalID& globalId, int index, std::string name)
    : CEActor(globalId, index, std::move(name))
{
    SetWalkableSurface(new WalkableSurface());

    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsVirtual>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreBarriers>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreNeighbors>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandard>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBias>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBiasEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedFlat>());
    AddAttribute(std::make_unique<LinkAttr::GeometryType>());
    AddAttribute(std::make_unique<LinkAttr::Width>());
    AddAttribute(std::make_unique<LinkAttr::Length>());
    AddPriorityAndDirectionAttributes();

    Body* body = GetBody();
    body->AddAttribute(new CEActorAttr::GoalLineTransposed(), 48);
    body->AddAttribute(new CEActorAttr::GoalVertexIndices());
    body->AddAttribute(new CEActorAttr::GoalPointPositions());

    SetGeometryAtIndex(0, S_GetDefaultMesh(), true);

    std::vector<int> indices;
    for (const Vec3d& probe : {Vec3d(0.5, 0.02, -1), Vec3d(-0.5, 0.02, -1), Vec3d(-0.5, 0.02, 1), Vec3d(0.5, 0.02, 1)})
        indices.push_back(GetNearestVertexIndex(probe));
    body->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), indices);
    UpdateGoalGeometry();
}

LinkActor::~LinkActor()
{
    SimObject::Uninit();
}

geometry::MeshGeometry* LinkActor::S_GetDefaultMesh()
{
    static geometry::MeshGeometry* const S_mesh = [] {
        const Vec3d a(-0.5, 0.02, 1), b(0.5, 0.02, 1), c(-0.5, 0.02, -1), d(0.5, 0.02, -1);
        auto* mesh = new geometry::MeshGeometry({Tri3d(a, b, c), Tri3d(c, b, d)}, 1e-6);
        // Held for the life of the library; every link adds its own reference.
        zr::AddReference(mesh);
        return mesh;
    }();
    return S_mesh;
}

SimObject* LinkActor::CreateBlank() const
{
    return new LinkActor();
}

bool LinkActor::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    return CEActor::CompileForSimulation(settings);
}

bool LinkActor::CanAcceptAttributeValue(const Attribute& attribute, const AttributeData& proposed)
{
    if (attribute.GetTypeId() == LinkAttr::GeometryType::TypeId() &&
        proposed.GetInt() == LinkActorEnums::RectangleGeometry)
        throw zr::Exception("Rectangle geometry for link " + GetName() + " is not available in this build.");
    return CEActor::CanAcceptAttributeValue(attribute, proposed);
}

void LinkActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    // The element already brings the goals up to date after a geometry
    // change; the rectangle's width and length have nothing to follow while
    // links hold meshes only.
    CEActor::HandleAttributeChange(attribute, previous);
}

bool LinkActor::IsAttributeInUse(const Attribute& attribute) const
{
    if (!CEActor::IsAttributeInUse(attribute))
        return false;
    const int id = attribute.GetTypeId();
    if (id == LinkAttr::Width::TypeId() || id == LinkAttr::Length::TypeId())
        return GetAttributeData(LinkAttr::GeometryType::TypeId()).GetInt() == LinkActorEnums::RectangleGeometry;
    return true;
}

void LinkActor::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<LinkActor>(db, this);
}

void LinkActor::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<LinkActor>(db, this);
}

void LinkActor::NotifyBodyChanged(const std::shared_ptr<Body>& /*oldBody*/)
{
    // Storing the goals changes the body again; that change is this one's
    // own doing and needs no second pass.
    if (updatingGoals_)
        return;
    updatingGoals_ = true;
    UpdateGoalGeometry();
    updatingGoals_ = false;
}
