#include "api/ObstaclePoint.h"

namespace Quorvix {

ObstaclePoint::ObstaclePoint() = default;
ObstaclePoint::ObstaclePoint(const Vec3d& position, const Vec3d& normal) : position_(position), normal_(normal) {}

Vec3d ObstaclePoint::GetPosition() const { return position_; }
Vec3d ObstaclePoint::GetNormal() const { return normal_; }

}  // namespace Quorvix
