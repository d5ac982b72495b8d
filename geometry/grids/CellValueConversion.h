#pragma once

#include <cstdint>
#include <type_traits>

namespace geometry {

/// Truncates a scaled distance toward zero into a cell value: 16-bit cells
/// keep the low 16 bits of the 32-bit integer, 32-bit cells the low 32 bits of
/// the 64-bit integer. Nothing is clamped, so -1 becomes the type's top value.
/// A value beyond the integer's range (or NaN) gives 0, the low bits of the
/// integer the processor produces for it, without undefined behaviour.
template <class T>
T TruncateToCell(double scaled)
{
    static_assert(std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned int>);
    if constexpr (sizeof(T) == 2) {
        if (scaled > -2147483649.0 && scaled < 2147483648.0) {
            return static_cast<T>(static_cast<uint32_t>(static_cast<int32_t>(scaled)));
        }
    } else {
        if (scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0) {
            return static_cast<T>(static_cast<uint64_t>(static_cast<int64_t>(scaled)));
        }
    }
    return 0;
}

}  // namespace geometry
