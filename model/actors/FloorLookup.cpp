#include "model/actors/FloorLookup.h"

#include <optional>

#include "model/scene/Body.h"
#include "geometry/Geometry.h"
#include "geometry/GoalLineGeometry.h"
#include "geometry/MeshGeometry.h"
#include "model/scene/SceneObject.h"

namespace {

const Vec3d kUp(0.0, 1.0, 0.0);

const geometry::MeshGeometry* MeshOf(const SceneObject& object)
{
    const Body* body = object.GetBody();
    if (body == nullptr || !body->HasAnyGeometry())
        return nullptr;
    const geometry::Geometry* first = body->GetFirstGeometry();
    return first != nullptr ? first->AsMeshGeometry() : nullptr;
}

// Points and distances go through single precision, as the floors' own
// probes do, so a point lands on the same floor whichever caller asks.
Vec3d Single(const Vec3d& v)
{
    return Vec3d(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

}  // namespace

SceneObject* FindNearestObjectBelow(const Vec3d& point, const std::vector<SceneObject*>& candidates,
                                    double distance)
{
    const Vec3d from = Single(point);
    const Vec3d to = from - Vec3d(0.0, static_cast<float>(distance), 0.0);
    SceneObject* best = nullptr;
    double bestDistance = 0.0;
    for (SceneObject* candidate : candidates) {
        if (candidate == nullptr || !candidate->IsEnabled())
            continue;
        const geometry::MeshGeometry* mesh = MeshOf(*candidate);
        if (mesh == nullptr)
            continue;
        const std::optional<double> hit = geometry::goal::NearestSegmentHit(*mesh, from, to);
        if (!hit)
            continue;
        const double hitDistance = ((to - from) * *hit).Length();
        if (best == nullptr || hitDistance < bestDistance) {
            best = candidate;
            bestDistance = hitDistance;
        }
    }
    return best;
}

std::vector<SceneObject*> FindNearestObjectsBelowPoints(const std::vector<Vec3d>& points,
                                                        const std::vector<SceneObject*>& candidates,
                                                        double distance)
{
    std::vector<SceneObject*> result(points.size(), nullptr);
    for (size_t i = 0; i < points.size(); ++i)
        result[i] = FindNearestObjectBelow(points[i], candidates, distance);
    return result;
}

bool FitsFootprint(const SceneObject& candidate, const Vec3d& point, const Vec3d& direction, double radius,
                   double height)
{
    const geometry::MeshGeometry* mesh = MeshOf(candidate);
    if (mesh == nullptr)
        return false;
    Vec3d along = geometry::goal::Horizontal(direction).Normalized();
    for (int probe = 0; probe < 4; ++probe) {
        const Vec3d at = point + along * radius;
        if (!geometry::goal::NearestSegmentHit(*mesh, at + kUp * height, at - kUp * height))
            return false;
        along = kUp.Cross(along);
    }
    return true;
}

std::vector<SceneObject*> FindFloorsAtSegmentEnds(const std::vector<LineSeg3d>& segments,
                                                  const std::vector<SceneObject*>& candidates, double radius,
                                                  double distance)
{
    std::vector<Vec3d> points;
    points.reserve(segments.size() * 2);
    for (const LineSeg3d& segment : segments) {
        points.push_back(Single(segment.start));
        points.push_back(Single(segment.end));
    }
    std::vector<SceneObject*> result = FindNearestObjectsBelowPoints(points, candidates, distance);
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] == nullptr)
            continue;
        const LineSeg3d& segment = segments[i / 2];
        const Vec3d direction = Single(segment.start) - Single(segment.end);
        if (!FitsFootprint(*result[i], points[i], direction, radius, distance))
            result[i] = nullptr;
    }
    return result;
}
