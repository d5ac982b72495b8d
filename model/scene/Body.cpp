#include "model/scene/Body.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "attributes/EmptyAttributeData.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"
#include "geometry/Geometry.h"
#include "geometry/NearestHitFinder.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/TransformableGeometry.h"
#include "core/ColorFunction.h"
#include "model/objects/Handle.h"
#include "model/objects/HandleStore.h"
#include "model/issues/IssueSet.h"
#include "model/scene/TextureData.h"

using geometry::ComponentHit;
using geometry::ComponentID;
using geometry::ComponentList;
using geometry::Geometry;
using geometry::TransformableGeometry;

namespace {

constexpr int S_KindObject = 1;
constexpr int S_KindRegion = 128;
// Handle kinds whose hits name the handle itself, never the whole object:
// playback agents and the object and process handles.
constexpr int S_KindsReportedAsHandle = 0xE00;
// Every element kind from vertex to quad side, for picking handle geometries.
constexpr int S_ElementMask = 510;
// Component groups of a stored body are named "Geometry<index>"; the number
// starts after this many characters.
constexpr size_t S_GroupPrefixLength = 8;
// A stored index beyond this is taken as damage rather than a body with that
// many component slots.
constexpr long S_MaxStoredIndex = 1000000;

bool IsHandleKind(int kind)
{
    return kind == 1024 || kind == 2048 || kind == 4096 || kind == 8192;
}

bool IsGeometryElement(const ComponentID& id)
{
    return id.kind != 0 && id.kind != S_KindObject && !IsHandleKind(id.kind);
}

// What attribute lookups answer for an attribute the body does not hold.
const AttributeData& EmptyValue()
{
    static const EmptyAttributeData S_empty;
    return S_empty;
}

const ComponentID& WholeObjectId()
{
    static const ComponentID S_whole(-1, S_KindObject, -1, -1);
    return S_whole;
}

bool IsValid(const BoundingBox3d& box)
{
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

void TakeIn(BoundingBox3d& total, const BoundingBox3d& box)
{
    if (IsValid(box)) {
        total.Extend(box.min);
        total.Extend(box.max);
    }
}

geometry::BoundingBoxImpl<Vec3f> ToSinglePrecision(const BoundingBox3d& box)
{
    return geometry::BoundingBoxImpl<Vec3f>(
        Vec3f(static_cast<float>(box.min.x), static_cast<float>(box.min.y), static_cast<float>(box.min.z)),
        Vec3f(static_cast<float>(box.max.x), static_cast<float>(box.max.y), static_cast<float>(box.max.z)));
}

// Grows `sphere` to hold `other`; empty spheres (negative radius) are skipped.
void MergeSphere(BoundingSphere3d& sphere, const BoundingSphere3d& other)
{
    if (other.radius < 0.0) {
        return;
    }
    if (sphere.radius < 0.0) {
        sphere = other;
        return;
    }
    const Vec3d offset = other.centre - sphere.centre;
    const double d = offset.Length();
    if (sphere.radius >= d + other.radius) {
        return;
    }
    if (other.radius >= sphere.radius + d) {
        sphere = other;
        return;
    }
    const double merged = (sphere.radius + d + other.radius) / 2.0;
    // d > 0 here: with d == 0 one of the two tests above holds.
    sphere.centre += offset * ((merged - sphere.radius) / d);
    sphere.radius = merged;
}

// Holds one reference to a geometry for the length of a scope, so a clone
// that is being edited is freed when the edit throws.
class GeometryHold {
public:
    explicit GeometryHold(Geometry* geometry_) : geometry(geometry_) { zr::AddReference(geometry); }
    GeometryHold(const GeometryHold&) = delete;
    GeometryHold& operator=(const GeometryHold&) = delete;
    ~GeometryHold() { zr::ReleaseReference(geometry); }
    Geometry* get() const { return geometry; }

private:
    Geometry* geometry;
};

// The list of an edit split by geometry index, each group in list order.
std::map<int, ComponentList> GroupByGeometry(const ComponentList& components)
{
    std::map<int, ComponentList> groups;
    for (const ComponentID& id : components) {
        groups[id.geometryIndex].push_back(id);
    }
    return groups;
}

// The component index read from a group name such as "Geometry12".
long ParseStoredIndex(const std::string& name)
{
    if (name.size() < S_GroupPrefixLength) {
        throw zr::Exception("The component group \"" + name +
                            "\" has no index: its name is shorter than \"Geometry\".");
    }
    const char* text = name.c_str() + S_GroupPrefixLength;
    while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) {
        ++text;
    }
    char* end = nullptr;
    errno = 0;
    const long index = std::strtol(text, &end, 10);
    if (end == text) {
        return 0;
    }
    if (errno == ERANGE || index < 0 || index > S_MaxStoredIndex) {
        throw zr::Exception("The component group \"" + name + "\" names an index out of range.");
    }
    return index;
}

}  // namespace

