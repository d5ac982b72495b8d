// The generators of the line and the snake: pipes 0.02 above the ground with
// the default pipe radii.

#include "core/Exception.h"
#include "geometry/LineGeometryParameters.h"
#include "geometry/PipeGeometry.h"
#include "geometry/SnakeGeometryParameters.h"

#include <string>
#include <utility>
#include <vector>

namespace {
constexpr double kLift = 0.02;
}  // namespace

geometry::PipeGeometry* LineGeometryParameters::CreateGeometry() const
{
    return new geometry::PipeGeometry({Vec3d(0, kLift, -length / 2), Vec3d(0, kLift, length / 2)});
}

geometry::PipeGeometry* SnakeGeometryParameters::CreateGeometry() const
{
    const int32_t n = turnCount;
    if (n > S_MaxGeneratedCount) {
        throw zr::Exception("Unable to generate a line of " + std::to_string(n) + " turns: at most " +
                            std::to_string(S_MaxGeneratedCount) + " are allowed.");
    }
    const double l = length;
    const double halfWidth = width / 2;
    std::vector<Vec3d> points{Vec3d(0, kLift, -halfWidth), Vec3d(0, kLift, halfWidth)};
    points.reserve(2 * static_cast<size_t>(n > 0 ? n : 0) + 2);
    double side = 1.0;
    for (int32_t i = 1; i <= n; ++i) {
        const double x = (l / n) * i;
        points.emplace_back(x, kLift, side * halfWidth);
        side = -side;
        points.emplace_back(x, kLift, side * halfWidth);
    }
    return new geometry::PipeGeometry(std::move(points));
}
