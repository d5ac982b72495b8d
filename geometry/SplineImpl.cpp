#include "geometry/SplineImpl.h"

#include <string>
#include <utility>

#include "core/Exception.h"

namespace geometry {

template <class V>
SplineImpl<V>::SplineImpl(std::vector<V> controlPoints_, std::int32_t degree_, std::vector<double> weights_,
                          std::vector<double> knots_)
    : controlPoints(std::move(controlPoints_)), degree(degree_), weights(std::move(weights_)),
      basis(degree_, std::move(knots_))
{
}

template <class V>
bool SplineImpl<V>::IsValid() const
{
    if (basis.degree < 0 || !basis.IsValid()) {
        return false;
    }
    const auto n = static_cast<std::size_t>(basis.GetCount());
    return weights.size() == n && controlPoints.size() == n;
}

template <class V>
void SplineImpl<V>::CheckEvaluable() const
{
    if (basis.degree < 0) {
        throw zr::Exception("The spline has the negative degree " + std::to_string(basis.degree) + ".");
    }
    const std::int32_t n = basis.GetCount();
    if (n <= 0) {
        return;
    }
    const auto count = static_cast<std::size_t>(n);
    if (weights.size() != count || controlPoints.size() != count) {
        throw zr::Exception("The spline of degree " + std::to_string(basis.degree) + " with " +
                             std::to_string(basis.knots.size()) + " knots needs " + std::to_string(n) +
                             " weights and control points, but has " + std::to_string(weights.size()) +
                             " weights and " + std::to_string(controlPoints.size()) + " control points.");
    }
}

template <class V>
V SplineImpl<V>::Evaluate(double t, const V& start) const
{
    CheckEvaluable();
    std::vector<double> values;
    GetBasisValues(basis.degree, basis.knots, t, values);
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += weights[i] * values[i];
    }
    if (sum == 0.0) {
        return start;
    }
    V result = start;
    for (std::size_t i = 0; i < values.size(); ++i) {
        result += controlPoints[i] * (weights[i] * values[i] / sum);
    }
    return result;
}

template struct SplineImpl<Vec2d>;
template struct SplineImpl<Vec3d>;

}  // namespace geometry
