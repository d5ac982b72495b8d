#pragma once

#include <vector>

namespace geometry {

/// One span of a curve (a curve segment component): its control points and
/// knots. The empty value has no points and no knots; geometries without
/// curve segments answer it.
template <class V>
struct SplineImpl {
    std::vector<V> points;
    std::vector<double> knots;
};

}  // namespace geometry
