#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace qx {

/// The sixteen bytes of a UUID, in the order they are written.
using UuidBytes = std::array<std::uint8_t, 16>;

/// The identifier of a project object: the sixteen bytes of a UUID.
/// All zero bytes is the nil identifier, which stands for no object.
struct GlobalID {
    UuidBytes bytes{};

    /// The shared nil identifier; callers copy it and never write through it.
    static const GlobalID& Nil();

    /// Byte-wise order, first byte most significant.
    friend constexpr auto operator<=>(const GlobalID&, const GlobalID&) = default;
    friend constexpr bool operator==(const GlobalID&, const GlobalID&) = default;
};

}  // namespace qx
