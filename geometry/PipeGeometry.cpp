#include "geometry/PipeGeometry.h"

#include "core/Parse.h"
#include "geometry/NumericXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace geometry {
namespace {

constexpr double kNegativeInfinity = -std::numeric_limits<double>::infinity();

// The point of segment [a, b] nearest to the line through `origin` along `direction`.
Vec3d NearestOnSegmentToLine(const Vec3d& a, const Vec3d& b, const Vec3d& origin, const Vec3d& direction)
{
    const Vec3d u = b - a;
    const Vec3d w = a - origin;
    const double uu = u.Dot(u);
    const double dd = direction.Dot(direction);
    const double ud = u.Dot(direction);
    const double denominator = uu * dd - ud * ud;
    if (uu <= 0.0) {
        return a;
    }
    double s = 0.0;
    if (denominator > 1e-12 * uu * dd) {
        s = (ud * direction.Dot(w) - dd * u.Dot(w)) / denominator;
    } else {
        s = -u.Dot(w) / uu;  // parallel: any point does, take the one nearest the origin
    }
    return a + u * std::clamp(s, 0.0, 1.0);
}

}  // namespace

PipeGeometry::PipeGeometry(std::vector<Vec3d> vertices)
    : PipeGeometry(std::move(vertices), S_DefaultEdgeRadius, S_DefaultVertexRadius)
{
}

PipeGeometry::PipeGeometry(std::vector<Vec3d> vertices, double edgeRadius, double vertexRadius)
    : edgeRadius_(edgeRadius), vertexRadius_(vertexRadius)
{
    // The radii first: the bounds computed by SetVertices are padded by them.
    SetVertices(std::move(vertices));
}

PipeGeometry::~PipeGeometry() = default;

const std::string& PipeGeometry::S_GetTypeName()
{
    static const std::string name = "PipeGeometry";
    return name;
}

PipeGeometry* PipeGeometry::Clone() const { return new PipeGeometry(*this); }
std::string PipeGeometry::GetTypeName() const { return S_GetTypeName(); }
PipeGeometry* PipeGeometry::AsPipeGeometry() { return this; }
const PipeGeometry* PipeGeometry::AsPipeGeometry() const { return this; }

bool PipeGeometry::WriteXml(xml::Group* group) const
{
    if (!PolylineGeometry::WriteXml(group)) {
        return false;
    }
    group->AddElement(xml::ElementForDouble("EdgeRadius", edgeRadius_));
    group->AddElement(xml::ElementForDouble("VertexRadius", vertexRadius_));
    return true;
}

bool PipeGeometry::ReadXml(const xml::Group* group)
{
    if (!PolylineGeometry::ReadXml(group)) {
        return false;
    }
    const xml::Element* edge = group->GetElement("EdgeRadius", false);
    if (edge == nullptr) {
        return false;
    }
    edgeRadius_ = ParseDouble(edge->GetValue(), 0.0);
    const xml::Element* vertex = group->GetElement("VertexRadius", false);
    if (vertex == nullptr) {
        return false;
    }
    vertexRadius_ = ParseDouble(vertex->GetValue(), 0.0);
    return true;
}

double PipeGeometry::FurthestFromEdge(int index, const Vec3d& point) const
{
    const Vec3d& a = vertices_[static_cast<size_t>(index)];
    const Vec3d& b = vertices_[static_cast<size_t>(index) + 1];
    Vec3d axis = b - a;
    if (axis.Normalize() <= 0.0) {
        return (point - a).Length() + edgeRadius_;
    }
    // The furthest point lies on the rim of an end disc, on the side away
    // from the point.
    double result = kNegativeInfinity;
    for (const Vec3d& centre : {a, b}) {
        const Vec3d w = point - centre;
        const double along = w.Dot(axis);
        const double across = (w - axis * along).Length();
        result = std::max(result, std::sqrt(along * along + (across + edgeRadius_) * (across + edgeRadius_)));
    }
    return result;
}

