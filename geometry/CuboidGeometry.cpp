#include "geometry/CuboidGeometry.h"

#include <cmath>
#include <limits>
#include <memory>

#include "core/Matrix4d.h"
#include "core/Parse.h"
#include "core/Plane3d.h"
#include "core/Tri3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/Axis3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/NearestHitFinder.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/PointTransforms.h"

namespace geometry {

namespace {

constexpr int kEdges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                               {7, 6}, {6, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};
constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {1, 3, 7, 5},
                              {0, 4, 6, 2}, {3, 2, 6, 7}, {1, 5, 4, 0}};

constexpr double kNegativeInfinity = -std::numeric_limits<double>::infinity();

std::array<Vec3d, 8> BoxCorners(const BoundingBox3d& box)
{
    std::array<Vec3d, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = Vec3d((i & 2) ? box.max.x : box.min.x, (i & 4) ? box.max.y : box.min.y,
                           (i & 1) ? box.max.z : box.min.z);
    }
    return corners;
}

/// Which corners a component list names, each at most once.
std::array<bool, 8> NamedCorners(const ComponentList& components)
{
    std::array<bool, 8> named{};
    for (const ComponentID& c : components) {
        if (c.kind == GeometryEnums::Whole) {
            named.fill(true);
        } else if (c.kind == GeometryEnums::Vertex && c.index >= 0 && c.index < 8) {
            named[c.index] = true;
        } else if (c.kind == GeometryEnums::Edge && c.index >= 0 && c.index < 12) {
            named[kEdges[c.index][0]] = named[kEdges[c.index][1]] = true;
        } else if (c.kind == GeometryEnums::QuadSide && c.index >= 0 && c.index < 6) {
            for (int k : kFaces[c.index]) named[k] = true;
        }
    }
    return named;
}

/// Area-weighted centroid of a quad's two triangles; a quad without area
/// gives the mean of its corners with weight 1.
std::pair<Vec3d, double> QuadCentroid(const Quad3d& quad)
{
    Vec3d sum;
    double area = 0.0;
    for (const Tri3d& t : quad.Triangulate()) {
        const double a = 0.5 * (t.second - t.first).Cross(t.third - t.first).Length();
        sum += (t.first + t.second + t.third) * (a / 3.0);
        area += a;
    }
    if (area > 0.0) {
        return {sum / area, area};
    }
    const auto& c = quad.corners;
    return {(c[0] + c[1] + c[2] + c[3]) * 0.25, 1.0};
}

ComponentHit MakeHit(const PickRay& ray, int kind, int index, const Vec3d& hit)
{
    ComponentHit h;
    h.component = ComponentID(-1, kind, -1, index);
    h.hitPoint = hit;
    h.depth = (hit - ray.axis.origin).Dot(ray.axis.direction);
    h.componentPoint = hit;
    return h;
}

}  // namespace

CuboidGeometry::CuboidGeometry() : corners_(BoxCorners(BoundingBox3d({0, 0, 0}, {1, 1, 1}))) {}

CuboidGeometry::CuboidGeometry(const std::array<Vec3d, 8>& corners) : corners_(corners) {}

CuboidGeometry::CuboidGeometry(const BoundingBox3d& box) : corners_(BoxCorners(box)) {}

CuboidGeometry::CuboidGeometry(const CuboidGeometry& other)
    : TransformableGeometry(other), corners_(other.corners_)
{
}

CuboidGeometry& CuboidGeometry::operator=(const CuboidGeometry& other)
{
    corners_ = other.corners_;
    return *this;
}

CuboidGeometry::~CuboidGeometry() = default;

void CuboidGeometry::SetCorners(const std::array<Vec3d, 8>& corners) { corners_ = corners; }

Quad3d CuboidGeometry::GetFaceQuad(int index) const
{
    const int* f = kFaces[index];
    return Quad3d(corners_[f[0]], corners_[f[1]], corners_[f[2]], corners_[f[3]]);
}

bool CuboidGeometry::ContainsPoint(const Vec3d& point) const
{
    for (int i = 0; i < S_FaceCount; ++i) {
        const Quad3d q = GetFaceQuad(i);
        // Counter-clockwise seen from outside: the winding normal points out.
        const Vec3d normal = (q.corners[1] - q.corners[0]).Cross(q.corners[2] - q.corners[0]);
        if (Plane3d(normal, q.corners[0]).GetSignedDistance(point) > 0.0) {
            return false;
        }
    }
    return true;
}

Geometry* CuboidGeometry::Clone() const { return new CuboidGeometry(*this); }

std::string CuboidGeometry::GetTypeName() const { return "CuboidGeometry"; }

