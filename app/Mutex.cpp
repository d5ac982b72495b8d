#include "app/Mutex.h"

namespace qxpl {

Mutex::Mutex() : Mutex(false) {}

Mutex::Mutex(bool recursive)
{
    pthread_mutexattr_init(&attributes_);
    if (recursive) {
        pthread_mutexattr_settype(&attributes_, PTHREAD_MUTEX_RECURSIVE);
    }
    pthread_mutex_init(&mutex_, &attributes_);
}

Mutex::~Mutex()
{
    pthread_mutex_destroy(&mutex_);
    pthread_mutexattr_destroy(&attributes_);
}

bool Mutex::Lock()
{
    return pthread_mutex_lock(&mutex_) == 0;
}

bool Mutex::TryLock()
{
    return pthread_mutex_trylock(&mutex_) == 0;
}

bool Mutex::Unlock()
{
    return pthread_mutex_unlock(&mutex_) == 0;
}

}  // namespace qxpl
