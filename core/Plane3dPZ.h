#pragma once

#include "core/Plane3d.h"

/// The plane through a point with normal (0.0, 0.0, 1.0): points with a larger z are in front. Its signed
/// distance is one addition instead of a dot product.
class Plane3dPZ final : public Plane3d {
public:
    explicit Plane3dPZ(const Vec3d& point);
    ~Plane3dPZ() override;

    /// d + p.z, with d = -(normal . point).
    double GetSignedDistance(const Vec3d& p) const override;
};
