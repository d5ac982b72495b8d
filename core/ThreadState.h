#pragma once

#include <atomic>

namespace qxpl {

/// What a thread started by StartThread shares with its handles. The running
/// thread keeps it alive until it has finished, the handles as long as they
/// exist, so either side may outlive the other.
struct ThreadState {
    /// Raised by CancelThread; the body polls it through IsStopRequested().
    std::atomic<bool> stopRequested{false};
    /// Set once the body and exit function have run and the callables are gone.
    std::atomic<bool> finished{false};
};

}  // namespace qxpl
