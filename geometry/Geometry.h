#pragma once

// The root of every geometry kind.
//
//   zr::ReferenceCounted   GeometryEnums
//            \              /
//             geometry::Geometry                 (this file)
//               |
//             TransformableGeometry + Transformable
//               |-- MeshGeometry -- ParametricGeometry -- RectangleGeometry -- TextBoxGeometry
//               |                \- TexturedGeometry
//               |-- Viewpoint, CuboidGeometry, DrawingGeometry
//               |-- PointGeometry -- CylinderGeometry, SphereGeometry
//               \-- CurveGeometry -- PolylineGeometry -- LineStripGeometry -- Pipe, Ribbon, ...
//                                                     \- BezierGeometry
//
// Lifetime: geometries cross every boundary as raw pointers under the
// intrusive count of zr::ReferenceCounted. A new geometry (constructor, Clone,
// CloneAsPlainGeometry, S_CreateFromXml) has the count 0; the code that
// receives it hands it to a holder (zr::AddReference) or deletes it. Shared
// geometries are not changed in place: transforming operations of the public
// interface clone first and change the clone.
//
// XML: a geometry is the contents of one xml::Group that its holder creates.
// Every kind's WriteXml/ReadXml first runs its base's and fails when that
// fails; the root writes the element "GeometryType" (text) holding
// GetTypeName(), which is what S_CreateFromXml dispatches on.
//
// Overloads: several virtual operations come in overload sets (the two
// GetBoundingBoxd forms, GetComponentID with and without point outputs, ...).
// A kind that overrides one member of a set hides the others from callers
// using the kind's own type; add `using Geometry::Name;` in such a kind.
//
// Threads: only the count is synchronised. A geometry is changed by one
// thread at a time and only read while shared; kinds guard their own caches.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ReferenceCounted.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/BoundingSphere3f.h"
#include "geometry/ComponentHit.h"
#include "geometry/ComponentID.h"
#include "geometry/GeometryEnums.h"
#include "geometry/SplineImpl.h"

struct Axis3d;
struct LineSeg3d;
struct Quad3d;
struct Tri3d;
class Plane3d;
class RandomGenerator;

namespace xml {
class Group;
}

namespace geometry {

class CuboidGeometry;
class CurveGeometry;
class CylinderGeometry;
class DrawingGeometry;
class DrawingShape;
class MeshGeometry;
class ParametricGeometry;
class PickBeam;
class PickRay;
class PointGeometry;
class RectangleGeometry;
class SphereGeometry;
class TextBoxGeometry;
class TexturedGeometry;
class TransformableGeometry;
class Viewpoint;

/// The single-precision box of the root's float helpers.
using BoundingBox3f = BoundingBoxImpl<Vec3f>;

/// The reference-counted root of every geometry kind: type queries that
/// down-cast, queries by component, visitors, bounds, centroids, picking,
/// equality, the base XML form and the factory. Every virtual operation that
/// is not pure answers a neutral value here (null, false, 0, empty, the zero
/// point); queries by component answer that neutral value as well for a
/// component of another kind or an index out of range.
class Geometry : public zr::ReferenceCounted, public GeometryEnums {
public:
    using VertexCallback = std::function<void(const Vec3d&)>;
    using EdgeCallback = std::function<void(const LineSeg3d&)>;
    using CurveSegmentCallback = std::function<void(const SplineImpl<Vec3d>&)>;
    using FaceCallback = std::function<void(const Tri3d&)>;
    using RegionMeshCallback = std::function<void(const MeshGeometry*)>;
    /// Makes a new, empty geometry of one kind, for the factory.
    using CreateFunction = Geometry* (*)();

    /// The count starts at 0.
    Geometry() = default;
    /// A copy starts with the count 0, whatever the original's holders.
    Geometry(const Geometry& other) = default;
    Geometry& operator=(const Geometry& other) = default;
    virtual ~Geometry();

    /// A deep copy of the same kind, owned by the caller (count 0).
    virtual Geometry* Clone() const = 0;
    /// `Clone` here; kinds with a plain-mesh form answer that instead.
    virtual Geometry* CloneAsPlainGeometry() const;
    /// The text of the "GeometryType" element for this kind.
    virtual std::string GetTypeName() const = 0;
    /// True exactly when the group is not null; the factory, not this,
    /// reads "GeometryType".
    virtual bool ReadXml(const xml::Group* group);
    /// Writes the element "GeometryType" (text kind) holding GetTypeName(),
    /// replacing one already there; false, writing nothing, for a null group.
    virtual bool WriteXml(xml::Group* group) const;

