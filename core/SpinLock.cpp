#include "core/SpinLock.h"

namespace qxpl {

SpinLock::SpinLock() {
    pthread_spin_init(&lock_, PTHREAD_PROCESS_PRIVATE);
}

SpinLock::~SpinLock() {
    pthread_spin_destroy(&lock_);
}

bool SpinLock::Lock() {
    return pthread_spin_lock(&lock_) == 0;
}

bool SpinLock::TryLock() {
    return pthread_spin_trylock(&lock_) == 0;
}

bool SpinLock::Unlock() {
    return pthread_spin_unlock(&lock_) == 0;
}

}  // namespace qxpl
