#include "geometry/grids/ObstacleMap.h"

#include "app/Log.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/Vec3d.h"
#include "geometry/Geometry.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "geometry/grids/OutlineAvailableSpace.h"
#include "geometry/grids/SurfaceSource.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace geometry {

namespace {

const char* const kContext = "ctxSurfaceMapIssue";
const char* const kTooLargeNamed = "%1 is too large for a small surface map... switching to a larger one.";
const char* const kTooLarge = "Size is too large for a small surface map... switching to a larger one.";

void Report(int level, const std::string& text, const std::string* name)
{
    std::string message = TranslateString(kContext, text);
    if (name != nullptr) {
        message = FormatArgs(message, {*name});
    }
    zr::GlobalLog().WriteLevel(level) << message << std::endl;
}

// Half the smaller horizontal side of the object's bounds, in single
// precision; 0 without an object or with empty bounds.
float HalfSizeOf(SurfaceSource* object)
{
    if (object == nullptr) {
        return 0.0f;
    }
    object->PrepareSurface();
    const BoundingBox3f box = object->GetSurfaceBounds();
    return std::max(0.0f, std::min(box.max.x - box.min.x, box.max.z - box.min.z) * 0.5f);
}

}  // namespace

ObstacleMap::ObstacleMap() : access_(std::make_unique<ObstacleImageGridAccessImpl<unsigned short>>()) {}

ObstacleMap::ObstacleMap(const ObstacleMap& other)
    : SurfaceMap(other),
      access_(other.access_->Clone()),
      corners_(other.corners_),
      outline_(other.outline_),
      maxClearance_(other.maxClearance_)
{
}

ObstacleMap::~ObstacleMap() = default;

ObstacleMap* ObstacleMap::Clone() const
{
    return new ObstacleMap(*this);
}

const ObstacleImageGridAccess& ObstacleMap::GetAccess() const
{
    return *access_;
}

ObstacleImageGridAccess& ObstacleMap::GetMutableAccess()
{
    return *access_;
}

void ObstacleMap::ChooseCellWidth(double halfSize, const std::string& message, const std::string* name)
{
    // Once 32-bit the largest distance is far beyond any surface.
    if (halfSize * 1.1 >= access_->GetMaxDistance()) {
        Report(zr::kLogVerbose, message, name);
        access_ = std::make_unique<ObstacleImageGridAccessImpl<unsigned int>>();
    }
}

bool ObstacleMap::Build(SurfaceSource* object, const std::vector<const Geometry*>& geometries, double cellSize,
                        double padding)
{
    const std::string name = object != nullptr ? object->GetSurfaceName() : std::string();
    ChooseCellWidth(HalfSizeOf(object), kTooLargeNamed, &name);
    if (RasteriseSurface(object, geometries, static_cast<float>(cellSize), static_cast<float>(padding))) {
        return true;
    }
    Report(zr::kLogError, "Unable to create obstacle map on %1: bad geometry.", &name);
    return false;
}

bool ObstacleMap::BuildLike(SurfaceSource* object, const SurfaceMap& source)
{
    const std::string name = object != nullptr ? object->GetSurfaceName() : std::string();
    const float cellSize = source.GetAccess().GetCellSize();
    const float padding = source.GetPadding();
    ChooseCellWidth(HalfSizeOf(object), kTooLargeNamed, &name);
    if (!RasteriseSurface(object, {}, cellSize, padding)) {
        Report(zr::kLogError, "Unable to create obstacle map on %1: bad geometry.", &name);
        return false;
    }
    access_->CopyFromMap(source);
    return true;
}

bool ObstacleMap::BuildCompound(const std::vector<Vec3f>& shape, float width, const SurfaceMap* first,
                                const SurfaceMap* second, const SurfaceMap* third, double cellSize, double padding)
{
    bool any = false;
    Vec3f low;
    Vec3f high;
    for (const SurfaceMap* map : {first, second, third}) {
        if (map == nullptr) {
            continue;
        }
        const ImageGridAccess& access = map->GetAccess();
        const Vec3f& extent = access.GetExtent();
        if (extent.x < 0.0f || extent.y < 0.0f || extent.z < 0.0f) {
            continue;
        }
        const Vec3f& origin = access.GetOrigin();
        const Vec3f far = origin + extent;
        if (!any) {
            low = origin;
            high = far;
            any = true;
        } else {
            low.x = std::min(low.x, origin.x);
            low.z = std::min(low.z, origin.z);
            high.x = std::max(high.x, far.x);
            high.z = std::max(high.z, far.z);
        }
    }
    if (any) {
        const float halfSize = std::min(high.z - low.z, high.x - low.x) * 0.5f;
        ChooseCellWidth(halfSize, kTooLarge, nullptr);
    }
    if (RasteriseCompound(shape, width, first, second, third, static_cast<float>(cellSize),
                          static_cast<float>(padding))) {
        return true;
    }
    Report(zr::kLogError, "Unable to create obstacle map: bad geometry.", nullptr);
    return false;
}

