#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A closed solid cylinder (inner radius 0) or tube of `segmentCount` segments, from y = 0 to `height`.
class ColumnGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    ColumnGeometryParameters();
    ColumnGeometryParameters(double height, double outerRadius, double innerRadius, int32_t segmentCount);
    ColumnGeometryParameters(const ColumnGeometryParameters& other) = default;
    ColumnGeometryParameters& operator=(const ColumnGeometryParameters& other) = default;
    ~ColumnGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static ColumnGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
