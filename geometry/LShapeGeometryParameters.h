#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A flat L: one arm along +z, one along +x, both `thickness` wide, origin at the centre of the corner square.
class LShapeGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    LShapeGeometryParameters();
    LShapeGeometryParameters(double length, double width, double thickness);
    LShapeGeometryParameters(const LShapeGeometryParameters& other) = default;
    LShapeGeometryParameters& operator=(const LShapeGeometryParameters& other) = default;
    ~LShapeGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static LShapeGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
