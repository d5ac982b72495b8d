#include "geometry/grids/SurfaceMap.h"

#include "core/Plane3dNX.h"
#include "core/Plane3dNY.h"
#include "core/Plane3dNZ.h"
#include "core/Plane3dPX.h"
#include "core/Plane3dPY.h"
#include "core/Plane3dPZ.h"
#include "core/Tri3d.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/grids/SurfaceSource.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

Vec3d ToVec3d(const Vec3f& v)
{
    return Vec3d(v.x, v.y, v.z);
}

Vec3f ToVec3f(const Vec3d& v)
{
    return Vec3f(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

/// Whether the boxes overlap, each axis with a tolerance of 0.001.
bool Overlaps(const BoundingBox3f& object, const Vec3f& min, const Vec3f& max)
{
    constexpr float tolerance = 0.001f;
    return object.max.x >= min.x - tolerance && object.min.x <= max.x + tolerance &&
           object.max.y >= min.y - tolerance && object.min.y <= max.y + tolerance &&
           object.max.z >= min.z - tolerance && object.min.z <= max.z + tolerance;
}

/// The footprint of a map's grid, origin to origin + extent; false when the
/// map has no usable footprint (an extent below 0).
bool Footprint(const SurfaceMap& map, Vec3f& min, Vec3f& max)
{
    const ImageGridAccess& access = map.GetAccess();
    const Vec3f& extent = access.GetExtent();
    if (extent.x < 0.0f || extent.y < 0.0f || extent.z < 0.0f) {
        return false;
    }
    min = access.GetOrigin();
    max = min + extent;
    return true;
}

}  // namespace

SurfaceMap::~SurfaceMap() = default;

float SurfaceMap::S_GetCellSize(int32_t resolution)
{
    switch (resolution) {
    case 0: return 0.5f;
    case 1: return 0.2f;
    case 2: return 0.1f;
    case 3: return 0.05f;
    case 4: return 0.02f;
    case 5: return 0.01f;
    default: return 0.1f;
    }
}

void SurfaceMap::Finalize()
{
    ImageGridAccess& access = GetMutableAccess();
    const double blocked = access.GetBlockedDistance();
    const double minimum = access.GetMinDistance();
    const double limit = std::ceil(static_cast<double>(padding_) / access.GetCellSize() + minimum - 1.0);
    // No padding (or no grid to pad): nothing to block.
    if (limit >= 0.0 && std::isfinite(limit)) {
        access.PropagateFromValue(blocked, minimum, limit, ImageGridAccess::RandomSource(), true);
        access.ReplaceRange(minimum, limit, blocked);
    }
    buildState_ = S_Padded;
}

void SurfaceMap::WriteImage(const std::string& path, bool fitToValues) const
{
    GetAccess().WriteImage(path, fitToValues);
}

void SurfaceMap::UpdateOutline() {}

bool SurfaceMap::RasteriseSurface(SurfaceSource* object, const std::vector<const Geometry*>& obstacles,
                                  float cellSize, float padding)
{
    if (!object || !object->GetSurfaceGeometry()) {
        return false;
    }
    ImageGridAccess& access = GetMutableAccess();
    buildState_ = S_Unpadded;
    padding_ = padding;
    object->PrepareSurface();
    const Geometry* surface = object->GetSurfaceGeometry();
    if (!surface) {
        return false;
    }

    const BoundingBox3f bounds = object->GetSurfaceBounds();
    if (bounds.max.x < bounds.min.x || bounds.max.y < bounds.min.y || bounds.max.z < bounds.min.z) {
        return false;
    }
    // Wide enough for a ring of off-surface cells beyond the padding.
    const float margin = cellSize + std::max(cellSize, padding) + padding;
    Vec3f min(bounds.min.x - margin, bounds.min.y - 0.001f, bounds.min.z - margin);
    Vec3f max(bounds.max.x + margin, bounds.max.y + 0.4f, bounds.max.z + margin);

    const double minimum = access.GetMinDistance();
    const double maximum = access.GetMaxDistance();
    const double blocked = access.GetBlockedDistance();
    const double unset = access.GetUnsetDistance();
    access.Allocate(min, max - min, cellSize, minimum);
    min = access.GetOrigin();
    max = min + access.GetExtent();

    Plane3dPX lowX(ToVec3d(min));
    Plane3dPZ lowZ(ToVec3d(min));
    Plane3dNX highX(ToVec3d(max));
    Plane3dNZ highZ(ToVec3d(max));
    Plane3dPY lowY(ToVec3d(min));
    Plane3dNY highY(ToVec3d(max));
    std::vector<const Plane3d*> planes{&lowX, &lowZ, &highX, &highZ, &lowY, &highY};

    RasteriseGeometry(surface, planes, unset);

    const std::vector<SurfaceConnection> connections = object->GetSurfaceConnections();
    if (!connections.empty()) {
        // Connectors reach up and down stairs and ramps: a slab 1 deeper and
        // 1 higher than the box.
        const Plane3dPY slabLow(Vec3d(min.x, static_cast<double>(min.y) - 1.0, min.z));
        const Plane3dNY slabHigh(Vec3d(max.x, static_cast<double>(max.y) + 1.0, max.z));
        planes[4] = &slabLow;
        planes[5] = &slabHigh;
        const float width = std::max(cellSize, padding) + padding;
        for (const SurfaceConnection& connection : connections) {
            if (connection.points.size() < 2) {
                continue;
            }
            const Vec3f& p0 = connection.points[0];
            const Vec3f& p1 = connection.points[1];
            Vec3f direction(p1.x - p0.x, 0.0f, p1.z - p0.z);
            direction.Normalize();
            const Vec3f s = direction * width;
            const Vec3f t(s.z, 0.0f, -s.x);
            const Vec3f side = t.Length() > 0.0f ? t / t.Length() : t;
            // The plan rectangle around p0-p1, widened by `width` beyond both
            // ends and to both sides.
            const Plane3d start(ToVec3d(direction), ToVec3d(p0 - s));
            const Plane3d end(ToVec3d(-direction), ToVec3d(p1 + s));
            const Plane3d right(ToVec3d(side), ToVec3d(p0 - t));
            const Plane3d left(ToVec3d(-side), ToVec3d(p0 + t));
            planes.push_back(&start);
            planes.push_back(&end);
            planes.push_back(&right);
            planes.push_back(&left);
            const SurfaceSource* first = connection.first;
            if (first && first != object && first->HasAnySurfaceGeometry()) {
                RasteriseGeometry(first->GetSurfaceGeometry(), planes, unset);
            }
            const SurfaceSource* second = connection.second;
            if (second && second != object && second->HasAnySurfaceGeometry() && second->IsWalkableSurface()) {
                RasteriseGeometry(second->GetSurfaceGeometry(), planes, unset);
            }
            planes.resize(6);
        }
        planes[4] = &lowY;
        planes[5] = &highY;
    }

    // Obstacles first count as off the surface, so that the rim forms along
    // them too.
    for (const Geometry* obstacle : obstacles) {
        if (obstacle && Overlaps(obstacle->GetBoundingBoxf(), min, max)) {
            RasteriseGeometry(obstacle, planes, minimum);
        }
    }
    access.PropagateFromValue(minimum, minimum, maximum, ImageGridAccess::RandomSource(), false);
    access.ReplaceRange(minimum, minimum, unset);
    // The surface cells one straight step from the off-surface cells: the rim.
    access.ReplaceRange(minimum, minimum + 1.0, blocked);
    access.ReplaceRange(minimum, maximum, maximum);
    for (const Geometry* obstacle : obstacles) {
        if (obstacle && Overlaps(obstacle->GetBoundingBoxf(), min, max)) {
            RasteriseGeometry(obstacle, planes, blocked);
        }
    }
    if (padding > 0.0f) {
        buildState_ = S_PaddingPending;
    }
    return true;
}

bool SurfaceMap::RasteriseCompound(const std::vector<Vec3f>& points, float range, const SurfaceMap* first,
                                   const SurfaceMap* second, const SurfaceMap* third, float cellSize, float padding)
{
    if (points.empty() || cellSize + padding >= range || !first) {
        return false;
    }
    padding_ = padding;

    Vec3f pointsMin = points.front();
    Vec3f pointsMax = points.front();
    for (const Vec3f& p : points) {
        pointsMin = Vec3f(std::min(pointsMin.x, p.x), std::min(pointsMin.y, p.y), std::min(pointsMin.z, p.z));
        pointsMax = Vec3f(std::max(pointsMax.x, p.x), std::max(pointsMax.y, p.y), std::max(pointsMax.z, p.z));
    }
    bool haveUnion = false;
    Vec3f unionMin;
    Vec3f unionMax;
    for (const SurfaceMap* map : {first, second, third}) {
        Vec3f min;
        Vec3f max;
        if (!map || !Footprint(*map, min, max)) {
            continue;
        }
        if (!haveUnion) {
            unionMin = min;
            unionMax = max;
            haveUnion = true;
        } else {
            unionMin = Vec3f(std::min(unionMin.x, min.x), std::min(unionMin.y, min.y), std::min(unionMin.z, min.z));
            unionMax = Vec3f(std::max(unionMax.x, max.x), std::max(unionMax.y, max.y), std::max(unionMax.z, max.z));
        }
    }
    if (!haveUnion) {
        return false;
    }
    const Vec3f min(std::max(unionMin.x - cellSize, pointsMin.x - range), pointsMin.y,
                    std::max(unionMin.z - cellSize, pointsMin.z - range));
    const Vec3f max(std::min(unionMax.x + cellSize, pointsMax.x + range), pointsMax.y + 0.4f,
                    std::min(unionMax.z + cellSize, pointsMax.z + range));
    // A connector whose points lie away from every map has nothing to draw.
    if (max.x < min.x || max.z < min.z) {
        return false;
    }

    ImageGridAccess& access = GetMutableAccess();
    access.Allocate(min, max - min, cellSize, access.GetUnsetDistance());
    access.MergeFromMaps(*first, second, third, access.GetMaxDistance(), access.GetUnsetDistance());
    if (padding > 0.0f) {
        buildState_ = S_PaddingPending;
    }
    return true;
}

bool SurfaceMap::RasteriseFromMap(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps,
                                  float cellSize, float padding, float margin)
{
    padding_ = padding;
    Vec3f sourceMin;
    Vec3f sourceMax;
    if (!Footprint(source, sourceMin, sourceMax)) {
        return false;
    }
    const float widen = cellSize + margin;
    const Vec3f min(sourceMin.x - widen, sourceMin.y, sourceMin.z - widen);
    const Vec3f max(sourceMax.x + widen, sourceMax.y + 0.4f, sourceMax.z + widen);

    ImageGridAccess& access = GetMutableAccess();
    access.Allocate(min, max - min, cellSize, access.GetUnsetDistance());
    access.MergeFromMapList(source, maps, access.GetMaxDistance(), access.GetUnsetDistance());
    if (padding > 0.0f) {
        buildState_ = S_PaddingPending;
    }
    return true;
}

void SurfaceMap::RasteriseGeometry(const Geometry* geometry, const std::vector<const Plane3d*>& planes,
                                   double distance)
{
    const MeshGeometry* mesh = geometry ? geometry->AsMeshGeometry() : nullptr;
    if (!mesh) {
        return;
    }
    ImageGridAccess& access = GetMutableAccess();
    std::vector<Vec3d> corners;
    mesh->AppendFaceCorners(corners);
    std::vector<Tri3d> pieces;
    std::vector<Tri3d> clipped;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        pieces.assign(1, Tri3d(corners[i], corners[i + 1], corners[i + 2]));
        for (const Plane3d* plane : planes) {
            clipped.clear();
            plane->ClipTriangles(pieces, clipped, false);
            pieces.swap(clipped);
            if (pieces.empty()) {
                break;
            }
        }
        for (const Tri3d& piece : pieces) {
            const Vec3d& a = piece.first;
            const Vec3d& b = piece.second;
            const Vec3d& c = piece.third;
            const bool ab = (a.x == b.x && a.y == b.y && a.z == b.z);
            const bool bc = (b.x == c.x && b.y == c.y && b.z == c.z);
            const bool ac = (a.x == c.x && a.y == c.y && a.z == c.z);
            // Clipping leaves slivers whose corners coincide: those are drawn
            // as segments or single cells.
            if (!ab && bc) {
                access.DrawLine(ToVec3f(a), ToVec3f(c), distance);
            } else if (!ab && !bc && !ac) {
                access.DrawTriangle(ToVec3f(a), ToVec3f(b), ToVec3f(c), distance);
            } else if (!ab && !bc && ac) {
                access.DrawLine(ToVec3f(a), ToVec3f(b), distance);
            } else if (ab && bc) {
                access.SetDistanceAt(ToVec3f(a), distance);
            } else {
                access.DrawLine(ToVec3f(b), ToVec3f(c), distance);
            }
        }
    }
}

void SurfaceMap::ConvertMarkers()
{
    ImageGridAccess& access = GetMutableAccess();
    access.ReplaceUnset(access.GetBlockedDistance());
    access.ReplaceRange(access.GetMaxDistance(), access.GetMaxDistance(), access.GetUnsetDistance());
}

}  // namespace geometry
