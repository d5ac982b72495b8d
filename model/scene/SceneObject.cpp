#include "model/scene/SceneObject.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/xml/Group.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "model/objects/Handle.h"
#include "model/objects/ObjectAttributeChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Selection.h"
#include "model/scene/SceneObjectAttr.h"
#include "model/scene/TwoWayGroupObject.h"
#include "model/scene/TextureData.h"

namespace {

bool IsCounter(int typeId)
{
    return typeId == SceneObjectAttr::GeometryChangeCount::TypeId() ||
           typeId == SceneObjectAttr::HandleChangeCount::TypeId() ||
           typeId == SceneObjectAttr::TextureDataChangeCount::TypeId() ||
           typeId == SceneObjectAttr::ColorFunctionChangeCount::TypeId();
}

bool IsHandleType(int type)
{
    return type == 1024 || type == 2048 || type == 4096 || type == 8192;
}

TwoWayGroupObject* FindTwoWayGroup(ObjectDB* db, const qx::GlobalID& id)
{
    if (db == nullptr || id == qx::GlobalID::Nil())
        return nullptr;
    SimObject* object = db->GetObjectById(id);
    GroupObject* group = object ? object->AsGroupObject() : nullptr;
    return group ? group->AsTwoWayGroupObject() : nullptr;
}

}  // namespace

SceneObject::SceneObject(const qx::GlobalID& globalId, int index, std::string name)
    : SimObject(globalId, index, std::move(name))
{
    AddInternalAttribute(std::make_unique<SceneObjectAttr::GeometryChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::HandleChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::TextureDataChangeCount>());
    AddInternalAttribute(std::make_unique<SceneObjectAttr::ColorFunctionChangeCount>());
    // Installed directly: a new object starts with every counter at 0.
    body_ = new Body();
    InstallBodyCallback();
}

SceneObject::~SceneObject()
{
    // The object has left its database by now, so this sends nothing.
    SetBody(nullptr, true);
}

// ---- Object interface ----------------------------------------------------------------

bool SceneObject::Validate(IssueSet& issues)
{
    const bool objectValid = SimObject::Validate(issues);
    // The body's check runs even after the object's failed, so that every
    // problem is reported at once.
    const bool bodyValid = body_ == nullptr || body_->Validate(issues);
    return objectValid && bodyValid;
}

bool SceneObject::Equals(const SimObject* other) const
{
    const SceneObject* scene = other ? other->AsSceneObject() : nullptr;
    if (scene == nullptr || !SimObject::Equals(other))
        return false;
    if (body_ == nullptr || scene->body_ == nullptr)
        return body_ == nullptr && scene->body_ == nullptr;
    return body_->Equals(scene->body_);
}

bool SceneObject::Init(const Settings& settings)
{
    if (!SimObject::Init(settings))
        return false;
    if (!HasAttribute(SceneObjectAttr::TransformGroup::TypeId()))
        return true;
    const qx::GlobalID groupId = GetAttributeData(SceneObjectAttr::TransformGroup::TypeId()).GetGlobalID();
    TwoWayGroupObject* group = FindTwoWayGroup(GetObjectDB(), groupId);
    if (group && !group->HasBaseMemberGlobalID(GetGlobalID()) && group->AcceptsMember(this))
        group->AddMember(GetGlobalID());
    return true;
}

bool SceneObject::CopyFrom(const SimObject* other)
{
    if (!SimObject::CopyFrom(other))
        return false;
    const SceneObject* scene = other->AsSceneObject();
    if (scene == nullptr)
        return false;
    if (scene == this)
        return true;
    SetBody(nullptr, true);
    if (scene->body_)
        SetBody(new Body(*scene->body_), true);
    return true;
}

bool SceneObject::ReadXml(const xml::Group* group)
{
    if (!SimObject::ReadXml(group))
        return false;
    if (body_ == nullptr)
        return true;
    const xml::Group* bodyGroup = group->GetGroup("Body", false);
    if (bodyGroup == nullptr)
        return false;
    return body_->ReadXml(bodyGroup);
}

