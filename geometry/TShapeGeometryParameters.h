#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A flat T: a cross bar `depth` deep and `width` wide, a stem `thickness` wide, origin on their joint.
class TShapeGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    TShapeGeometryParameters();
    TShapeGeometryParameters(double length, double width, double thickness, double depth);
    TShapeGeometryParameters(const TShapeGeometryParameters& other) = default;
    TShapeGeometryParameters& operator=(const TShapeGeometryParameters& other) = default;
    ~TShapeGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static TShapeGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
