// The obstacle-map side of WalkableSurface, kept apart so that the record's
// header needs no grid header.

#include "geometry/grids/ObstacleImageGridAccess.h"
#include "geometry/grids/ObstacleMap.h"
#include "model/actors/WalkableSurface.h"

geometry::ObstacleMap* WalkableSurface::CloneObstacleMap(const geometry::ObstacleMap* map)
{
    return map != nullptr ? map->Clone() : nullptr;
}

void WalkableSurface::DeleteObstacleMap(geometry::ObstacleMap* map) noexcept
{
    delete map;
}

bool WalkableSurface::IsWalkableAt(const Vec3f& point) const
{
    // Points off the grid and cells holding a marker (blocked, unset) are
    // not walkable.
    return obstacleMap_ != nullptr && obstacleMap_->GetAccess().HasDistanceAt(point);
}

float WalkableSurface::GetClearanceAt(const Vec3f& point) const
{
    if (!IsWalkableAt(point))
        return 0.0f;
    const geometry::ObstacleImageGridAccess& access = obstacleMap_->GetAccess();
    // The grid stores the distance in cells.
    return static_cast<float>(access.GetDistanceAt(point) * static_cast<double>(access.GetCellSize()));
}
