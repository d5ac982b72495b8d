#pragma once

#include "core/GlobalID.h"

namespace qx {

/// The all-zero UUID, built on first use and shared for the life of the
/// library. Also what the identifier's text parser falls back to.
const UuidBytes& NilUuid();

}  // namespace qx
