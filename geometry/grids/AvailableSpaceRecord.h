#pragma once

// The free space around a point as 32 segment radii, the way agents see the
// room they have. Segment k is centred on the horizontal direction at angle
// k x 2 pi / 32 from +X towards +Z, that is (cos, 0, sin) of that angle.

#include <array>
#include <cstddef>

namespace geometry {

class AvailableSpaceRecord {
public:
    static constexpr int kSegmentCount = 32;

    /// Every segment at `radius` (metres).
    explicit AvailableSpaceRecord(float radius = 0.0f);
    /// The given segment radii.
    explicit AvailableSpaceRecord(const std::array<float, kSegmentCount>& radii);

    const std::array<float, kSegmentCount>& GetRadii() const { return radii_; }
    float GetRadius(int segment) const { return radii_[static_cast<std::size_t>(segment)]; }
    /// The smallest segment radius.
    float GetMinRadius() const { return minRadius_; }

    /// Shortens every segment whose ray meets a side of the rectangle
    /// [x0, x1] x [z0, z1] (metres, relative to the centre) that faces the
    /// centre, to the distance of that meeting point. A rectangle holding the
    /// centre changes nothing.
    void ClipToRectangle(float x0, float x1, float z0, float z1);

private:
    void UpdateMinRadius();

    std::array<float, kSegmentCount> radii_{};
    float minRadius_ = 0.0f;
};

}  // namespace geometry
