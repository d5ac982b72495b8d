#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class PipeGeometry;
}

/// A straight line along z, 0.02 above the ground, centred on the origin.
class LineGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    LineGeometryParameters();
    LineGeometryParameters(double length);
    LineGeometryParameters(const LineGeometryParameters& other) = default;
    LineGeometryParameters& operator=(const LineGeometryParameters& other) = default;
    ~LineGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static LineGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new pipe owned by the caller (reference count 0).
    geometry::PipeGeometry* CreateGeometry() const;
};
