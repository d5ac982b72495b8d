#pragma once

namespace Quorvix {

/// The kind of a distribution; the same numbers as the model's kinds.
enum class DistributionType : int {
    CONSTANT = 0,
    UNIFORM = 1,
    NORMAL = 2,
    TRIANGULAR = 3,
    LOGNORMAL = 4,
    EXPONENTIAL = 5,
    DISCRETE = 6,
};

}  // namespace Quorvix
