#pragma once

#include "geometry/Geometry.h"
#include "geometry/Transformable.h"

namespace geometry {

/// A geometry that can be moved, scaled, rotated, mirrored and edited: the
/// base of every kind except frame and agent geometries. It adds the
/// `Transformable` interface and no state.
class TransformableGeometry : public Geometry, public Transformable {
public:
    TransformableGeometry() = default;
    TransformableGeometry(const TransformableGeometry& other) = default;
    TransformableGeometry& operator=(const TransformableGeometry& other) = default;
    ~TransformableGeometry() override;

    TransformableGeometry* AsTransformableGeometry() override;
    const TransformableGeometry* AsTransformableGeometry() const override;

    /// The zero vector.
    Vec3f GetRandomPoint(RandomGenerator& generator) const override;
};

}  // namespace geometry
