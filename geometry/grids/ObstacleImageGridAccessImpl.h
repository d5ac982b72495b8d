#pragma once

#include "geometry/grids/ImageGridAccessImpl.h"

namespace geometry {

/// The final obstacle accessor, over 16-bit or 32-bit cells. Its probe values
/// are measured in cells of the grid (not in value-scale units).
template <class T>
class ObstacleImageGridAccessImpl final : public ImageGridAccessImpl<ObstacleImageGridAccess, T> {
public:
    /// Zero placement, no grid.
    ObstacleImageGridAccessImpl() = default;
    /// Copies the placement and deep-copies the grid.
    ObstacleImageGridAccessImpl(const ObstacleImageGridAccessImpl& other) = default;
    ~ObstacleImageGridAccessImpl() override;

    ObstacleImageGridAccessImpl* Clone() const override;

    bool FindObstacleNear(const Vec3f& point, float radius, float minimumStep, float distance,
                          GridProbe& probe) override;
    bool SnapToCellCentre(const Vec3f& point, const Vec3f& unused, Vec3f& result) override;
    bool FindObstacleNearAnyDistance(const Vec3f& point, float radius, float minimumStep, GridProbe& probe) override;
    bool IsClearAround(const Vec3f& point, float radius, float minimumStep, std::vector<GridProbe>& probes) override;
    bool GetDirectionBetween(const Vec3f& from, const Vec3f& to, Vec3f& direction) override;

    /// As the base, but the value is trunc(world value / cell size).
    CellProbe ProbeToGrid(const GridProbe& probe) const override;
    /// As the base, but the value is cell value x cell size.
    GridProbe ProbeFromGrid(const CellProbe& probe) const override;

    /// From a free cell-space point towards a blocked one: the boundary point
    /// and the direction of steepest clearance gain.
    bool FindEscapeDirection(const Vec2f& freePoint, const Vec2f& blockedPoint, Vec2f& boundaryPoint,
                             Vec2f& direction) const;
    /// The unit normal of the blocked region's boundary near the obstacle point.
    bool EstimateBoundaryNormal(const Vec2f& freePoint, const Vec2f& obstaclePoint, Vec2f& normal) const;

    /// Marches from a cell-space start along the probe's direction, leaping by
    /// the clearance (sphere tracing), up to `maxDistance` cells, and records
    /// the first sample outside the grid, not free, or below `threshold`
    /// (thresholds 1 to 14 act as 15); a unit-step refinement then finds the
    /// first failing cell behind the last leap. True when something was hit.
    bool MarchRay(const Vec2f& start, float maxDistance, float minimumStep, T threshold, CellProbe& probe) const;
};

extern template class ObstacleImageGridAccessImpl<unsigned short>;
extern template class ObstacleImageGridAccessImpl<unsigned int>;

}  // namespace geometry
