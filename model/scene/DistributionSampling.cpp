#include "model/scene/DistributionSampling.h"

#include <algorithm>
#include <cmath>

#include "core/RandomGenerator.h"

namespace distribution_sampling {

double DrawStandardNormal(RandomGenerator& generator)
{
    // Each pass succeeds with probability pi/4, so the loop is not bounded.
    for (;;) {
        const double p = 2.0 * generator.NextUniform() - 1.0;
        const double q = 2.0 * generator.NextUniform() - 1.0;
        const double s = q * q + p * p;
        if (s != 0.0 && s < 1.0) {
            return q * std::sqrt(-2.0 * std::log(s) / s);
        }
    }
}

double DrawTriangular(RandomGenerator& generator, double a, double b, double c)
{
    const double m = std::clamp(c, a, b);
    const double u = generator.NextUniform();
    if (m != a && (m == b || u <= (m - a) / (b - a))) {
        return a + std::sqrt((b - a) * u * (m - a));
    }
    return b - std::sqrt((b - a) * (1.0 - u) * (b - m));
}

double DrawBoundedNormal(RandomGenerator& generator, double lo, double hi, double mu, double sigma)
{
    const double m = std::clamp(mu, lo, hi);
    for (int i = 0; i < kMaxTries; ++i) {
        const double x = DrawStandardNormal(generator) * sigma + m;
        if (lo <= x && x <= hi) {
            return x;
        }
    }
    return m;
}

double DrawBoundedLogNormal(RandomGenerator& generator, double shift, double hi, double mu, double sigma)
{
    for (int i = 0; i < kMaxTries; ++i) {
        const double x = std::exp(DrawStandardNormal(generator) * sigma + mu) + shift;
        if (x <= hi) {
            return x;
        }
    }
    return std::min(std::exp(sigma * sigma * 0.5 + mu) + shift, hi);
}

double DrawBoundedExponential(RandomGenerator& generator, double shift, double hi, double rate)
{
    for (int i = 0; i < kMaxTries; ++i) {
        // U = 0 gives infinity, which the bound rejects.
        const double x = -std::log(generator.NextUniform()) / rate + shift;
        if (x <= hi) {
            return x;
        }
    }
    return std::min(1.0 / rate + shift, hi);
}

int DrawWeightedIndex(RandomGenerator& generator, const std::vector<double>& weights, double total)
{
    const double u = generator.NextUniform();
    double r = total == 1.0 ? u : u * total;
    const int n = static_cast<int>(weights.size());
    for (int i = 0; i < n; ++i) {
        if (weights[i] >= r) {
            return i;
        }
        r -= weights[i];
    }
    return n - 1;
}

}  // namespace distribution_sampling

namespace distribution_sampling {

bool SameParameter(double a, double b)
{
    return std::fabs(a - b) <= kParameterTolerance;
}

double RoundToNearest(double x)
{
    return std::round(x);
}

}  // namespace distribution_sampling