bool ObstacleMap::BuildFromMap(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps, double cellSize,
                               double padding, double margin)
{
    const Vec3f& extent = source.GetAccess().GetExtent();
    const auto halfSize = static_cast<float>(std::min(extent.x, extent.z) * 0.5 + margin);
    ChooseCellWidth(halfSize, kTooLarge, nullptr);
    if (RasteriseFromMap(source, maps, static_cast<float>(cellSize), static_cast<float>(padding),
                         static_cast<float>(margin))) {
        return true;
    }
    Report(zr::kLogError, "Unable to create obstacle map: bad geometry.", nullptr);
    return false;
}

void ObstacleMap::Finalize()
{
    ConvertMarkers();
    // The outline is that of the obstacles before padding, so the available
    // space reaches up to the obstacles themselves.
    UpdateOutline();
    SurfaceMap::Finalize();
    ObstacleImageGridAccess& access = *access_;
    maxClearance_ = access.PropagateFromValue(access.GetBlockedDistance(), 0.0, access.GetMaxDistance(),
                                              ImageGridAccess::RandomSource(), true);
    access.ReplaceRange(0.0, 0.0, access.GetBlockedDistance());
    CollectCorners();
}

void ObstacleMap::UpdateOutline()
{
    outline_ = access_->GetOutline();
}

void ObstacleMap::CollectCorners()
{
    std::vector<GridCorner> found;
    access_->FindCorners(found);
    for (const GridCorner& corner : found) {
        const Vec3f probePoint = corner.position + corner.direction * 0.1f;
        GridProbe probe;
        probe.direction = corner.direction;
        probe.direction.Normalize();
        std::vector<GridProbe> probes{probe};
        if (access_->HasDistanceAt(probePoint) && !IsClearAround(probePoint, 1.0f, 0.1f, probes)) {
            corners_.push_back(corner);
        }
    }
}

void ObstacleMap::WriteImage(const std::string& path, bool fitToValues) const
{
    if (access_->GetWidth() <= 0 || access_->GetHeight() <= 0) {
        throw zr::Exception("The obstacle map has no grid to write to " + path + "; its build failed.");
    }
    access_->WriteImageWithOverlays(path, ImageGridAccess::ImageFlags{!fitToValues, true, false, false}, corners_,
                                    outline_);
}

bool ObstacleMap::FindObstacleNear(const Vec3f& point, float radius, float minimumStep, float distance,
                                   GridProbe& probe) const
{
    return access_->FindObstacleNear(point, radius, minimumStep, std::max(distance, 1.5f * access_->GetCellSize()),
                                     probe);
}

bool ObstacleMap::FindObstacleNearAnyDistance(const Vec3f& point, float radius, float minimumStep,
                                              GridProbe& probe) const
{
    return access_->FindObstacleNearAnyDistance(point, radius, minimumStep, probe);
}

bool ObstacleMap::IsClearAround(const Vec3f& point, float radius, float minimumStep,
                                std::vector<GridProbe>& probes) const
{
    return access_->IsClearAround(point, radius, minimumStep, probes);
}

bool ObstacleMap::GetDirectionBetween(const Vec3f& from, const Vec3f& to, Vec3f& direction) const
{
    return access_->GetDirectionBetween(from, to, direction);
}

AvailableSpaceRecord ObstacleMap::GetAvailableSpace(const Vec3f& point, float radius) const
{
    const double clearance =
        access_->HasDistanceAt(point) ? access_->GetDistanceAt(point) * access_->GetCellSize() : 0.0;
    AvailableSpaceRecord space(radius);
    if (clearance >= radius) {
        return space;
    }
    ClipAvailableSpace(outline_, Vec3d(point.x, point.y, point.z), radius, space);
    return space;
}

}  // namespace geometry
