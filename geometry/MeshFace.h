#pragma once

#include <array>
#include <cstdint>

namespace geometry {

/// One triangle of a mesh: three vertex indices in winding order, rotated so
/// that `vertex0` is the smallest, and the three edges opposite them.
///
/// `edge0` is the side vertex1-vertex2, `edge1` the side vertex0-vertex2 and
/// `edge2` the side vertex0-vertex1; each is -1 until the mesh builds its edges.
struct MeshFace {
    int32_t vertex0 = 0;
    int32_t vertex1 = 0;
    int32_t vertex2 = 0;
    int32_t edge0 = -1;
    int32_t edge1 = -1;
    int32_t edge2 = -1;

    std::array<int32_t, 3> GetVertexTriple() const { return {vertex0, vertex1, vertex2}; }
};

/// The cyclic rotation of (a, b, c) that starts with its smallest value; the
/// winding (and so the normal) is kept. (a, b, c) itself when a is not larger
/// than b and c.
std::array<int32_t, 3> RotateSmallestFirst(int32_t a, int32_t b, int32_t c);

}  // namespace geometry
