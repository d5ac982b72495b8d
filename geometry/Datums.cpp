#include "geometry/Datums.h"

#include "geometry/DatumHelpers.h"

namespace opensolid {

PlaneFrame PlaneThroughPoint(const Vec3d& point, const Vec3d& normal)
{
    PlaneFrame frame;
    frame.origin = point;
    frame.e1 = UnitOrthogonal(normal);
    frame.e2 = normal.Cross(frame.e1);
    // Not e1 × e2: callers read the normal back with its own length.
    frame.normal = normal;
    frame.handedness = 1;
    return frame;
}

}  // namespace opensolid
