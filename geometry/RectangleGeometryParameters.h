#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A flat rectangle in the ground plane, centred on the origin.
class RectangleGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    RectangleGeometryParameters();
    RectangleGeometryParameters(double length, double width);
    RectangleGeometryParameters(const RectangleGeometryParameters& other) = default;
    RectangleGeometryParameters& operator=(const RectangleGeometryParameters& other) = default;
    ~RectangleGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static RectangleGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
