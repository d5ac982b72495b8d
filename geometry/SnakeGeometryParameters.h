#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class PipeGeometry;
}

/// A serpentine line advancing along x over `length` while it zigzags across `width` along z.
class SnakeGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    SnakeGeometryParameters();
    SnakeGeometryParameters(double length, double width, int32_t turnCount);
    SnakeGeometryParameters(const SnakeGeometryParameters& other) = default;
    SnakeGeometryParameters& operator=(const SnakeGeometryParameters& other) = default;
    ~SnakeGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static SnakeGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new pipe owned by the caller (reference count 0).
    geometry::PipeGeometry* CreateGeometry() const;
};
