#pragma once

// Creation of a default distribution by kind, and conversion between a
// continuous law and its integer-valued twin.

#include <memory>
#include <utility>

class Distribution;

/// How MakeDiscreteDistribution rounds a constant and the values of a
/// weighted list (RoundValue), and how RoundRange rounds a range.
enum class DistributionRounding : int {
    Nearest = 0,    ///< halves away from zero
    Down = 1,       ///< RoundValue: floor(x + 1e-7); RoundRange: both down
    Outward = 2,    ///< RoundValue: ceil(x - 1e-7); RoundRange: min down, max up
    Inward = 3,     ///< RoundValue: floor(x + 1e-7); RoundRange: min up, max down
};

/// A new distribution of the kind with its creation defaults; any number
/// outside 0..12 (-1 and 13 included) gives an invalid distribution.
std::shared_ptr<Distribution> CreateDistribution(int kind);

/// The integer-valued counterpart (null for null). The bounds of a continuous
/// law are rounded to nearest whatever the mode; a constant and the values of
/// a weighted list are rounded by RoundValue under the mode. A kind without a
/// twin (choice, invalid, the twins themselves) is cloned.
std::shared_ptr<Distribution> MakeDiscreteDistribution(const Distribution* distribution, int roundingMode);

/// The continuous parent of a twin with the same parameters; any other kind is
/// cloned. Null for null.
std::shared_ptr<Distribution> MakeContinuousDistribution(const Distribution* distribution);

/// floor(x) equals x.
bool IsWholeNumber(double x);

/// Rounds by DistributionRounding; an unknown mode rounds to nearest.
double RoundValue(double x, int roundingMode);

/// Rounds a range by DistributionRounding; an unknown mode rounds both to nearest.
std::pair<double, double> RoundRange(double min, double max, int roundingMode);
