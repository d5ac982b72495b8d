#pragma once

#include "core/Plane3d.h"

/// The plane through a point with normal (1.0, 0.0, 0.0): points with a larger x are in front. Its signed
/// distance is one addition instead of a dot product.
class Plane3dPX final : public Plane3d {
public:
    explicit Plane3dPX(const Vec3d& point);
    ~Plane3dPX() override;

    /// d + p.x, with d = -(normal . point).
    double GetSignedDistance(const Vec3d& p) const override;
};
