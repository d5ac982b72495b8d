#include "app/Mutex.h"
#include "app/ScopedLock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

/// Whether another thread can take the mutex right now (and gives it back).
bool FreeForOtherThread(qxpl::Mutex& mutex)
{
    bool taken = false;
    std::thread other([&] {
        taken = mutex.TryLock();
        if (taken) {
            mutex.Unlock();
        }
    });
    other.join();
    return taken;
}

}  // namespace

TEST(Mutex, NormalMutexExcludesOthersAndIsNotReentrant)
{
    qxpl::Mutex mutex;
    EXPECT_TRUE(FreeForOtherThread(mutex));
    ASSERT_TRUE(mutex.Lock());
    EXPECT_FALSE(FreeForOtherThread(mutex));
    // The owner cannot take a normal mutex again (a Lock would deadlock).
    EXPECT_FALSE(mutex.TryLock());
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(FreeForOtherThread(mutex));
}

TEST(Mutex, RecursiveMutexNeedsAsManyUnlocksAsLocks)
{
    qxpl::Mutex mutex(true);
    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock());
    EXPECT_TRUE(mutex.TryLock());
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_FALSE(FreeForOtherThread(mutex));
    EXPECT_TRUE(mutex.Unlock());
    EXPECT_TRUE(FreeForOtherThread(mutex));
}

TEST(Mutex, GuardsACounterUpdatedByManyThreads)
{
    qxpl::Mutex mutex;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                qxpl::ScopedLock guard(&mutex);
                // Read, then write: loses updates without mutual exclusion.
                const long seen = counter;
                counter = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, 8L * 20000L);
}

TEST(ScopedLock, UnlocksWhenTheScopeEndsAlsoByExceptionAndAcceptsNull)
{
    qxpl::Mutex mutex;
    {
        qxpl::ScopedLock guard(&mutex);
        EXPECT_FALSE(FreeForOtherThread(mutex));
    }
    EXPECT_TRUE(FreeForOtherThread(mutex));

    EXPECT_THROW(
        {
            qxpl::ScopedLock guard(&mutex);
            throw std::runtime_error("leave the scope");
        },
        std::runtime_error);
    EXPECT_TRUE(FreeForOtherThread(mutex));

    qxpl::ScopedLock<qxpl::Mutex> nothing(nullptr);  // no mutex, nothing to do
}
