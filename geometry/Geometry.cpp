#include "geometry/Geometry.h"

#include "geometry/BuiltInGeometryKinds.h"

#include <array>
#include <memory>
#include <mutex>
#include <string_view>

#include "app/Log.h"
#include "core/Plane3d.h"
#include "core/TextConversion.h"
#include "core/Tri3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/Axis3d.h"
#include "geometry/DrawingShape.h"
#include "geometry/LineSeg3d.h"
#include "geometry/Quad3d.h"

namespace geometry {

namespace {

constexpr const char* kTypeElementName = "GeometryType";

// The kinds the factory rebuilds. Frame, agent and camera-path geometries
// write type names of their own but are read by their holders' readers, so
// they are deliberately absent and can never be registered.
constexpr std::array<std::string_view, 13> kFactoryTypeNames = {
    "MeshGeometry",  "RectangleGeometry",     "TextBoxGeometry", "TexturedGeometry", "PipeGeometry",
    "SphereGeometry", "CylinderGeometry",     "DrawingGeometry", "Viewpoint",        "WaitSpaceGoalGeometry",
    "BezierGeometry", "RibbonGeometry",       "CuboidGeometry",
};

// Index of the name in kFactoryTypeNames, or -1.
int FactoryTypeIndex(std::string_view typeName)
{
    for (std::size_t i = 0; i < kFactoryTypeNames.size(); ++i) {
        if (kFactoryTypeNames[i] == typeName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

struct TypeRegistry {
    TypeRegistry()
    {
        for (const auto& [name, createFunction] : BuiltInGeometryKinds()) {
            const int typeIndex = FactoryTypeIndex(name);
            if (typeIndex >= 0) {
                create[static_cast<std::size_t>(typeIndex)] = createFunction;
            }
        }
    }

    std::mutex mutex;
    std::array<Geometry::CreateFunction, kFactoryTypeNames.size()> create{};
};

// Built on first use from the one list of built-in kinds, so what the
// factory knows depends neither on link order nor on which object files a
// static link keeps.
TypeRegistry& Registry()
{
    static TypeRegistry S_registry;
    return S_registry;
}

constexpr int kKindBits[] = {GeometryEnums::Vertex,       GeometryEnums::Edge,
                             GeometryEnums::CurveSegment, GeometryEnums::Face,
                             GeometryEnums::DrawingPoint, GeometryEnums::DrawingShapeKind,
                             GeometryEnums::DrawingRegion, GeometryEnums::QuadSide};

BoundingBox3f ToSinglePrecision(const BoundingBox3d& box)
{
    return BoundingBox3f(Vec3f(static_cast<float>(box.min.x), static_cast<float>(box.min.y),
                               static_cast<float>(box.min.z)),
                         Vec3f(static_cast<float>(box.max.x), static_cast<float>(box.max.y),
                               static_cast<float>(box.max.z)));
}

}  // namespace

Geometry::~Geometry() = default;

Geometry* Geometry::CloneAsPlainGeometry() const
{
    return Clone();
}

bool Geometry::ReadXml(const xml::Group* group)
{
    return group != nullptr;
}

bool Geometry::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(kTypeElementName, GetTypeName()));
    return true;
}

TransformableGeometry* Geometry::AsTransformableGeometry() { return nullptr; }
const TransformableGeometry* Geometry::AsTransformableGeometry() const { return nullptr; }
MeshGeometry* Geometry::AsMeshGeometry() { return nullptr; }
const MeshGeometry* Geometry::AsMeshGeometry() const { return nullptr; }
TexturedGeometry* Geometry::AsTexturedGeometry() { return nullptr; }
const TexturedGeometry* Geometry::AsTexturedGeometry() const { return nullptr; }
ParametricGeometry* Geometry::AsParametricGeometry() { return nullptr; }
const ParametricGeometry* Geometry::AsParametricGeometry() const { return nullptr; }
RectangleGeometry* Geometry::AsRectangleGeometry() { return nullptr; }
const RectangleGeometry* Geometry::AsRectangleGeometry() const { return nullptr; }
CurveGeometry* Geometry::AsCurveGeometry() { return nullptr; }
const CurveGeometry* Geometry::AsCurveGeometry() const { return nullptr; }
PointGeometry* Geometry::AsPointGeometry() { return nullptr; }
const PointGeometry* Geometry::AsPointGeometry() const { return nullptr; }
SphereGeometry* Geometry::AsSphereGeometry() { return nullptr; }
const SphereGeometry* Geometry::AsSphereGeometry() const { return nullptr; }
CylinderGeometry* Geometry::AsCylinderGeometry() { return nullptr; }
const CylinderGeometry* Geometry::AsCylinderGeometry() const { return nullptr; }
DrawingGeometry* Geometry::AsDrawingGeometry() { return nullptr; }
const DrawingGeometry* Geometry::AsDrawingGeometry() const { return nullptr; }
Viewpoint* Geometry::AsViewpoint() { return nullptr; }
const Viewpoint* Geometry::AsViewpoint() const { return nullptr; }
TextBoxGeometry* Geometry::AsTextBoxGeometry() { return nullptr; }
const TextBoxGeometry* Geometry::AsTextBoxGeometry() const { return nullptr; }
CuboidGeometry* Geometry::AsCuboidGeometry() { return nullptr; }
const CuboidGeometry* Geometry::AsCuboidGeometry() const { return nullptr; }

Vec3d Geometry::GetComponentPoint(const ComponentID& /*component*/) const
{
    return Vec3d();
}

DrawingShape Geometry::GetComponentDrawingShape(const ComponentID& /*component*/) const
{
    return DrawingShape();
}

LineSeg3d Geometry::GetComponentEdge(const ComponentID& /*component*/) const
{
    return LineSeg3d();
}

SplineImpl<Vec3d> Geometry::GetComponentCurveSegment(const ComponentID& /*component*/) const
{
    return SplineImpl<Vec3d>();
}

Tri3d Geometry::GetComponentFace(const ComponentID& /*component*/) const
{
    return Tri3d();
}

Quad3d Geometry::GetComponentQuad(const ComponentID& /*component*/) const
{
    return Quad3d();
}

const MeshGeometry* Geometry::GetComponentRegionMesh(const ComponentID& /*component*/) const
{
    return nullptr;
}

void Geometry::ForEachVertex(const VertexCallback& /*callback*/) const {}
void Geometry::ForEachEdge(const EdgeCallback& /*callback*/) const {}
void Geometry::ForEachCurveSegment(const CurveSegmentCallback& /*callback*/) const {}
void Geometry::ForEachFace(const FaceCallback& /*callback*/) const {}
void Geometry::ForEachRegionMesh(const RegionMeshCallback& /*callback*/) const {}

bool Geometry::HasVertices() const { return false; }
bool Geometry::HasEdges() const { return false; }
bool Geometry::HasCurveSegments() const { return false; }
bool Geometry::HasFaces() const { return false; }
bool Geometry::HasQuadSides() const { return false; }
bool Geometry::HasDrawingPoints() const { return false; }
bool Geometry::HasDrawingShapes() const { return false; }
bool Geometry::HasRegions() const { return false; }

int Geometry::GetComponentCount(int /*kindMask*/) const
{
    return 0;
}

ComponentList Geometry::GetAllComponents(int objectIndex, int geometryIndex, int kindMask) const
{
    ComponentList components;
    for (int bit : kKindBits) {
        if ((kindMask & bit) == 0) {
            continue;
        }
        const int count = GetComponentCount(bit);
        for (int i = 0; i < count; ++i) {
            components.emplace_back(objectIndex, bit, geometryIndex, i);
        }
    }
    return components;
}

ComponentList Geometry::GetConnectedComponents(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedVertexIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedEdgeIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedCurveSegmentIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedFaceIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedDrawingPointIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedDrawingShapeIndices(const ComponentList& /*components*/) const
{
    return {};
}

std::vector<int> Geometry::GetConnectedRegionIndices(const ComponentList& /*components*/) const
{
    return {};
}

BoundingBox3f Geometry::GetBoundingBoxf() const
{
    return ToSinglePrecision(GetBoundingBoxd());
}

BoundingBox3f Geometry::GetBoundingBoxf(const ComponentList& components) const
{
    return ToSinglePrecision(GetBoundingBoxd(components));
}

BoundingSphere3f Geometry::GetBoundingSpheref() const
{
    const BoundingSphere3d sphere = GetBoundingSphered();
    return BoundingSphere3f(Vec3f(static_cast<float>(sphere.centre.x), static_cast<float>(sphere.centre.y),
                                  static_cast<float>(sphere.centre.z)),
                            static_cast<float>(sphere.radius));
}

ComponentID Geometry::GetComponentID(const PickRay& ray, int kindMask, bool flag) const
{
    return GetComponentID(ray, kindMask, flag, nullptr, nullptr);
}

double Geometry::GetFurthestSignedDistanceFromPlane(const Axis3d& axis) const
{
    return GetFurthestSignedDistanceInDirection(axis.direction) - axis.direction.Dot(axis.origin);
}

double Geometry::GetFurthestSignedDistanceFromPlane(const ComponentList& components,
                                                    const Axis3d& axis) const
{
    return GetFurthestSignedDistanceInDirection(axis.direction, components) -
           axis.direction.Dot(axis.origin);
}

double Geometry::GetFurthestSignedDistanceFromPlane(const Plane3d& plane) const
{
    return GetFurthestSignedDistanceInDirection(plane.GetNormal()) - plane.GetNormal().Dot(plane.GetOrigin());
}

double Geometry::GetFurthestSignedDistanceFromPlane(const ComponentList& components,
                                                    const Plane3d& plane) const
{
    return GetFurthestSignedDistanceInDirection(plane.GetNormal(), components) -
           plane.GetNormal().Dot(plane.GetOrigin());
}

bool Geometry::HasComponentsOfKinds(int kindMask) const
{
    return ((kindMask & Vertex) != 0 && HasVertices()) || ((kindMask & Edge) != 0 && HasEdges()) ||
           ((kindMask & CurveSegment) != 0 && HasCurveSegments()) ||
           ((kindMask & Face) != 0 && HasFaces()) ||
           ((kindMask & DrawingPoint) != 0 && HasDrawingPoints()) ||
           ((kindMask & DrawingShapeKind) != 0 && HasDrawingShapes()) ||
           ((kindMask & DrawingRegion) != 0 && HasRegions());
}

bool Geometry::IsNearlyEqual(const Geometry* other) const
{
    return IsEqual(other, 1e-6);
}

Geometry* Geometry::S_CreateFromXml(const xml::Group* group)
{
    if (group == nullptr) {
        return nullptr;
    }
    const xml::Element* typeElement = group->GetElement(kTypeElementName, false);
    const std::string typeName = typeElement != nullptr ? TrimSpaces(typeElement->GetValue()) : std::string();
    if (typeName.empty()) {
        return nullptr;
    }
    const CreateFunction create = S_GetRegisteredType(typeName);
    if (create == nullptr) {
        // The caller only sees null; say which type it was, since a file from
        // a newer version or another tool is the usual cause.
        zr::GlobalLog().WriteLevel(zr::kLogWarning)
            << "Unknown geometry type \"" << typeName << "\" in group \"" << group->GetName()
            << "\"; the geometry is not read." << std::endl;
        return nullptr;
    }
    // Owned here until ReadXml succeeds, so a failed read (or one that
    // throws) frees what was made.
    std::unique_ptr<Geometry> geometry(create());
    if (geometry == nullptr || !geometry->ReadXml(group)) {
        zr::GlobalLog().WriteLevel(zr::kLogWarning)
            << "The geometry of type \"" << typeName << "\" in group \"" << group->GetName()
            << "\" could not be read." << std::endl;
        return nullptr;
    }
    return geometry.release();
}

bool Geometry::S_RegisterType(const std::string& typeName, CreateFunction create)
{
    const int typeIndex = FactoryTypeIndex(typeName);
    if (typeIndex < 0) {
        return false;
    }
    TypeRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.create[static_cast<std::size_t>(typeIndex)] = create;
    return true;
}

Geometry::CreateFunction Geometry::S_GetRegisteredType(const std::string& typeName)
{
    const int typeIndex = FactoryTypeIndex(typeName);
    if (typeIndex < 0) {
        return nullptr;
    }
    TypeRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.create[static_cast<std::size_t>(typeIndex)];
}

bool GeometriesDiffer(const Geometry* a, const Geometry* b)
{
    if (a == nullptr && b == nullptr) {
        return false;
    }
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return !a->IsEqual(b, 1e-6);
}

bool GeometryStructuresDiffer(const Geometry* a, const Geometry* b)
{
    if (a == nullptr && b == nullptr) {
        return false;
    }
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return !a->HasSameStructure(b);
}

}  // namespace geometry