bool SceneObject::WriteXml(xml::Group* group) const
{
    if (!SimObject::WriteXml(group))
        return false;
    if (body_ == nullptr)
        return true;
    return body_->WriteXml(group->AddGroup("Body"));
}

bool SceneObject::CompileForSimulation(const Settings& settings)
{
    SimObject::CompileForSimulation(settings);
    // A simulation shows no analysis texture on the objects.
    if (body_)
        body_->SetTextureData(nullptr);
    return true;
}

bool SceneObject::ResetAttribute(int typeId)
{
    const Attribute* attribute = FindAttribute(typeId);
    if (attribute == nullptr)
        return false;
    if (attribute->HasAnyFlag(S_regenerateOnResetFlag))
        RegenerateGeometries();
    return SimObject::ResetAttribute(typeId);
}

void SceneObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SimObject::HandleAttributeChange(attribute, previous);
    // A change that a group made on this side must not be echoed to groups.
    if (IsInternalUpdate())
        return;
    if (attribute.GetTypeId() != SceneObjectAttr::TransformGroup::TypeId() || GetObjectDB() == nullptr)
        return;
    if (TwoWayGroupObject* oldGroup = FindTwoWayGroup(GetObjectDB(), previous.GetGlobalID()))
        oldGroup->RemoveMember(GetGlobalID());
    if (TwoWayGroupObject* newGroup = FindTwoWayGroup(GetObjectDB(), attribute.GetData().GetGlobalID()))
        newGroup->AddMember(GetGlobalID());
}

void SceneObject::AfterAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    ObjectDB* db = GetObjectDB();
    if (db == nullptr || !IsCounter(attribute.GetTypeId())) {
        SimObject::AfterAttributeChange(attribute, previous);
        return;
    }
    // Counters move as part of an edit whose own ObjectChangeMsg announces the
    // object's change; a second general message per edit would make every
    // listener refresh twice.
    db->MarkObjectChanged(this);
    db->SendMsg(ObjectAttributeChangeMsg(this, &attribute, previous));
    db->NotifyUsersOfAttributeChange(this, attribute, previous);
}

// ---- Own virtual operations ------------------------------------------------------------

BoundingSphere3d SceneObject::GetBoundingSphere()
{
    UpdateHandles();
    return body_ ? body_->GetBoundingSphered() : BoundingSphere3d();
}

void SceneObject::SetGeometry(geometry::Geometry* geometry, bool resetSelection)
{
    SetGeometryAtIndex(0, geometry, resetSelection);
}

void SceneObject::RegenerateGeometries()
{
    const int count = body_ ? body_->GetGeometryCount() : 0;
    for (int index = 0; index < count; ++index)
        RegenerateGeometryAtIndex(index);
}

void SceneObject::ResetGeometry(geometry::Geometry* geometry)
{
    ResetGeometryAtIndex(0, geometry);
}

void SceneObject::RegenerateGeometryAtIndex(int /*index*/) {}

bool SceneObject::IsGeometryValidAtIndex(int index) const
{
    const geometry::Geometry* geometry = body_ ? body_->GetGeometryAtIndex(index) : nullptr;
    if (geometry == nullptr)
        return false;
    if (const geometry::MeshGeometry* mesh = geometry->AsMeshGeometry())
        return mesh->GetVertexCount() > 0;
    if (const geometry::DrawingGeometry* drawing = geometry->AsDrawingGeometry())
        return drawing->GetShapeCount() > 0;
    return true;
}

bool SceneObject::CanEditComponents(const geometry::ComponentList& /*components*/) const
{
    return true;
}

geometry::Geometry* SceneObject::CloneGeometry() const
{
    const geometry::Geometry* first = body_ ? body_->GetFirstGeometry() : nullptr;
    return first ? first->Clone() : nullptr;
}

void SceneObject::NotifyBodyChanged(const std::shared_ptr<Body>& oldBody)
{
    if (ObjectDB* db = GetObjectDB())
        db->NotifyGeometryChange(this, oldBody);
}

