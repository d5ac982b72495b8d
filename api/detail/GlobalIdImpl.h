#pragma once

// The block behind an interface identifier. Internal only.

#include "api/GlobalId.h"
#include "core/GlobalID.h"

namespace Quorvix {

/// The sixteen bytes of the UUID in canonical order, never changed after
/// construction.
class GlobalIdImpl {
public:
    explicit GlobalIdImpl(const qx::UuidBytes& uuidBytes) : bytes(uuidBytes) {}

    const qx::UuidBytes bytes;
};

}  // namespace Quorvix