bool CuboidGeometry::ReadXml(const xml::Group* group)
{
    if (!TransformableGeometry::ReadXml(group)) {
        return false;
    }
    corners_ = BoxCorners(BoundingBox3d({0, 0, 0}, {1, 1, 1}));
    const xml::Element* element = group->GetElement("Vertices", false);
    if (!element) {
        return false;
    }
    std::vector<double> values;
    ParseDoubleList(element->GetValue(), ',', 0.0, values);
    if (values.size() == 24) {
        for (int i = 0; i < 8; ++i) {
            corners_[i] = Vec3d(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
        }
    }
    return true;
}

bool CuboidGeometry::WriteXml(xml::Group* group) const
{
    if (!TransformableGeometry::WriteXml(group)) {
        return false;
    }
    std::vector<double> values;
    values.reserve(24);
    for (const Vec3d& c : corners_) {
        values.insert(values.end(), {c.x, c.y, c.z});
    }
    group->AddElement(std::make_unique<xml::Element>("Vertices", values));
    return true;
}

CuboidGeometry* CuboidGeometry::AsCuboidGeometry() { return this; }
const CuboidGeometry* CuboidGeometry::AsCuboidGeometry() const { return this; }

Vec3d CuboidGeometry::GetComponentPoint(const ComponentID& c) const
{
    if (c.kind == Vertex && c.index >= 0 && c.index < S_CornerCount) return corners_[c.index];
    return {};
}

LineSeg3d CuboidGeometry::GetComponentEdge(const ComponentID& c) const
{
    if (c.kind == Edge && c.index >= 0 && c.index < S_EdgeCount) {
        return {corners_[kEdges[c.index][0]], corners_[kEdges[c.index][1]]};
    }
    return {};
}

Quad3d CuboidGeometry::GetComponentQuad(const ComponentID& c) const
{
    if (c.kind == QuadSide && c.index >= 0 && c.index < S_FaceCount) return GetFaceQuad(c.index);
    return {};
}

bool CuboidGeometry::HasVertices() const { return true; }
bool CuboidGeometry::HasEdges() const { return true; }
bool CuboidGeometry::HasQuadSides() const { return true; }

float CuboidGeometry::GetBoundingRadiusf() const
{
    return static_cast<float>(GetFurthestDistanceFromPoint(GetCentroid().first));
}

BoundingBox3d CuboidGeometry::GetBoundingBoxd(const ComponentList& components) const
{
    const auto named = NamedCorners(components);
    BoundingBox3d box;
    for (int i = 0; i < 8; ++i) {
        if (named[i]) box.Extend(corners_[i]);
    }
    return box;
}

BoundingBox3d CuboidGeometry::GetBoundingBoxd() const
{
    BoundingBox3d box;
    for (const Vec3d& c : corners_) box.Extend(c);
    return box;
}

BoundingSphere3d CuboidGeometry::GetBoundingSphered() const
{
    const Vec3d centre = GetCentroid().first;
    return {centre, GetFurthestDistanceFromPoint(centre)};
}

BoundingBox3d CuboidGeometry::GetBoundingBoxInFrame(const ComponentList& components,
                                                    const Vec3d& xAxis, const Vec3d& yAxis,
                                                    const Vec3d& zAxis) const
{
    const auto named = NamedCorners(components);
    BoundingBox3d box;
    for (int i = 0; i < 8; ++i) {
        if (named[i]) {
            box.Extend(Vec3d(corners_[i].Dot(xAxis), corners_[i].Dot(yAxis), corners_[i].Dot(zAxis)));
        }
    }
    return box;
}

double CuboidGeometry::GetFurthestDistanceFromPoint(const Vec3d& point,
                                                   const ComponentList& components) const
{
    const auto named = NamedCorners(components);
    double best = kNegativeInfinity;
    for (int i = 0; i < 8; ++i) {
        if (named[i]) best = std::max(best, (corners_[i] - point).Length());
    }
    return best;
}

double CuboidGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const
{
    return GetFurthestDistanceFromPoint(point, {ComponentID(-1, Whole, -1, -1)});
}

double CuboidGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                           const ComponentList& components) const
{
    const auto named = NamedCorners(components);
    double best = kNegativeInfinity;
    for (int i = 0; i < 8; ++i) {
        if (named[i]) best = std::max(best, corners_[i].Dot(direction));
    }
    return best;
}

double CuboidGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const
{
    return GetFurthestSignedDistanceInDirection(direction, {ComponentID(-1, Whole, -1, -1)});
}

std::pair<Vec3d, double> CuboidGeometry::GetCentroid() const
{
    Vec3d sum;
    double weight = 0.0;
    for (int i = 0; i < S_FaceCount; ++i) {
        const auto [c, w] = QuadCentroid(GetFaceQuad(i));
        sum += c * w;
        weight += w;
    }
    return {weight != 0.0 ? sum / weight : Vec3d(), weight};
}

