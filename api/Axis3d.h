#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

/// A line in space: an origin point and a direction, both as given (the
/// direction is not normalised). Rotations and scalings take it as their axis.
class QX_API Axis3d {
public:
    Axis3d(const Vec3d& vOriginPoint, const Vec3d& vDirection);

    Vec3d GetOriginPoint() const;
    Vec3d GetDirection() const;

private:
    Vec3d origin_;
    Vec3d direction_;
};

}  // namespace Quorvix
