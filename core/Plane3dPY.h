#pragma once

#include "core/Plane3d.h"

/// The plane through a point with normal (0.0, 1.0, 0.0): points above are in front. Its signed
/// distance is one addition instead of a dot product.
class Plane3dPY final : public Plane3d {
public:
    explicit Plane3dPY(const Vec3d& point);
    ~Plane3dPY() override;

    /// d + p.y, with d = -(normal . point).
    double GetSignedDistance(const Vec3d& p) const override;
};
