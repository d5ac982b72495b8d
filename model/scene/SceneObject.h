#pragma once

// SceneObject: the base of every project object with a place and a shape
// (actors, cameras, dispatches, runs, reference geometry).
//
//   body      the object's geometry (geometry/Body.h), present from the end
//             of construction to the start of destruction
//   edits     every geometry::Transformable operation runs through
//             EditGeometry: the body is copied (only while in a database),
//             the edit runs with the body's own change reporting held back,
//             and a successful edit sends exactly one ObjectChangeMsg and one
//             ObjectGeometryChangeMsg, both carrying the body as it was
//   counters  four internal int attributes bumped on geometry, handle,
//             texture and colour-function changes; they are announced with
//             ObjectAttributeChangeMsg only, since the edit's own
//             ObjectChangeMsg already says that the object changed
//   handles   extra pickable points of some kinds, built lazily into the
//             body's handle store and discarded by every geometry change
//   groups    kinds that register SceneObjectAttr::TransformGroup are kept
//             in step with that two-way group
//
// Threads: changed by the thread that owns the project model; nothing locks.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/scene/Body.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/ComponentHit.h"
#include "geometry/ComponentID.h"
#include "geometry/Transformable.h"
#include "model/objects/SimObject.h"
#include "model/scene/TextureLayer.h"

class Actor;
class ColorFunction;
class ReferenceGeometry;
class TextureData;
struct Handle;

namespace geometry {
class Geometry;
}

class SceneObject : public SimObject, public geometry::Transformable {
public:
    /// The four handle component types.
    static constexpr int S_handleTypes[4] = {1024, 2048, 4096, 8192};
    /// Component types that a topology change invalidates in the selection.
    static constexpr int S_componentSelectionMask = 510;

    /// Registers the four change counters and installs a new body with one
    /// empty geometry slot.
    SceneObject(const qx::GlobalID& globalId, int index, std::string name);
    ~SceneObject() override;

    // ---- Object interface --------------------------------------------------
    /// The object's checks, then the body's (both always run).
    bool Validate(IssueSet& issues) override;
    /// The object comparison, then equal bodies (or both without one).
    bool Equals(const SimObject* other) const override;
    /// The object's Init, then the binding into its transform group.
    bool Init(const Settings& settings) override;
    /// The object copy, then a copy of the other's body (no texture, no
    /// colour function). False when the other is not a scene object.
    bool CopyFrom(const SimObject* other) override;
    /// The object part, then the "Body" group; false without one.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    /// The object compile, then the body shows no texture; always true.
    bool CompileForSimulation(const Settings& settings) override;
    SceneObject* AsSceneObject() override { return this; }
    const SceneObject* AsSceneObject() const override { return this; }
    /// Regenerates the geometries first for an attribute flagged
    /// S_regenerateOnResetFlag.
    bool ResetAttribute(int typeId) override;
    /// Keeps the transform group's member list in step (unless the change
    /// came from the group).
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// The counters are announced with ObjectAttributeChangeMsg only.
    void AfterAttributeChange(const Attribute& attribute, const AttributeData& previous) override;

    /// Attribute flag: resetting the attribute regenerates the geometries.
    static constexpr std::uint32_t S_regenerateOnResetFlag = 0x1000;

    // ---- Down-casts ----------------------------------------------------------
    virtual Actor* AsActor() { return nullptr; }
    virtual const Actor* AsActor() const { return nullptr; }
    virtual ReferenceGeometry* AsReferenceGeometry() { return nullptr; }
    virtual const ReferenceGeometry* AsReferenceGeometry() const { return nullptr; }