// --- construction ---------------------------------------------------------

Body::Body() : components(1, nullptr) {}

Body::Body(const Body& other)
    : geometry::Transformable(other),
      changeCallback(other.changeCallback),
      components(other.components),
      colorFunctionMode(other.colorFunctionMode)
{
    for (Geometry* component : components) {
        zr::AddReference(component);
    }
    try {
        if (other.attributes != nullptr) {
            attributes = new AttributeSet(*other.attributes);
        }
        if (other.handles != nullptr) {
            handles = new HandleStore();
        }
    } catch (...) {
        delete attributes;
        for (Geometry* component : components) {
            zr::ReleaseReference(component);
        }
        throw;
    }
}

Body::~Body()
{
    delete attributes;
    delete handles;
    zr::ReleaseReference(textureData);
    for (Geometry* component : components) {
        zr::ReleaseReference(component);
    }
}

Body* Body::Clone() const
{
    return new Body(*this);
}

bool Body::Init()
{
    return true;
}

// --- components -------------------------------------------------------------

int Body::GetGeometryCount() const
{
    return static_cast<int>(components.size());
}

Geometry* Body::GetFirstGeometry() const
{
    return components.empty() ? nullptr : components.front();
}

Geometry* Body::GetGeometryAtIndex(int index) const
{
    if (index < 0 || index >= GetGeometryCount()) {
        return nullptr;
    }
    return components[static_cast<size_t>(index)];
}

bool Body::HasAnyGeometry() const
{
    return std::any_of(components.begin(), components.end(), [](const Geometry* g) { return g != nullptr; });
}

void Body::ReplaceComponent(size_t index, Geometry* geometry)
{
    // Reference before release: the new geometry may be the old one.
    zr::AddReference(geometry);
    Geometry* old = components[index];
    components[index] = geometry;
    zr::ReleaseReference(old);
}

bool Body::SetGeometryAtIndex(int index, Geometry* geometry, bool compareStructure)
{
    if (index < 0 || index >= GetGeometryCount()) {
        return false;
    }
    Geometry* old = components[static_cast<size_t>(index)];
    const bool replace = geometry::GeometriesDiffer(old, geometry) ||
                         (compareStructure && geometry::GeometryStructuresDiffer(old, geometry));
    if (replace) {
        ReplaceComponent(static_cast<size_t>(index), geometry);
    }
    return replace;
}

bool Body::SetGeometry(Geometry* geometry, bool compareStructure)
{
    return SetGeometryAtIndex(0, geometry, compareStructure);
}

bool Body::SetGeometries(const std::vector<Geometry*>& geometries, bool compareStructure)
{
    bool changed = geometries.size() != components.size();
    while (components.size() > geometries.size()) {
        Geometry* dropped = components.back();
        components.pop_back();
        zr::ReleaseReference(dropped);
    }
    components.resize(geometries.size(), nullptr);
    for (size_t i = 0; i < geometries.size(); ++i) {
        if (SetGeometryAtIndex(static_cast<int>(i), geometries[i], compareStructure)) {
            changed = true;
        }
    }
    return changed;
}

// --- change protocol ----------------------------------------------------------

bool Body::ApplyChange(const std::function<bool()>& change)
{
    if (changeReportingSuppressed || !changeCallback) {
        return change();
    }
    const auto snapshot = std::make_shared<Body>(*this);
    const bool changed = change();
    if (changed) {
        changeCallback(snapshot);
    }
    return changed;
}

// --- attributes -----------------------------------------------------------------

Attribute* Body::AddAttribute(Attribute* attribute)
{
    if (attribute == nullptr) {
        return nullptr;
    }
    GetOrCreateAttributes()->AddAttribute(attribute);
    return attribute;
}

Attribute* Body::AddAttribute(Attribute* attribute, int flags)
{
    if (attribute != nullptr) {
        attribute->SetFlagWord(static_cast<std::uint32_t>(flags));
    }
    return AddAttribute(attribute);
}

bool Body::RemoveAttribute(int id)
{
    return attributes != nullptr && attributes->RemoveAttribute(id);
}

const Attribute* Body::FindAttribute(int id) const
{
    return attributes == nullptr ? nullptr : attributes->FindAttribute(id);
}

bool Body::HasAttribute(int id) const
{
    return attributes != nullptr && attributes->HasAttribute(id);
}

const AttributeData& Body::GetAttributeOrDefault(int id) const
{
    const Attribute* attribute = FindAttribute(id);
    return attribute == nullptr ? EmptyValue() : attribute->GetData();
}

const AttributeData& Body::GetDefaultAttributeData(int id) const
{
    const Attribute* attribute = FindAttribute(id);
    return attribute == nullptr ? EmptyValue() : attribute->GetDefaultData();
}

