#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

namespace detail {
class ValueAccess;
}

/// A point on an obstacle with the obstacle's normal there, as an agent's
/// obstacle queries report it.
class QX_API ObstaclePoint {
public:
    /// Position and normal (0, 0, 0).
    ObstaclePoint();

    Vec3d GetPosition() const;
    Vec3d GetNormal() const;

private:
    friend class detail::ValueAccess;
    ObstaclePoint(const Vec3d& position, const Vec3d& normal);

    Vec3d position_;
    Vec3d normal_;
};

}  // namespace Quorvix
