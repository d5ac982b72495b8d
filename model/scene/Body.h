#pragma once

// The geometry of one scene object.
//
// A body is an ordered list of reference-counted geometry components plus what
// must travel with them when the object is copied for undo: per-body
// attributes, edit handles by handle kind, texture data, a colour function and
// the change callback through which every reported edit reaches the owner.
//
// Copy-on-write: copying a body copies component pointers only (each gains a
// reference). No operation here modifies a component in place; an edit clones
// the component, edits the clone and swaps it in. A copy taken before an edit
// (the snapshot `ApplyChange` hands to the callback) therefore keeps the old
// geometry at the cost of a few pointer copies.
//
// Component ids: `geometryIndex` of a `geometry::ComponentID` is the position
// in the list; whole-object and handle ids carry -1 there. Grouped operations
// split their id list by `geometryIndex` and give each named component all of
// its ids in one call, so each touched component is cloned exactly once.
//
// Threads: a body is used by one thread at a time; only reference counts are
// atomic, so bodies that share components may live on different threads.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Tri3d.h"
#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/BoundingSphere3f.h"
#include "geometry/ComponentHit.h"
#include "geometry/ComponentID.h"
#include "geometry/Transformable.h"

class Attribute;
class AttributeData;
class AttributeSet;
class ColorFunction;
class HandleStore;
class IssueSet;
class TextureData;
struct Handle;

namespace xml {
class Group;
}

namespace geometry {
class Geometry;
class TransformableGeometry;
class PickBeam;
class PickRay;
}  // namespace geometry

/// The geometry of one scene object: its components, attributes, handles,
/// texture data, colour function and change reporting. See the file comment.
class Body : public geometry::Transformable {
public:
    using BodyPtr = std::shared_ptr<Body>;
    /// Told of a successful change with a copy of the body taken before it.
    using ChangeCallback = std::function<void(const std::shared_ptr<Body>& before)>;
    using HandlePtr = std::shared_ptr<Handle>;
    using AttributeVisitor = std::function<void(const Attribute*)>;

    /// Flag bit of an attribute that resetting leaves at its current value.
    static constexpr int S_KeepOnResetFlag = 0x2000;
    /// The handle kinds 1024, 2048, 4096 and 8192.
    static constexpr int S_HandleKindMask = 0x3C00;

    /// One null component; nothing else.
    Body();
    /// Shares the components, deep-copies the attributes, copies the callback
    /// and the colour-function mode. Texture data, colour function and handles
    /// are not copied (a source with a handle store gives an empty store).
    Body(const Body& other);
    Body& operator=(const Body& other) = delete;
    virtual ~Body();

    /// Answers whether some id is movable: a kind other than a region or a
    /// handle (kind 0 included), or a stored handle whose `movable` is set.
    virtual bool HasTransformableComponents(const geometry::ComponentList& components) const;

    /// A new body made by the copy constructor; owned by the caller.
    Body* Clone() const;
    /// Nothing to prepare; true.
    bool Init();

    // Components. Entries may be null; indices out of range give null/false.
    int GetGeometryCount() const;
    geometry::Geometry* GetFirstGeometry() const;
    geometry::Geometry* GetGeometryAtIndex(int index) const;
    bool HasAnyGeometry() const;
    /// Replaces the entry when the geometries differ (tolerance 1e-6), or when
    /// `compareStructure` is set and the structures differ; true when replaced.
    /// False for an index out of range. Not reported through `ApplyChange`.
    bool SetGeometryAtIndex(int index, geometry::Geometry* geometry, bool compareStructure);
    bool SetGeometry(geometry::Geometry* geometry, bool compareStructure);
    /// Resizes the list to the given length, then replaces entry by entry;
    /// true when the count changed or some entry was replaced.
    bool SetGeometries(const std::vector<geometry::Geometry*>& geometries, bool compareStructure);

    /// Runs `change`; unless reporting is suppressed or no callback is set,
    /// a snapshot is taken first and handed to the callback when the change
    /// answers true. Returns the change's answer.
    bool ApplyChange(const std::function<bool()>& change);

