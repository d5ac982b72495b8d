#include "core/Box2d.h"

#include <algorithm>
#include <cmath>

namespace {

Box2d::Interval Ordered(double a, double b)
{
    // One comparison decides, so a NaN end lands first ("reversed").
    if (b >= a) {
        return {a, b};
    }
    return {b, a};
}

void Extend(Box2d::Interval& interval, double value)
{
    if (interval.IsEmpty()) {
        interval = {value, value};
        return;
    }
    interval.low = std::min(value, interval.low);
    interval.high = std::max(value, interval.high);
}

}  // namespace

bool Box2d::Interval::IsEmpty() const
{
    return std::isnan(low) && std::isnan(high);
}

Box2d Box2d::FromPoints(const Vec2d& a, const Vec2d& b)
{
    Box2d box;
    box.x = Ordered(a.x, b.x);
    box.y = Ordered(a.y, b.y);
    return box;
}

void Box2d::HullWithPoint(const Vec2d& p)
{
    Extend(x, p.x);
    Extend(y, p.y);
}

Vec2d Box2d::GetSize() const
{
    return {x.high - x.low, y.high - y.low};
}

double Box2d::GetArea(const Vec2d& size)
{
    return size.x * size.y;
}

Vec2d Box2d::GetLow() const
{
    return {x.low, y.low};
}

Vec2d Box2d::GetHigh() const
{
    return {x.high, y.high};
}