BoundingBox3d SceneObject::GetComponentsBoundingBox(const geometry::ComponentList& components)
{
    UpdateHandles();
    if (body_ == nullptr)
        return BoundingBox3d();
    if (ListsWholeObject(components))
        return body_->GetBoundingBoxd();
    return body_->GetBoundingBoxd(Filter(components));
}

BoundingBox3d SceneObject::GetBoundingBox()
{
    UpdateHandles();
    return body_ ? body_->GetBoundingBoxd() : BoundingBox3d();
}

std::pair<Vec3d, double> SceneObject::GetComponentsCentroid(const geometry::ComponentList& components)
{
    UpdateHandles();
    if (body_ == nullptr)
        return {Vec3d(), 0.0};
    if (ListsWholeObject(components))
        return GetCentroid();
    return body_->GetCentroid(Filter(components));
}

std::pair<Vec3d, double> SceneObject::GetCentroid()
{
    UpdateHandles();
    return body_ ? body_->GetCentroid() : std::pair<Vec3d, double>{Vec3d(), 0.0};
}

bool SceneObject::HasComponentTypes(int typeMask) const
{
    return body_ != nullptr && body_->HasComponentsOfKinds(typeMask);
}

geometry::ComponentList SceneObject::GetAllComponents(int typeMask) const
{
    return body_ ? body_->GetAllComponents(GetIndex(), typeMask) : geometry::ComponentList();
}

geometry::ComponentID SceneObject::GetComponentID(const geometry::PickRay& ray, int typeMask, bool flag,
                                                 Vec3d* hitPoint, Vec3d* componentPoint) const
{
    if (body_ == nullptr)
        return geometry::ComponentID();
    geometry::ComponentID id = body_->GetComponentID(ray, typeMask, flag, hitPoint, componentPoint);
    if (id.kind != 0)
        id.objectIndex = GetIndex();
    return id;
}

std::vector<geometry::ComponentHit> SceneObject::GetComponentHits(const geometry::PickRay& ray, int typeMask,
                                                                  bool flag) const
{
    if (body_ == nullptr)
        return {};
    std::vector<geometry::ComponentHit> hits = body_->GetComponentHits(ray, typeMask, flag);
    for (geometry::ComponentHit& hit : hits)
        hit.component.objectIndex = GetIndex();
    return hits;
}

geometry::ComponentList SceneObject::GetComponentIDs(const geometry::PickBeam& beam, int typeMask, bool flag) const
{
    if (body_ == nullptr)
        return {};
    geometry::ComponentList ids = body_->GetComponentIDs(beam, typeMask, flag);
    for (geometry::ComponentID& id : ids)
        id.objectIndex = GetIndex();
    return ids;
}

bool SceneObject::CanTransformComponents(const geometry::ComponentList& components)
{
    if (!CanEditComponents(components))
        return false;
    if (ListsWholeObject(components))
        return true;
    UpdateHandles();
    return body_ != nullptr && body_->HasTransformableComponents(Filter(components));
}

int SceneObject::GetHandleCount(int /*handleType*/) const
{
    return -1;
}

int SceneObject::GetHandleEnabledAttributeId(const geometry::ComponentID& /*handle*/) const
{
    return -1;
}

int SceneObject::GetHandleRole(const geometry::ComponentID& /*handle*/) const
{
    return 0;
}

geometry::ComponentList SceneObject::ResolveHandleComponents(const geometry::ComponentList& handles)
{
    geometry::ComponentList result;
    for (const geometry::ComponentID& id : handles)
        if (id.objectIndex == GetIndex() && id.kind == 1024)
            result.push_back(id);
    return result;
}

std::shared_ptr<Handle> SceneObject::CreateHandle(const geometry::ComponentID& /*handle*/)
{
    return {};
}

// ---- Edits -------------------------------------------------------------------------------