    // Down-casts: each kind answers itself for its own type and its bases.
    virtual TransformableGeometry* AsTransformableGeometry();
    virtual const TransformableGeometry* AsTransformableGeometry() const;
    virtual MeshGeometry* AsMeshGeometry();
    virtual const MeshGeometry* AsMeshGeometry() const;
    virtual TexturedGeometry* AsTexturedGeometry();
    virtual const TexturedGeometry* AsTexturedGeometry() const;
    virtual ParametricGeometry* AsParametricGeometry();
    virtual const ParametricGeometry* AsParametricGeometry() const;
    virtual RectangleGeometry* AsRectangleGeometry();
    virtual const RectangleGeometry* AsRectangleGeometry() const;
    virtual CurveGeometry* AsCurveGeometry();
    virtual const CurveGeometry* AsCurveGeometry() const;
    virtual PointGeometry* AsPointGeometry();
    virtual const PointGeometry* AsPointGeometry() const;
    virtual SphereGeometry* AsSphereGeometry();
    virtual const SphereGeometry* AsSphereGeometry() const;
    virtual CylinderGeometry* AsCylinderGeometry();
    virtual const CylinderGeometry* AsCylinderGeometry() const;
    virtual DrawingGeometry* AsDrawingGeometry();
    virtual const DrawingGeometry* AsDrawingGeometry() const;
    virtual Viewpoint* AsViewpoint();
    virtual const Viewpoint* AsViewpoint() const;
    virtual TextBoxGeometry* AsTextBoxGeometry();
    virtual const TextBoxGeometry* AsTextBoxGeometry() const;
    virtual CuboidGeometry* AsCuboidGeometry();
    virtual const CuboidGeometry* AsCuboidGeometry() const;

    // Queries by component (neutral answers here).
    /// The zero vector.
    virtual Vec3d GetComponentPoint(const ComponentID& component) const;
    /// The default (invalid) shape.
    virtual DrawingShape GetComponentDrawingShape(const ComponentID& component) const;
    /// A segment with both ends at the origin.
    virtual LineSeg3d GetComponentEdge(const ComponentID& component) const;
    /// An empty spline.
    virtual SplineImpl<Vec3d> GetComponentCurveSegment(const ComponentID& component) const;
    /// A triangle with all corners at the origin.
    virtual Tri3d GetComponentFace(const ComponentID& component) const;
    /// All four corners at the origin.
    virtual Quad3d GetComponentQuad(const ComponentID& component) const;
    /// Null.
    virtual const MeshGeometry* GetComponentRegionMesh(const ComponentID& component) const;

    // Visitors, in each kind's index order; here they call nothing.
    virtual void ForEachVertex(const VertexCallback& callback) const;
    virtual void ForEachEdge(const EdgeCallback& callback) const;
    virtual void ForEachCurveSegment(const CurveSegmentCallback& callback) const;
    virtual void ForEachFace(const FaceCallback& callback) const;
    virtual void ForEachRegionMesh(const RegionMeshCallback& callback) const;

    // Which components the geometry has; all false here.
    virtual bool HasVertices() const;
    virtual bool HasEdges() const;
    virtual bool HasCurveSegments() const;
    virtual bool HasFaces() const;
    virtual bool HasQuadSides() const;
    virtual bool HasDrawingPoints() const;
    virtual bool HasDrawingShapes() const;
    virtual bool HasRegions() const;

    /// The number of components of all kinds in the mask; 0 here.
    virtual int GetComponentCount(int kindMask) const;
    /// For each kind bit 2, 4, ..., 256 set in the mask, in that order, the
    /// identifiers (objectIndex, bit, geometryIndex, i) for i from 0 below
    /// GetComponentCount(bit). The whole kind (1) is never produced.
    virtual ComponentList GetAllComponents(int objectIndex, int geometryIndex, int kindMask) const;
    // Connected components; empty here. Index lists ascend without repeats.
    virtual ComponentList GetConnectedComponents(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedVertexIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedEdgeIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedCurveSegmentIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedFaceIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedDrawingPointIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedDrawingShapeIndices(const ComponentList& components) const;
    virtual std::vector<int> GetConnectedRegionIndices(const ComponentList& components) const;

    // Measures.
    /// Radius of a sphere about the geometry's centre that holds it.
    virtual float GetBoundingRadiusf() const = 0;
    /// The box of the listed components: the empty box for an empty list, the
    /// whole box when a kind-1 entry is listed.
    virtual BoundingBox3d GetBoundingBoxd(const ComponentList& components) const = 0;
    virtual BoundingBox3d GetBoundingBoxd() const = 0;
    virtual BoundingSphere3d GetBoundingSphered() const = 0;
    /// The box of the components' points in the coordinates
    /// (p . xAxis, p . yAxis, p . zAxis); a kind-1 entry covers all vertices.
    virtual BoundingBox3d GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis,
                                                const Vec3d& yAxis, const Vec3d& zAxis) const = 0;
    /// Negative infinity when there is nothing.
    virtual double GetFurthestDistanceFromPoint(const Vec3d& point,
                                                const ComponentList& components) const = 0;
    virtual double GetFurthestDistanceFromPoint(const Vec3d& point) const = 0;
    /// The largest p . direction over the components' points.
    virtual double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                        const ComponentList& components) const = 0;
    virtual double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const = 0;
    /// Centroid and total weight of the components.
    virtual std::pair<Vec3d, double> GetCentroid(const ComponentList& components) const = 0;
    virtual std::pair<Vec3d, double> GetCentroid() const = 0;

