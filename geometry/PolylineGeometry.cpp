#include "geometry/PolylineGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/Exception.h"
#include "core/Parse.h"
#include "core/Plane3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/Axis3d.h"
#include "geometry/NearestHitFinder.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/PointTransforms.h"

namespace geometry {

PolylineGeometry::~PolylineGeometry() = default;

PolylineGeometry* PolylineGeometry::AsPolylineGeometry() { return this; }
const PolylineGeometry* PolylineGeometry::AsPolylineGeometry() const { return this; }

LineStripGeometry* PolylineGeometry::AsLineStripGeometry() { return nullptr; }
const LineStripGeometry* PolylineGeometry::AsLineStripGeometry() const { return nullptr; }

void PolylineGeometry::SetVertex(int index, const Vec3d& point)
{
    vertices_[index] = point;
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::SetVertices(std::vector<Vec3d> vertices)
{
    // A by-value argument is never our own list: a caller passing it has
    // already made a copy, which we take over.
    vertices_ = std::move(vertices);
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::InsertVertex(int index, const Vec3d& point)
{
    vertices_.insert(vertices_.begin() + index, point);
    OnVertexInserted(index);
    ExtendBounds(point);
}

bool PolylineGeometry::WriteXml(xml::Group* group) const
{
    if (!CurveGeometry::WriteXml(group)) {
        return false;
    }
    xml::Group* curveData = group->AddGroup("CurveData");
    std::vector<double> coordinates;
    coordinates.reserve(vertices_.size() * 3);
    for (const Vec3d& v : vertices_) {
        coordinates.insert(coordinates.end(), {v.x, v.y, v.z});
    }
    curveData->AddElement(std::make_unique<xml::Element>("RawPoints", coordinates));
    return true;
}

bool PolylineGeometry::ReadXml(const xml::Group* group)
{
    totalLength_ = 0.0;
    if (!CurveGeometry::ReadXml(group)) {
        return false;
    }
    const xml::Group* curveData = group->GetGroup("CurveData", false);
    if (!curveData) {
        throw zr::Exception("Unable to read curve data.");
    }
    std::vector<Vec3d> vertices;
    if (const xml::Element* rawPoints = curveData->GetElement("RawPoints", false)) {
        std::vector<double> numbers;
        ParseDoubleList(rawPoints->GetValue(), ',', 0.0, numbers);
        // A coordinate that is not finite would spread into every length and
        // bound; it is read like any other item that is not a number.
        for (double& n : numbers) {
            if (!std::isfinite(n)) n = 0.0;
        }
        vertices.reserve(numbers.size() / 3);
        for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
            vertices.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
        }
    }
    SetVertices(std::move(vertices));
    return true;
}

Vec3d PolylineGeometry::GetComponentPoint(const ComponentID& component) const
{
    if (component.kind == Vertex && component.index >= 0 &&
        static_cast<std::size_t>(component.index) < vertices_.size()) {
        return vertices_[component.index];
    }
    return {};
}

void PolylineGeometry::ForEachVertex(const VertexCallback& callback) const
{
    for (const Vec3d& v : vertices_) {
        callback(v);
    }
}

bool PolylineGeometry::HasVertices() const { return !vertices_.empty(); }

bool PolylineGeometry::IsEqual(const Geometry* other, double tolerance) const
{
    if (other == this) return true;
    if (!other) return false;
    if (!HasSameStructure(other)) return false;
    const CurveGeometry* curve = other->AsCurveGeometry();
    const PolylineGeometry* polyline = curve ? curve->AsPolylineGeometry() : nullptr;
    // Curves of different lengths are never equal; comparing only our count
    // would also read past a shorter list.
    if (!polyline || polyline->vertices_.size() != vertices_.size()) return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const double d2 = (vertices_[i] - polyline->vertices_[i]).LengthSquared();
        if (!(d2 >= -tolerance && d2 <= tolerance)) return false;
    }
    return true;
}

Vec3f PolylineGeometry::GetStartPoint() const
{
    if (vertices_.empty()) return {};
    const Vec3d& v = vertices_.front();
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

Vec3f PolylineGeometry::GetEndPoint() const
{
    if (vertices_.empty()) return {};
    const Vec3d& v = vertices_.back();
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

void PolylineGeometry::Reverse()
{
    SetVertices(std::vector<Vec3d>(vertices_.rbegin(), vertices_.rend()));
}

void PolylineGeometry::Translate(const Vec3d& offset)
{
    for (Vec3d& v : vertices_) v += offset;
    OnTranslated(offset);
    TranslateBounds(offset);
}

void PolylineGeometry::ScaleAbout(const Vec3d& centre, double factor)
{
    for (Vec3d& v : vertices_) v = centre + (v - centre) * factor;
    OnScaledAbout(centre, factor);
    UpdateBounds();
}

void PolylineGeometry::ScaleAlong(const Axis3d& axis, double factor)
{
    for (Vec3d& v : vertices_) v = ScalePointAlong(v, axis, factor);
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& m)
{
    for (Vec3d& v : vertices_) v = TransformPointAbout(v, centre, m);
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::MirrorAcross(const Plane3d& plane)
{
    for (Vec3d& v : vertices_) v = plane.ReflectPoint(v);
    OnVerticesChanged();
    UpdateBounds();
}

std::vector<int> PolylineGeometry::ExistingVertexIndices(const ComponentList& components) const
{
    const auto count = static_cast<long long>(vertices_.size());
    ComponentList existing;
    for (const ComponentID& c : components) {
        const long long last = (c.kind == Edge || c.kind == CurveSegment)
                                   ? static_cast<long long>(c.index) + 1
                                   : static_cast<long long>(c.index);
        if (c.index >= 0 && last < count) existing.push_back(c);
    }
    return GetVertexIndicesOfComponents(existing);
}

void PolylineGeometry::TranslateComponents(const ComponentList& components, const Vec3d& offset)
{
    for (int i : ExistingVertexIndices(components)) vertices_[i] += offset;
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                            double factor)
{
    for (int i : ExistingVertexIndices(components)) {
        vertices_[i] = centre + (vertices_[i] - centre) * factor;
    }
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis,
                                            double factor)
{
    for (int i : ExistingVertexIndices(components)) {
        vertices_[i] = ScalePointAlong(vertices_[i], axis, factor);
    }
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::TransformComponentsAbout(const ComponentList& components,
                                                const Vec3d& centre, const Matrix4d& m)
{
    for (int i : ExistingVertexIndices(components)) {
        vertices_[i] = TransformPointAbout(vertices_[i], centre, m);
    }
    OnVerticesChanged();
    UpdateBounds();
}

void PolylineGeometry::MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane)
{
    if (components.empty()) {
        return;
    }
    for (int i : ExistingVertexIndices(components)) {
        vertices_[i] = plane.ReflectPoint(vertices_[i]);
    }
    OnVerticesChanged();
    UpdateBounds();
}

bool PolylineGeometry::FlattenPosition(const Vec3d& normal, double height)
{
    const Vec3d centroid = GetCentroid().first;
    const double length = normal.Length();
    const double s = height - centroid.Dot(normal) / length;
    const Vec3d move = normal * (s / length);
    if (!(move.Length() > 1e-6)) {
        return false;
    }
    Translate(move);
    return true;
}

bool PolylineGeometry::FlattenComponentsPosition(const ComponentList& components,
                                                 const Vec3d& normal, double height)
{
    if (components.empty()) {
        return false;
    }
    // Components out of range are ignored: an edge past the last vertex
    // would otherwise still move the vertex it starts at.
    const auto count = static_cast<long long>(vertices_.size());
    std::vector<int> indices;
    ComponentList others;
    for (const ComponentID& c : components) {
        if (c.kind == Vertex) {
            indices.push_back(c.index);
        } else if (c.kind == Edge || c.kind == CurveSegment) {
            if (c.index >= 0 && static_cast<long long>(c.index) + 1 < count) others.push_back(c);
        } else {
            others.push_back(c);
        }
    }
    const std::vector<int> connected = GetConnectedVertexIndices(others);
    indices.insert(indices.end(), connected.begin(), connected.end());

    const double length = normal.Length();
    bool moved = false;
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
            continue;
        }
        const Vec3d v = vertices_[i];
        const double s = height - v.Dot(normal) / length;
        const Vec3d projected = v + normal * (s / length);
        if ((projected - v).Length() > 1e-6) {
            vertices_[i] = projected;
            moved = true;
        }
    }
    OnVerticesChanged();
    UpdateBounds();
    return moved;
}

void PolylineGeometry::AppendVertex(const Vec3d& point)
{
    vertices_.push_back(point);
    OnVertexInserted(static_cast<int>(vertices_.size()) - 1);
    ExtendBounds(point);
}

void PolylineGeometry::PrependVertex(const Vec3d& point)
{
    vertices_.insert(vertices_.begin(), point);
    OnVertexInserted(0);
    ExtendBounds(point);
}

void PolylineGeometry::RemoveVertex(int index)
{
    vertices_.erase(vertices_.begin() + index);
    OnVertexRemoved(index);
    UpdateBounds();
}

void PolylineGeometry::TranslateVertex(int index, const Vec3d& delta)
{
    vertices_[index] += delta;
    OnVertexMoved(index, delta);
    UpdateBounds();
}

ComponentList PolylineGeometry::MakeVertexComponentIDs(const std::vector<int>& indices)
{
    ComponentList components;
    components.reserve(indices.size());
    for (int i : indices) {
        components.emplace_back(-1, Vertex, -1, i);
    }
    return components;
}

std::vector<int> PolylineGeometry::GetVertexIndicesOfComponents(const ComponentList& components)
{
    std::vector<int> indices;
    for (const ComponentID& c : components) {
        if (c.kind == Vertex) {
            indices.push_back(c.index);
        } else if (c.kind == Edge || c.kind == CurveSegment) {
            indices.push_back(c.index);
            indices.push_back(c.index + 1);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::vector<ComponentHit> PolylineGeometry::GetVertexHits(const PickRay& ray) const
{
    std::vector<ComponentHit> hits;
    if (!ray.MayHitBox(GetBoundingBoxd())) {
        return hits;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Vec3d hitPoint;
        Vec3d vertexPoint;
        if (GetVertexHit(static_cast<int>(i), ray, &hitPoint, &vertexPoint)) {
            ComponentHit hit;
            hit.component = ComponentID(-1, Vertex, -1, static_cast<int>(i));
            hit.hitPoint = hitPoint;
            hit.depth = (hitPoint - ray.axis.origin).Dot(ray.axis.direction);
            hit.componentPoint = vertexPoint;
            hits.push_back(hit);
        }
    }
    return hits;
}

int PolylineGeometry::GetNearestVertexHit(const PickRay& ray, Vec3d* hitPoint,
                                          Vec3d* vertexPoint) const
{
    NearestHitFinder finder(ray);
    if (!ray.MayHitBox(GetBoundingBoxd())) {
        return -1;
    }
    int nearest = -1;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Vec3d hit;
        Vec3d vertex;
        if (GetVertexHit(static_cast<int>(i), ray, &hit, &vertex) && finder.Offer(hit, hitPoint)) {
            nearest = static_cast<int>(i);
            if (vertexPoint) *vertexPoint = vertex;
        }
    }
    return nearest;
}

std::vector<int> PolylineGeometry::GetVertexIndicesInPickBeam(const PickBeam& beam) const
{
    std::vector<int> indices;
    if (!beam.OverlapsBox(GetBoundingBoxd())) {
        return indices;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if (IsVertexInPickBeam(static_cast<int>(i), beam)) {
            indices.push_back(static_cast<int>(i));
        }
    }
    return indices;
}

}  // namespace geometry
