#pragma once

// Where the two ends of a circulation element (link, ramp, stair, escalator)
// lie on its mesh.
//
// Four goal vertices V0..V3 of the mesh span a quadrilateral whose edges are
// (V0, V1), (V1, V2), (V2, V3) and (V3, V0). Two opposite edges are the goal
// lines: not transposed, the ball line runs V0 -> V1 and the box line
// V2 -> V3; transposed, V1 -> V2 and V3 -> V0. In normal form each goal line
// runs with the element's surface on the side of up x d (d its direction), so
// the normal turned +90 degrees about the vertical points into the element.
//
// The drawn goal line lies 0.2 m inside each corner, snapped onto the mesh and
// lifted 0.01 m; adding 0.4 to its length gives the goal edge back where the
// corners are right angles.
//
// Up is (0, 1, 0); a face is flat when |n . up| >= cos 5 degrees.

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Vec3d.h"
#include "geometry/LineSeg3d.h"

namespace geometry {

class MeshGeometry;

namespace goal {

/// The horizontal part of v: v - up (v . up).
Vec3d Horizontal(const Vec3d& v);

/// Parameters in [0, 1] along from -> to at which the segment meets a face of
/// the mesh (faces count from both sides), in face order.
std::vector<double> SegmentHitParameters(const MeshGeometry& mesh, const Vec3d& from, const Vec3d& to);
/// The smallest of SegmentHitParameters, or none.
std::optional<double> NearestSegmentHit(const MeshGeometry& mesh, const Vec3d& from, const Vec3d& to);

/// The drawn goal line between mesh vertices a and b (insets, snap and lift
/// as in the file comment); the zero segment when either index is no vertex.
LineSeg3d BuildGoalLine(const MeshGeometry& mesh, int a, int b);

/// The faces of the mesh whose normal lies within 75 degrees of up (either
/// sense) and that no other face of the mesh covers from above, as a new
/// welded mesh; null when there is none.
std::unique_ptr<MeshGeometry> ExtractTopSurface(const MeshGeometry& mesh);

/// The horizontal principal axes of the vertices: (largest spread, smallest
/// spread), both unit and horizontal. Equal spreads give x, then z.
std::pair<Vec3d, Vec3d> HorizontalPrincipalAxes(const std::vector<Vec3d>& points);

/// The corners of a flat element, as vertex indices of `surface`, in goal
/// order. `goalPoints` is empty or the four stored goal points.
std::array<int, 4> FlatCorners(const MeshGeometry& surface, const std::vector<Vec3d>& goalPoints);

/// The two outer corners of the landing at the low end (w = -up) or the high
/// end (w = up) of a sloped surface of slope `slope` radians; (-1, -1) when
/// there is no landing.
std::pair<int, int> LandingCorners(const MeshGeometry& surface, double slope, const Vec3d& w);

/// The vertices of `mesh` that the stored goal points were built from, the
/// insets s1 (along the line) and s2 (into the element) undone; FlatCorners
/// when there are no points.
std::array<int, 4> RecoverCorners(const MeshGeometry& mesh, const std::vector<Vec3d>& goalPoints, double s1,
                                  double s2);

/// The goal vertices of an element's mesh, as indices of `mesh`: corners of
/// the top surface, flat ones for links and elements rising less than 0.1 m,
/// landing corners otherwise (ball end at the bottom unless the stored points
/// put it at the top). None when the mesh has no top surface.
std::optional<std::array<int, 4>> ComputeGoalCorners(const MeshGeometry& mesh, const std::vector<Vec3d>& goalPoints,
                                                     bool flatElement);

/// Brings four goal vertex indices into normal form: each goal line whose
/// nearby flat surface lies on the wrong side has its two indices exchanged.
/// True when the list changed. Lists of another length are left alone.
bool NormaliseGoalWinding(const MeshGeometry& mesh, std::vector<int>& indices, bool transposed);

/// The ball and box line index pairs of four goal vertices.
std::pair<int, int> BallLineSlots(bool transposed);
std::pair<int, int> BoxLineSlots(bool transposed);

}  // namespace goal
}  // namespace geometry