    // ---- Own virtual operations ----------------------------------------------
    virtual int GetAgentCount() const { return 0; }
    /// UpdateHandles, then the body's sphere (geometry and handles).
    virtual BoundingSphere3d GetBoundingSphere();
    virtual void SetGeometry(geometry::Geometry* geometry, bool resetSelection);
    virtual void RegenerateGeometries();
    virtual void ResetGeometry(geometry::Geometry* geometry);
    /// Kinds whose geometry follows from attributes rebuild component `index`.
    virtual void RegenerateGeometryAtIndex(int index);
    /// Empty slot: false; a mesh needs a vertex, a drawing a shape.
    virtual bool IsGeometryValidAtIndex(int index) const;
    /// Asked first by every component-edit capability query; true here.
    virtual bool CanEditComponents(const geometry::ComponentList& components) const;
    /// A clone of the first component, owned by the caller; null without one.
    virtual geometry::Geometry* CloneGeometry() const;
    virtual bool IsRectangular() const { return false; }
    /// Kinds with data derived from the first component rebuild it here.
    virtual void UpdateAfterTopologyChange() {}
    /// The body's change callback: in a database, the change notification.
    virtual void NotifyBodyChanged(const std::shared_ptr<Body>& oldBody);
    virtual BoundingBox3d GetComponentsBoundingBox(const geometry::ComponentList& components);
    virtual BoundingBox3d GetBoundingBox();
    virtual std::pair<Vec3d, double> GetComponentsCentroid(const geometry::ComponentList& components);
    virtual std::pair<Vec3d, double> GetCentroid();
    virtual bool HasComponentTypes(int typeMask) const;
    virtual geometry::ComponentList GetAllComponents(int typeMask) const;
    /// The body's nearest pick, stamped with this object's index.
    virtual geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int typeMask, bool flag,
                                                 Vec3d* hitPoint, Vec3d* componentPoint) const;
    /// The body's hits, nearest first, each stamped with this object's index.
    virtual std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int typeMask,
                                                                 bool flag) const;
    /// The body's picks inside the beam, each stamped with this object's index.
    virtual geometry::ComponentList GetComponentIDs(const geometry::PickBeam& beam, int typeMask, bool flag) const;
    virtual bool CanTransformComponents(const geometry::ComponentList& components);
    /// Handle types of the kind (a mask of 1024 ... 8192); none here.
    virtual int GetHandleTypes() const { return 0; }
    /// Handles of one type; -1 (none) here.
    virtual int GetHandleCount(int handleType) const;
    virtual int GetHandleEnabledAttributeId(const geometry::ComponentID& handle) const;
    virtual int GetHandleRole(const geometry::ComponentID& handle) const;
    /// The identifiers of type 1024 among the handles; kinds with process
    /// handles map them to the components an edit must move.
    virtual geometry::ComponentList ResolveHandleComponents(const geometry::ComponentList& handles);
    /// Builds one handle; empty here.
    virtual std::shared_ptr<Handle> CreateHandle(const geometry::ComponentID& handle);

    // ---- geometry::Transformable -------------------------------------------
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
    bool FlattenPosition(const Vec3d& normal, double height) override;
    bool FlattenComponentsPosition(const geometry::ComponentList& components, const Vec3d& normal,
                                   double height) override;
    bool CanDeleteComponents(const geometry::ComponentList& components) const override;
    bool CanSplitComponents(const geometry::ComponentList& components) const override;
    bool CanGrowComponents(const geometry::ComponentList& components) const override;
    bool DeletesWholeGeometry(const geometry::ComponentList& components) const override;
    void DeleteComponents(const geometry::ComponentList& components) override;
    geometry::ComponentList SplitComponents(const geometry::ComponentList& components) override;
    geometry::ComponentList GrowComponents(const geometry::ComponentList& components, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const geometry::ComponentList& components) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(geometry::ComponentList& components, const Plane3d& plane) override;
    bool CanSetEdgeLengths(const geometry::ComponentList& components) const override;
    bool SetEdgeLengths(const geometry::ComponentList& components, double length) override;

    // ---- Body ------------------------------------------------------------------
    Body* GetBody() const { return body_; }
    /// Takes ownership (null removes the body). Bumps the geometry counter when
    /// the bodies differ, resets the component selection when the topology
    /// changed, and always sends the change notification while in a database.
    void SetBody(Body* body, bool checkTopology);
    /// Through EditGeometry; false when the body reports no change.
    bool SetGeometries(const std::vector<geometry::Geometry*>& geometries, bool resetSelection);
    /// False for an index outside the list or a component that does not differ.
    bool SetGeometryAtIndex(int index, geometry::Geometry* geometry, bool resetSelection);
    /// Replaces the component whatever it held; always counts as a change.
    bool ResetGeometryAtIndex(int index, geometry::Geometry* geometry);
    /// True without a body; else every component passes IsGeometryValidAtIndex.
    bool AreGeometriesValid() const;

    /// Runs one edit step with the bracket described in the file comment;
    /// returns the step's answer. Steps may nest.
    bool EditGeometry(const std::function<bool()>& step);

    // ---- Handles ------------------------------------------------------------------
    /// Builds the handles of every empty slot of the kind's handle types.
    void UpdateHandles();
    void ForEachHandleType(const std::function<void(int)>& visit) const;
    bool HasHandles() const { return GetHandleTypes() != 0; }
    bool HasHandleType(int type) const { return (GetHandleTypes() & type) != 0; }
    /// The body's slot for the handle, or a shared empty slot.
    const std::shared_ptr<Handle>& GetGeometryComponentData(const geometry::ComponentID& handle) const;

    // ---- Counters --------------------------------------------------------------------
    /// Geometry counter + 1; with handle types also the handle counter, and
    /// the handle store is emptied so the next UpdateHandles rebuilds it.
    void BumpChangeCount();
    void BumpHandleChangeCount();
    void BumpTextureDataChangeCount();
    int GetGeometryChangeCount() const;
    int GetHandleChangeCount() const;
    int GetTextureDataChangeCount() const;
    int GetColorFunctionChangeCount() const;

    /// In a database, drops the object's selected components (types 2 to
    /// 256); then UpdateAfterTopologyChange.
    void ResetComponentSelection();

    // ---- Texture and colour function --------------------------------------------------
    /// Nothing when the body already shows this function; else takes it and
    /// bumps the colour-function counter.
    void SetColorFunction(std::shared_ptr<ColorFunction> function, int mode);
    /// The body shows the texture (null: none); bumps the texture counter.
    void SetTextureData(TextureData* texture);

    // Texture layers, oldest first; the last one is shown with its colour
    // function. Map queries lay and remove them.
    std::vector<TextureLayer> GetTextureLayers() const { return textureLayers_; }
    /// Takes the list; the body shows the last layer's texture (none for an
    /// empty list, which keeps the colour function).
    void SetTextureLayers(const std::vector<TextureLayer>& layers);
    /// For a texture and a non-nil source: replaces the layer with the same
    /// (source, layer key) and puts the new layer on top. Takes over the
    /// caller's reference to the texture, which is released in every case.
    void AddTextureLayer(const qx::GlobalID& source, TextureData* texture, int layerKey,
                         std::shared_ptr<ColorFunction> colorFunction, int colorMode);
    void RemoveTextureLayers(const qx::GlobalID& source);
    void RemoveTextureLayer(const qx::GlobalID& source, int layerKey);
    /// No layers, no texture shown; the texture counter moves.
    void ClearTextureLayers();

    // ---- Transform group ----------------------------------------------------------------
    /// Sets TransformGroup (when registered) without telling any group.
    void SetTransformGroupQuietly(const qx::GlobalID& group);
    /// Resets TransformGroup when it holds `group`, without telling any group.
    void ClearTransformGroupIf(const qx::GlobalID& group);

    /// GetComponentsBoundingBox in single precision.
    geometry::BoundingBoxImpl<Vec3f> GetComponentsBoundingBoxf(const geometry::ComponentList& components);
    /// The box of the listed components with every point expressed in the
    /// frame of the three axes (each coordinate a dot product with one axis).
    BoundingBox3d GetComponentsBoundingBoxInFrame(const geometry::ComponentList& components, const Vec3d& xAxis,
                                                  const Vec3d& yAxis, const Vec3d& zAxis);

    // ---- Component look-ups ---------------------------------------------------------------
    /// The position of a vertex of this object; the zero point otherwise.
    Vec3d GetComponentVertex(const geometry::ComponentID& id) const;
    /// The triangle of a face of this object; an empty triangle otherwise.
    Tri3d GetComponentFace(const geometry::ComponentID& id) const;

protected:
    /// Whether the identifier addresses this object's whole self.
    bool IsWholeObject(const geometry::ComponentID& id) const;
    bool ListsWholeObject(const geometry::ComponentList& components) const;
    /// This object's identifiers with a component index of 0 or more.
    geometry::ComponentList Filter(const geometry::ComponentList& components) const;
    /// Filter, with handle identifiers resolved through ResolveHandleComponents.
    geometry::ComponentList MapComponents(const geometry::ComponentList& components);

private:
    void BumpCounter(int typeId);
    int GetCounter(int typeId) const;
    // Runs `body operation` as a transform edit (handles first, count after).
    void TransformEdit(const std::function<void()>& operation);
    // The same with a body answer that can refuse the edit.
    bool RefusableEdit(bool updateHandles, const std::function<bool()>& operation);
    // A topology edit: the selection is reset after the body operation.
    void TopologyEdit(const std::function<void()>& operation);
    void WithMemberSideChange(const std::function<void()>& change);
    void InstallBodyCallback();

    void RemoveLayersIf(const std::function<bool(const TextureLayer&)>& match);

    Body* body_ = nullptr;
    std::vector<TextureLayer> textureLayers_;
};