std::string Body::GetAttributeKey(int id) const
{
    const Attribute* attribute = FindAttribute(id);
    if (attribute != nullptr) {
        return attribute->GetKey();
    }
    return TranslateString("ctxDefault", "<none>");
}

AttributeSet* Body::GetOrCreateAttributes()
{
    if (attributes == nullptr) {
        attributes = new AttributeSet();
    }
    return attributes;
}

void Body::ForEachAttribute(const AttributeVisitor& visitor) const
{
    if (attributes != nullptr) {
        attributes->ForEachAttribute(visitor);
    }
}

bool Body::SetAttributeValue(int id, const std::function<bool(Attribute&)>& store)
{
    if (attributes == nullptr) {
        return false;
    }
    return ApplyChange([this, id, &store]() {
        Attribute* attribute = attributes->FindAttributeForUpdate(id);
        return attribute != nullptr && store(*attribute);
    });
}

bool Body::SetAttributeData(int id, const AttributeData& data)
{
    return SetAttributeValue(id, [&data](Attribute& attribute) { return attribute.SetData(data); });
}

template <>
bool Body::SetAttributeDataValue<bool>(int id, const bool& value)
{
    return SetAttributeValue(id, [value](Attribute& attribute) { return attribute.SetValue<bool>(value); });
}

template <>
bool Body::SetAttributeDataValue<std::vector<int>>(int id, const std::vector<int>& value)
{
    return SetAttributeValue(id, [&value](Attribute& attribute) { return attribute.SetValue<std::vector<int>>(value); });
}

template <>
bool Body::SetAttributeDataValue<std::vector<double>>(int id, const std::vector<double>& value)
{
    return SetAttributeValue(id, [&value](Attribute& attribute) { return attribute.SetValue<std::vector<double>>(value); });
}

namespace {

// Resets one attribute; true when it differed from its default, also when
// the keep-on-reset flag left it as it was.
bool ResetToDefault(Attribute& attribute)
{
    if (attribute.GetDefaultData().IsEqual(attribute.GetData())) {
        return false;
    }
    if (!attribute.HasAnyFlag(Body::S_KeepOnResetFlag)) {
        attribute.SetData(attribute.GetDefaultData());
    }
    return true;
}

}  // namespace

void Body::ResetAttribute(int id)
{
    if (attributes == nullptr) {
        return;
    }
    ApplyChange([this, id]() {
        Attribute* attribute = attributes->FindAttributeForUpdate(id);
        return attribute != nullptr && ResetToDefault(*attribute);
    });
}

void Body::ResetAllAttributes()
{
    if (attributes == nullptr) {
        return;
    }
    ApplyChange([this]() {
        bool changed = false;
        attributes->ForEachAttributeForUpdate([&changed](Attribute& attribute) {
            if (ResetToDefault(attribute)) {
                changed = true;
            }
        });
        return changed;
    });
}

bool Body::HasEqualAttributes(const Body& other) const
{
    if (attributes == nullptr) {
        return other.attributes == nullptr;
    }
    if (other.attributes == nullptr ||
        attributes->GetAttributeCount() != other.attributes->GetAttributeCount()) {
        return false;
    }
    bool equal = true;
    attributes->ForEachAttribute([&](const Attribute* attribute) {
        if (!equal) {
            return;
        }
        const Attribute* counterpart = other.attributes->FindAttribute(attribute->GetTypeId());
        equal = counterpart != nullptr && attribute->IsEqual(*counterpart);
    });
    return equal;
}

// --- handles ------------------------------------------------------------------------

void Body::SetHandleCount(int kind, int count)
{
    if (handles == nullptr) {
        if (count < 0) {
            return;
        }
        handles = new HandleStore();
    }
    if (count != handles->GetSlotCount(kind)) {
        handles->Resize(kind, count);
    }
    if (handles->IsEmpty()) {
        delete handles;
        handles = nullptr;
    }
}

const Body::HandlePtr& Body::GetHandle(const ComponentID& id) const
{
    static const HandlePtr S_empty;
    return handles == nullptr ? S_empty : handles->Get(id);
}

void Body::SetHandle(const ComponentID& id, HandlePtr handle)
{
    if (handles != nullptr) {
        handles->Set(id, std::move(handle));
    }
}

bool Body::HasMissingHandles() const
{
    return handles != nullptr && handles->HasEmptySlot();
}

int Body::GetHandleCount(int kindMask) const
{
    return handles == nullptr ? -1 : handles->CountSlots(kindMask);
}

void Body::ClearHandles(int kindMask)
{
    if (handles != nullptr) {
        handles->ClearKinds(kindMask);
    }
}

void Body::ClearAllHandles()
{
    if (handles != nullptr) {
        handles->Clear();
    }
}

// --- texture data and colour function ----------------------------------------------------