bool SceneObject::EditGeometry(const std::function<bool()>& step)
{
    ObjectDB* db = GetObjectDB();
    // Outside a database nobody can receive the old body, so no copy is made.
    std::shared_ptr<Body> oldBody;
    if (body_ && db)
        oldBody = std::make_shared<Body>(*body_);
    bool wasSuppressed = false;
    if (body_) {
        wasSuppressed = body_->changeReportingSuppressed;
        body_->changeReportingSuppressed = true;
    }
    bool changed = false;
    try {
        changed = step();
    } catch (...) {
        if (body_)
            body_->changeReportingSuppressed = wasSuppressed;
        throw;
    }
    if (body_)
        body_->changeReportingSuppressed = wasSuppressed;
    // A nested edit leaves the notification to the outermost one.
    if (changed && db && !wasSuppressed)
        db->NotifyGeometryChange(this, oldBody);
    return changed;
}

void SceneObject::TransformEdit(const std::function<void()>& operation)
{
    if (body_ == nullptr)
        return;
    EditGeometry([&] {
        UpdateHandles();
        operation();
        BumpChangeCount();
        return true;
    });
}

bool SceneObject::RefusableEdit(bool updateHandles, const std::function<bool()>& operation)
{
    if (body_ == nullptr)
        return false;
    return EditGeometry([&] {
        if (updateHandles)
            UpdateHandles();
        if (!operation())
            return false;
        BumpChangeCount();
        return true;
    });
}

void SceneObject::TopologyEdit(const std::function<void()>& operation)
{
    if (body_ == nullptr)
        return;
    EditGeometry([&] {
        operation();
        ResetComponentSelection();
        BumpChangeCount();
        return true;
    });
}

void SceneObject::Translate(const Vec3d& offset)
{
    TransformEdit([&] { body_->Translate(offset); });
}

void SceneObject::TranslateComponents(const geometry::ComponentList& components, const Vec3d& offset)
{
    if (ListsWholeObject(components))
        return Translate(offset);
    const geometry::ComponentList mapped = MapComponents(components);
    if (!mapped.empty())
        TransformEdit([&] { body_->TranslateComponents(mapped, offset); });
}

void SceneObject::ScaleAbout(const Vec3d& centre, double factor)
{
    TransformEdit([&] { body_->ScaleAbout(centre, factor); });
}

void SceneObject::ScaleComponentsAbout(const geometry::ComponentList& components, const Vec3d& centre,
                                       double factor)
{
    if (ListsWholeObject(components))
        return ScaleAbout(centre, factor);
    const geometry::ComponentList mapped = MapComponents(components);
    if (!mapped.empty())
        TransformEdit([&] { body_->ScaleComponentsAbout(mapped, centre, factor); });
}

void SceneObject::ScaleAlong(const Axis3d& axis, double factor)
{
    TransformEdit([&] { body_->ScaleAlong(axis, factor); });
}

void SceneObject::ScaleComponentsAlong(const geometry::ComponentList& components, const Axis3d& axis,
                                       double factor)
{
    if (ListsWholeObject(components))
        return ScaleAlong(axis, factor);
    const geometry::ComponentList mapped = MapComponents(components);
    if (!mapped.empty())
        TransformEdit([&] { body_->ScaleComponentsAlong(mapped, axis, factor); });
}

void SceneObject::TransformAbout(const Vec3d& centre, const Matrix4d& m)
{
    TransformEdit([&] { body_->TransformAbout(centre, m); });
}

void SceneObject::TransformComponentsAbout(const geometry::ComponentList& components, const Vec3d& centre,
                                           const Matrix4d& m)
{
    if (ListsWholeObject(components))
        return TransformAbout(centre, m);
    const geometry::ComponentList mapped = MapComponents(components);
    if (!mapped.empty())
        TransformEdit([&] { body_->TransformComponentsAbout(mapped, centre, m); });
}

void SceneObject::MirrorAcross(const Plane3d& plane)
{
    TransformEdit([&] { body_->MirrorAcross(plane); });
}

void SceneObject::MirrorComponentsAcross(const geometry::ComponentList& components, const Plane3d& plane)
{
    if (ListsWholeObject(components))
        return MirrorAcross(plane);
    const geometry::ComponentList mapped = MapComponents(components);
    if (!mapped.empty())
        TransformEdit([&] { body_->MirrorComponentsAcross(mapped, plane); });
}

