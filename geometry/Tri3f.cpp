#include "geometry/Tri3f.h"

std::vector<Tri3f> Tri3f::S_FromFan(const std::vector<Vec3f>& points)
{
    std::vector<Tri3f> out;
    if (points.size() < 3) return out;
    out.reserve(points.size() - 2);
    for (std::size_t i = 2; i < points.size(); ++i) out.emplace_back(points[0], points[i - 1], points[i]);
    return out;
}

std::vector<Tri3f> Tri3f::S_FromStrip(const std::vector<Vec3f>& points)
{
    std::vector<Tri3f> out;
    if (points.size() < 3) return out;
    out.reserve(points.size() - 2);
    for (std::size_t i = 2; i < points.size(); ++i) {
        if (i % 2 == 0) {
            out.emplace_back(points[i - 2], points[i - 1], points[i]);
        } else {
            out.emplace_back(points[i - 2], points[i], points[i - 1]);
        }
    }
    return out;
}
