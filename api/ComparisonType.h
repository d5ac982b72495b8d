#pragma once

namespace Quorvix {

/// How a value is compared with another.
enum class ComparisonType : int {
    EQUAL = 0,
    GREATER_OR_EQUAL = 1,
    GREATER = 2,
    LESS_OR_EQUAL = 3,
    LESS = 4,
};

}  // namespace Quorvix
