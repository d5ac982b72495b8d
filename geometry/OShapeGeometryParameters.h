#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A flat disc (inner radius 0) or ring of `segmentCount` segments around the origin.
class OShapeGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    OShapeGeometryParameters();
    OShapeGeometryParameters(double outerRadius, double innerRadius, int32_t segmentCount);
    OShapeGeometryParameters(const OShapeGeometryParameters& other) = default;
    OShapeGeometryParameters& operator=(const OShapeGeometryParameters& other) = default;
    ~OShapeGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static OShapeGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
