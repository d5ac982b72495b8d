#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// A closed box standing 0.02 above the ground, centred on the origin in x and z. Note the width comes first.
class BlockGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    BlockGeometryParameters();
    BlockGeometryParameters(double width, double length, double height);
    BlockGeometryParameters(const BlockGeometryParameters& other) = default;
    BlockGeometryParameters& operator=(const BlockGeometryParameters& other) = default;
    ~BlockGeometryParameters() override;

    /// The kind's default instance, built at each call so that its labels
    /// follow the translator of the moment.
    static BlockGeometryParameters S_GetDefault();

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// Builds the shape from the current values without validating them;
    /// a new mesh owned by the caller (reference count 0).
    geometry::MeshGeometry* CreateGeometry() const;
};