    // Attributes, keyed by attribute type id.
    /// Takes ownership; null is ignored. An attribute with the same type id is
    /// deleted.
    Attribute* AddAttribute(Attribute* attribute);
    Attribute* AddAttribute(Attribute* attribute, int flags);
    /// Deletes the attribute of that id; false when absent. Not reported
    /// through `ApplyChange`.
    bool RemoveAttribute(int id);
    /// Whether the body holds an attribute set (possibly empty).
    bool HasAttributeSet() const { return attributes != nullptr; }
    const Attribute* FindAttribute(int id) const;
    bool HasAttribute(int id) const;
    const AttributeData& GetAttributeOrDefault(int id) const;
    const AttributeData& GetDefaultAttributeData(int id) const;
    std::string GetAttributeKey(int id) const;
    AttributeSet* GetOrCreateAttributes();
    void ForEachAttribute(const AttributeVisitor& visitor) const;
    bool SetAttributeData(int id, const AttributeData& data);
    /// The typed form of `SetAttributeData`, for bool, vector<int> and
    /// vector<double>.
    template <class T>
    bool SetAttributeDataValue(int id, const T& value);
    void ResetAttribute(int id);
    void ResetAllAttributes();
    bool HasEqualAttributes(const Body& other) const;

    // Handles: ids carry the handle kind and the slot as `index`.
    /// Resizes the slots of a kind (negative removes the kind); the store is
    /// created on demand and deleted once it holds no kind.
    void SetHandleCount(int kind, int count);
    const HandlePtr& GetHandle(const geometry::ComponentID& id) const;
    void SetHandle(const geometry::ComponentID& id, HandlePtr handle);
    bool HasMissingHandles() const;
    /// Slots of the kinds sharing a bit with the mask; -1 without a store.
    int GetHandleCount(int kindMask) const;
    void ClearHandles(int kindMask);
    void ClearAllHandles();

    // Texture data and colour function, stored for views and map queries.
    void SetTextureData(TextureData* data);
    TextureData* GetTextureData() const { return textureData; }
    bool HasTextureData() const { return textureData != nullptr; }
    void SetColorFunction(std::shared_ptr<ColorFunction> function, int mode);
    const std::shared_ptr<ColorFunction>& GetColorFunction() const { return colorFunction; }
    int GetColorFunctionMode() const { return colorFunctionMode; }
    bool HasColorFunction() const { return colorFunction != nullptr; }

    bool Equals(const Body* other) const;
    /// True when some component is set and the attributes (validated whenever
    /// there are any) pass.
    bool Validate(IssueSet& issues) const;
    /// Writes "Geometry" with one "Geometry<index>" group per non-null
    /// component, then "Attributes" when there are attributes.
    bool WriteXml(xml::Group* group) const;
    /// Reads the form `WriteXml` writes. Throws zr::Exception when "Geometry"
    /// is missing or a component group is misnamed; false when a component
    /// cannot be read. On failure the components are left as they were.
    bool ReadXml(const xml::Group* group);

