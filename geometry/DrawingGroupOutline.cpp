#include "geometry/DrawingGroupOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/Plane3d.h"
#include "geometry/DrawingCacheData.h"
#include "geometry/DrawingGeometry.h"

namespace geometry {

namespace {

// The larger of the overshoots of one coordinate (see GetDistance2d).
double AxisDistance(double value, double minimum, double extent, double distance)
{
    if (value < minimum) distance = std::max(distance, minimum - value);
    if (value > minimum) distance = std::max(distance, std::abs(value - (minimum + extent)));
    return distance;
}

}  // namespace

DrawingGroupOutline::DrawingGroupOutline(const std::vector<const DrawingGeometry*>& drawings)
{
    if (drawings.empty()) {
        throw zr::Exception("A drawing group outline needs at least one drawing.");
    }
    for (const DrawingGeometry* drawing : drawings) {
        if (drawing == nullptr) {
            throw zr::Exception("A drawing group outline was given a null drawing.");
        }
    }

    const DrawingGeometry& first = *drawings.front();
    drawingCount = drawings.size();
    origin = first.GetOrigin();
    xAxis = first.GetXAxis();
    yAxis = first.GetYAxis();
    normal = first.GetNormal();

    constexpr double kMax = std::numeric_limits<double>::max();
    Vec2d low(kMax, kMax);
    Vec2d high(-kMax, -kMax);
    for (const DrawingGeometry* drawing : drawings) {
        const DrawingGeometry::OutlineData& outline = drawing->outlineData.Get(*drawing);
        for (const Vec3d& corner : outline.corners) {
            const Vec2d p = ProjectOntoBasis(xAxis, yAxis, corner - origin);
            low.x = std::min(low.x, p.x);
            low.y = std::min(low.y, p.y);
            high.x = std::max(high.x, p.x);
            high.y = std::max(high.y, p.y);
        }
    }

    corners[0] = first.PointTo3d(Vec2d(low.x, low.y));
    corners[1] = first.PointTo3d(Vec2d(high.x, low.y));
    corners[2] = first.PointTo3d(Vec2d(low.x, high.y));
    corners[3] = first.PointTo3d(Vec2d(high.x, high.y));
    minX = low.x;
    minY = low.y;
    width = high.x - low.x;
    height = high.y - low.y;
}

double DrawingGroupOutline::GetDistance2d(const Vec2d& point) const
{
    const double distance = AxisDistance(point.x, minX, width, 0.0);
    return AxisDistance(point.y, minY, height, distance);
}

double DrawingGroupOutline::GetDistance3d(const Vec3d& point) const
{
    return GetDistance2d(ProjectOntoBasis(xAxis, yAxis, point - origin));
}

DrawingGroupOutline GetGroupOutline(const std::vector<const DrawingGeometry*>& drawings)
{
    return DrawingGroupOutline(drawings);
}

double GetOutlineOvershoot(const DrawingGroupOutline& outline, const Vec3d& point)
{
    return outline.GetDistance3d(point);
}

}  // namespace geometry
