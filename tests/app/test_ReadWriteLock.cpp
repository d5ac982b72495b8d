#include "app/ReadWriteLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(ReadWriteLock, ReadersShareTheLock)
{
    // Every mode other than 1 is a read hold.
    for (int mode : {qxpl::ReadWriteLock::S_Read, 7, -1}) {
        qxpl::ReadWriteLock lock;
        ASSERT_TRUE(lock.Lock(mode));
        bool otherRead = false;
        std::thread reader([&] {
            otherRead = lock.LockRead();  // would block forever if the hold were exclusive
            lock.Unlock();
        });
        reader.join();
        EXPECT_TRUE(otherRead) << "mode " << mode;
        EXPECT_TRUE(lock.Unlock());
    }
}

TEST(ReadWriteLock, WriterWaitsForReadersAndReadersForTheWriter)
{
    qxpl::ReadWriteLock lock;
    ASSERT_TRUE(lock.LockRead());
    std::atomic<bool> writing{false};
    std::thread writer([&] {
        lock.Lock(qxpl::ReadWriteLock::S_Write);
        writing = true;
        std::this_thread::sleep_for(50ms);
        writing = false;
        lock.Unlock();
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(writing.load());  // still waiting for the read hold to end
    ASSERT_TRUE(lock.Unlock());

    while (!writing.load()) {
        std::this_thread::yield();
    }
    // The writer holds the lock now: a reader gets in only after it is done.
    ASSERT_TRUE(lock.LockRead());
    EXPECT_FALSE(writing.load());
    lock.Unlock();
    writer.join();
}

TEST(ReadWriteLock, LookUpThenInsertUnderWriteHoldInsertsEachKeyOnce)
{
    // The cache pattern: read to look up; on a miss release, take the write
    // hold, look again and insert only when still missing.
    qxpl::ReadWriteLock lock;
    std::map<int, int> cache;
    std::atomic<int> inserts{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int key = 0; key < 200; ++key) {
                lock.LockRead();
                const bool found = cache.count(key) != 0;
                lock.Unlock();
                if (!found) {
                    lock.LockWrite();
                    if (cache.count(key) == 0) {
                        cache[key] = key * key;
                        ++inserts;
                    }
                    lock.Unlock();
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(inserts.load(), 200);
    EXPECT_EQ(cache.size(), 200u);
    EXPECT_EQ(cache[13], 169);
}
