// Obstacle searches of the obstacle accessor: ray casts over the clearance
// field, the fan of rays around a point and the boundary normal.
//
// In a finished obstacle map every free cell holds its clearance, the path
// distance to the nearest blocked cell. A march may therefore leap by
// (clearance - 1 cell) without passing over a blocked cell; a unit-step
// refinement then finds the first failing cell behind the last leap.

#include "core/Exception.h"
#include "geometry/grids/CellValueConversion.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace geometry {

template <class T>
bool ObstacleImageGridAccessImpl<T>::MarchRay(const Vec2f& start, float maxDistance, float minimumStep, T threshold,
                                              CellProbe& probe) const
{
    // Callers start on the walkable part of the grid; a start elsewhere hits
    // nothing rather than reading outside the grid.
    if (!this->IsCellInGrid(start)) {
        return false;
    }
    const T minValue = this->GetMinValue();
    const T maxValue = this->GetMaxValue();
    const T outsideCoarse = static_cast<T>(maxValue / 10);
    const T outsideFine = static_cast<T>(this->GetBlockedValue() / 10);
    auto isFree = [minValue, maxValue](T value) { return minValue <= value && value <= maxValue; };

    const T startValue = this->GetCell(start);
    probe.direction.Normalize();
    const Vec2f direction = probe.direction;
    const T limit = (threshold >= 1 && threshold <= 14) ? static_cast<T>(15) : threshold;
    auto record = [&probe](const Vec2f& point, T value, float distance) {
        probe.cell = point;
        probe.value = value;
        probe.distance = distance;
    };

    float o = std::min(maxDistance, std::max(static_cast<float>(startValue) / 10.0f - 1.0f, minimumStep));
    float safe = 0.0f;
    while (o <= maxDistance) {
        const Vec2f p = start + direction * o;
        if (!this->IsCellInGrid(p)) {
            record(p, outsideCoarse, o);
            break;
        }
        const T value = this->GetCell(p);
        if (!isFree(value) || value < limit) {
            record(p, value, o);
            break;
        }
        if (o >= maxDistance) {
            break;
        }
        safe = o;
        o = std::min(o + std::max(minimumStep, static_cast<float>(value) / 10.0f - 1.0f), maxDistance);
    }

    if (probe.distance >= 0.0f) {
        for (float u = safe + 1.0f; u < probe.distance; u += 1.0f) {
            const Vec2f p = start + direction * u;
            if (!this->IsCellInGrid(p)) {
                record(p, outsideFine, u);
                break;
            }
            const T value = this->GetCell(p);
            if (!isFree(value) || value < limit) {
                record(p, value, u);
                break;
            }
        }
    }
    return probe.distance >= 0.0f;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindObstacleNear(const Vec3f& point, float radius, float minimumStep,
                                                      float distance, GridProbe& probe)
{
    const float cell = this->cellSize_;
    const Vec2f start = this->WorldToCellCenter(point);
    CellProbe ray = ProbeToGrid(probe);
    const T threshold = TruncateToCell<T>(static_cast<double>(10.0f * distance / cell));
    const float maxDistance = std::ceil(radius / cell);
    const float step = std::max(1.0f, minimumStep / cell);
    if (!MarchRay(start, maxDistance, step, threshold, ray)) {
        return false;
    }
    probe = ProbeFromGrid(ray);
    // The clearance at the hit cell in model units (when the hit cell holds one).
    probe.value = static_cast<float>(static_cast<double>(ray.value) / 10.0 * cell);
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::SnapToCellCentre(const Vec3f& point, const Vec3f& /*unused*/, Vec3f& result)
{
    // Inside or outside the grid alike.
    const Vec2f centre = this->WorldToCellCenter(point);
    result = Vec3f((std::trunc(centre.x) + 0.5f) * this->cellSize_ + this->origin_.x, this->origin_.y,
                   (std::trunc(centre.y) + 0.5f) * this->cellSize_ + this->origin_.z);
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindObstacleNearAnyDistance(const Vec3f& point, float radius,
                                                                 float minimumStep, GridProbe& probe)
{
    return FindObstacleNear(point, radius, minimumStep, 0.0f, probe);
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::IsClearAround(const Vec3f& point, float radius, float minimumStep,
                                                   std::vector<GridProbe>& probes)
{
    const float cell = this->cellSize_;
    const float rings = std::ceil(radius / cell);
    const Vec2f start = this->WorldToCellCenter(point);
    for (GridProbe& probe : probes) {
        probe.Reset();
    }
    if (!this->IsCellInGrid(start) || !this->IsFreeValue(this->GetCell(start))) {
        return false;
    }
    // The whole disc is free: no ray needs casting.
    if (static_cast<float>(this->GetCell(start)) / 10.0f >= rings) {
        return true;
    }
    const float step = std::max(1.0f, minimumStep / cell);
    bool anyHit = false;
    for (GridProbe& probe : probes) {
        CellProbe ray = ProbeToGrid(probe);
        anyHit = MarchRay(start, rings, step, 0, ray) || anyHit;
        probe = ProbeFromGrid(ray);
        probe.value = -1.0f;
    }
    return anyHit;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::GetDirectionBetween(const Vec3f& from, const Vec3f& to, Vec3f& direction)
{
    Vec2f normal;
    if (!EstimateBoundaryNormal(this->WorldToCellCenter(from), this->WorldToCellCenter(to), normal)) {
        return false;
    }
    direction = Vec3f(normal.x, 0.0f, normal.y);
    direction.Normalize();
    return true;
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::FindEscapeDirection(const Vec2f& /*freePoint*/, const Vec2f& /*blockedPoint*/,
                                                         Vec2f& /*boundaryPoint*/, Vec2f& /*direction*/) const
{
    throw zr::Exception("Obstacle escape directions are not available in this build.");
}

template <class T>
bool ObstacleImageGridAccessImpl<T>::EstimateBoundaryNormal(const Vec2f& freePoint, const Vec2f& obstaclePoint,
                                                            Vec2f& normal) const
{
    std::map<int32_t, Vec2f> crossings;
    this->CollectBoundaryTransitions(obstaclePoint, crossings);
    if (crossings.empty()) {
        return false;
    }
    // Whole-number cells throughout, like the crossings the walk works on.
    const Vec2f obstacleCell(std::trunc(obstaclePoint.x), std::trunc(obstaclePoint.y));
    const int32_t obstacleIndex = static_cast<int32_t>(obstacleCell.y) * this->Columns() +
                                  static_cast<int32_t>(obstacleCell.x);

    Vec2f arms[2];
    int armCount = 0;
    for (const auto& [index, crossing] : crossings) {
        if (armCount == 2) {
            break;
        }
        std::set<int32_t> path{obstacleIndex};
        for (const auto& entry : crossings) {
            path.insert(entry.first);
        }
        Vec2f end;
        this->WalkBoundaryToward(crossing, obstacleCell, crossing, 4, path, end);
        arms[armCount++] = end - obstacleCell;
    }

    Vec2f toFree = freePoint - obstaclePoint;
    toFree.Normalize();
    double angles[2] = {0.0, 0.0};
    double senses[2] = {0.0, 0.0};
    for (int k = 0; k < armCount; ++k) {
        const Vec2f& e = arms[k];
        angles[k] = std::atan2(e.x * toFree.y - e.y * toFree.x, e.x * toFree.x + e.y * toFree.y);
        senses[k] = angles[k] < 0.0 ? 1.0 : -1.0;
    }
    // Both arms on one side of the free direction: the one turned further
    // away lies along the boundary the other way round.
    if (armCount == 2 && ((angles[0] < 0.0 && angles[1] < 0.0) || (angles[0] > 0.0 && angles[1] > 0.0)) &&
        std::fabs(angles[0] - angles[1]) > 0.0001) {
        const int wider = std::fabs(angles[0]) > std::fabs(angles[1]) ? 0 : 1;
        senses[wider] = -senses[wider];
    }
    Vec2f sum;
    for (int k = 0; k < armCount; ++k) {
        const Vec2f& e = arms[k];
        sum += senses[k] > 0.0 ? Vec2f(e.y, -e.x) : Vec2f(-e.y, e.x);
    }
    sum.Normalize();
    normal = sum;
    return true;
}

#define QX_INSTANTIATE_OBSTACLE_SEARCHES(T)                                                                    \
    template bool ObstacleImageGridAccessImpl<T>::MarchRay(const Vec2f&, float, float, T, CellProbe&) const;  \
    template bool ObstacleImageGridAccessImpl<T>::FindObstacleNear(const Vec3f&, float, float, float, GridProbe&); \
    template bool ObstacleImageGridAccessImpl<T>::SnapToCellCentre(const Vec3f&, const Vec3f&, Vec3f&);       \
    template bool ObstacleImageGridAccessImpl<T>::FindObstacleNearAnyDistance(const Vec3f&, float, float,     \
                                                                              GridProbe&);                    \
    template bool ObstacleImageGridAccessImpl<T>::IsClearAround(const Vec3f&, float, float,                   \
                                                                std::vector<GridProbe>&);                     \
    template bool ObstacleImageGridAccessImpl<T>::GetDirectionBetween(const Vec3f&, const Vec3f&, Vec3f&);    \
    template bool ObstacleImageGridAccessImpl<T>::FindEscapeDirection(const Vec2f&, const Vec2f&, Vec2f&,     \
                                                                      Vec2f&) const;                          \
    template bool ObstacleImageGridAccessImpl<T>::EstimateBoundaryNormal(const Vec2f&, const Vec2f&, Vec2f&) const;
QX_INSTANTIATE_OBSTACLE_SEARCHES(unsigned short)
QX_INSTANTIATE_OBSTACLE_SEARCHES(unsigned int)

}  // namespace geometry
