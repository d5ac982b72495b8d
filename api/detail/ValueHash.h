#pragma once

// Hash steps of the interface's value types. The language bindings hand these
// codes to their hash protocols, so the arithmetic is fixed to the last bit:
// FNV-1a over the bytes in memory order (least significant first) and the
// classic golden-ratio combining step, all in wrapping unsigned 64-bit.
// Internal only: no exported header includes this file.

#include <cstdint>
#include <cstring>

namespace Quorvix::detail {

inline std::uint64_t Fnv1a64(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

/// FNV-1a of the double's bytes; -0.0 hashes as +0.0 so that equal values
/// hash alike.
inline std::uint64_t HashDouble(double value)
{
    if (value == 0.0)
        value = 0.0;
    unsigned char bytes[sizeof(double)];
    std::memcpy(bytes, &value, sizeof bytes);
    return Fnv1a64(bytes, sizeof bytes);
}

/// FNV-1a of the integer's eight bytes, least significant first.
inline std::uint64_t HashUint64(std::uint64_t value)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return Fnv1a64(bytes, sizeof bytes);
}

inline std::uint64_t HashCombine(std::uint64_t seed, std::uint64_t value)
{
    return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

/// The low 32 bits as the signed value the bindings expect.
inline int LowHashCode(std::uint64_t hash)
{
    return static_cast<int>(static_cast<std::uint32_t>(hash & 0xffffffffULL));
}

}  // namespace Quorvix::detail
