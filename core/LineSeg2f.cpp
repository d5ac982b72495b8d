#include "core/LineSeg2f.h"

LineSeg2f::~LineSeg2f() = default;

bool LineSeg2f::Set(const Vec2f& start, const Vec2f& end)
{
    start_ = start;
    end_ = end;
    return Line2f::Set(start, end);
}

float LineSeg2f::DistanceTo(const Vec2f& point) const
{
    Vec2f d = end_ - start_;
    const float length = d.Normalize();
    const float t = (point - start_).Dot(d);
    if (t <= 0.0f) {
        return (point - start_).Length();
    }
    if (t < length) {
        return (start_ + d * t - point).Length();
    }
    return (point - end_).Length();
}

void LineSeg2f::CopyFrom(const LineSeg2f& other)
{
    Line2f::CopyFrom(other);
    start_ = other.start_;
    end_ = other.end_;
}
