#include "geometry/GoalLineGeometry.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"

namespace geometry {
namespace goal {

namespace {

const Vec3d kUp(0.0, 1.0, 0.0);
// cos(5 degrees): a face at most this far from level is flat.
const double kFlatCosine = std::cos(0.0872664626);
// The top surface takes faces up to 75 degrees from level, a little more for
// rounding.
const double kTopCosine = std::cos(75.0 * 3.141592653589793 / 180.0) - 0.001;
constexpr double kInset = 0.2;
constexpr double kLift = 0.01;
constexpr double kSnapReach = 0.5;

Vec3d UnitOrSelf(const Vec3d& v)
{
    return v.Normalized();
}

bool IsVertex(const MeshGeometry& mesh, int index)
{
    return index >= 0 && index < mesh.GetVertexCount();
}

// Moller-Trumbore without culling; the parameter along from -> to, or none.
std::optional<double> SegmentTriangle(const Vec3d& from, const Vec3d& to, const Tri3d& tri)
{
    constexpr double kEpsilon = 1e-12;
    constexpr double kEdgeSlack = 1e-9;
    const Vec3d dir = to - from;
    const Vec3d e1 = tri.second - tri.first;
    const Vec3d e2 = tri.third - tri.first;
    const Vec3d p = dir.Cross(e2);
    const double det = e1.Dot(p);
    if (std::fabs(det) < kEpsilon)
        return std::nullopt;
    const double inv = 1.0 / det;
    const Vec3d s = from - tri.first;
    const double u = s.Dot(p) * inv;
    if (u < -kEdgeSlack || u > 1.0 + kEdgeSlack)
        return std::nullopt;
    const Vec3d q = s.Cross(e1);
    const double v = dir.Dot(q) * inv;
    if (v < -kEdgeSlack || u + v > 1.0 + kEdgeSlack)
        return std::nullopt;
    const double t = e2.Dot(q) * inv;
    if (t < -kEdgeSlack || t > 1.0 + kEdgeSlack)
        return std::nullopt;
    return std::clamp(t, 0.0, 1.0);
}

bool SegmentMissesBox(const MeshGeometry& mesh, const Vec3d& from, const Vec3d& to)
{
    const BoundingBox3d box = mesh.GetBoundingBoxd();
    constexpr double kSlack = 1e-9;
    return std::max(from.x, to.x) < box.min.x - kSlack || std::min(from.x, to.x) > box.max.x + kSlack ||
           std::max(from.y, to.y) < box.min.y - kSlack || std::min(from.y, to.y) > box.max.y + kSlack ||
           std::max(from.z, to.z) < box.min.z - kSlack || std::min(from.z, to.z) > box.max.z + kSlack;
}

bool IsFlat(const Vec3d& normal)
{
    return std::fabs(normal.Dot(kUp)) >= kFlatCosine;
}

// The first index with the largest v . direction; -1 without candidates.
template <class Indices>
int ArgMaxAlong(const std::vector<Vec3d>& vertices, const Indices& candidates, const Vec3d& direction)
{
    int best = -1;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (int index : candidates) {
        const double value = vertices[static_cast<size_t>(index)].Dot(direction);
        if (best < 0 || value > bestValue) {
            best = index;
            bestValue = value;
        }
    }
    return best;
}

std::vector<int> AllIndices(int count)
{
    std::vector<int> indices(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        indices[static_cast<size_t>(i)] = i;
    return indices;
}

Vec3d Mid(const Vec3d& a, const Vec3d& b)
{
    return (a + b) * 0.5;
}

// Offers a candidate edge direction to the two bounds of one goal-line end.
void Offer(const Vec3d& candidate, const Vec3d& reference, Vec3d& bound1, Vec3d& bound2)
{
    const Vec3d c = Horizontal(candidate);
    if (kUp.Dot(reference.Cross(c)) > 0.0 && kUp.Dot(Horizontal(bound1).Cross(c)) > 0.0)
        bound1 = candidate;
    if (kUp.Dot(c.Cross(reference)) > 0.0 && kUp.Dot(c.Cross(Horizontal(bound2))) > 0.0)
        bound2 = candidate;
}

Vec3d SnapOntoMesh(const MeshGeometry& mesh, const Vec3d& point)
{
    const Vec3d from = point + kUp * kSnapReach;
    const Vec3d to = point - kUp * kSnapReach;
    const std::optional<double> hit = NearestSegmentHit(mesh, from, to);
    if (!hit)
        return point;
    return from + (to - from) * *hit;
}

}  // namespace

Vec3d Horizontal(const Vec3d& v)
{
    return v - kUp * v.Dot(kUp);
}

std::vector<double> SegmentHitParameters(const MeshGeometry& mesh, const Vec3d& from, const Vec3d& to)
{
    std::vector<double> hits;
    if (mesh.GetFaceCount() == 0 || SegmentMissesBox(mesh, from, to))
        return hits;
    for (int face = 0; face < mesh.GetFaceCount(); ++face) {
        if (const std::optional<double> t = SegmentTriangle(from, to, mesh.GetFace(face)))
            hits.push_back(*t);
    }
    return hits;
}

std::optional<double> NearestSegmentHit(const MeshGeometry& mesh, const Vec3d& from, const Vec3d& to)
{
    const std::vector<double> hits = SegmentHitParameters(mesh, from, to);
    if (hits.empty())
        return std::nullopt;
    return *std::min_element(hits.begin(), hits.end());
}

LineSeg3d BuildGoalLine(const MeshGeometry& mesh, int a, int b)
{
    if (!IsVertex(mesh, a) || !IsVertex(mesh, b))
        return LineSeg3d();
    const std::vector<Vec3d>& vertices = mesh.GetVertices();
    const Vec3d pa = vertices[static_cast<size_t>(a)];
    const Vec3d pb = vertices[static_cast<size_t>(b)];
    const Vec3d d = UnitOrSelf(Horizontal(pb - pa));
    const Vec3d n = kUp.Cross(d);
    const Vec3d refA = UnitOrSelf(d + n);
    const Vec3d refB = UnitOrSelf(n - d);
    Vec3d a1 = refA, a2 = refA, b1 = refB, b2 = refB;

    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    const std::vector<MeshEdge>& edges = mesh.GetEdges();
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
        const std::array<int, 2> faces = mesh.GetEdgeFaceIndices(e);
        bool flatSide = false;
        for (int face : faces)
            flatSide = flatSide || (face >= 0 && IsFlat(normals[static_cast<size_t>(face)]));
        if (!flatSide)
            continue;
        const int i = edges[static_cast<size_t>(e)].a;
        const int j = edges[static_cast<size_t>(e)].b;
        const Vec3d along = vertices[static_cast<size_t>(j)] - vertices[static_cast<size_t>(i)];
        if (i == a)
            Offer(along, refA, a1, a2);
        if (j == a)
            Offer(-along, refA, a1, a2);
        if (i == b)
            Offer(along, refB, b1, b2);
        if (j == b)
            Offer(-along, refB, b1, b2);
    }