bool SceneObject::FlattenPosition(const Vec3d& normal, double height)
{
    return RefusableEdit(true, [&] { return body_->FlattenPosition(normal, height); });
}

bool SceneObject::FlattenComponentsPosition(const geometry::ComponentList& components, const Vec3d& normal,
                                            double height)
{
    if (ListsWholeObject(components))
        return FlattenPosition(normal, height);
    const geometry::ComponentList mapped = MapComponents(components);
    if (mapped.empty())
        return false;
    return RefusableEdit(true, [&] { return body_->FlattenComponentsPosition(mapped, normal, height); });
}

bool SceneObject::CanDeleteComponents(const geometry::ComponentList& components) const
{
    if (ListsWholeObject(components))
        return true;
    return body_ != nullptr && body_->CanDeleteComponents(Filter(components));
}

bool SceneObject::CanSplitComponents(const geometry::ComponentList& components) const
{
    return CanEditComponents(components) && body_ != nullptr && body_->CanSplitComponents(Filter(components));
}

bool SceneObject::CanGrowComponents(const geometry::ComponentList& components) const
{
    return CanEditComponents(components) && body_ != nullptr && body_->CanGrowComponents(Filter(components));
}

bool SceneObject::DeletesWholeGeometry(const geometry::ComponentList& components) const
{
    return body_ != nullptr && body_->DeletesWholeGeometry(Filter(components));
}

void SceneObject::DeleteComponents(const geometry::ComponentList& components)
{
    const geometry::ComponentList filtered = Filter(components);
    if (!filtered.empty())
        TopologyEdit([&] { body_->DeleteComponents(filtered); });
}

geometry::ComponentList SceneObject::SplitComponents(const geometry::ComponentList& components)
{
    geometry::ComponentList result;
    // The edit runs for any non-empty request, even one naming nothing of
    // this object, so that the selection is reset consistently.
    if (components.empty())
        return result;
    const geometry::ComponentList filtered = Filter(components);
    TopologyEdit([&] { result = body_->SplitComponents(filtered); });
    return result;
}

geometry::ComponentList SceneObject::GrowComponents(const geometry::ComponentList& components, const Vec3d& offset)
{
    geometry::ComponentList result;
    const geometry::ComponentList filtered = Filter(components);
    if (!filtered.empty())
        TopologyEdit([&] { result = body_->GrowComponents(filtered, offset); });
    return result;
}

bool SceneObject::CanCut() const
{
    return CanEditComponents({}) && body_ != nullptr && body_->CanCut();
}

bool SceneObject::CanCutComponents(const geometry::ComponentList& components) const
{
    return CanEditComponents(components) && body_ != nullptr && body_->CanCutComponents(Filter(components));
}

void SceneObject::Cut(const Plane3d& plane)
{
    TopologyEdit([&] { body_->Cut(plane); });
}

void SceneObject::CutComponents(geometry::ComponentList& components, const Plane3d& plane)
{
    if (!components.empty())
        TopologyEdit([&] { body_->CutComponents(components, plane); });
}

bool SceneObject::CanSetEdgeLengths(const geometry::ComponentList& components) const
{
    return CanEditComponents(components) && body_ != nullptr && body_->CanSetEdgeLengths(Filter(components));
}

bool SceneObject::SetEdgeLengths(const geometry::ComponentList& components, double length)
{
    const geometry::ComponentList filtered = Filter(components);
    if (filtered.empty())
        return false;
    return RefusableEdit(false, [&] { return body_->SetEdgeLengths(filtered, length); });
}

// ---- Body ------------------------------------------------------------------------------------