std::pair<Vec3d, double> CuboidGeometry::GetCentroid(const ComponentList& components) const
{
    Vec3d sum;
    double weight = 0.0;
    for (const ComponentID& c : components) {
        std::pair<Vec3d, double> part{{}, 0.0};
        if (c.kind == Whole) {
            part = GetCentroid();
        } else if (c.kind == Vertex && c.index >= 0 && c.index < S_CornerCount) {
            part = {corners_[c.index], 1.0};
        } else if (c.kind == Edge && c.index >= 0 && c.index < S_EdgeCount) {
            const LineSeg3d e = GetComponentEdge(c);
            part = {(e.start + e.end) * 0.5, (e.end - e.start).Length()};
        } else if (c.kind == QuadSide && c.index >= 0 && c.index < S_FaceCount) {
            part = QuadCentroid(GetFaceQuad(c.index));
        }
        sum += part.first * part.second;
        weight += part.second;
    }
    return {weight != 0.0 ? sum / weight : Vec3d(), weight};
}

ComponentID CuboidGeometry::GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly,
                                           Vec3d* hitPoint, Vec3d* componentPoint) const
{
    ComponentID result;
    NearestHitFinder finder(ray);
    auto offer = [&](const Vec3d& hit, int kind, int index) {
        if (finder.Offer(hit, hitPoint)) {
            result = ComponentID(-1, kind, -1, index);
            if (componentPoint) *componentPoint = hit;
        }
    };
    Vec3d hit;
    if (kindMask & Whole) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (ray.HitsQuad(GetFaceQuad(i), edgesOnly, &hit)) offer(hit, Whole, -1);
        }
    }
    if (kindMask & QuadSide) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (ray.HitsQuad(GetFaceQuad(i), edgesOnly, &hit)) offer(hit, QuadSide, i);
        }
    }
    if (kindMask & Edge) {
        for (int i = 0; i < S_EdgeCount; ++i) {
            if (ray.HitsSegment(GetComponentEdge(ComponentID(-1, Edge, -1, i)), &hit)) {
                offer(hit, Edge, i);
            }
        }
    }
    if (kindMask & Vertex) {
        for (int i = 0; i < S_CornerCount; ++i) {
            if (ray.HitsPoint(corners_[i], &hit)) offer(hit, Vertex, i);
        }
    }
    return result;
}

std::vector<ComponentHit> CuboidGeometry::GetComponentHits(const PickRay& ray, int kindMask,
                                                           bool edgesOnly) const
{
    std::vector<ComponentHit> hits;
    Vec3d hit;
    if (kindMask & Whole) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (ray.HitsQuad(GetFaceQuad(i), true, &hit)) {
                hits.push_back(MakeHit(ray, Whole, -1, hit));
                break;
            }
        }
    }
    if (kindMask & QuadSide) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (ray.HitsQuad(GetFaceQuad(i), edgesOnly, &hit)) {
                hits.push_back(MakeHit(ray, QuadSide, i, hit));
            }
        }
    }
    if (kindMask & Edge) {
        for (int i = 0; i < S_EdgeCount; ++i) {
            if (ray.HitsSegment(GetComponentEdge(ComponentID(-1, Edge, -1, i)), &hit)) {
                hits.push_back(MakeHit(ray, Edge, i, hit));
            }
        }
    }
    if (kindMask & Vertex) {
        for (int i = 0; i < S_CornerCount; ++i) {
            if (ray.HitsPoint(corners_[i], &hit)) hits.push_back(MakeHit(ray, Vertex, i, hit));
        }
    }
    return hits;
}

ComponentList CuboidGeometry::GetComponentIDs(const PickBeam& beam, int kindMask,
                                              bool edgesOnly) const
{
    ComponentList result;
    if (kindMask & Whole) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (beam.SelectsQuad(GetFaceQuad(i), edgesOnly)) {
                result.emplace_back(-1, Whole, -1, -1);
                break;
            }
        }
    }
    if (kindMask & QuadSide) {
        for (int i = 0; i < S_FaceCount; ++i) {
            if (beam.SelectsQuad(GetFaceQuad(i), edgesOnly)) result.emplace_back(-1, QuadSide, -1, i);
        }
    }
    if (kindMask & Edge) {
        for (int i = 0; i < S_EdgeCount; ++i) {
            if (beam.SelectsSegment(GetComponentEdge(ComponentID(-1, Edge, -1, i)))) {
                result.emplace_back(-1, Edge, -1, i);
            }
        }
    }
    if (kindMask & Vertex) {
        for (int i = 0; i < S_CornerCount; ++i) {
            if (beam.ContainsPoint(corners_[i])) result.emplace_back(-1, Vertex, -1, i);
        }
    }
    return result;
}

