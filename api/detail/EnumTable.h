#pragma once

// One table per enumeration whose interface numbers differ from what the model
// stores: each row pairs an interface enumerator with the model's number, and
// both directions read the same rows, so they cannot drift apart. A value
// without a row is refused with the enumeration's own text. Internal only.

#include <array>
#include <cstddef>
#include <utility>

#include "api/Exception.h"

namespace Quorvix::detail {

template <class E, std::size_t N>
struct EnumTable {
    std::array<std::pair<E, int>, N> rows;
    /// Thrown for an interface value without a row.
    const char* unknownApiText;
    /// Thrown for a model number without a row.
    const char* unknownInternalText;

    int ToInternal(E value) const
    {
        for (const auto& [api, internal] : rows)
            if (api == value)
                return internal;
        throw Exception(unknownApiText);
    }

    E ToApi(int value) const
    {
        for (const auto& [api, internal] : rows)
            if (internal == value)
                return api;
        throw Exception(unknownInternalText);
    }
};

}  // namespace Quorvix::detail