    // geometry::Transformable, spread over the components.
    void Translate(const Vec3d& offset) override;
    void TranslateComponents(const geometry::ComponentList& components, const Vec3d& offset) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const geometry::ComponentList& components, const Vec3d& centre,
                              double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const geometry::ComponentList& components, const Axis3d& axis,
                              double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& m) override;
    void TransformComponentsAbout(const geometry::ComponentList& components, const Vec3d& centre,
                                  const Matrix4d& m) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const geometry::ComponentList& components, const Plane3d& plane) override;
    /// Moves the whole body along the direction until its centroid lies on
    /// the plane p . n = level (n the unit direction); true when some
    /// component is transformable.
    bool FlattenPosition(const Vec3d& direction, double level) override;
    bool FlattenComponentsPosition(const geometry::ComponentList& components, const Vec3d& direction,
                                   double level) override;
    bool CanDeleteComponents(const geometry::ComponentList& components) const override;
    bool CanSplitComponents(const geometry::ComponentList& components) const override;
    bool CanGrowComponents(const geometry::ComponentList& components) const override;
    bool DeletesWholeGeometry(const geometry::ComponentList& components) const override;
    void DeleteComponents(const geometry::ComponentList& components) override;
    geometry::ComponentList SplitComponents(const geometry::ComponentList& components) override;
    geometry::ComponentList GrowComponents(const geometry::ComponentList& components,
                                           const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const geometry::ComponentList& components) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(geometry::ComponentList& components, const Plane3d& plane) override;
    bool CanSetEdgeLengths(const geometry::ComponentList& components) const override;
    bool SetEdgeLengths(const geometry::ComponentList& components, double length) override;

    // Bounds include the geometries of stored handles (see the .cpp).
    BoundingBox3d GetBoundingBoxd() const;
    BoundingBox3d GetBoundingBoxd(const geometry::ComponentList& components) const;
    geometry::BoundingBoxImpl<Vec3f> GetBoundingBoxf() const;
    geometry::BoundingBoxImpl<Vec3f> GetBoundingBoxf(const geometry::ComponentList& components) const;
    BoundingBox3d GetBoundingBoxInFrame(const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis) const;
    BoundingBox3d GetBoundingBoxInFrame(const geometry::ComponentList& components, const Vec3d& xAxis,
                                        const Vec3d& yAxis, const Vec3d& zAxis) const;
    BoundingSphere3d GetBoundingSphered() const;
    BoundingSphere3f GetBoundingSpheref() const;
    /// 0 without components or for an empty sphere.
    float GetBoundingRadius() const;
    /// Centroid and total weight; ((0, 0, 0), 0) when the weight is not positive.
    std::pair<Vec3d, double> GetCentroid() const;
    std::pair<Vec3d, double> GetCentroid(const geometry::ComponentList& components) const;

    geometry::ComponentList GetAllComponents(int objectIndex, int kindMask) const;
    /// Nearest hit over components (first) and pickable handle entries.
    geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int kindMask, bool flag,
                                         Vec3d* hitPoint, Vec3d* componentPoint) const;
    /// All hits, nearest first, with runs of the same id reduced to the nearest.
    std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int kindMask,
                                                         bool flag) const;
    /// Sorted, without repeats.
    geometry::ComponentList GetComponentIDs(const geometry::PickBeam& beam, int kindMask, bool flag) const;

    // Lookups forwarded to the component named by `geometryIndex`; neutral
    // values when it names nothing.
    Vec3d GetVertexPosition(const geometry::ComponentID& id) const;
    Tri3d GetFaceTriangle(const geometry::ComponentID& id) const;
    bool HasComponentsOfKinds(int kindMask) const;

    /// Installed by the owner; called by `ApplyChange`.
    ChangeCallback changeCallback;
    /// While set, `ApplyChange` runs changes silently.
    bool changeReportingSuppressed = false;

private:
    using Edit = std::function<void(geometry::TransformableGeometry&)>;
    using GroupEdit = std::function<bool(geometry::TransformableGeometry&, const geometry::ComponentList&)>;
    using GroupQuestion =
        std::function<bool(const geometry::TransformableGeometry&, const geometry::ComponentList&)>;

    void ReplaceComponent(size_t index, geometry::Geometry* geometry);
    /// Edits a clone of every transformable component and swaps it in; true
    /// when some component was transformable.
    bool EditEachComponent(const Edit& edit);
    /// Edits a clone of each component that a group names, with the group's
    /// ids. The clone is swapped in unless `keepOnlyWhenTrue` is set and the
    /// edit answers false. True when some edit answered true.
    bool EditGroups(const geometry::ComponentList& ids, bool keepOnlyWhenTrue, const GroupEdit& edit);
    /// Asks each named transformable component; true when any answers true
    /// (all are asked unless `stopAtFirst`).
    bool AskGroups(const geometry::ComponentList& ids, bool stopAtFirst, const GroupQuestion& question) const;
    bool SetAttributeValue(int id, const std::function<bool(Attribute&)>& store);

    std::vector<geometry::Geometry*> components;
    TextureData* textureData = nullptr;
    std::shared_ptr<ColorFunction> colorFunction;
    int colorFunctionMode = 0;
    AttributeSet* attributes = nullptr;
    HandleStore* handles = nullptr;
};

// The typed setters exist for these value types (defined in Body.cpp).
template <>
bool Body::SetAttributeDataValue<bool>(int id, const bool& value);
template <>
bool Body::SetAttributeDataValue<std::vector<int>>(int id, const std::vector<int>& value);
template <>
bool Body::SetAttributeDataValue<std::vector<double>>(int id, const std::vector<double>& value);