bool CuboidGeometry::HasSameStructure(const Geometry* other) const
{
    return other && other->AsCuboidGeometry();
}

bool CuboidGeometry::IsEqual(const Geometry* other, double tolerance) const
{
    if (other == this) return true;
    const CuboidGeometry* cuboid = other ? other->AsCuboidGeometry() : nullptr;
    if (!cuboid) return false;
    for (int i = 0; i < 8; ++i) {
        const double d2 = (corners_[i] - cuboid->corners_[i]).LengthSquared();
        if (!(d2 >= -tolerance && d2 <= tolerance)) return false;
    }
    return true;
}

void CuboidGeometry::Translate(const Vec3d& offset)
{
    TranslateComponents({ComponentID(-1, Whole, -1, -1)}, offset);
}

void CuboidGeometry::TranslateComponents(const ComponentList& components, const Vec3d& offset)
{
    const auto named = NamedCorners(components);
    for (int i = 0; i < 8; ++i) {
        if (named[i]) corners_[i] += offset;
    }
}

void CuboidGeometry::ScaleAbout(const Vec3d& centre, double factor)
{
    ScaleComponentsAbout({ComponentID(-1, Whole, -1, -1)}, centre, factor);
}

void CuboidGeometry::ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                          double factor)
{
    const auto named = NamedCorners(components);
    for (int i = 0; i < 8; ++i) {
        if (named[i]) corners_[i] = (corners_[i] - centre) * factor + centre;
    }
}

void CuboidGeometry::ScaleAlong(const Axis3d& axis, double factor)
{
    ScaleComponentsAlong({ComponentID(-1, Whole, -1, -1)}, axis, factor);
}

void CuboidGeometry::ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis,
                                          double factor)
{
    const auto named = NamedCorners(components);
    for (int i = 0; i < 8; ++i) {
        if (named[i]) corners_[i] = ScalePointAlong(corners_[i], axis, factor);
    }
}

void CuboidGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& m)
{
    TransformComponentsAbout({ComponentID(-1, Whole, -1, -1)}, centre, m);
}

void CuboidGeometry::TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                              const Matrix4d& m)
{
    const auto named = NamedCorners(components);
    for (int i = 0; i < 8; ++i) {
        if (named[i]) corners_[i] = TransformPointAbout(corners_[i], centre, m);
    }
}

void CuboidGeometry::MirrorAcross(const Plane3d& plane)
{
    MirrorComponentsAcross({ComponentID(-1, Whole, -1, -1)}, plane);
}

void CuboidGeometry::MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane)
{
    const auto named = NamedCorners(components);
    for (int i = 0; i < 8; ++i) {
        if (named[i]) corners_[i] = plane.ReflectPoint(corners_[i]);
    }
    for (const ComponentID& c : components) {
        if (c.kind == Whole) {
            // A mirror turns the faces inside out; swapping these corners
            // restores outward windings.
            std::swap(corners_[1], corners_[2]);
            std::swap(corners_[5], corners_[6]);
            break;
        }
    }
}

bool CuboidGeometry::FlattenPosition(const Vec3d& normal, double height)
{
    const double n = normal.Length();
    const Vec3d c = GetCentroid().first;
    const double t = height - normal.Dot(c) / n;
    const Vec3d move = normal * (t / n);
    if (!(move.Length() > 1e-6)) return false;
    Translate(move);
    return true;
}

bool CuboidGeometry::FlattenComponentsPosition(const ComponentList& components, const Vec3d& normal,
                                               double height)
{
    const double n = normal.Length();
    const auto named = NamedCorners(components);
    bool allMoved = true;
    for (int i = 0; i < 8; ++i) {
        if (!named[i]) continue;
        const double t = height - normal.Dot(corners_[i]) / n;
        const Vec3d move = normal * (t / n);
        if (move.Length() > 1e-6) {
            corners_[i] += move;
        } else {
            allMoved = false;
        }
    }
    return allMoved;
}

bool CuboidGeometry::DeletesWholeGeometry(const ComponentList&) const { return false; }
void CuboidGeometry::DeleteComponents(const ComponentList&) {}
ComponentList CuboidGeometry::SplitComponents(const ComponentList&) { return {}; }
ComponentList CuboidGeometry::GrowComponents(const ComponentList&, const Vec3d&) { return {}; }
void CuboidGeometry::Cut(const Plane3d&) {}
void CuboidGeometry::CutComponents(ComponentList&, const Plane3d&) {}
bool CuboidGeometry::SetEdgeLengths(const ComponentList&, double) { return false; }

}  // namespace geometry