void SceneObject::SetBody(Body* body, bool checkTopology)
{
    bool changed = false;
    bool topologyChanged = false;
    if (body_ && body)
        changed = !body_->HasEqualAttributes(*body);
    const int oldCount = body_ ? body_->GetGeometryCount() : 0;
    const int newCount = body ? body->GetGeometryCount() : 0;
    if (oldCount != newCount) {
        changed = topologyChanged = true;
    } else {
        for (int index = 0; index < oldCount; ++index) {
            const geometry::Geometry* before = body_->GetGeometryAtIndex(index);
            const geometry::Geometry* after = body->GetGeometryAtIndex(index);
            if (checkTopology)
                topologyChanged = topologyChanged || geometry::GeometryStructuresDiffer(before, after);
            changed = changed || topologyChanged || geometry::GeometriesDiffer(before, after);
        }
    }
    std::shared_ptr<Body> oldBody(body_);
    body_ = body;
    if (topologyChanged)
        ResetComponentSelection();
    if (changed)
        BumpChangeCount();
    InstallBodyCallback();
    if (ObjectDB* db = GetObjectDB())
        db->NotifyGeometryChange(this, oldBody);
}

void SceneObject::InstallBodyCallback()
{
    // Replaces any callback the body brought along from another object.
    if (body_)
        body_->changeCallback = [this](const std::shared_ptr<Body>& before) { NotifyBodyChanged(before); };
}

bool SceneObject::SetGeometries(const std::vector<geometry::Geometry*>& geometries, bool resetSelection)
{
    return RefusableEdit(false, [&] {
        if (!body_->SetGeometries(geometries, resetSelection))
            return false;
        if (resetSelection)
            ResetComponentSelection();
        return true;
    });
}

bool SceneObject::SetGeometryAtIndex(int index, geometry::Geometry* geometry, bool resetSelection)
{
    return RefusableEdit(false, [&] {
        if (!body_->SetGeometryAtIndex(index, geometry, resetSelection))
            return false;
        if (resetSelection)
            ResetComponentSelection();
        return true;
    });
}

bool SceneObject::ResetGeometryAtIndex(int index, geometry::Geometry* geometry)
{
    if (body_ == nullptr)
        return false;
    return EditGeometry([&] {
        body_->SetGeometryAtIndex(index, geometry, false);
        ResetComponentSelection();
        BumpChangeCount();
        return true;
    });
}

bool SceneObject::AreGeometriesValid() const
{
    if (body_ == nullptr)
        return true;
    for (int index = 0; index < body_->GetGeometryCount(); ++index)
        if (!IsGeometryValidAtIndex(index))
            return false;
    return true;
}

// ---- Handles ----------------------------------------------------------------------------------

void SceneObject::UpdateHandles()
{
    const int types = GetHandleTypes();
    if (types == 0 || body_ == nullptr)
        return;
    for (int type : S_handleTypes) {
        if ((types & type) == 0)
            continue;
        const int count = GetHandleCount(type);
        body_->SetHandleCount(type, count);
        if (!body_->HasMissingHandles())
            continue;
        for (int slot = 0; slot < count; ++slot) {
            const geometry::ComponentID id{GetIndex(), type, -1, slot};
            if (!body_->GetHandle(id))
                body_->SetHandle(id, CreateHandle(id));
        }
    }
}

void SceneObject::ForEachHandleType(const std::function<void(int)>& visit) const
{
    const int types = GetHandleTypes();
    for (int type : S_handleTypes)
        if ((types & type) != 0)
            visit(type);
}

const std::shared_ptr<Handle>& SceneObject::GetGeometryComponentData(const geometry::ComponentID& handle) const
{
    static const std::shared_ptr<Handle> S_empty;
    if (GetHandleTypes() == 0 || body_ == nullptr)
        return S_empty;
    return body_->GetHandle(handle);
}

// ---- Counters -----------------------------------------------------------------------------------

void SceneObject::BumpCounter(int typeId)
{
    Attribute* counter = FindAttributeForUpdate(typeId);
    if (counter)
        counter->SetValue<int>(counter->GetInt() + 1);
}

int SceneObject::GetCounter(int typeId) const
{
    const Attribute* counter = FindAttribute(typeId);
    return counter ? counter->GetInt() : 0;
}

void SceneObject::BumpChangeCount()
{
    BumpCounter(SceneObjectAttr::GeometryChangeCount::TypeId());
    BumpHandleChangeCount();
}

