#include "model/actors/FloorActor.h"

#include <unordered_set>

#include "attributes/Attribute.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "core/ReferenceCounted.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "geometry/RectangleGeometryParameters.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/FloorAttr.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/WalkableActorAttr.h"
#include "model/actors/WalkableSurface.h"
#include "model/scene/SceneObjectAttr.h"

namespace {

// Attribute flag words: an empty value is valid (64); 256 | 64; the internal
// word with the bit 512 of network members' derived sets.
constexpr std::uint32_t kEmptyValid = 64;
constexpr std::uint32_t kZoneSetFlags = 320;
constexpr std::uint32_t kConnectionSetFlags = 566;

struct GlobalIDHasher {
    std::size_t operator()(const qx::GlobalID& id) const noexcept
    {
        std::size_t h = 0;
        for (std::uint8_t b : id.bytes)
            h ^= b + 0x9e3779b9u + (h << 6) + (h >> 2);
        return h;
    }
};

}  // namespace

FloorActor::FloorActor(const qx::GlobalID& globalId, int index, std::string name)
    : WalkableActor(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyValid);
    AddAttribute(std::make_unique<WalkableActorAttr::IsVirtual>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreBarriers>());
    AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreNeighbors>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMovementStandard>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBias>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalDirectionBiasEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedEnabled>());
    AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedFlat>());
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), kZoneSetFlags);
    AddAttributeWithFlags(std::make_unique<FloorAttr::ConnectedIn>(), kConnectionSetFlags);
    AddAttributeWithFlags(std::make_unique<FloorAttr::ConnectedOut>(), kConnectionSetFlags);
    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    // Kept as stored until agent actions can run them.
    AddAttributeWithFlags(std::make_unique<NetworkMemberAttr::ActionEnter>(), kEmptyValid);
    AddAttributeWithFlags(std::make_unique<NetworkMemberAttr::ActionExit>(), kEmptyValid);
    // Outside a database this sends nothing; the body takes its own reference.
    GetBody()->SetGeometryAtIndex(0, GetDefaultMesh(), false);
    SetWalkableSurface(new WalkableSurface());
}

FloorActor::~FloorActor()
{
    Uninit();
}

geometry::MeshGeometry* FloorActor::GetDefaultMesh()
{
    // Held for the life of the process: one reference is never released.
    static geometry::MeshGeometry* const S_mesh = [] {
        geometry::MeshGeometry* mesh = RectangleGeometryParameters::S_GetDefault().CreateGeometry();
        zr::AddReference(mesh);
        return mesh;
    }();
    return S_mesh;
}

SimObject* FloorActor::CreateBlank() const
{
    return new FloorActor();
}

int FloorActor::GetActorType() const
{
    return qx::ActorEnums::FloorActor;
}

void FloorActor::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<FloorActor>(db, this);
}

void FloorActor::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<FloorActor>(db, this);
}

void FloorActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    WalkableActor::HandleAttributeChange(attribute, previous);
    const int typeId = attribute.GetTypeId();
    if (typeId == FloorAttr::ConnectedIn::TypeId() || typeId == FloorAttr::ConnectedOut::TypeId())
        DirtyNetwork();
}

void FloorActor::ForEachNetworkConnectedInGlobalID(const GlobalIDVisitor& visit) const
{
    for (const qx::GlobalID& id : GetGlobalIDSet(FloorAttr::ConnectedIn::TypeId()))
        visit(id);
}

void FloorActor::ForEachNetworkConnectedOutGlobalID(const GlobalIDVisitor& visit) const
{
    for (const qx::GlobalID& id : GetGlobalIDSet(FloorAttr::ConnectedOut::TypeId()))
        visit(id);
}

void FloorActor::ForEachNetworkConnectedGlobalID(const GlobalIDVisitor& visit) const
{
    std::unordered_set<qx::GlobalID, GlobalIDHasher> reported(8);
    reported.max_load_factor(1.0f);
    auto once = [&](const qx::GlobalID& id) {
        if (reported.insert(id).second)
            visit(id);
    };
    ForEachNetworkConnectedInGlobalID(once);
    ForEachNetworkConnectedOutGlobalID(once);
}

void FloorActor::ChangeSet(int typeId, const qx::GlobalID& id, bool add)
{
    GlobalIDSetAttributeData set;
    set.Copy(GetAttributeData(typeId));
    if (!(add ? set.Insert(id) : set.Remove(id)))
        return;
    // A real change reaches HandleAttributeChange, which dirties the network.
    if (Attribute* attribute = FindAttributeForUpdate(typeId))
        attribute->SetData(set);
}

void FloorActor::RemoveConnectedIn(const qx::GlobalID& id)
{
    ChangeSet(FloorAttr::ConnectedIn::TypeId(), id, false);
}

void FloorActor::RemoveConnectedOut(const qx::GlobalID& id)
{
    ChangeSet(FloorAttr::ConnectedOut::TypeId(), id, false);
}

void FloorActor::AddConnectedIn(const qx::GlobalID& id)
{
    ChangeSet(FloorAttr::ConnectedIn::TypeId(), id, true);
}

void FloorActor::AddConnectedOut(const qx::GlobalID& id)
{
    ChangeSet(FloorAttr::ConnectedOut::TypeId(), id, true);
}
