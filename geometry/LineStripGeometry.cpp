#include "geometry/LineStripGeometry.h"

#include "core/Vec3f.h"
#include "geometry/ComponentHit.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {
namespace {

constexpr int kWhole = 1;
constexpr int kVertex = 2;
constexpr int kEdge = 4;

Vec3f ToFloat(const Vec3d& v) { return Vec3f(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)); }

}  // namespace

std::vector<int> LineStripGeometry::GetExistingVertexIndices(const ComponentList& components) const
{
    // The polyline's resolution does not know the strip: an edge one past the
    // last would still name the last vertex.
    std::vector<int> indices;
    for (const ComponentID& c : components) {
        if (c.kind == kVertex && c.index >= 0 && static_cast<size_t>(c.index) < vertices_.size()) {
            indices.push_back(c.index);
        } else if (c.kind == kEdge && c.index >= 0 && c.index < GetEdgeCount()) {
            indices.push_back(c.index);
            indices.push_back(c.index + 1);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

LineStripGeometry::~LineStripGeometry() = default;

LineStripGeometry* LineStripGeometry::AsLineStripGeometry() { return this; }
const LineStripGeometry* LineStripGeometry::AsLineStripGeometry() const { return this; }
RibbonGeometry* LineStripGeometry::AsRibbonGeometry() { return nullptr; }
const RibbonGeometry* LineStripGeometry::AsRibbonGeometry() const { return nullptr; }

LineSeg3d LineStripGeometry::GetEdgeSegment(int index) const
{
    return LineSeg3d(vertices_[static_cast<size_t>(index)], vertices_[static_cast<size_t>(index) + 1]);
}

void LineStripGeometry::OnVerticesChanged()
{
    segmentLengths_.clear();
    totalLength_ = 0.0;
    for (size_t i = 1; i < vertices_.size(); ++i) {
        segmentLengths_.push_back((vertices_[i] - vertices_[i - 1]).Length());
        totalLength_ += segmentLengths_.back();
    }
}

// The narrow hooks recompute the lengths: strips are short, and one rule for
// every edit keeps the lengths and the total consistent.
void LineStripGeometry::OnVertexInserted(int /*index*/) { OnVerticesChanged(); }
void LineStripGeometry::OnVertexMoved(int /*index*/, const Vec3d& /*delta*/) { OnVerticesChanged(); }
void LineStripGeometry::OnVertexRemoved(int /*index*/) { OnVerticesChanged(); }
void LineStripGeometry::OnTranslated(const Vec3d& /*delta*/) {}

void LineStripGeometry::OnScaledAbout(const Vec3d& /*centre*/, double factor)
{
    // A negative factor also reflects the strip through the centre; lengths
    // stay positive.
    const double scale = std::abs(factor);
    for (double& length : segmentLengths_) {
        length *= scale;
    }
    totalLength_ *= scale;
}

void LineStripGeometry::UpdateBounds()
{
    bounds_ = BoundingBox3d();
    sphere_ = BoundingSphere3d(Vec3d(), -1.0);
    for (const Vec3d& v : vertices_) {
        ExtendBounds(v);
    }
    const double margin = std::max(GetEdgeRadius(), GetVertexRadius());
    if (!vertices_.empty()) {
        bounds_.min -= Vec3d(margin, margin, margin);
        bounds_.max += Vec3d(margin, margin, margin);
    }
    if (sphere_.radius >= 0.0) {
        sphere_.radius += margin;
    }
}

void LineStripGeometry::ExtendBounds(const Vec3d& point)
{
    bounds_.min = Vec3d(std::min(bounds_.min.x, point.x), std::min(bounds_.min.y, point.y),
                        std::min(bounds_.min.z, point.z));
    bounds_.max = Vec3d(std::max(bounds_.max.x, point.x), std::max(bounds_.max.y, point.y),
                        std::max(bounds_.max.z, point.z));
    if (sphere_.radius < 0.0) {
        sphere_ = BoundingSphere3d(point, 0.0);
        return;
    }
    const double distance = (point - sphere_.centre).Length();
    if (distance > sphere_.radius) {
        // Grow just enough to hold both the old sphere and the point.
        const double radius = 0.5 * (sphere_.radius + distance);
        sphere_.centre += (point - sphere_.centre) * ((radius - sphere_.radius) / distance);
        sphere_.radius = radius;
    }
}

void LineStripGeometry::TranslateBounds(const Vec3d& delta)
{
    if (!vertices_.empty()) {
        bounds_.min += delta;
        bounds_.max += delta;
    }
    sphere_.centre += delta;
}

bool LineStripGeometry::HasEdges() const { return vertices_.size() >= 2; }

float LineStripGeometry::GetBoundingRadiusf() const { return static_cast<float>(sphere_.radius); }

BoundingBox3d LineStripGeometry::GetBoundingBoxd(const ComponentList& components) const
{
    BoundingBox3d box;
    auto extend = [&box](const Vec3d& p) {
        box.min = Vec3d(std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z));
        box.max = Vec3d(std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z));
    };
    for (const ComponentID& c : components) {
        if (c.kind == kWhole) {
            return bounds_;
        }
    }
    for (int index : GetExistingVertexIndices(components)) {
        extend(vertices_[static_cast<size_t>(index)]);
    }
    return box;
}

BoundingBox3d LineStripGeometry::GetBoundingBoxd() const { return bounds_; }
BoundingSphere3d LineStripGeometry::GetBoundingSphered() const { return sphere_; }

BoundingBox3d LineStripGeometry::GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis,
                                                       const Vec3d& yAxis, const Vec3d& zAxis) const
{
    std::vector<int> indices;
    const bool whole = std::any_of(components.begin(), components.end(),
                                   [](const ComponentID& c) { return c.kind == kWhole; });
    if (whole) {
        for (size_t i = 0; i < vertices_.size(); ++i) {
            indices.push_back(static_cast<int>(i));
        }
    } else {
        indices = GetExistingVertexIndices(components);
    }
    BoundingBox3d box;
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
            continue;
        }
        const Vec3d& v = vertices_[static_cast<size_t>(index)];
        const Vec3d p(v.Dot(xAxis), v.Dot(yAxis), v.Dot(zAxis));
        box.min = Vec3d(std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z));
        box.max = Vec3d(std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z));
    }
    return box;
}

