#pragma once

// Retriangulation of a planar region given as loose triangles.
//
// The triangles (overlapping, touching, with slivers or T-junctions) are
// projected into the plane, snapped to an integer grid of step 1e-6 around a
// whole-number centre, united into outer boundaries and holes, and each
// boundary with its holes is triangulated again; the result covers exactly the
// area the input covered together. The functions below serve as the mesh's static
// operations `MeshGeometry::S_RetriangulatePlanarRegion` and
// `MeshGeometry::S_TriangulatePolygonWithHoles`.

#include "core/Tri2d.h"
#include "core/Tri3d.h"
#include "core/Vec3d.h"

#include <cstdint>
#include <vector>

namespace geometry {

/// A point of the integer grid of the union.
struct IntegerPoint {
    int64_t x = 0;
    int64_t y = 0;
};

/// A closed loop of grid points (the last point is not repeated).
using IntegerLoop = std::vector<IntegerPoint>;

/// A unit vector perpendicular to n = (x, y, z): (0, z, -y) when |y| >= |x|,
/// else (z, 0, -x) when |y| <= |z|, else (-y, x, 0), scaled to unit length (a
/// zero vector stays zero).
Vec3d PerpendicularUnitVector(const Vec3d& n);

/// Triangulates one outer loop (first) with its holes (after it), given on the
/// grid. `scaleAndOffset` = (scale, offset_s, offset_t): a grid point (X, Y) is
/// the plane point (X / scale + offset_s, Y / scale + offset_t). Each loop's
/// points are taken in reverse order and handed to
/// `TriangleMesher::TriangulatePolygon`; its triangles are appended to
/// `triangles`. No loops append nothing. Throws `zr::Exception` when the loops
/// cannot be triangulated.
void TriangulatePolygonWithHoles(const Vec3d& scaleAndOffset, std::vector<Tri2d>& triangles,
                                 const std::vector<IntegerLoop>& loops);

/// A fresh triangulation of the area that the triangles cover together in the
/// plane through `origin` with unit normal `normal` (components along the
/// normal are dropped). All input triangles take the winding of their majority
/// in the plane before the union, so opposite facings do not cancel. Empty
/// input, or input with no area, gives no triangles.
///
/// Throws `zr::Exception` (after logging it) when the union fails, when a
/// coordinate is not finite or lies beyond the grid's range (about 4.6e12
/// units from the centre), or when a united loop cannot be triangulated; no
/// partial result is returned.
std::vector<Tri3d> RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles, const Vec3d& origin,
                                             const Vec3d& normal);

/// As above, in the plane of the first triangle (origin at its first corner,
/// normal by its winding, unit when not zero). Empty input gives no triangles.
std::vector<Tri3d> RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles);

}  // namespace geometry
