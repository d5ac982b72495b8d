#include "geometry/BSplineBasis.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace geometry {

namespace {

// Knot lists beyond 2^31 entries cannot be described by the 32-bit counts of
// the basis; clamp instead of wrapping around.
std::int64_t KnotCount(const std::vector<double>& knots)
{
    return static_cast<std::int64_t>(knots.size());
}

std::int32_t ClampCount(std::int64_t n)
{
    if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (n < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(n);
}

// Raises the degree-0 values in row[0 .. count) to the given degree in place,
// where row[j] holds N(first + j, d) and the window shrinks by one per level.
// Each term is formed exactly as the Cox-de Boor recursion forms it, so the
// values equal the recursive ones; a term with a zero numerator or
// denominator is dropped.
void RaiseDegree(const std::vector<double>& knots, std::int64_t first, std::int32_t degree, double t,
                 std::vector<double>& row)
{
    for (std::int32_t d = 1; d <= degree; ++d) {
        const std::size_t count = row.size() - static_cast<std::size_t>(d);
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t i = static_cast<std::size_t>(first) + j;
            const double kI = knots[i];
            const double kId = knots[i + static_cast<std::size_t>(d)];
            const double kI1 = knots[i + 1];
            const double kId1 = knots[i + static_cast<std::size_t>(d) + 1];
            double left = 0.0;
            if (t - kI != 0.0 && kId - kI != 0.0) {
                left = row[j] * (t - kI) / (kId - kI);
            }
            double right = 0.0;
            if (kId1 - t != 0.0 && kId1 - kI1 != 0.0) {
                right = row[j + 1] * (kId1 - t) / (kId1 - kI1);
            }
            row[j] = left + right;
        }
    }
}

bool OnClosedInterval(const std::vector<double>& knots, std::size_t j, double t)
{
    return knots[j] <= t && t <= knots[j + 1];
}

}  // namespace

std::int32_t GetBasisFunctionCount(std::int32_t degree, const std::vector<double>& knots)
{
    return ClampCount(KnotCount(knots) - static_cast<std::int64_t>(degree) - 1);
}

bool IsValidBasis(std::int32_t degree, const std::vector<double>& knots)
{
    if (GetBasisFunctionCount(degree, knots) <= 0) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        if (knots[i] > knots[i + 1]) {
            return false;
        }
    }
    return true;
}

double GetBasisValue(std::int32_t degree, const std::vector<double>& knots, std::int32_t index, double t)
{
    const std::int32_t n = GetBasisFunctionCount(degree, knots);
    if (degree < 0 || index < 0 || index >= n) {
        return 0.0;
    }
    // Function i of degree p rests on the degree-0 functions i ... i + p.
    std::vector<double> row(static_cast<std::size_t>(degree) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = OnClosedInterval(knots, static_cast<std::size_t>(index) + j, t) ? 1.0 : 0.0;
    }
    RaiseDegree(knots, index, degree, t, row);
    return row[0];
}

std::int32_t FindKnotSpan(const std::vector<double>& knots, double t)
{
    const auto it = std::upper_bound(knots.begin(), knots.end(), t);
    return ClampCount(static_cast<std::int64_t>(it - knots.begin()) - 1);
}

void GetBasisValues(std::int32_t degree, const std::vector<double>& knots, double t,
                    std::vector<double>& values)
{
    const std::int32_t n = GetBasisFunctionCount(degree, knots);
    values.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0);
    if (n <= 0 || degree < 0) {
        return;
    }
    // Only degree-0 functions on whose closed interval t lies are non-zero,
    // and N(i, p) vanishes unless one of N(i, 0) ... N(i + p, 0) does not.
    // The scan does not rely on sorted knots.
    const std::size_t intervals = knots.size() - 1;
    std::size_t lo = intervals;
    std::size_t hi = 0;
    for (std::size_t j = 0; j < intervals; ++j) {
        if (OnClosedInterval(knots, j, t)) {
            lo = std::min(lo, j);
            hi = j;
        }
    }
    if (lo > hi) {
        return;
    }
    const std::int64_t first = std::max<std::int64_t>(0, static_cast<std::int64_t>(lo) - degree);
    const std::int64_t last = std::min<std::int64_t>(n - 1, static_cast<std::int64_t>(hi));
    if (first > last) {
        return;
    }
    std::vector<double> row(static_cast<std::size_t>(last - first + degree + 1));
    for (std::size_t j = 0; j < row.size(); ++j) {
        row[j] = OnClosedInterval(knots, static_cast<std::size_t>(first) + j, t) ? 1.0 : 0.0;
    }
    RaiseDegree(knots, first, degree, t, row);
    for (std::int64_t i = first; i <= last; ++i) {
        values[static_cast<std::size_t>(i)] = row[static_cast<std::size_t>(i - first)];
    }
}

std::int32_t BSplineBasis::GetCount() const { return GetBasisFunctionCount(degree, knots); }

bool BSplineBasis::IsValid() const { return IsValidBasis(degree, knots); }

double BSplineBasis::GetValue(std::int32_t index, double t) const
{
    return GetBasisValue(degree, knots, index, t);
}

}  // namespace geometry