void SceneObject::BumpHandleChangeCount()
{
    if (!HasHandles())
        return;
    BumpCounter(SceneObjectAttr::HandleChangeCount::TypeId());
    // Handles follow from the geometry; dropping them all is cheaper than
    // working out which ones moved.
    if (body_)
        body_->ClearAllHandles();
}

void SceneObject::BumpTextureDataChangeCount()
{
    BumpCounter(SceneObjectAttr::TextureDataChangeCount::TypeId());
}

int SceneObject::GetGeometryChangeCount() const
{
    return GetCounter(SceneObjectAttr::GeometryChangeCount::TypeId());
}

int SceneObject::GetHandleChangeCount() const
{
    return GetCounter(SceneObjectAttr::HandleChangeCount::TypeId());
}

int SceneObject::GetTextureDataChangeCount() const
{
    return GetCounter(SceneObjectAttr::TextureDataChangeCount::TypeId());
}

int SceneObject::GetColorFunctionChangeCount() const
{
    return GetCounter(SceneObjectAttr::ColorFunctionChangeCount::TypeId());
}

void SceneObject::ResetComponentSelection()
{
    if (ObjectDB* db = GetObjectDB())
        db->GetSelection().ClearComponents(this);
    if (body_)
        UpdateAfterTopologyChange();
}

// ---- Texture and colour function --------------------------------------------------------------------

void SceneObject::SetColorFunction(std::shared_ptr<ColorFunction> function, int mode)
{
    if (body_ == nullptr || body_->GetColorFunction() == function)
        return;
    body_->SetColorFunction(std::move(function), mode);
    BumpCounter(SceneObjectAttr::ColorFunctionChangeCount::TypeId());
}

void SceneObject::SetTextureData(TextureData* texture)
{
    if (body_)
        body_->SetTextureData(texture);
    BumpTextureDataChangeCount();
}

void SceneObject::SetTextureLayers(const std::vector<TextureLayer>& layers)
{
    textureLayers_ = layers;
    if (textureLayers_.empty()) {
        SetTextureData(nullptr);
        return;
    }
    const TextureLayer& top = textureLayers_.back();
    SetTextureData(top.GetTexture());
    if (body_ && body_->GetColorFunction() != top.GetColorFunction()) {
        body_->SetColorFunction(top.GetColorFunction(), top.GetColorMode());
        BumpCounter(SceneObjectAttr::ColorFunctionChangeCount::TypeId());
    }
}

void SceneObject::AddTextureLayer(const qx::GlobalID& source, TextureData* texture, int layerKey,
                                  std::shared_ptr<ColorFunction> colorFunction, int colorMode)
{
    if (texture != nullptr && source != qx::GlobalID::Nil()) {
        if (!textureLayers_.empty())
            RemoveLayersIf([&](const TextureLayer& layer) { return layer.Is(source, layerKey); });
        std::vector<TextureLayer> layers = textureLayers_;
        layers.emplace_back(source, texture, layerKey, std::move(colorFunction), colorMode);
        SetTextureLayers(layers);
    }
    zr::ReleaseReference(texture);
}

void SceneObject::RemoveTextureLayers(const qx::GlobalID& source)
{
    if (!textureLayers_.empty())
        RemoveLayersIf([&](const TextureLayer& layer) { return layer.GetSource() == source; });
}

void SceneObject::RemoveTextureLayer(const qx::GlobalID& source, int layerKey)
{
    if (source != qx::GlobalID::Nil() && !textureLayers_.empty())
        RemoveLayersIf([&](const TextureLayer& layer) { return layer.Is(source, layerKey); });
}

void SceneObject::ClearTextureLayers()
{
    textureLayers_.clear();
    SetTextureData(nullptr);
}

void SceneObject::RemoveLayersIf(const std::function<bool(const TextureLayer&)>& match)
{
    std::vector<TextureLayer> layers;
    for (const TextureLayer& layer : textureLayers_)
        if (!match(layer))
            layers.push_back(layer);
    // Applied also when nothing matched, so that the shown texture is refreshed.
    SetTextureLayers(layers);
}

