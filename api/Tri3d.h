#pragma once

#include "api/Export.h"
#include "api/Vec3d.h"

namespace Quorvix {

class Axis3d;
class BoundingBox3d;

/// A triangle of three vertices in order. The transforming operations return
/// a new triangle and leave this one unchanged.
class QX_API Tri3d {
public:
    /// All three vertices at (0, 0, 0).
    Tri3d();
    Tri3d(const Vec3d& first, const Vec3d& second, const Vec3d& third);

    Vec3d GetFirstVertex() const;
    Vec3d GetSecondVertex() const;
    Vec3d GetThirdVertex() const;
    void SetFirstVertex(const Vec3d& vertex);
    void SetSecondVertex(const Vec3d& vertex);
    void SetThirdVertex(const Vec3d& vertex);

    /// 0 for collinear vertices.
    double GetArea() const;
    /// The unit normal of (second - first) x (third - first); (0, 0, 0) for
    /// collinear vertices.
    Vec3d GetNormal() const;
    Vec3d GetCentroid() const;
    BoundingBox3d GetBoundingBox() const;

    Tri3d TranslatedBy(const Vec3d& displacement) const;
    /// Every vertex moves to point + (p - point) * scale.
    Tri3d ScaledAbout(const Vec3d& point, double scale) const;
    /// Scales along the axis direction as given: a direction of length k
    /// scales by 1 + k^2 (scale - 1).
    Tri3d ScaledAlong(const Axis3d& axis, double scale) const;
    /// A positive angle turns counterclockwise seen from the tip of the axis
    /// direction; a direction shorter than 1e-7 leaves the vertices in place.
    Tri3d RotatedAbout(const Axis3d& axis, double angleInRadians) const;

private:
    Vec3d first_;
    Vec3d second_;
    Vec3d third_;
};

}  // namespace Quorvix