void Body::SetTextureData(TextureData* data)
{
    zr::AddReference(data);
    TextureData* old = textureData;
    textureData = data;
    zr::ReleaseReference(old);
}

void Body::SetColorFunction(std::shared_ptr<ColorFunction> function, int mode)
{
    colorFunction = std::move(function);
    colorFunctionMode = mode;
}

// --- equality, validation, XML -------------------------------------------------------------

bool Body::Equals(const Body* other) const
{
    if (other == nullptr) {
        return false;
    }
    if ((attributes == nullptr) != (other->attributes == nullptr) || components.size() != other->components.size()) {
        return false;
    }
    if (attributes != nullptr && !attributes->Equals(*other->attributes)) {
        return false;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        if (geometry::GeometriesDiffer(components[i], other->components[i])) {
            return false;
        }
    }
    return true;
}

bool Body::Validate(IssueSet& issues) const
{
    const bool hasGeometry = HasAnyGeometry();
    const bool attributesValid = attributes == nullptr || attributes->Validate(issues);
    return hasGeometry && attributesValid;
}

bool Body::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    xml::Group* geometryGroup = group->AddGroupNode(std::make_unique<xml::Group>("Geometry"));
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == nullptr) {
            continue;
        }
        xml::Group* child = geometryGroup->AddGroupNode(std::make_unique<xml::Group>("Geometry" + std::to_string(i)));
        if (!components[i]->WriteXml(child)) {
            return false;
        }
    }
    if (attributes == nullptr) {
        return true;
    }
    xml::Group* attributeGroup = group->AddGroupNode(std::make_unique<xml::Group>("Attributes"));
    return attributes->WriteXml(attributeGroup);
}

bool Body::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return false;
    }
    const xml::Group* geometryGroup = group->GetGroup("Geometry", false);
    if (geometryGroup == nullptr) {
        throw zr::Exception("Unable to find group Geometry in group " + group->GetName());
    }
    std::vector<const xml::Group*> children;
    geometryGroup->GetGroups(children);

    // Everything is read into a side list first, so a damaged component
    // leaves the body as it was instead of half replaced.
    struct Read {
        size_t index;
        Geometry* geometry;
    };
    std::vector<Read> read;
    // Room first, so storing a read geometry cannot throw after it is held.
    read.reserve(children.size());
    size_t count = children.size();
    auto releaseRead = [&read]() {
        for (const Read& entry : read) {
            zr::ReleaseReference(entry.geometry);
        }
    };
    try {
        for (const xml::Group* child : children) {
            const size_t index = static_cast<size_t>(ParseStoredIndex(child->GetName()));
            // Null entries are not written, so "Geometry2" may come with only
            // two groups; the list grows to hold it.
            count = std::max(count, index + 1);
            Geometry* geometry = Geometry::S_CreateFromXml(child);
            if (geometry == nullptr) {
                releaseRead();
                return false;
            }
            zr::AddReference(geometry);
            read.push_back({index, geometry});
        }
    } catch (...) {
        releaseRead();
        throw;
    }

    if (attributes != nullptr) {
        try {
            ResetAllAttributes();
        } catch (...) {
            releaseRead();
            throw;
        }
    }

    while (components.size() > count) {
        Geometry* dropped = components.back();
        components.pop_back();
        zr::ReleaseReference(dropped);
    }
    components.resize(count, nullptr);
    for (const Read& entry : read) {
        ReplaceComponent(entry.index, entry.geometry);
    }
    releaseRead();

    const xml::Group* attributeGroup = group->GetGroup("Attributes", false);
    if (attributeGroup == nullptr) {
        return true;
    }
    return GetOrCreateAttributes()->ReadXml(attributeGroup);
}

// --- transform interface ------------------------------------------------------------------

namespace {

// A clone of a component, held for the length of one edit so that it is
// freed when the edit throws.
struct EditedClone {
    GeometryHold hold;
    TransformableGeometry* transformable;

    explicit EditedClone(const Geometry& component)
        : hold(component.Clone()), transformable(hold.get() == nullptr ? nullptr : hold.get()->AsTransformableGeometry())
    {
        if (transformable == nullptr) {
            throw zr::Exception("A transformable geometry gave a clone that cannot be transformed.");
        }
    }
};

}  // namespace

bool Body::EditEachComponent(const Edit& edit)
{
    bool any = false;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == nullptr || components[i]->AsTransformableGeometry() == nullptr) {
            continue;
        }
        any = true;
        EditedClone clone(*components[i]);
        edit(*clone.transformable);
        ReplaceComponent(i, clone.hold.get());
    }
    return any;
}

