#include "geometry/TransformableGeometry.h"

namespace geometry {

TransformableGeometry::~TransformableGeometry() = default;

TransformableGeometry* TransformableGeometry::AsTransformableGeometry()
{
    return this;
}

const TransformableGeometry* TransformableGeometry::AsTransformableGeometry() const
{
    return this;
}

Vec3f TransformableGeometry::GetRandomPoint(RandomGenerator& /*generator*/) const
{
    return Vec3f();
}

}  // namespace geometry
