#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace geometry {

/// The basis of a non-uniform B-spline: a degree p and a knot vector
/// k0 ... km, expected non-decreasing. It has n = (m + 1) - p - 1 basis
/// functions; n comes out zero or negative for a short knot vector, and such
/// a basis is invalid.
///
/// The degree-0 functions are 1 on their closed interval [ki, ki+1], so at an
/// interior knot both neighbouring spans contribute; rational evaluation
/// normalises that away.
struct BSplineBasis {
    std::int32_t degree = 0;
    std::vector<double> knots;

    BSplineBasis() = default;
    BSplineBasis(std::int32_t degree_, std::vector<double> knots_)
        : degree(degree_), knots(std::move(knots_)) {}

    /// n = knot count - degree - 1 (may be zero or negative).
    std::int32_t GetCount() const;
    /// True when n > 0 and the knots never decrease.
    bool IsValid() const;
    /// The value of basis function `index` at t; 0 for an index outside
    /// [0, n) and for a negative degree.
    double GetValue(std::int32_t index, double t) const;
};

/// n = knot count - degree - 1, as a signed count.
std::int32_t GetBasisFunctionCount(std::int32_t degree, const std::vector<double>& knots);

/// True when GetBasisFunctionCount > 0 and each knot is at most the next.
bool IsValidBasis(std::int32_t degree, const std::vector<double>& knots);

/// Cox-de Boor value of basis function `index` of the given degree at t. A
/// term whose denominator or numerator is zero is dropped. 0 for an index
/// outside [0, n) and for a negative degree. Costs O(degree^2).
double GetBasisValue(std::int32_t degree, const std::vector<double>& knots, std::int32_t index,
                     double t);

/// The number of knots not greater than t, minus 1 (bisection): -1 below the
/// first knot, the last index at or above the last knot.
std::int32_t FindKnotSpan(const std::vector<double>& knots, double t);

/// Writes the values of all n basis functions at t into `values` (resized to
/// max(n, 0)), each equal to GetBasisValue, in O(knots + degree^2) for a
/// parameter inside one span. Used by spline evaluation.
void GetBasisValues(std::int32_t degree, const std::vector<double>& knots, double t,
                    std::vector<double>& values);

}  // namespace geometry