bool Body::EditGroups(const ComponentList& ids, bool keepOnlyWhenTrue, const GroupEdit& edit)
{
    bool result = false;
    for (const auto& [index, group] : GroupByGeometry(ids)) {
        if (index < 0 || index >= GetGeometryCount()) {
            continue;
        }
        const Geometry* component = components[static_cast<size_t>(index)];
        if (component == nullptr || component->AsTransformableGeometry() == nullptr) {
            continue;
        }
        EditedClone clone(*component);
        const bool answer = edit(*clone.transformable, group);
        result = result || answer;
        if (answer || !keepOnlyWhenTrue) {
            ReplaceComponent(static_cast<size_t>(index), clone.hold.get());
        }
    }
    return result;
}

bool Body::AskGroups(const ComponentList& ids, bool stopAtFirst, const GroupQuestion& question) const
{
    bool result = false;
    for (const auto& [index, group] : GroupByGeometry(ids)) {
        if (index < 0 || index >= GetGeometryCount()) {
            continue;
        }
        const Geometry* component = components[static_cast<size_t>(index)];
        const TransformableGeometry* transformable =
            component == nullptr ? nullptr : component->AsTransformableGeometry();
        if (transformable == nullptr) {
            continue;
        }
        if (question(*transformable, group)) {
            result = true;
            if (stopAtFirst) {
                break;
            }
        }
    }
    return result;
}

bool Body::HasTransformableComponents(const ComponentList& ids) const
{
    for (const ComponentID& id : ids) {
        if (IsHandleKind(id.kind)) {
            const HandlePtr& handle = GetHandle(id);
            if (handle && handle->movable) {
                return true;
            }
        } else if (id.kind != S_KindRegion) {
            return true;
        }
    }
    return false;
}

void Body::Translate(const Vec3d& offset)
{
    EditEachComponent([&](TransformableGeometry& g) { g.Translate(offset); });
}

void Body::TranslateComponents(const ComponentList& ids, const Vec3d& offset)
{
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        g.TranslateComponents(group, offset);
        return false;
    });
}

void Body::ScaleAbout(const Vec3d& centre, double factor)
{
    EditEachComponent([&](TransformableGeometry& g) { g.ScaleAbout(centre, factor); });
}

void Body::ScaleComponentsAbout(const ComponentList& ids, const Vec3d& centre, double factor)
{
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        g.ScaleComponentsAbout(group, centre, factor);
        return false;
    });
}

void Body::ScaleAlong(const Axis3d& axis, double factor)
{
    EditEachComponent([&](TransformableGeometry& g) { g.ScaleAlong(axis, factor); });
}

void Body::ScaleComponentsAlong(const ComponentList& ids, const Axis3d& axis, double factor)
{
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        g.ScaleComponentsAlong(group, axis, factor);
        return false;
    });
}

void Body::TransformAbout(const Vec3d& centre, const Matrix4d& m)
{
    EditEachComponent([&](TransformableGeometry& g) { g.TransformAbout(centre, m); });
}

void Body::TransformComponentsAbout(const ComponentList& ids, const Vec3d& centre, const Matrix4d& m)
{
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        g.TransformComponentsAbout(group, centre, m);
        return false;
    });
}

void Body::MirrorAcross(const Plane3d& plane)
{
    EditEachComponent([&](TransformableGeometry& g) { g.MirrorAcross(plane); });
}

void Body::MirrorComponentsAcross(const ComponentList& ids, const Plane3d& plane)
{
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        g.MirrorComponentsAcross(group, plane);
        return false;
    });
}

bool Body::FlattenPosition(const Vec3d& direction, double level)
{
    const Vec3d centroid = GetCentroid().first;
    const Vec3d n = direction / direction.Length();
    const Vec3d offset = n * (level - centroid.Dot(n));
    return EditEachComponent([&](TransformableGeometry& g) { g.Translate(offset); });
}

bool Body::FlattenComponentsPosition(const ComponentList& ids, const Vec3d& direction, double level)
{
    return EditGroups(ids, true, [&](TransformableGeometry& g, const ComponentList& group) {
        return g.FlattenComponentsPosition(group, direction, level);
    });
}

bool Body::CanDeleteComponents(const ComponentList& ids) const
{
    return AskGroups(ids, false, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.CanDeleteComponents(group);
    });
}

bool Body::CanSplitComponents(const ComponentList& ids) const
{
    return AskGroups(ids, false, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.CanSplitComponents(group);
    });
}

bool Body::CanGrowComponents(const ComponentList& ids) const
{
    return AskGroups(ids, false, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.CanGrowComponents(group);
    });
}

bool Body::DeletesWholeGeometry(const ComponentList& ids) const
{
    return AskGroups(ids, true, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.DeletesWholeGeometry(group);
    });
}

void Body::DeleteComponents(const ComponentList& ids)
{
    EditGroups(ids, false, [](TransformableGeometry& g, const ComponentList& group) {
        g.DeleteComponents(group);
        return false;
    });
}

