#pragma once

#include "geometry/grids/ImageGridAccess.h"

namespace geometry {

/// The grid access of an obstacle map: cells hold the clearance, the distance
/// to the nearest cell that cannot be entered. Adds the obstacle searches that
/// locomotion asks of a floor.
class ObstacleImageGridAccess : public ImageGridAccess {
public:
    ObstacleImageGridAccess* Clone() const override = 0;

    /// Searches along the probe's direction from the point, up to `radius`, for
    /// the first cell whose clearance falls below `distance` (model units).
    virtual bool FindObstacleNear(const Vec3f& point, float radius, float minimumStep, float distance,
                                  GridProbe& probe) = 0;
    /// Writes the world centre of the cell chosen for the point; `unused` is not read.
    virtual bool SnapToCellCentre(const Vec3f& point, const Vec3f& unused, Vec3f& result) = 0;
    /// `FindObstacleNear` with distance 0: stops only at cells that cannot be entered.
    virtual bool FindObstacleNearAnyDistance(const Vec3f& point, float radius, float minimumStep,
                                             GridProbe& probe) = 0;
    /// True when the clearance at the point reaches ceil(radius / cell size)
    /// cells; otherwise true when the search succeeds for any of the probes.
    virtual bool IsClearAround(const Vec3f& point, float radius, float minimumStep,
                               std::vector<GridProbe>& probes) = 0;
    /// Normalised horizontal direction derived from the cells of two points.
    virtual bool GetDirectionBetween(const Vec3f& from, const Vec3f& to, Vec3f& direction) = 0;

protected:
    ObstacleImageGridAccess() = default;
    ObstacleImageGridAccess(const ObstacleImageGridAccess& other) = default;
};

}  // namespace geometry
