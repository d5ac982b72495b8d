#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// The walking surface of a straight stair: a ramp of run `length` at `slopeAngle` degrees between two flat landings of 0.5 m.
class StraightRunGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    StraightRunGeometryParameters();
    StraightRunGeometryParameters(double length, double width, double height, double slopeAngle);
    StraightRunGeometryParameters(const StraightRunGeometryParameters& other) = default;
    StraightRunGeometryParameters& operator=(const StraightRunGeometryParameters& other) = default;
    ~StraightRunGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static StraightRunGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
    /// `slopeAngle` in radians.
    double GetSlopeRadians() const;
};
