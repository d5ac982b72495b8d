#include "core/SpinLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(SpinLockTest, TryLockFailsWhileHeldAndLeavesItHeld) {
    qxpl::SpinLock lock;
    ASSERT_TRUE(lock.Lock());
    EXPECT_FALSE(lock.TryLock());

    bool takenElsewhere = true;
    std::thread other([&] { takenElsewhere = lock.TryLock(); });
    other.join();
    EXPECT_FALSE(takenElsewhere);

    EXPECT_TRUE(lock.Unlock());
    EXPECT_TRUE(lock.TryLock());
    EXPECT_TRUE(lock.Unlock());
}

TEST(SpinLockTest, ExcludesOtherThreads) {
    qxpl::SpinLock lock;
    long counter = 0;  // not atomic: only the lock keeps the increments whole
    constexpr int kThreads = 4;
    constexpr int kIncrements = 50000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kIncrements; ++i) {
                lock.Lock();
                ++counter;
                lock.Unlock();
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(counter, long{kThreads} * kIncrements);
}