    // Picking (the meaning of the flag is the picking code's; it is passed
    // through unchanged).
    /// The nearest component hit, of a kind in the mask; kind 0 when none.
    /// The points are written only when their pointers are not null.
    virtual ComponentID GetComponentID(const PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                                       Vec3d* componentPoint) const = 0;
    virtual std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask,
                                                       bool flag) const = 0;
    /// The components that the beam selects.
    virtual ComponentList GetComponentIDs(const PickBeam& beam, int kindMask, bool flag) const = 0;

    /// A point of the geometry drawn with the generator.
    virtual Vec3f GetRandomPoint(RandomGenerator& generator) const = 0;
    /// Same kind and same topology; true for the same object, false for null.
    virtual bool HasSameStructure(const Geometry* other) const = 0;
    /// HasSameStructure and, point by point, a squared distance no greater
    /// than the tolerance (the tolerance is compared with squared distances).
    virtual bool IsEqual(const Geometry* other, double tolerance) const = 0;

    // Non-virtual helpers.
    /// GetBoundingBoxd() in single precision.
    BoundingBox3f GetBoundingBoxf() const;
    BoundingBox3f GetBoundingBoxf(const ComponentList& components) const;
    /// GetBoundingSphered() in single precision.
    BoundingSphere3f GetBoundingSpheref() const;
    /// The virtual GetComponentID with both point outputs null.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool flag) const;
    /// GetFurthestSignedDistanceInDirection(d) - d . origin, with d the axis
    /// direction (or plane normal) and origin the axis origin (or plane point).
    double GetFurthestSignedDistanceFromPlane(const Axis3d& axis) const;
    double GetFurthestSignedDistanceFromPlane(const ComponentList& components, const Axis3d& axis) const;
    double GetFurthestSignedDistanceFromPlane(const Plane3d& plane) const;
    double GetFurthestSignedDistanceFromPlane(const ComponentList& components,
                                              const Plane3d& plane) const;
    /// True when one kind of the mask (2 to 128, in that order) is present;
    /// bits 1 and 256 are not consulted.
    bool HasComponentsOfKinds(int kindMask) const;
    /// IsEqual(other, 1e-6).
    bool IsNearlyEqual(const Geometry* other) const;

    /// Rebuilds a geometry from its group: the kind named by the trimmed text
    /// of "GeometryType" (exact, case-sensitive) is made with its default
    /// constructor and reads the group. Null for a null group, a missing or
    /// blank type, a type with no registered kind, or a failed ReadXml (the
    /// partly read geometry is freed). An exception thrown by the kind's
    /// ReadXml passes through, after the geometry is freed. The result has
    /// the count 0 and belongs to the caller.
    static Geometry* S_CreateFromXml(const xml::Group* group);

    /// Registers the default constructor of the kind stored under
    /// `typeName`, so the factory can make it. Only the type names the
    /// factory rebuilds are accepted ("MeshGeometry", "RectangleGeometry",
    /// "TextBoxGeometry", "TexturedGeometry", "PipeGeometry",
    /// "SphereGeometry", "CylinderGeometry", "DrawingGeometry", "Viewpoint",
    /// "WaitSpaceGoalGeometry", "BezierGeometry", "RibbonGeometry",
    /// "CuboidGeometry"); any other name is refused (false). Registering a
    /// name again replaces its function; a null function removes it.
    ///
    /// A kind registers from a namespace-scope initialiser in its own .cpp
    /// (the viewpoint with a function that makes projection kind 0). From a
    /// static library the linker keeps that initialiser only when something
    /// else of the kind's .cpp is used.
    static bool S_RegisterType(const std::string& typeName, CreateFunction create);
    /// The function registered under `typeName`, or null.
    static CreateFunction S_GetRegisteredType(const std::string& typeName);
};

/// False when both are null, or both are set and a->IsEqual(b, 1e-6); true
/// otherwise. Scene objects replace a held geometry (and announce the change)
/// only when this is true.
bool GeometriesDiffer(const Geometry* a, const Geometry* b);
/// As GeometriesDiffer with a->HasSameStructure(b).
bool GeometryStructuresDiffer(const Geometry* a, const Geometry* b);

}  // namespace geometry
