#pragma once

#include <cstdint>

#include "core/GlobalID.h"

namespace qxtest {

/// A fixed identifier whose last byte is `last` and every other byte zero:
/// readable in failures and distinct for up to 255 objects of a test.
inline qx::GlobalID IdEndingIn(std::uint8_t last)
{
    qx::GlobalID id;
    id.bytes[15] = last;
    return id;
}

}  // namespace qxtest
