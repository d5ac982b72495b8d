#include "core/Tri3d.h"

#include <cmath>
#include <limits>

#include "core/Parse.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

bool Tri3d::operator==(const Tri3d& other) const {
    return first.x == other.first.x && first.y == other.first.y && first.z == other.first.z &&
           second.x == other.second.x && second.y == other.second.y &&
           second.z == other.second.z && third.x == other.third.x &&
           third.y == other.third.y && third.z == other.third.z;
}

double Tri3d::GetMaxDistanceTo(const Vec3d& point) const {
    double best = -std::numeric_limits<double>::infinity();
    for (const Vec3d* v : {&first, &second, &third}) {
        const double d2 = (*v - point).LengthSquared();
        if (d2 > best) best = d2;  // a NaN distance is passed over
    }
    return std::sqrt(best);
}

double Tri3d::GetMaxProjection(const Vec3d& direction) const {
    double best = -std::numeric_limits<double>::infinity();
    for (const Vec3d* v : {&first, &second, &third}) {
        const double p = v->Dot(direction);
        if (p > best) best = p;
    }
    return best;
}

double Tri3d::GetArea() const {
    return 0.5 * (second - first).Cross(third - first).Length();
}

Vec3d Tri3d::GetCentroid() const {
    return (first + second + third) / 3.0;
}

bool Tri3d::IsEquivalentTo(const Tri3d& other, double tolerance) const {
    const double t = tolerance * tolerance;
    auto near = [t](const Vec3d& a, const Vec3d& b) { return (a - b).LengthSquared() <= t; };
    // The same triangle may start at any vertex, but the winding must agree.
    return (near(first, other.first) && near(second, other.second) && near(third, other.third)) ||
           (near(first, other.second) && near(second, other.third) && near(third, other.first)) ||
           (near(first, other.third) && near(second, other.first) && near(third, other.second));
}

Tri3d ParseTri3d(std::string_view text, const Tri3d& defaultValue) {
    std::vector<double> values;
    ParseDoubleList(text, ',', 0.0, values);
    if (values.size() != 9) return defaultValue;
    return Tri3d(Vec3d(values[0], values[1], values[2]), Vec3d(values[3], values[4], values[5]),
                 Vec3d(values[6], values[7], values[8]));
}

Tri3d ParseTri3dOr(std::string_view text, const Tri3d& defaultValue) {
    return ParseOr(text, defaultValue, [&defaultValue](std::string_view trimmed, Tri3d& value) {
        value = ParseTri3d(trimmed, defaultValue);
        return true;
    });
}

void ParseTri3dList(std::string_view text, char separator, const Tri3d& defaultValue,
                    std::vector<Tri3d>& list) {
    ParseList(text, separator, defaultValue, list,
              [](std::string_view item, const Tri3d& def) { return ParseTri3dOr(item, def); });
}

namespace xml {

void ReadElementList(const Group& group, const std::string& name, const Tri3d& defaultValue,
                     std::vector<Tri3d>& list, bool required) {
    const Element* element = group.GetElement(name, required);
    if (element == nullptr) return;
    ParseTri3dList(element->GetValue(), ',', defaultValue, list);
}

}  // namespace xml

std::vector<Tri3d> TriangulateFan(const std::vector<Vec3d>& points) {
    std::vector<Tri3d> result;
    if (points.size() < 3) return result;
    result.reserve(points.size() - 2);
    for (std::size_t i = 2; i < points.size(); ++i)
        result.emplace_back(points[0], points[i - 1], points[i]);
    return result;
}

std::vector<Tri3d> TriangulateStrip(const std::vector<Vec3d>& points) {
    std::vector<Tri3d> result;
    if (points.size() < 3) return result;
    result.reserve(points.size() - 2);
    for (std::size_t i = 2; i < points.size(); ++i) {
        // Every second strip triangle is flipped so that all share one winding.
        if (i % 2 == 0)
            result.emplace_back(points[i - 2], points[i - 1], points[i]);
        else
            result.emplace_back(points[i - 2], points[i], points[i - 1]);
    }
    return result;
}
