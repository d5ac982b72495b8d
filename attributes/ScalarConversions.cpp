#include "attributes/ScalarConversions.h"

#include <cmath>
#include <limits>

namespace attributes_detail {

int TruncateToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

}  // namespace attributes_detail
