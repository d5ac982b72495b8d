// Ray probes on grids: the world-space probes convert their probes with the
// accessor's own conversions and run the cell-space searches of
// GridRayProbes.cpp.

#include "geometry/grids/GridCellViewOf.h"
#include "geometry/grids/GridRayProbes.h"
#include "geometry/grids/ImageGridAccessInstances.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

template <class T>
grid::CellRay<T> ToRay(const CellProbe& probe)
{
    grid::CellRay<T> ray;
    ray.direction = probe.direction;
    ray.cell = probe.cell;
    ray.value = static_cast<T>(probe.value);
    ray.distance = probe.distance;
    return ray;
}

template <class T>
CellProbe FromRay(const grid::CellRay<T>& ray)
{
    CellProbe probe;
    probe.direction = ray.direction;
    probe.cell = ray.cell;
    probe.value = ray.value;
    probe.distance = ray.distance;
    return probe;
}

// A range in model units as whole cells.
float CellRange(float range, float cellSize)
{
    return std::ceil(range / cellSize);
}

}  // namespace

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindNearestList(const Vec3f& point, float range, float step,
                                                   std::vector<GridProbe>& probes)
{
    const float cellRange = CellRange(range, this->cellSize_);
    const Vec2f start = WorldToCellCenter(point);
    for (GridProbe& probe : probes) {
        probe.Reset();
    }
    if (IsFreeCell(start)) {
        for (GridProbe& probe : probes) {
            probe.position = point;
            probe.value = 0.0f;
            probe.distance = 0.0f;
        }
        return true;
    }
    std::vector<grid::CellRay<T>> rays;
    rays.reserve(probes.size());
    for (const GridProbe& probe : probes) {
        rays.push_back(ToRay<T>(ProbeToGrid(probe)));
    }
    const bool found = grid::FindFreeAlongProbes(MakeCellView(*this), start, cellRange,
                                                 std::max(1.0f, step / this->cellSize_), rays);
    if (found) {
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (rays[i].distance >= 0.0f) {
                probes[i] = ProbeFromGrid(FromRay(rays[i]));
            }
        }
    }
    return found;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindNearest(const Vec3f& point, float range, float step, GridProbe& probe)
{
    probe.Reset();
    grid::CellRay<T> ray = ToRay<T>(ProbeToGrid(probe));
    if (!grid::FindFreeAlongRay(MakeCellView(*this), WorldToCellCenter(point), CellRange(range, this->cellSize_),
                                step / this->cellSize_, ray)) {
        return false;
    }
    probe = ProbeFromGrid(FromRay(ray));
    return true;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlongList(const Vec3f& point, float range, float step, bool seekHigher,
                                                     bool strict, std::vector<GridProbe>& probes)
{
    for (GridProbe& probe : probes) {
        probe.Reset();
    }
    const Vec2f start = WorldToCellCenter(point);
    if (!IsFreeCell(start)) {
        return false;
    }
    const GridCellView<T> view = MakeCellView(*this);
    const float cellRange = CellRange(range, this->cellSize_);
    bool any = false;
    for (GridProbe& probe : probes) {
        grid::CellRay<T> ray = ToRay<T>(ProbeToGrid(probe));
        any = grid::FindBestAlongRay(view, start, cellRange, step / this->cellSize_, seekHigher, strict, ray) || any;
        // A probe without a result comes back with distance -1.
        probe = ProbeFromGrid(FromRay(ray));
    }
    return any;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlong(const Vec3f& point, float range, float step, bool seekHigher,
                                                 bool strict, GridProbe& probe)
{
    probe.Reset();
    grid::CellRay<T> ray = ToRay<T>(ProbeToGrid(probe));
    if (!grid::FindBestAlongRay(MakeCellView(*this), WorldToCellCenter(point), CellRange(range, this->cellSize_),
                                step / this->cellSize_, seekHigher, strict, ray)) {
        return false;
    }
    probe = ProbeFromGrid(FromRay(ray));
    return true;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::MeasureMonotoneRun(const Vec3f& point, const Vec3f& direction, float range,
                                                      float* out)
{
    if (out == nullptr) {
        return false;
    }
    float run = 0.0f;
    if (!grid::MeasureRun(MakeCellView(*this), WorldToCellCenter(point), Vec2f(direction.x, direction.z),
                          CellRange(range, this->cellSize_), &run)) {
        return false;
    }
    *out = static_cast<float>(static_cast<double>(run) / GetValueScale());
    return true;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBlockedCrossing(const Vec3f& from, const Vec3f& to, Vec3f* lastFree,
                                                       Vec3f* firstBlocked)
{
    if (lastFree == nullptr || firstBlocked == nullptr) {
        return false;
    }
    Vec2f free;
    Vec2f blocked;
    if (!grid::FindCrossing(MakeCellView(*this), WorldToCellCenter(from), WorldToCellCenter(to), &free, &blocked)) {
        return false;
    }
    *lastFree = CellToWorld(free);
    *firstBlocked = CellToWorld(blocked);
    return true;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::AdvanceRingProbe(int step, int& column, int& row)
{
    return grid::AdvanceRingProbe(step, column, row);
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindFreeAlongRay(const Vec2f& start, float range, float step,
                                                    CellProbe& probe) const
{
    grid::CellRay<T> ray = ToRay<T>(probe);
    const bool found = grid::FindFreeAlongRay(MakeCellView(*this), start, range, step, ray);
    probe = FromRay(ray);
    return found;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindFreeAlongProbes(const Vec2f& start, float range, float step,
                                                       std::vector<CellProbe>& probes) const
{
    std::vector<grid::CellRay<T>> rays;
    rays.reserve(probes.size());
    for (const CellProbe& probe : probes) {
        rays.push_back(ToRay<T>(probe));
    }
    const bool found = grid::FindFreeAlongProbes(MakeCellView(*this), start, range, step, rays);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        probes[i] = FromRay(rays[i]);
    }
    return found;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindBestAlongRay(const Vec2f& start, float range, float step, bool seekHigher,
                                                    bool strict, CellProbe& probe) const
{
    grid::CellRay<T> ray = ToRay<T>(probe);
    const bool found = grid::FindBestAlongRay(MakeCellView(*this), start, range, step, seekHigher, strict, ray);
    probe = FromRay(ray);
    return found;
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::MeasureRun(const Vec2f& start, const Vec2f& direction, int steps,
                                              float& out) const
{
    return grid::MeasureRun(MakeCellView(*this), start, direction, static_cast<float>(steps), &out);
}

template <class Base, class T>
bool ImageGridAccessImpl<Base, T>::FindCrossing(const Vec2f& a, const Vec2f& b, Vec2f* lastFree,
                                                Vec2f* firstBlocked) const
{
    return grid::FindCrossing(MakeCellView(*this), a, b, lastFree, firstBlocked);
}

#define QX_INSTANTIATE_PROBES(Base, T)                                                                         \
    template bool ImageGridAccessImpl<Base, T>::FindNearestList(const Vec3f&, float, float,                   \
                                                                std::vector<GridProbe>&);                     \
    template bool ImageGridAccessImpl<Base, T>::FindNearest(const Vec3f&, float, float, GridProbe&);          \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlongList(const Vec3f&, float, float, bool, bool,     \
                                                                  std::vector<GridProbe>&);                   \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlong(const Vec3f&, float, float, bool, bool,         \
                                                              GridProbe&);                                    \
    template bool ImageGridAccessImpl<Base, T>::MeasureMonotoneRun(const Vec3f&, const Vec3f&, float, float*); \
    template bool ImageGridAccessImpl<Base, T>::FindBlockedCrossing(const Vec3f&, const Vec3f&, Vec3f*,       \
                                                                    Vec3f*);                                  \
    template bool ImageGridAccessImpl<Base, T>::AdvanceRingProbe(int, int&, int&);                            \
    template bool ImageGridAccessImpl<Base, T>::FindFreeAlongRay(const Vec2f&, float, float, CellProbe&) const; \
    template bool ImageGridAccessImpl<Base, T>::FindFreeAlongProbes(const Vec2f&, float, float,               \
                                                                    std::vector<CellProbe>&) const;           \
    template bool ImageGridAccessImpl<Base, T>::FindBestAlongRay(const Vec2f&, float, float, bool, bool,      \
                                                                 CellProbe&) const;                           \
    template bool ImageGridAccessImpl<Base, T>::MeasureRun(const Vec2f&, const Vec2f&, int, float&) const;    \
    template bool ImageGridAccessImpl<Base, T>::FindCrossing(const Vec2f&, const Vec2f&, Vec2f*, Vec2f*) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_PROBES)

}  // namespace geometry