std::pair<Vec3d, double> LineStripGeometry::GetCentroid(const ComponentList& components) const
{
    // A selection's centre is that of the selected parts, not of the whole
    // strip: rotating two picked vertices turns them about their own middle.
    Vec3d sum;
    double weight = 0.0;
    for (const ComponentID& c : components) {
        if (c.kind == kWhole) {
            return GetCentroid();
        }
        if (c.kind == kVertex && c.index >= 0 && static_cast<size_t>(c.index) < vertices_.size()) {
            sum += vertices_[static_cast<size_t>(c.index)];
            weight += 1.0;
        } else if (c.kind == kEdge && c.index >= 0 && c.index < GetEdgeCount()) {
            const LineSeg3d e = GetEdgeSegment(c.index);
            const double length = (e.end - e.start).Length();
            sum += (e.start + e.end) * (0.5 * length);
            weight += length;
        }
    }
    if (weight == 0.0) {
        return {Vec3d(), 0.0};
    }
    return {sum / weight, weight};
}

std::pair<Vec3d, double> LineStripGeometry::GetCentroid() const
{
    Vec3d sum;
    double weight = 0.0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        const double length = segmentLengths_.size() > static_cast<size_t>(i)
                                  ? segmentLengths_[static_cast<size_t>(i)]
                                  : (vertices_[i + 1] - vertices_[i]).Length();
        sum += (vertices_[i] + vertices_[i + 1]) * (0.5 * length);
        weight += length;
    }
    if (weight <= 1e-6) {
        return {Vec3d(), weight};
    }
    return {sum / weight, weight};
}

std::vector<int> LineStripGeometry::GetConnectedVertexIndices(const ComponentList& components) const
{
    const int count = static_cast<int>(vertices_.size());
    std::vector<int> result;
    for (const ComponentID& c : components) {
        if (c.kind == kEdge && c.index >= 0 && c.index < count - 1) {
            result.push_back(c.index);
            result.push_back(c.index + 1);
        } else if (c.kind == kVertex && c.index >= 0 && c.index < count) {
            if (c.index > 0) {
                result.push_back(c.index - 1);
            }
            if (c.index < count - 1) {
                result.push_back(c.index + 1);
            }
        }
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

ComponentID LineStripGeometry::GetComponentID(const PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                                              Vec3d* componentPoint) const
{
    const std::vector<ComponentHit> hits = GetComponentHits(ray, kindMask, flag);
    const ComponentHit* best = nullptr;
    for (const ComponentHit& hit : hits) {
        if (best == nullptr || hit.depth < best->depth) {
            best = &hit;
        }
    }
    if (best == nullptr) {
        return ComponentID(-1, 0, -1, -1);
    }
    if (hitPoint != nullptr) {
        *hitPoint = best->hitPoint;
    }
    if (componentPoint != nullptr) {
        *componentPoint = best->componentPoint;
    }
    return best->component;
}

std::vector<ComponentHit> LineStripGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool /*flag*/) const
{
    std::vector<ComponentHit> hits;
    if (!ray.MayHitBox(bounds_)) {
        return hits;
    }
    if ((kindMask & (kVertex | kWhole)) != 0) {
        for (ComponentHit hit : GetVertexHits(ray)) {
            if ((kindMask & kVertex) == 0) {
                hit.component = ComponentID(-1, kWhole, -1, 0);
            }
            hits.push_back(hit);
        }
    }
    if ((kindMask & (kEdge | kWhole)) != 0) {
        for (int i = 0; i < GetEdgeCount(); ++i) {
            ComponentHit hit;
            if (GetEdgeHit(i, ray, &hit.hitPoint, &hit.componentPoint)) {
                hit.component = ComponentID(-1, (kindMask & kEdge) != 0 ? kEdge : kWhole, -1, i);
                hit.depth = (hit.hitPoint - ray.axis.origin).Dot(ray.axis.direction);
                hits.push_back(hit);
            }
        }
    }
    return hits;
}

ComponentList LineStripGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool /*flag*/) const
{
    ComponentList result;
    if (!beam.OverlapsBox(bounds_)) {
        return result;
    }
    const std::vector<int> inside = GetVertexIndicesInPickBeam(beam);
    if ((kindMask & kVertex) != 0) {
        for (int i : inside) {
            result.emplace_back(-1, kVertex, -1, i);
        }
    }
    std::vector<int> edges;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        if (IsEdgeInPickBeam(i, beam)) {
            edges.push_back(i);
        }
    }
    if ((kindMask & kEdge) != 0) {
        for (int i : edges) {
            result.emplace_back(-1, kEdge, -1, i);
        }
    }
    if ((kindMask & kWhole) != 0 && (!inside.empty() || !edges.empty())) {
        result.emplace_back(-1, kWhole, -1, 0);
    }
    return result;
}

