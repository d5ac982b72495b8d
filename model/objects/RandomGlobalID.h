#pragma once

#include "core/GlobalID.h"

/// A fresh version-4 random identifier from the one generator of the process
/// (the system's cryptographic random source), drawn under one process-wide
/// lock so that projects on different threads may draw at the same time.
qx::GlobalID NewRandomGlobalID();
