#pragma once

#include <limits>
#include <type_traits>

namespace geometry {

/// An axis-aligned box over a vector type with fields x, y, z: a minimum and a
/// maximum corner. The default box is empty: every minimum coordinate is the
/// largest value of the coordinate type and every maximum the lowest, so the
/// first `Extend` makes it the point itself.
template <class V>
struct BoundingBoxImpl {
    using Scalar = std::remove_cv_t<decltype(V::x)>;

    V min{std::numeric_limits<Scalar>::max(), std::numeric_limits<Scalar>::max(),
          std::numeric_limits<Scalar>::max()};
    V max{std::numeric_limits<Scalar>::lowest(), std::numeric_limits<Scalar>::lowest(),
          std::numeric_limits<Scalar>::lowest()};

    BoundingBoxImpl() = default;
    BoundingBoxImpl(const V& minCorner, const V& maxCorner) : min(minCorner), max(maxCorner) {}

    /// Lowers each minimum coordinate greater than the point's and raises each
    /// maximum coordinate smaller than it.
    void Extend(const V& p)
    {
        if (p.x < min.x) min.x = p.x;
        if (p.y < min.y) min.y = p.y;
        if (p.z < min.z) min.z = p.z;
        if (p.x > max.x) max.x = p.x;
        if (p.y > max.y) max.y = p.y;
        if (p.z > max.z) max.z = p.z;
    }
};

}  // namespace geometry