ComponentList Body::SplitComponents(const ComponentList& ids)
{
    ComponentList created;
    EditGroups(ids, false, [&created](TransformableGeometry& g, const ComponentList& group) {
        const ComponentList made = g.SplitComponents(group);
        created.insert(created.end(), made.begin(), made.end());
        return false;
    });
    return created;
}

ComponentList Body::GrowComponents(const ComponentList& ids, const Vec3d& offset)
{
    ComponentList created;
    EditGroups(ids, false, [&](TransformableGeometry& g, const ComponentList& group) {
        const ComponentList made = g.GrowComponents(group, offset);
        created.insert(created.end(), made.begin(), made.end());
        return false;
    });
    return created;
}

bool Body::CanCut() const
{
    return std::any_of(components.begin(), components.end(), [](const Geometry* g) {
        const TransformableGeometry* t = g == nullptr ? nullptr : g->AsTransformableGeometry();
        return t != nullptr && t->CanCut();
    });
}

bool Body::CanCutComponents(const ComponentList& ids) const
{
    return AskGroups(ids, false, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.CanCutComponents(group);
    });
}

void Body::Cut(const Plane3d& plane)
{
    EditEachComponent([&](TransformableGeometry& g) { g.Cut(plane); });
}

void Body::CutComponents(ComponentList& ids, const Plane3d& plane)
{
    // Each component cuts its own group and rewrites that group's list; the
    // caller gets the groups back joined in group order. Groups that name no
    // component come back as they were.
    ComponentList updated;
    for (auto& [index, group] : GroupByGeometry(ids)) {
        const Geometry* component = GetGeometryAtIndex(index);
        if (component == nullptr || component->AsTransformableGeometry() == nullptr) {
            updated.insert(updated.end(), group.begin(), group.end());
            continue;
        }
        EditedClone clone(*component);
        clone.transformable->CutComponents(group, plane);
        ReplaceComponent(static_cast<size_t>(index), clone.hold.get());
        updated.insert(updated.end(), group.begin(), group.end());
    }
    ids = std::move(updated);
}

bool Body::CanSetEdgeLengths(const ComponentList& ids) const
{
    return AskGroups(ids, false, [](const TransformableGeometry& g, const ComponentList& group) {
        return g.CanSetEdgeLengths(group);
    });
}

bool Body::SetEdgeLengths(const ComponentList& ids, double length)
{
    return EditGroups(ids, true, [length](TransformableGeometry& g, const ComponentList& group) {
        return g.SetEdgeLengths(group, length);
    });
}

// --- bounds and centroid ----------------------------------------------------------------------

namespace {

constexpr int S_AllKinds = -1;

// Visits every entry geometry of every stored handle of the kinds in the mask.
template <class Visit>
void ForEachHandleGeometry(const HandleStore* handles, int kindMask, Visit&& visit)
{
    if (handles == nullptr) {
        return;
    }
    handles->ForEachHandle(kindMask, -1, [&](const ComponentID& id, const Handle& handle) {
        for (size_t k = 0; k < handle.entries.size(); ++k) {
            visit(id, handle, k, *handle.entries[k].GetGeometry());
        }
    });
}

}  // namespace

BoundingBox3d Body::GetBoundingBoxd() const
{
    BoundingBox3d box;
    if (!HasAnyGeometry()) {
        return box;
    }
    for (const Geometry* component : components) {
        if (component != nullptr) {
            TakeIn(box, component->GetBoundingBoxd());
        }
    }
    ForEachHandleGeometry(handles, S_AllKinds, [&](const ComponentID&, const Handle&, size_t, const Geometry& g) {
        TakeIn(box, g.GetBoundingBoxd());
    });
    return box;
}

BoundingBox3d Body::GetBoundingBoxd(const ComponentList& ids) const
{
    BoundingBox3d box;
    if (!HasAnyGeometry()) {
        return box;
    }
    for (const auto& [index, group] : GroupByGeometry(ids)) {
        if (const Geometry* component = GetGeometryAtIndex(index)) {
            TakeIn(box, component->GetBoundingBoxd(group));
        }
    }
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) {
            continue;
        }
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const HandleEntry& entry : handle->entries) {
                TakeIn(box, entry.GetGeometry()->GetBoundingBoxd());
            }
        }
    }
    return box;
}

geometry::BoundingBoxImpl<Vec3f> Body::GetBoundingBoxf() const
{
    return ToSinglePrecision(GetBoundingBoxd());
}

geometry::BoundingBoxImpl<Vec3f> Body::GetBoundingBoxf(const ComponentList& ids) const
{
    return ToSinglePrecision(GetBoundingBoxd(ids));
}

BoundingBox3d Body::GetBoundingBoxInFrame(const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis) const
{
    BoundingBox3d box;
    const ComponentList whole{WholeObjectId()};
    for (const Geometry* component : components) {
        if (component != nullptr) {
            TakeIn(box, component->GetBoundingBoxInFrame(whole, xAxis, yAxis, zAxis));
        }
    }
    return box;
}

