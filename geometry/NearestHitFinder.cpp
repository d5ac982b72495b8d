#include "geometry/NearestHitFinder.h"

#include <cmath>

namespace geometry {

NearestHitFinder::NearestHitFinder(const PickRay& ray_)
    : ray(ray_),
      lateralWeight(ray_.baseRadius != 0.0 ? 1.0 : 0.0),
      angularWeight(ray_.baseRadius == 0.0 ? 1.0 : 0.0)
{
}

double NearestHitFinder::AngleOffAxis(const Vec3d& point) const
{
    const Vec3d local = ray.rayFrame.ToLocal(point);
    return std::atan2(std::sqrt(local.y * local.y + local.z * local.z), local.x);
}

double NearestHitFinder::DistanceOffAxis(const Vec3d& point) const
{
    const Vec3d local = ray.rayFrame.ToLocal(point);
    return std::sqrt(local.y * local.y + local.z * local.z);
}

bool NearestHitFinder::Offer(const Vec3d& point, Vec3d* kept)
{
    const double offset =
        AngleOffAxis(point) * angularWeight + DistanceOffAxis(point) * lateralWeight;
    const double along = (point - ray.axis.origin).Dot(ray.axis.direction);
    // A kept value that is not a number would fail every later comparison and
    // block all better hits.
    if (std::isnan(offset) || std::isnan(along)) {
        return false;
    }
    if (hasHit) {
        const double difference = offset - bestOffset;
        if (difference >= -0.001 && difference <= 0.001) {
            if (!(along < bestAlong)) {
                return false;
            }
        } else if (!(offset < bestOffset)) {
            return false;
        }
    }
    hasHit = true;
    bestPoint = point;
    bestOffset = offset;
    bestAlong = along;
    if (kept) *kept = point;
    return true;
}

}  // namespace geometry
