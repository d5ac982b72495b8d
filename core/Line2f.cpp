#include "core/Line2f.h"

#include <cmath>
#include <limits>

Line2f::~Line2f() = default;

bool Line2f::Set(const Vec2f& start, const Vec2f& end)
{
    vertical_ = (start.x == end.x);
    if (start.y == end.y) {
        slope_ = 0.0f;
        intercept_ = start.y;
    } else if (vertical_) {
        slope_ = std::numeric_limits<float>::max();
        intercept_ = start.x;
    } else {
        slope_ = (end.y - start.y) / (end.x - start.x);
        intercept_ = start.y - slope_ * start.x;
    }
    return vertical_;
}

void Line2f::CopyFrom(const Line2f& other)
{
    slope_ = other.slope_;
    intercept_ = other.intercept_;
    vertical_ = other.vertical_;
}

float Line2f::DistanceTo(const Vec2f& point) const
{
    // The zero-length case (vertical flag with slope 0) is horizontal here,
    // like everywhere else the slope decides.
    if (slope_ == 0.0f) {
        return std::fabs(intercept_ - point.y);
    }
    if (vertical_) {
        return std::fabs(intercept_ - point.x);
    }
    return std::fabs(slope_ * point.x - point.y + intercept_) / std::sqrt(slope_ * slope_ + 1.0f);
}