BoundingBox3d Body::GetBoundingBoxInFrame(const ComponentList& ids, const Vec3d& xAxis, const Vec3d& yAxis,
                                          const Vec3d& zAxis) const
{
    BoundingBox3d box;
    if (!HasAnyGeometry()) {
        return box;
    }
    if (std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == S_KindObject; })) {
        return GetBoundingBoxInFrame(xAxis, yAxis, zAxis);
    }
    for (const auto& [index, group] : GroupByGeometry(ids)) {
        if (const Geometry* component = GetGeometryAtIndex(index)) {
            TakeIn(box, component->GetBoundingBoxInFrame(group, xAxis, yAxis, zAxis));
        }
    }
    const ComponentList whole{WholeObjectId()};
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) {
            continue;
        }
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const HandleEntry& entry : handle->entries) {
                TakeIn(box, entry.GetGeometry()->GetBoundingBoxInFrame(whole, xAxis, yAxis, zAxis));
            }
        }
    }
    return box;
}

BoundingSphere3d Body::GetBoundingSphered() const
{
    BoundingSphere3d sphere(Vec3d(), -1.0);
    if (!HasAnyGeometry()) {
        return sphere;
    }
    for (const Geometry* component : components) {
        if (component != nullptr) {
            MergeSphere(sphere, component->GetBoundingSphered());
        }
    }
    ForEachHandleGeometry(handles, S_AllKinds, [&](const ComponentID&, const Handle&, size_t, const Geometry& g) {
        MergeSphere(sphere, g.GetBoundingSphered());
    });
    return sphere;
}

BoundingSphere3f Body::GetBoundingSpheref() const
{
    const BoundingSphere3d sphere = GetBoundingSphered();
    return BoundingSphere3f(Vec3f(static_cast<float>(sphere.centre.x), static_cast<float>(sphere.centre.y),
                                  static_cast<float>(sphere.centre.z)),
                            static_cast<float>(sphere.radius));
}

float Body::GetBoundingRadius() const
{
    if (!HasAnyGeometry()) {
        return 0.0f;
    }
    const double radius = GetBoundingSphered().radius;
    return radius < 0.0 ? 0.0f : static_cast<float>(radius);
}

namespace {

struct CentroidSum {
    Vec3d weighted;
    double weight = 0.0;

    void Add(const std::pair<Vec3d, double>& part)
    {
        weighted += part.first * part.second;
        weight += part.second;
    }

    std::pair<Vec3d, double> Result() const
    {
        if (!(weight > 0.0)) {
            return {Vec3d(), 0.0};
        }
        return {weighted / weight, weight};
    }
};

}  // namespace

std::pair<Vec3d, double> Body::GetCentroid() const
{
    CentroidSum sum;
    if (!HasAnyGeometry()) {
        return sum.Result();
    }
    for (const Geometry* component : components) {
        if (component != nullptr) {
            sum.Add(component->GetCentroid());
        }
    }
    // Handles that stay put when the object moves do not pull its centre.
    ForEachHandleGeometry(handles, S_AllKinds,
                          [&](const ComponentID&, const Handle& handle, size_t, const Geometry& g) {
                              if (handle.movable) {
                                  sum.Add(g.GetCentroid());
                              }
                          });
    return sum.Result();
}

std::pair<Vec3d, double> Body::GetCentroid(const ComponentList& ids) const
{
    CentroidSum sum;
    if (!HasAnyGeometry()) {
        return sum.Result();
    }
    for (const auto& [index, group] : GroupByGeometry(ids)) {
        if (const Geometry* component = GetGeometryAtIndex(index)) {
            sum.Add(component->GetCentroid(group));
        }
    }
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) {
            continue;
        }
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const HandleEntry& entry : handle->entries) {
                sum.Add(entry.GetGeometry()->GetCentroid());
            }
        }
    }
    return sum.Result();
}

// --- components and picking ------------------------------------------------------------------

ComponentList Body::GetAllComponents(int objectIndex, int kindMask) const
{
    ComponentList all;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] != nullptr) {
            const ComponentList part = components[i]->GetAllComponents(objectIndex, static_cast<int>(i), kindMask);
            all.insert(all.end(), part.begin(), part.end());
        }
    }
    if (handles != nullptr) {
        handles->ForEachHandle(kindMask, objectIndex,
                               [&all](const ComponentID& id, const Handle&) { all.push_back(id); });
    }
    return all;
}

