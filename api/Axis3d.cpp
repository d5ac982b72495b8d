#include "api/Axis3d.h"

namespace Quorvix {

Axis3d::Axis3d(const Vec3d& vOriginPoint, const Vec3d& vDirection) : origin_(vOriginPoint), direction_(vDirection) {}

Vec3d Axis3d::GetOriginPoint() const { return origin_; }
Vec3d Axis3d::GetDirection() const { return direction_; }

}  // namespace Quorvix
