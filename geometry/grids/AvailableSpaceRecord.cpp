#include "geometry/grids/AvailableSpaceRecord.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

struct SegmentDirections {
    std::array<float, AvailableSpaceRecord::kSegmentCount> cosine{};
    std::array<float, AvailableSpaceRecord::kSegmentCount> sine{};
    SegmentDirections()
    {
        for (int k = 0; k < AvailableSpaceRecord::kSegmentCount; ++k) {
            const double angle = k * 2.0 * 3.141592653589793 / AvailableSpaceRecord::kSegmentCount;
            cosine[k] = static_cast<float>(std::cos(angle));
            sine[k] = static_cast<float>(std::sin(angle));
        }
    }
};

const SegmentDirections& Directions()
{
    static const SegmentDirections S_directions;
    return S_directions;
}

}  // namespace

AvailableSpaceRecord::AvailableSpaceRecord(float radius)
{
    radii_.fill(radius);
    minRadius_ = radius;
}

AvailableSpaceRecord::AvailableSpaceRecord(const std::array<float, kSegmentCount>& radii) : radii_(radii)
{
    UpdateMinRadius();
}

void AvailableSpaceRecord::ClipToRectangle(float x0, float x1, float z0, float z1)
{
    const SegmentDirections& d = Directions();
    for (int k = 0; k < kSegmentCount; ++k) {
        const float c = d.cosine[k];
        const float s = d.sine[k];
        float& r = radii_[k];
        // Sides x = const, met within [z0, z1].
        if (x0 > 0.0f && c > 0.0f) {
            const float t = x0 / c;
            const float z = t * s;
            if (z >= z0 && z <= z1) r = std::min(r, t);
        }
        if (x1 < 0.0f && c < 0.0f) {
            const float t = x1 / c;
            const float z = t * s;
            if (z >= z0 && z <= z1) r = std::min(r, t);
        }
        // Sides z = const, met within [x0, x1].
        if (z0 > 0.0f && s > 0.0f) {
            const float t = z0 / s;
            const float x = t * c;
            if (x >= x0 && x <= x1) r = std::min(r, t);
        }
        if (z1 < 0.0f && s < 0.0f) {
            const float t = z1 / s;
            const float x = t * c;
            if (x >= x0 && x <= x1) r = std::min(r, t);
        }
    }
    UpdateMinRadius();
}

void AvailableSpaceRecord::UpdateMinRadius()
{
    minRadius_ = *std::min_element(radii_.begin(), radii_.end());
}

}  // namespace geometry
