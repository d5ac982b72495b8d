#pragma once

// Finding the floor under points: a ray cast straight down from each point
// onto the candidates' meshes, the nearest hit winning. Network actors use it
// to find what their ends rest on.
//
// A candidate counts only when it is enabled and the first geometry of its
// body is a mesh. Among hits at the same distance the earlier candidate wins,
// so callers pass candidates in ascending object index.

#include <vector>

#include "core/Vec3d.h"
#include "geometry/LineSeg3d.h"

class SceneObject;

/// The candidate whose mesh the segment from `point` down by `distance` meets
/// nearest to the point; null when none does.
SceneObject* FindNearestObjectBelow(const Vec3d& point, const std::vector<SceneObject*>& candidates,
                                    double distance);

/// FindNearestObjectBelow for each point, in order.
std::vector<SceneObject*> FindNearestObjectsBelowPoints(const std::vector<Vec3d>& points,
                                                        const std::vector<SceneObject*>& candidates,
                                                        double distance);

/// Whether the candidate's mesh lies under four probes around the point, at
/// the horizontal distance `radius`: the first along the horizontal part of
/// `direction`, each next one turned by 90 degrees about the vertical; each
/// probe looks from `height` above its position down by twice `height`.
bool FitsFootprint(const SceneObject& candidate, const Vec3d& point, const Vec3d& direction, double radius,
                   double height);

/// Two entries per segment (start, end): the nearest candidate below that
/// end which also passes FitsFootprint with the segment's direction (start
/// minus end), or null.
std::vector<SceneObject*> FindFloorsAtSegmentEnds(const std::vector<LineSeg3d>& segments,
                                                  const std::vector<SceneObject*>& candidates, double radius,
                                                  double distance);
