#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

class Axis3d;
class BoundingBox3d;

/// A straight segment from a start point to an end point. The transforming
/// operations return a new segment and leave this one unchanged.
class QX_API LineSeg3d {
public:
    /// Both points at (0, 0, 0).
    LineSeg3d();
    LineSeg3d(const Vec3d& start, const Vec3d& end);

    Vec3d GetStartPoint() const;
    Vec3d GetEndPoint() const;
    void SetStartPoint(const Vec3d& start);
    void SetEndPoint(const Vec3d& end);

    double GetLength() const;
    double GetSquaredLength() const;
    Vec3d GetMidpoint() const;
    BoundingBox3d GetBoundingBox() const;

    LineSeg3d TranslatedBy(const Vec3d& displacement) const;
    /// Every point moves to point + (p - point) * scale.
    LineSeg3d ScaledAbout(const Vec3d& point, double scale) const;
    /// Scales along the axis direction as given: a direction of length k
    /// scales by 1 + k^2 (scale - 1).
    LineSeg3d ScaledAlong(const Axis3d& axis, double scale) const;
    /// A positive angle turns counterclockwise seen from the tip of the axis
    /// direction; a direction shorter than 1e-7 leaves the points in place.
    LineSeg3d RotatedAbout(const Axis3d& axis, double angleInRadians) const;

private:
    Vec3d start_;
    Vec3d end_;
};

}  // namespace Quorvix