ComponentID Body::GetComponentID(const geometry::PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                                 Vec3d* componentPoint) const
{
    ComponentID result;
    if (!HasAnyGeometry()) {
        return result;
    }
    geometry::NearestHitFinder finder(ray);
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == nullptr) {
            continue;
        }
        Vec3d hit;
        Vec3d point;
        ComponentID id = components[i]->GetComponentID(ray, kindMask, flag, &hit, &point);
        if (IsGeometryElement(id)) {
            id.geometryIndex = static_cast<int>(i);
        }
        if (id.kind != 0 && finder.Offer(hit, hitPoint)) {
            if (componentPoint != nullptr) {
                *componentPoint = point;
            }
            result = id;
        }
    }
    if (handles != nullptr && (kindMask & S_HandleKindMask) != 0) {
        handles->ForEachHandle(kindMask, -1, [&](const ComponentID& h, const Handle& handle) {
            for (const HandleEntry& entry : handle.entries) {
                if (!entry.pickable) {
                    continue;
                }
                Vec3d hit;
                Vec3d point;
                const ComponentID e = entry.GetGeometry()->GetComponentID(ray, S_ElementMask, flag, &hit, &point);
                if (e.kind == 0 || !finder.Offer(hit, hitPoint)) {
                    continue;
                }
                if (componentPoint != nullptr) {
                    *componentPoint = point;
                }
                if ((h.kind & S_KindsReportedAsHandle) != 0) {
                    result = h;
                } else {
                    result = (kindMask & S_KindObject) != 0 ? WholeObjectId() : h;
                }
            }
        });
    }
    return result;
}

std::vector<ComponentHit> Body::GetComponentHits(const geometry::PickRay& ray, int kindMask, bool flag) const
{
    std::vector<ComponentHit> hits;
    if (!HasAnyGeometry()) {
        return hits;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == nullptr) {
            continue;
        }
        for (ComponentHit hit : components[i]->GetComponentHits(ray, kindMask, flag)) {
            if (IsGeometryElement(hit.component)) {
                hit.component.geometryIndex = static_cast<int>(i);
            }
            hits.push_back(hit);
        }
    }
    if (handles != nullptr && (kindMask & S_HandleKindMask) != 0) {
        handles->ForEachHandle(kindMask, -1, [&](const ComponentID& h, const Handle& handle) {
            for (size_t k = 0; k < handle.entries.size(); ++k) {
                if (!handle.entries[k].pickable) {
                    continue;
                }
                ComponentHit hit;
                const ComponentID e = handle.entries[k].GetGeometry()->GetComponentID(ray, S_ElementMask, flag,
                                                                                      &hit.hitPoint, &hit.componentPoint);
                if (e.kind == 0) {
                    continue;
                }
                hit.depth = (hit.hitPoint - ray.axis.origin).Dot(ray.axis.direction);
                if ((h.kind & S_KindsReportedAsHandle) != 0) {
                    hit.component = h;
                    hit.secondComponent = ComponentID(static_cast<int>(k), e.kind, e.geometryIndex, e.index);
                } else {
                    hit.component = (kindMask & S_KindObject) != 0 ? WholeObjectId() : h;
                }
                hits.push_back(hit);
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ComponentHit& a, const ComponentHit& b) { return a.depth < b.depth; });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const ComponentHit& a, const ComponentHit& b) { return a.component == b.component; }),
               hits.end());
    return hits;
}

ComponentList Body::GetComponentIDs(const geometry::PickBeam& beam, int kindMask, bool flag) const
{
    ComponentList ids;
    if (!HasAnyGeometry()) {
        return ids;
    }
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == nullptr) {
            continue;
        }
        for (ComponentID id : components[i]->GetComponentIDs(beam, kindMask, flag)) {
            if (IsGeometryElement(id)) {
                id.geometryIndex = static_cast<int>(i);
            }
            ids.push_back(id);
        }
    }
    if (handles != nullptr && (kindMask & S_HandleKindMask) != 0) {
        handles->ForEachHandle(kindMask, -1, [&](const ComponentID& h, const Handle& handle) {
            for (const HandleEntry& entry : handle.entries) {
                if (!entry.GetGeometry()->GetComponentIDs(beam, S_KindObject, flag).empty()) {
                    ids.push_back(h);
                }
            }
        });
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// --- lookups ------------------------------------------------------------------------------------

Vec3d Body::GetVertexPosition(const ComponentID& id) const
{
    const Geometry* component = GetGeometryAtIndex(id.geometryIndex);
    return component == nullptr ? Vec3d() : component->GetComponentPoint(id);
}

Tri3d Body::GetFaceTriangle(const ComponentID& id) const
{
    const Geometry* component = GetGeometryAtIndex(id.geometryIndex);
    return component == nullptr ? Tri3d() : component->GetComponentFace(id);
}

bool Body::HasComponentsOfKinds(int kindMask) const
{
    if (!HasAnyGeometry()) {
        return false;
    }
    for (const Geometry* component : components) {
        if (component != nullptr && component->HasComponentsOfKinds(kindMask)) {
            return true;
        }
    }
    return handles != nullptr && handles->HasKindIn(kindMask);
}
