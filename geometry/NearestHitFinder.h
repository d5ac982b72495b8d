#pragma once

#include "core/Vec3d.h"
#include "geometry/PickRay.h"

namespace geometry {

/// Keeps the best of the hit points offered during one pick: the one nearest
/// the line of sight (by angle for perspective rays, by lateral distance for
/// orthographic ones); among points whose offsets differ by at most 0.001 the
/// one nearest the viewer along the axis; an exact tie keeps the earlier one.
/// A finder belongs to a single pick and is never reset.
class NearestHitFinder {
public:
    PickRay ray;
    double lateralWeight = 0.0;
    double angularWeight = 0.0;
    bool hasHit = false;
    Vec3d bestPoint;
    double bestOffset = 0.0;
    double bestAlong = 0.0;

    explicit NearestHitFinder(const PickRay& ray);

    /// True when the point became the best hit; `kept` then receives it.
    /// Points with a coordinate that is not a number are never kept.
    bool Offer(const Vec3d& point, Vec3d* kept = nullptr);

    bool HasHit() const { return hasHit; }
    const Vec3d& GetBestPoint() const { return bestPoint; }

    /// atan2(lateral distance, depth) in the ray frame, between 0 and pi.
    double AngleOffAxis(const Vec3d& point) const;
    /// The distance of the point from the ray's axis line.
    double DistanceOffAxis(const Vec3d& point) const;
};

}  // namespace geometry
