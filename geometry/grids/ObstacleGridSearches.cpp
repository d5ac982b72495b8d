// Obstacle searches of the obstacle accessor: ray casts over the clearance
// field, the fan of rays around a point and the boundary normal.

#include "core/Exception.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"

#include <cmath>

namespace geometry {

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindObstacleNear(const Vec3f& /*point*/, float /*radius*/,
                                                      float /*minimumStep*/, float /*distance*/, GridProbe& /*probe*/)
{
    throw zr::Exception("Obstacle searches on grids are not available in this build.");
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::SnapToCellCentre(const Vec3f& point, const Vec3f& /*unused*/, Vec3f& result)
{
    // Inside or outside the grid alike.
    const Vec2f centre = this->WorldToCellCenter(point);
    result = Vec3f((std::trunc(centre.x) + 0.5f) * this->cellSize_ + this->origin_.x, this->origin_.y,
                   (std::trunc(centre.y) + 0.5f) * this->cellSize_ + this->origin_.z);
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindObstacleNearAnyDistance(const Vec3f& point, float radius,
                                                                 float minimumStep, GridProbe& probe)
{
    return FindObstacleNear(point, radius, minimumStep, 0.0f, probe);
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::IsClearAround(const Vec3f& /*point*/, float /*radius*/, float /*minimumStep*/,
                                                   std::vector<GridProbe>& /*probes*/)
{
    throw zr::Exception("Obstacle searches on grids are not available in this build.");
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::GetDirectionBetween(const Vec3f& /*from*/, const Vec3f& /*to*/,
                                                         Vec3f& /*direction*/)
{
    throw zr::Exception("Obstacle boundary normals are not available in this build.");
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindEscapeDirection(const Vec2f& /*freePoint*/, const Vec2f& /*blockedPoint*/,
                                                         Vec2f& /*boundaryPoint*/, Vec2f& /*direction*/) const
{
    throw zr::Exception("Obstacle escape directions are not available in this build.");
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::EstimateBoundaryNormal(const Vec2f& /*freePoint*/,
                                                            const Vec2f& /*obstaclePoint*/, Vec2f& /*normal*/) const
{
    throw zr::Exception("Obstacle boundary normals are not available in this build.");
}

#define QX_INSTANTIATE_OBSTACLE_SEARCHES(T)                                                                    \
    template bool ObstacleImageGridAccessImpl<T>::FindObstacleNear(const Vec3f&, float, float, float, GridProbe&); \
    template bool ObstacleImageGridAccessImpl<T>::SnapToCellCentre(const Vec3f&, const Vec3f&, Vec3f&);       \
    template bool ObstacleImageGridAccessImpl<T>::FindObstacleNearAnyDistance(const Vec3f&, float, float,     \
                                                                              GridProbe&);                    \
    template bool ObstacleImageGridAccessImpl<T>::IsClearAround(const Vec3f&, float, float,                   \
                                                                std::vector<GridProbe>&);                     \
    template bool ObstacleImageGridAccessImpl<T>::GetDirectionBetween(const Vec3f&, const Vec3f&, Vec3f&);    \
    template bool ObstacleImageGridAccessImpl<T>::FindEscapeDirection(const Vec2f&, const Vec2f&, Vec2f&,     \
                                                                      Vec2f&) const;                          \
    template bool ObstacleImageGridAccessImpl<T>::EstimateBoundaryNormal(const Vec2f&, const Vec2f&, Vec2f&) const;
QX_INSTANTIATE_OBSTACLE_SEARCHES(unsigned short)
QX_INSTANTIATE_OBSTACLE_SEARCHES(unsigned int)

}  // namespace geometry
