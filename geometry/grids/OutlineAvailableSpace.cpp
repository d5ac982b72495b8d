#include "geometry/grids/OutlineAvailableSpace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace geometry {

namespace {

// floor(value) as an int32 clamped to [low, high]; NaN gives `low`.
int FloorClamped(double value, int low, int high)
{
    const double f = std::floor(value);
    if (!(f >= low)) return low;
    if (f > high) return high;
    return static_cast<int>(f);
}

}  // namespace

void ClipAvailableSpace(const GridOutline& outline, const Vec3d& centre, float radius, AvailableSpaceRecord& space)
{
    const double s = outline.cellSize;
    const int rows = std::min<int>(outline.height, static_cast<int>(outline.rows.size()));
    if (!(s > 0.0) || outline.width <= 0 || rows <= 0) {
        return;
    }
    const double fx = (centre.x - outline.origin.x) / s;
    const double fz = (centre.z - outline.origin.z) / s;
    const double k = radius / s;
    // Clamping before the conversion keeps far-away centres in range; the
    // limits are those the walk clamps to anyway.
    const int c0 = FloorClamped(fx - k, 0, outline.width);
    const int c1 = FloorClamped(fx + k, -1, outline.width - 1);
    const int j0 = FloorClamped(fz - k, 0, rows);
    const int j1 = FloorClamped(fz + k, -1, rows - 1);
    if (j0 > j1) {
        return;
    }
    const auto ax = static_cast<float>(outline.origin.x - centre.x);
    const auto az = static_cast<float>(outline.origin.z - centre.z);
    for (int j = j0; j <= j1; ++j) {
        const float z0 = static_cast<float>(j * s) + az;
        const float z1 = static_cast<float>((j + 1) * s) + az;
        const std::vector<CellRun>& runs = outline.rows[static_cast<std::size_t>(j)];
        std::size_t i = 0;
        while (i < runs.size() && runs[i].end <= c0) {
            ++i;
        }
        for (; i < runs.size(); ++i) {
            const CellRun& run = runs[i];
            if (run.begin > c1) {
                break;
            }
            const float x0 = static_cast<float>(std::max(run.begin, c0) * s) + ax;
            const float x1 = static_cast<float>(std::min(run.end, c1 + 1) * s) + ax;
            space.ClipToRectangle(x0, x1, z0, z1);
        }
    }
}

}  // namespace geometry