// ---- Transform group ---------------------------------------------------------------------------------

void SceneObject::WithMemberSideChange(const std::function<void()>& change)
{
    const bool was = IsInternalUpdate();
    SetInternalUpdate(true);
    try {
        change();
    } catch (...) {
        SetInternalUpdate(was);
        throw;
    }
    SetInternalUpdate(was);
}

void SceneObject::SetTransformGroupQuietly(const qx::GlobalID& group)
{
    Attribute* attribute = FindAttributeForUpdate(SceneObjectAttr::TransformGroup::TypeId());
    if (attribute)
        WithMemberSideChange([&] { attribute->SetValue<qx::GlobalID>(group); });
}

void SceneObject::ClearTransformGroupIf(const qx::GlobalID& group)
{
    const int typeId = SceneObjectAttr::TransformGroup::TypeId();
    if (!HasAttribute(typeId) || GetAttributeData(typeId).GetGlobalID() != group)
        return;
    WithMemberSideChange([&] { ResetAttribute(typeId); });
}

geometry::BoundingBoxImpl<Vec3f> SceneObject::GetComponentsBoundingBoxf(const geometry::ComponentList& components)
{
    UpdateHandles();
    if (body_ == nullptr)
        return geometry::BoundingBoxImpl<Vec3f>();
    if (ListsWholeObject(components))
        return body_->GetBoundingBoxf();
    return body_->GetBoundingBoxf(Filter(components));
}

BoundingBox3d SceneObject::GetComponentsBoundingBoxInFrame(const geometry::ComponentList& components,
                                                           const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis)
{
    if (body_ == nullptr)
        return BoundingBox3d();
    if (ListsWholeObject(components))
        return body_->GetBoundingBoxInFrame(xAxis, yAxis, zAxis);
    UpdateHandles();
    return body_->GetBoundingBoxInFrame(MapComponents(components), xAxis, yAxis, zAxis);
}

// ---- Component look-ups ---------------------------------------------------------------------------------

Vec3d SceneObject::GetComponentVertex(const geometry::ComponentID& id) const
{
    if (body_ == nullptr || id.objectIndex != GetIndex() || body_->GetGeometryAtIndex(id.geometryIndex) == nullptr)
        return Vec3d();
    return body_->GetVertexPosition(id);
}

Tri3d SceneObject::GetComponentFace(const geometry::ComponentID& id) const
{
    if (body_ == nullptr || id.objectIndex != GetIndex() || body_->GetGeometryAtIndex(id.geometryIndex) == nullptr)
        return Tri3d();
    return body_->GetFaceTriangle(id);
}

// ---- Identifier lists ---------------------------------------------------------------------------------------

bool SceneObject::IsWholeObject(const geometry::ComponentID& id) const
{
    return id.objectIndex == GetIndex() && id.kind == 1;
}

bool SceneObject::ListsWholeObject(const geometry::ComponentList& components) const
{
    for (const geometry::ComponentID& id : components)
        if (IsWholeObject(id))
            return true;
    return false;
}

geometry::ComponentList SceneObject::Filter(const geometry::ComponentList& components) const
{
    geometry::ComponentList result;
    for (const geometry::ComponentID& id : components)
        if (id.objectIndex == GetIndex() && id.index >= 0)
            result.push_back(id);
    return result;
}

geometry::ComponentList SceneObject::MapComponents(const geometry::ComponentList& components)
{
    if (GetHandleTypes() == 0)
        return Filter(components);
    geometry::ComponentList result;
    geometry::ComponentList handles;
    for (const geometry::ComponentID& id : components) {
        if (id.objectIndex != GetIndex() || id.index < 0)
            continue;
        (IsHandleType(id.kind) ? handles : result).push_back(id);
    }
    if (!handles.empty()) {
        const geometry::ComponentList resolved = ResolveHandleComponents(handles);
        result.insert(result.end(), resolved.begin(), resolved.end());
    }
    return result;
}