double PipeGeometry::FurthestAlongFromEdge(int index, const Vec3d& direction) const
{
    const Vec3d& a = vertices_[static_cast<size_t>(index)];
    const Vec3d& b = vertices_[static_cast<size_t>(index) + 1];
    Vec3d axis = b - a;
    if (axis.Normalize() <= 0.0) {
        return direction.Dot(a) + edgeRadius_ * direction.Length();
    }
    const double across = (direction - axis * direction.Dot(axis)).Length();
    return std::max(direction.Dot(a), direction.Dot(b)) + edgeRadius_ * across;
}

double PipeGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const
{
    double result = kNegativeInfinity;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        result = std::max(result, (vertices_[i] - point).Length() + vertexRadius_);
        if (i >= 1) {
            result = std::max(result, FurthestFromEdge(static_cast<int>(i) - 1, point));
        }
    }
    return result;
}

double PipeGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const ComponentList& components) const
{
    double result = kNegativeInfinity;
    for (const ComponentID& c : components) {
        if (c.kind == 1) {
            return GetFurthestDistanceFromPoint(point);
        }
        if (c.kind == 2 && c.index >= 0 && static_cast<size_t>(c.index) < vertices_.size()) {
            result = std::max(result, (vertices_[static_cast<size_t>(c.index)] - point).Length() + vertexRadius_);
        } else if (c.kind == 4 && c.index >= 0 && c.index < GetEdgeCount()) {
            result = std::max(result, FurthestFromEdge(c.index, point));
        }
    }
    return result;
}

double PipeGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const
{
    double result = kNegativeInfinity;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        result = std::max(result, direction.Dot(vertices_[i]) + vertexRadius_);
        if (i >= 1) {
            result = std::max(result, FurthestAlongFromEdge(static_cast<int>(i) - 1, direction));
        }
    }
    return result;
}

double PipeGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                          const ComponentList& components) const
{
    double result = kNegativeInfinity;
    for (const ComponentID& c : components) {
        if (c.kind == 1) {
            return GetFurthestSignedDistanceInDirection(direction);
        }
        if (c.kind == 2 && c.index >= 0 && static_cast<size_t>(c.index) < vertices_.size()) {
            result = std::max(result, direction.Dot(vertices_[static_cast<size_t>(c.index)]) + vertexRadius_);
        } else if (c.kind == 4 && c.index >= 0 && c.index < GetEdgeCount()) {
            result = std::max(result, FurthestAlongFromEdge(c.index, direction));
        }
    }
    return result;
}

bool PipeGeometry::HasSameStructure(const Geometry* other) const
{
    if (other == this) {
        return true;
    }
    if (other == nullptr) {
        return false;
    }
    const CurveGeometry* curve = other->AsCurveGeometry();
    const PipeGeometry* pipe = curve != nullptr ? curve->AsPipeGeometry() : nullptr;
    return pipe != nullptr && pipe->vertices_.size() == vertices_.size();
}

bool PipeGeometry::IsVertexInPickBeam(int index, const PickBeam& beam) const
{
    return beam.SelectsSphere(BoundingSphere3d(vertices_[static_cast<size_t>(index)], vertexRadius_));
}

bool PipeGeometry::GetVertexHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* vertexPoint) const
{
    const Vec3d& v = vertices_[static_cast<size_t>(index)];
    if (!ray.HitsSphere(BoundingSphere3d(v, vertexRadius_), hitPoint)) {
        return false;
    }
    if (vertexPoint != nullptr) {
        *vertexPoint = v;
    }
    return true;
}

double PipeGeometry::GetVertexRadius() const { return vertexRadius_; }

bool PipeGeometry::IsEdgeInPickBeam(int index, const PickBeam& beam) const
{
    return beam.SelectsSegment(GetEdgeSegment(index));
}

bool PipeGeometry::GetEdgeHit(int index, const PickRay& ray, Vec3d* hitPoint, Vec3d* edgePoint) const
{
    const LineSeg3d segment = GetEdgeSegment(index);
    if (!ray.HitsCylinder(segment, edgeRadius_, hitPoint)) {
        return false;
    }
    if (edgePoint != nullptr) {
        *edgePoint = NearestOnSegmentToLine(segment.start, segment.end, ray.axis.origin, ray.axis.direction);
    }
    return true;
}

double PipeGeometry::GetEdgeRadius() const { return edgeRadius_; }

}  // namespace geometry
