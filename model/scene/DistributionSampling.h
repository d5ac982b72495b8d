#pragma once

// Draw rules shared by a continuous law and its integer-valued twin. The
// number and order of generator draws is fixed: a stored seed must replay
// the same run, so none of these may draw more or fewer values than written.

#include <vector>

class RandomGenerator;

namespace distribution_sampling {

/// Rejection loops give up after this many tries and fall back to a fixed
/// value, so a draw always ends.
inline constexpr int kMaxTries = 10000;

/// A standard normal deviate by the polar method: draws U then U' and redraws
/// both while the point falls outside the unit disc (or on its centre).
double DrawStandardNormal(RandomGenerator& generator);

/// A triangular draw over [a, b] with mode c. Needs a < b; the mode is clamped
/// to [a, b]. One draw.
double DrawTriangular(RandomGenerator& generator, double a, double b, double c);

/// A normal draw centred on mu clamped to [lo, hi], kept only inside [lo, hi];
/// the clamped mean after kMaxTries misses. Needs lo <= hi.
double DrawBoundedNormal(RandomGenerator& generator, double lo, double hi, double mu, double sigma);

/// exp(normal(mu, sigma)) + shift kept only up to hi; after kMaxTries misses
/// min(exp(sigma^2 / 2 + mu) + shift, hi). Needs shift <= hi.
double DrawBoundedLogNormal(RandomGenerator& generator, double shift, double hi, double mu, double sigma);

/// -ln(U) / rate + shift kept only up to hi; after kMaxTries misses
/// min(1 / rate + shift, hi). Needs shift <= hi and rate > 0.
double DrawBoundedExponential(RandomGenerator& generator, double shift, double hi, double rate);

/// Walks the weights with one draw scaled by `total` (unscaled when total is
/// exactly 1): the first weight >= the remaining draw wins, else the last
/// index. Needs at least two weights.
int DrawWeightedIndex(RandomGenerator& generator, const std::vector<double>& weights, double total);

}  // namespace distribution_sampling

namespace distribution_sampling {

/// Parameters of two distributions match when they differ by at most this.
inline constexpr double kParameterTolerance = 1e-7;

bool SameParameter(double a, double b);

/// Nearest whole number, halves away from zero: the twins store their bounds so.
double RoundToNearest(double x);

}  // namespace distribution_sampling
