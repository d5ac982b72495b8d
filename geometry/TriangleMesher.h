#pragma once

// Two-dimensional triangulation of polygons with holes and meshing of regions.
//
// The polygon mesher triangulates the region bounded by an outer loop and its
// holes using only the given points (a constrained Delaunay triangulation, no
// added points). The region meshers cut the boundary loops into segments of a
// target length and refine the inside until every triangle edge is at most
// `targetLength * settingAt64` long and the triangles are well shaped.
//
// Node numbering: the input points come first, in the order they are offered
// (a hole's points again after the outer ones, even when they repeat outer
// points), then the nodes the mesher adds. Nodes closer than the merge
// tolerance become one node; triangles then use the lowest number of the group.

#include "core/Tri2d.h"
#include "core/Vec2d.h"

#include <array>
#include <cstdint>
#include <vector>

namespace TriangleMesher {

/// Parameters of the region meshers; the defaults are the values they use.
/// The refinement keeps every triangle's smallest angle above about 20.7
/// degrees; settingAt32, settingAt48 and settingAt56 (optimisation effort,
/// size gradation and shape weight) are kept for callers but need no tuning
/// with that bound, so this mesher does not read them.
struct MesherParameters {
    int32_t settingAt32 = 3;
    /// Largest number of nodes the mesh may have; more is a failure.
    int32_t settingAt28 = 2147483647;
    /// A fixed target edge length; 0 takes `targetLength`.
    int32_t settingAt40 = 0;
    double settingAt48 = 0.5;
    double settingAt56 = 0.6;
    /// Longest triangle edge allowed, as a multiple of the target length.
    double settingAt64 = 1.414;
    /// Length of the segments into which boundary loops and inner lines are cut.
    double targetLength = 0.3;
};

/// The result of the region meshers. A failed result has all lists empty and
/// `success` false.
struct MeshResult {
    std::vector<Vec2d> nodes;
    /// Node numbers of each triangle, counter-clockwise.
    std::vector<std::array<int, 3>> triangles;
    /// Numbers of the nodes made from inner lines.
    std::vector<int> innerNodes;
    bool success = false;
};

/// Triangulates the polygon whose outer loop is the first `outer.size()`
/// points, in order, and whose holes list point numbers. Loops need not be
/// closed; a loop whose last point repeats its first is closed once. Holes lie
/// inside the outer loop and may touch it or each other at points.
///
/// Returns the triangles (counter-clockwise) covering the outer loop minus the
/// holes; empty when `outer` is empty. Throws `zr::Exception` when the polygon
/// cannot be triangulated: a point number outside `points`, an outline with no
/// area, loops that cross, a hole outside the outline or overlapping another,
/// or an error of the mesher.
std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                      const std::vector<std::vector<int>>& holes);

/// As `TriangulatePolygon`, as node-number triples. The nodes are the outer
/// points 0 .. outer.size() - 1, then every hole's points in hole order; no
/// node is added.
std::vector<std::array<int, 3>> TriangulatePolygonIndexed(const std::vector<Vec2d>& points,
                                                          const std::vector<int>& outer,
                                                          const std::vector<std::vector<int>>& holes);

/// As `TriangulatePolygonIndexed`, with the nodes, as a result; a polygon that
/// cannot be triangulated (or gives no triangle) is the failed result.
MeshResult TriangulatePolygonResult(const std::vector<Vec2d>& points, const std::vector<int>& outer,
                                    const std::vector<std::vector<int>>& holes);

/// Meshes the regions bounded by the loops. A point lies in the meshed region
/// when it is enclosed by an odd number of loops, so loops inside a loop are
/// holes and loops inside those are islands again. Failure (crossing loops,
/// no triangle, more nodes than `settingAt28`) gives the failed result.
MeshResult MeshRegions(const std::vector<std::vector<Vec2d>>& loops);
MeshResult MeshRegions(const std::vector<std::vector<Vec2d>>& loops, const MesherParameters& parameters);

/// As `MeshRegions`; besides, the straight segment from the first to the
/// second point of every line is cut to the target length and the mesh passes
/// through those nodes (listed in `innerNodes`). No inner node at all is the
/// failed result.
MeshResult MeshRegionsWithLines(const std::vector<std::vector<Vec2d>>& loops,
                                const std::vector<std::vector<Vec2d>>& lines);
MeshResult MeshRegionsWithLines(const std::vector<std::vector<Vec2d>>& loops,
                                const std::vector<std::vector<Vec2d>>& lines, const MesherParameters& parameters);

/// The triangles of a result, corners in the order of each triangle's node
/// numbers. Triangles that name a node outside the node list are skipped.
std::vector<Tri2d> ResultToTriangles(const MeshResult& result);

}  // namespace TriangleMesher
