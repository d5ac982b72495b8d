// The obstacle-map side of WalkableSurface. Obstacle maps are not part of
// this build yet: none can be made, so a record never holds one, and handing
// one over refuses.

#include "core/Exception.h"
#include "model/actors/WalkableSurface.h"

geometry::ObstacleMap* WalkableSurface::CloneObstacleMap(const geometry::ObstacleMap* map)
{
    if (map != nullptr)
        throw zr::Exception("Obstacle maps are not available in this build.");
    return nullptr;
}

void WalkableSurface::DeleteObstacleMap(geometry::ObstacleMap* /*map*/) noexcept {}

bool WalkableSurface::IsWalkableAt(const Vec3f& /*point*/) const
{
    return obstacleMap_ != nullptr;
}

float WalkableSurface::GetClearanceAt(const Vec3f& /*point*/) const
{
    return 0.0f;
}