std::pair<int, double> LineStripGeometry::LocateDistance(double distance) const
{
    const int edges = GetEdgeCount();
    if (edges == 0) {
        return {-1, 0.0};
    }
    double remaining = std::max(0.0, distance);
    for (int i = 0; i < edges; ++i) {
        const double length = (vertices_[i + 1] - vertices_[i]).Length();
        if (remaining <= length || i == edges - 1) {
            return {i, std::min(remaining, length)};
        }
        remaining -= length;
    }
    return {edges - 1, 0.0};
}

Vec3f LineStripGeometry::GetPointAtDistance(double distance) const
{
    if (vertices_.empty()) {
        return Vec3f();
    }
    const auto [edge, into] = LocateDistance(distance);
    if (edge < 0) {
        return ToFloat(vertices_.front());
    }
    const Vec3d& a = vertices_[edge];
    const Vec3d& b = vertices_[edge + 1];
    const double length = (b - a).Length();
    return ToFloat(length > 0.0 ? a + (b - a) * (into / length) : a);
}

Vec3f LineStripGeometry::GetPointAtParameter(double t) const
{
    double total = 0.0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        total += (vertices_[i + 1] - vertices_[i]).Length();
    }
    return GetPointAtDistance(t * total);
}

Vec3f LineStripGeometry::GetDirectionAtDistance(double distance) const
{
    const auto [edge, into] = LocateDistance(distance);
    if (edge < 0) {
        return Vec3f();
    }
    Vec3d d = vertices_[edge + 1] - vertices_[edge];
    d.Normalize();
    return ToFloat(d);
}

Vec3f LineStripGeometry::GetDirectionAtParameter(double t) const
{
    double total = 0.0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        total += (vertices_[i + 1] - vertices_[i]).Length();
    }
    return GetDirectionAtDistance(t * total);
}

double LineStripGeometry::GetNearestParameter(const Vec3f& point, double tFrom, double tTo) const
{
    double total = 0.0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        total += (vertices_[i + 1] - vertices_[i]).Length();
    }
    if (!(total > 0.0)) {
        return tFrom;
    }
    const Vec3d p(point.x, point.y, point.z);
    double best = std::numeric_limits<double>::infinity();
    double bestT = tFrom;
    double start = 0.0;
    for (int i = 0; i < GetEdgeCount(); ++i) {
        const Vec3d a = vertices_[i];
        const Vec3d ab = vertices_[i + 1] - a;
        const double length = ab.Length();
        const double s = length > 0.0 ? std::clamp((p - a).Dot(ab) / (length * length), 0.0, 1.0) : 0.0;
        const double t = std::clamp((start + s * length) / total, tFrom, tTo);
        const Vec3f q = GetPointAtParameter(t);
        const double d = (Vec3d(q.x, q.y, q.z) - p).LengthSquared();
        if (d < best) {
            best = d;
            bestT = t;
        }
        start += length;
    }
    return bestT;
}

bool LineStripGeometry::DeletesWholeGeometry(const ComponentList& components) const
{
    return vertices_.size() - GetExistingVertexIndices(components).size() < 2;
}

void LineStripGeometry::DeleteComponents(const ComponentList& components)
{
    std::vector<int> indices;
    for (const ComponentID& c : components) {
        if (c.kind == kVertex && c.index >= 0 && static_cast<size_t>(c.index) < vertices_.size()) {
            indices.push_back(c.index);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        RemoveVertex(*it);
    }
}

ComponentList LineStripGeometry::SplitComponents(const ComponentList& /*components*/) { return {}; }
ComponentList LineStripGeometry::GrowComponents(const ComponentList& /*components*/, const Vec3d& /*offset*/)
{
    return {};
}
void LineStripGeometry::Cut(const Plane3d& /*plane*/) {}
void LineStripGeometry::CutComponents(ComponentList& /*components*/, const Plane3d& /*plane*/) {}
bool LineStripGeometry::SetEdgeLengths(const ComponentList& /*components*/, double /*length*/) { return false; }

}  // namespace geometry