    const Vec3d insetA = pa + (UnitOrSelf(a1) + UnitOrSelf(a2)) * kInset;
    const Vec3d insetB = pb + (UnitOrSelf(b1) + UnitOrSelf(b2)) * kInset;
    return LineSeg3d(SnapOntoMesh(mesh, insetA) + kUp * kLift, SnapOntoMesh(mesh, insetB) + kUp * kLift);
}

std::unique_ptr<MeshGeometry> ExtractTopSurface(const MeshGeometry& mesh)
{
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    const double top = mesh.GetBoundingBoxd().max.y + 1.0;
    std::vector<Tri3d> kept;
    for (int face = 0; face < mesh.GetFaceCount(); ++face) {
        if (std::fabs(normals[static_cast<size_t>(face)].Dot(kUp)) < kTopCosine)
            continue;
        const Tri3d triangle = mesh.GetFace(face);
        const Vec3d centroid = triangle.GetCentroid();
        // A ray straight up from just above the face's middle: any face it
        // meets lies over this one.
        const Vec3d from = centroid + kUp * 1e-6;
        const Vec3d to(centroid.x, std::max(top, from.y + 1.0), centroid.z);
        bool covered = false;
        for (int other = 0; other < mesh.GetFaceCount() && !covered; ++other) {
            if (other == face)
                continue;
            const std::optional<double> t = SegmentTriangle(from, to, mesh.GetFace(other));
            covered = t.has_value() && *t > 0.0;
        }
        if (!covered)
            kept.push_back(triangle);
    }
    if (kept.empty())
        return nullptr;
    return std::make_unique<MeshGeometry>(kept, MeshGeometry::S_DefaultWeldTolerance);
}

std::pair<Vec3d, Vec3d> HorizontalPrincipalAxes(const std::vector<Vec3d>& points)
{
    const Vec3d xAxis(1.0, 0.0, 0.0);
    const Vec3d zAxis(0.0, 0.0, 1.0);
    if (points.empty())
        return {xAxis, zAxis};
    double mx = 0.0, mz = 0.0;
    for (const Vec3d& p : points) {
        mx += p.x;
        mz += p.z;
    }
    mx /= static_cast<double>(points.size());
    mz /= static_cast<double>(points.size());
    double sxx = 0.0, szz = 0.0, sxz = 0.0;
    for (const Vec3d& p : points) {
        const double dx = p.x - mx;
        const double dz = p.z - mz;
        sxx += dx * dx;
        szz += dz * dz;
        sxz += dx * dz;
    }
    const double scale = std::max({std::fabs(sxx), std::fabs(szz), 1e-300});
    if (std::fabs(sxz) <= 1e-12 * scale) {
        if (szz > sxx * (1.0 + 1e-12))
            return {zAxis, xAxis};
        return {xAxis, zAxis};
    }
    // Eigenvector of the larger eigenvalue of [[sxx, sxz], [sxz, szz]].
    const double half = 0.5 * (sxx - szz);
    const double root = std::sqrt(half * half + sxz * sxz);
    const double largest = 0.5 * (sxx + szz) + root;
    Vec3d major(sxz, 0.0, largest - sxx);
    major.Normalize();
    const Vec3d minor = kUp.Cross(major).Normalized();
    return {major, minor};
}

std::array<int, 4> FlatCorners(const MeshGeometry& surface, const std::vector<Vec3d>& goalPoints)
{
    Vec3d g, a;
    if (goalPoints.size() < 4) {
        std::tie(g, a) = HorizontalPrincipalAxes(surface.GetVertices());
        // The axis signs are free; fixing the across axis to point towards
        // +z (else +x) makes the corners the same for the same surface.
        if (a.z < -1e-12 || (std::fabs(a.z) <= 1e-12 && a.x < 0.0))
            a = -a;
        if (kUp.Cross(g).Dot(a) > 0.0)
            g = -g;
    } else {
        const Vec3d& p0 = goalPoints[0];
        const Vec3d& p1 = goalPoints[1];
        const Vec3d& p2 = goalPoints[2];
        const Vec3d& p3 = goalPoints[3];
        Vec3d n1 = kUp.Cross(p1 - p0).Normalized();
        Vec3d n2 = kUp.Cross(p2 - p3).Normalized();
        const Vec3d m = Mid(p2, p3) - Mid(p0, p1);
        if (n1.Dot(m) < 0.0)
            n1 = -n1;
        if (n2.Dot(m) < 0.0)
            n2 = -n2;
        a = Horizontal(n1 + n2).Normalized();
        g = kUp.Cross(a);
    }
    const Vec3d lift = kUp * 0.5;
    const std::array<Vec3d, 4> directions = {g - a + lift, -g - a + lift, a - g + lift, a + g + lift};
    const std::vector<int> all = AllIndices(surface.GetVertexCount());
    std::array<int, 4> corners{};
    for (size_t k = 0; k < 4; ++k)
        corners[k] = std::max(0, ArgMaxAlong(surface.GetVertices(), all, directions[k]));
    return corners;
}

std::pair<int, int> LandingCorners(const MeshGeometry& surface, double slope, const Vec3d& w)
{
    const double c = std::cos(slope / 2.0);
    const std::vector<Vec3d>& vertices = surface.GetVertices();
    const std::vector<Vec3d>& normals = surface.GetFaceNormals();
    const std::vector<MeshFace>& faces = surface.GetFaces();
    const int k = ArgMaxAlong(vertices, AllIndices(surface.GetVertexCount()), w);
    if (k < 0)
        return {-1, -1};
    auto passes = [&](int face) { return std::fabs(normals[static_cast<size_t>(face)].Dot(w)) >= c; };

    std::vector<char> inLanding(faces.size(), 0);
    std::vector<int> landing;
    std::deque<int> queue;
    for (int face = 0; face < static_cast<int>(faces.size()); ++face) {
        const MeshFace& f = faces[static_cast<size_t>(face)];
        if ((f.vertex0 == k || f.vertex1 == k || f.vertex2 == k) && passes(face)) {
            inLanding[static_cast<size_t>(face)] = 1;
            landing.push_back(face);
            queue.push_back(face);
        }
    }
    if (landing.empty())
        return {-1, -1};

    Vec3d sum;
    while (!queue.empty()) {
        const int face = queue.front();
        queue.pop_front();
        const std::array<int, 3> edges = surface.GetEdgeIndicesForFace(face);
        const std::array<int, 3> neighbours = surface.GetNeighbourFaceIndices(face);
        for (size_t slot = 0; slot < 3; ++slot) {
            const int neighbour = neighbours[slot];
            if (neighbour < 0 || inLanding[static_cast<size_t>(neighbour)])
                continue;
            if (passes(neighbour)) {
                inLanding[static_cast<size_t>(neighbour)] = 1;
                landing.push_back(neighbour);
                queue.push_back(neighbour);
                continue;
            }
            // The edge between landing and slope: its horizontal normal,
            // turned towards this landing face, weighted by its length.
            const LineSeg3d edge = surface.GetEdge(edges[slot]);
            const Vec3d along = edge.end - edge.start;
            Vec3d normal = along.Cross(w).Normalized();
            const Vec3d centroid = surface.GetFace(face).GetCentroid();
            if (normal.Dot(centroid - edge.start) < 0.0)
                normal = -normal;
            sum += normal * along.Length();
        }
    }
    const Vec3d landingDirection = sum.Normalized();
    const Vec3d side = landingDirection.Cross(w);

    std::vector<int> landingVertices;
    for (int face : landing) {
        const MeshFace& f = faces[static_cast<size_t>(face)];
        for (int v : {f.vertex0, f.vertex1, f.vertex2})
            landingVertices.push_back(v);
    }
    return {ArgMaxAlong(vertices, landingVertices, landingDirection + side),
            ArgMaxAlong(vertices, landingVertices, landingDirection - side)};
}

std::array<int, 4> RecoverCorners(const MeshGeometry& mesh, const std::vector<Vec3d>& goalPoints, double s1,
                                  double s2)
{
    if (goalPoints.size() < 4)
        return FlatCorners(mesh, goalPoints);
    const Vec3d& p0 = goalPoints[0];
    const Vec3d& p1 = goalPoints[1];
    const Vec3d& p2 = goalPoints[2];
    const Vec3d& p3 = goalPoints[3];
    const Vec3d d1 = (p1 - p0).Normalized();
    const Vec3d n1 = kUp.Cross(d1).Normalized();
    const Vec3d d2 = (p2 - p3).Normalized();
    const Vec3d n2 = kUp.Cross(d2).Normalized();
    const std::array<Vec3d, 4> targets = {p0 - d1 * s1 - n1 * s2, p1 + d1 * s1 - n1 * s2, p2 + d2 * s1 + n2 * s2,
                                          p3 - d2 * s1 + n2 * s2};
    std::array<int, 4> corners{};
    for (size_t k = 0; k < 4; ++k)
        corners[k] = mesh.GetNearestVertexIndex(targets[k]);
    return corners;
}

std::optional<std::array<int, 4>> ComputeGoalCorners(const MeshGeometry& mesh, const std::vector<Vec3d>& goalPoints,
                                                     bool flatElement)
{
    const std::unique_ptr<MeshGeometry> surface = ExtractTopSurface(mesh);
    if (!surface)
        return std::nullopt;
    const BoundingBox3d box = surface->GetBoundingBoxd();
    const double halfDiagonal = (box.max - box.min).Length() / 2.0;
    const double rise = std::fabs((box.max - box.min).Dot(kUp));
    const double slope = halfDiagonal > 0.0 ? std::asin(std::min(1.0, rise / (2.0 * halfDiagonal))) : 0.0;

    std::array<int, 4> corners{};
    if (rise < 0.1 || flatElement) {
        corners = FlatCorners(*surface, goalPoints);
    } else {
        const auto [b0, b1] = LandingCorners(*surface, slope, -kUp);
        const auto [u0, u1] = LandingCorners(*surface, slope, kUp);
        const bool ballAtBottom = goalPoints.size() < 4 ||
                                  (Mid(goalPoints[2], goalPoints[3]) - Mid(goalPoints[0], goalPoints[1])).Dot(kUp) >= 0.0;
        corners = ballAtBottom ? std::array<int, 4>{b1, b0, u0, u1} : std::array<int, 4>{u0, u1, b1, b0};
        if (std::find(corners.begin(), corners.end(), -1) != corners.end())
            corners = RecoverCorners(*surface, goalPoints, kInset, kInset);
    }
    std::array<int, 4> result{};
    for (size_t k = 0; k < 4; ++k) {
        const int index = corners[k];
        result[k] = index >= 0 && index < surface->GetVertexCount()
                        ? mesh.GetNearestVertexIndex(surface->GetVertices()[static_cast<size_t>(index)])
                        : -1;
    }
    return result;
}

std::pair<int, int> BallLineSlots(bool transposed)
{
    const int t = transposed ? 1 : 0;
    return {t, t + 1};
}

std::pair<int, int> BoxLineSlots(bool transposed)
{
    return transposed ? std::pair<int, int>{3, 0} : std::pair<int, int>{2, 3};
}

bool NormaliseGoalWinding(const MeshGeometry& mesh, std::vector<int>& indices, bool transposed)
{
    if (indices.size() != 4)
        return false;
    for (int index : indices) {
        if (!IsVertex(mesh, index))
            return false;
    }
    const std::vector<Vec3d>& vertices = mesh.GetVertices();
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    const std::vector<MeshFace>& faces = mesh.GetFaces();

    auto sums = [&](int v0, int v1) {
        double area = 0.0;
        Vec3d weighted;
        for (size_t face = 0; face < faces.size(); ++face) {
            const MeshFace& f = faces[face];
            const bool touches = f.vertex0 == v0 || f.vertex1 == v0 || f.vertex2 == v0 || f.vertex0 == v1 ||
                                 f.vertex1 == v1 || f.vertex2 == v1;
            if (!touches || !IsFlat(normals[face]))
                continue;
            const Tri3d tri = mesh.GetFace(static_cast<int>(face));
            const double faceArea = 0.5 * (tri.second - tri.first).Cross(tri.third - tri.first).Length();
            area += faceArea;
            weighted += tri.GetCentroid() * faceArea;
        }
        return std::pair<double, Vec3d>(area, weighted);
    };

    const auto [ballFirst, ballSecond] = BallLineSlots(transposed);
    const auto [boxFirst, boxSecond] = BoxLineSlots(transposed);
    const auto ball = sums(indices[static_cast<size_t>(ballFirst)], indices[static_cast<size_t>(ballSecond)]);
    const auto box = sums(indices[static_cast<size_t>(boxFirst)], indices[static_cast<size_t>(boxSecond)]);
    if (!(ball.first > 0.0 && box.first > 0.0))
        return false;

    bool changed = false;
    auto normalise = [&](int first, int second, const std::pair<double, Vec3d>& surface) {
        const Vec3d centroid = surface.second / surface.first;
        const Vec3d p = vertices[static_cast<size_t>(indices[static_cast<size_t>(first)])];
        const Vec3d q = vertices[static_cast<size_t>(indices[static_cast<size_t>(second)])];
        const Vec3d d = q - p;
        if (kUp.Dot(d.Cross(centroid - Mid(p, q))) < 0.0) {
            std::swap(indices[static_cast<size_t>(first)], indices[static_cast<size_t>(second)]);
            changed = true;
        }
    };
    normalise(ballFirst, ballSecond, ball);
    normalise(boxFirst, boxSecond, box);
    return changed;
}

}  // namespace goal
}  // namespace geometry
