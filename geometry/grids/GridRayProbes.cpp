#include "geometry/grids/GridRayProbes.h"

#include <algorithm>
#include <cmath>

namespace geometry::grid {

namespace {

void Normalise(Vec2f& v)
{
    const float length = v.Length();
    if (length > 0.0f) {
        v.x /= length;
        v.y /= length;
    }
}

Vec2f Sample(const Vec2f& start, const Vec2f& direction, float t)
{
    return Vec2f(start.x + direction.x * t, start.y + direction.y * t);
}

template <typename T>
bool Better(bool seekHigher, T value, T reference)
{
    return seekHigher ? value > reference : value < reference;
}

}  // namespace

bool AdvanceRingProbe(int k, int& column, int& row)
{
    switch (k) {
    case 0: ++column; return true;
    case 1: ++row; return true;
    case 2:
    case 3: --column; return true;
    case 4:
    case 5: --row; return true;
    case 6:
    case 7: ++column; return true;
    default: return false;
    }
}

template <typename T>
bool FindFreeAlongRay(const GridCellView<T>& grid, const Vec2f& start, float range, float step, CellRay<T>& probe)
{
    probe.Reset();
    step = std::max(1.0f, step);
    if (IsFreeCell(grid, start)) {
        probe.cell = start;
        probe.distance = 0.0f;
        probe.value = GetCell(grid, start);
        return true;
    }
    Normalise(probe.direction);
    const Vec2f d = probe.direction;

    float last = 0.0f;
    for (int k = 1;; ++k) {
        const float t = step * static_cast<float>(k);
        if (!(t <= range)) {
            break;
        }
        const Vec2f p = Sample(start, d, t);
        if (IsFreeCell(grid, p)) {
            probe.cell = p;
            probe.distance = t;
            probe.value = GetCell(grid, p);
            break;
        }
        last = t;
    }
    // A coarse step may have jumped over free cells: find the first one at
    // unit spacing from the last sample known to be blocked.
    if (step > 1.1f && range >= last) {
        for (int k = 0;; ++k) {
            const float s = last + static_cast<float>(k);
            if (!(s <= range)) {
                break;
            }
            const Vec2f p = Sample(start, d, s);
            if (IsFreeCell(grid, p)) {
                probe.cell = p;
                probe.distance = s;
                probe.value = GetCell(grid, p);
                break;
            }
        }
    }
    return probe.distance >= 0.0f;
}

template <typename T>
bool FindFreeAlongProbes(const GridCellView<T>& grid, const Vec2f& start, float range, float step,
                         std::vector<CellRay<T>>& probes)
{
    if (range < step) {
        return false;
    }
    bool found = false;
    for (int k = 1; !found; ++k) {
        const float r = step * static_cast<float>(k);
        if (!(r <= range)) {
            break;
        }
        for (CellRay<T>& probe : probes) {
            const Vec2f atR = Sample(start, probe.direction, r);
            if (!IsFreeCell(grid, atR)) {
                continue;
            }
            Vec2f hit = atR;
            float distance = r;
            if (step > 1.1f) {
                for (int j = 1;; ++j) {
                    const float s = r - step + static_cast<float>(j);
                    if (!(s < r)) {
                        break;
                    }
                    const Vec2f p = Sample(start, probe.direction, s);
                    if (IsFreeCell(grid, p)) {
                        hit = p;
                        distance = s;
                        break;
                    }
                }
            }
            probe.cell = hit;
            probe.distance = distance;
            probe.value = GetCell(grid, hit);
            found = true;
        }
    }
    return found;
}

template <typename T>
bool FindBestAlongRay(const GridCellView<T>& grid, const Vec2f& start, float range, float step, bool seekHigher,
                      bool strict, CellRay<T>& probe)
{
    step = std::max(1.0f, step);
    if (!FindFreeAlongRay(grid, start, range, step, probe)) {
        return false;
    }
    const Vec2f s0 = probe.cell;
    T best = probe.value;
    const float h = probe.distance;
    Normalise(probe.direction);
    const Vec2f d = probe.direction;
    probe.Reset();

    auto record = [&](const Vec2f& p, float distance, T value) {
        probe.cell = p;
        probe.distance = distance;
        probe.value = value;
    };

    float u = 0.0f;  // distance of the accepted sample before the last one
    T w = best;      // and its value
    float c = 0.0f;
    T e = best;
    for (int k = 1;; ++k) {
        const float v = step * static_cast<float>(k);
        if (!(v <= range - h)) {
            break;
        }
        const Vec2f p = Sample(s0, d, v);
        if (!IsFreeCell(grid, p)) {
            break;
        }
        const T value = GetCell(grid, p);
        if (Better(seekHigher, value, best)) {
            record(p, v, value);
            best = value;
        } else if (strict && value != best) {
            break;
        }
        u = c;
        w = e;
        c = v;
        e = value;
    }

    if (step > 1.1f) {
        T reference = w;
        for (int k = 1;; ++k) {
            const float s = u + static_cast<float>(k);
            if (!(s <= range - h)) {
                break;
            }
            const Vec2f p = Sample(s0, d, s);
            if (!IsFreeCell(grid, p)) {
                break;
            }
            const T value = GetCell(grid, p);
            if (Better(seekHigher, value, reference)) {
                record(p, s, value);
                reference = value;
            } else if (strict && value != reference) {
                break;
            }
        }
    }
    return probe.distance >= 0.0f;
}

template <typename T>
bool MeasureRun(const GridCellView<T>& grid, const Vec2f& start, Vec2f direction, float steps, float* out)
{
    if (!IsFreeCell(grid, start)) {
        return false;
    }
    T current = GetCell(grid, start);
    Normalise(direction);
    if (steps < 1.0f) {
        return false;
    }
    int trend = 0;
    int m = 0;
    for (int s = 1; static_cast<float>(s) <= steps; ++s) {
        const Vec2f p = Sample(start, direction, static_cast<float>(s));
        if (!IsFreeCell(grid, p)) {
            break;
        }
        const T value = GetCell(grid, p);
        if (value != current) {
            if (trend == 0) {
                trend = value > current ? 1 : -1;
            } else if ((trend > 0 && value < current) || (trend < 0 && value > current)) {
                break;
            }
        }
        m = s;
        current = value;
    }
    if (m <= 0) {
        return false;
    }
    if (out != nullptr) {
        *out = static_cast<float>(static_cast<double>(current) / m);
    }
    return true;
}

template <typename T>
bool FindCrossing(const GridCellView<T>& grid, const Vec2f& a, const Vec2f& b, Vec2f* lastFree, Vec2f* firstBlocked)
{
    if (lastFree == nullptr || firstBlocked == nullptr || !IsFreeCell(grid, a) || IsFreeCell(grid, b)) {
        return false;
    }
    *lastFree = a;
    *firstBlocked = b;
    const Vec2f ab = b - a;
    const float length = ab.Length();
    if (length <= 1.0f) {
        return true;
    }
    const Vec2f d(ab.x / length, ab.y / length);
    for (int s = 1; static_cast<float>(s) <= length; ++s) {
        const Vec2f p = Sample(a, d, static_cast<float>(s));
        if (!IsFreeCell(grid, p)) {
            *firstBlocked = p;
            return true;
        }
        *lastFree = p;
    }
    return true;
}

#define QX_GRID_RAYS_INSTANTIATE(T)                                                                                 \
    template bool FindFreeAlongRay<T>(const GridCellView<T>&, const Vec2f&, float, float, CellRay<T>&);             \
    template bool FindFreeAlongProbes<T>(const GridCellView<T>&, const Vec2f&, float, float,                        \
                                         std::vector<CellRay<T>>&);                                                 \
    template bool FindBestAlongRay<T>(const GridCellView<T>&, const Vec2f&, float, float, bool, bool, CellRay<T>&); \
    template bool MeasureRun<T>(const GridCellView<T>&, const Vec2f&, Vec2f, float, float*);                        \
    template bool FindCrossing<T>(const GridCellView<T>&, const Vec2f&, const Vec2f&, Vec2f*, Vec2f*);

QX_GRID_RAYS_INSTANTIATE(unsigned short)
QX_GRID_RAYS_INSTANTIATE(unsigned int)

#undef QX_GRID_RAYS_INSTANTIATE

}  // namespace geometry::grid
