#pragma once

#include <cstdint>

namespace geometry {

/// One edge of a mesh, derived from its faces: the end vertices `a` < `b` and,
/// for each of at most two faces on the edge, the face's third vertex
/// (`opposite`) and a code (`order`) telling how the face's stored triple is
/// rebuilt from (a, b, opposite):
///
///   1 (a, b, o)   2 (a, o, b)   3 (b, a, o)   4 (b, o, a)   5 (o, a, b)   6 (o, b, a)
///
/// An unused slot holds opposite -1 and order 0. An edge shared by three or
/// more faces keeps both slots unused, so it reports no faces. Edges store no
/// face indices: a face is found again by searching the sorted face list.
struct MeshEdge {
    int32_t a = -1;
    int32_t b = -1;
    int32_t opposite[2] = {-1, -1};
    int32_t order[2] = {0, 0};
};

}  // namespace geometry
