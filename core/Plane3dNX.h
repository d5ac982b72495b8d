#pragma once

#include "core/Plane3d.h"

/// The plane through a point with normal (-1.0, 0.0, 0.0): points with a smaller x are in front. Its signed
/// distance is one addition instead of a dot product.
class Plane3dNX final : public Plane3d {
public:
    explicit Plane3dNX(const Vec3d& point);
    ~Plane3dNX() override;

    /// d - p.x, with d = -(normal . point).
    double GetSignedDistance(const Vec3d& p) const override;
};
