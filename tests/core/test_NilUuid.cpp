#include "core/GlobalID.h"
#include "core/NilUuid.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <vector>

TEST(NilUuid, SharedConstantOfSixteenZeroBytes) {
    const qx::UuidBytes& a = qx::NilUuid();
    EXPECT_EQ(&a, &qx::NilUuid());
    for (std::uint8_t b : a) EXPECT_EQ(b, 0);

    const qx::GlobalID& nil = qx::GlobalID::Nil();
    EXPECT_EQ(&nil, &qx::GlobalID::Nil());
    EXPECT_EQ(nil.bytes, a);
    EXPECT_EQ(nil, qx::GlobalID{});
}

TEST(NilUuid, GlobalIdOrdersByteWise) {
    qx::GlobalID low, high;
    low.bytes[15] = 0xFF;
    high.bytes[0] = 0x01;
    EXPECT_LT(low, high);
    EXPECT_LT(qx::GlobalID::Nil(), low);
    EXPECT_NE(low, qx::GlobalID::Nil());
}

TEST(NilUuid, ConcurrentFirstCallsAllSeeZero) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<const qx::GlobalID*> seen(kThreads, nullptr);
    // One whole byte per thread: std::vector<bool> packs the flags into shared
    // words, and threads writing neighbouring flags would race.
    std::vector<char> zero(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            const qx::GlobalID& nil = qx::GlobalID::Nil();
            seen[i] = &nil;
            zero[i] = nil.bytes == qx::UuidBytes{} ? 1 : 0;
        });
    }
    for (std::thread& t : threads) t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], &qx::GlobalID::Nil());
        EXPECT_EQ(zero[i], 1);
    }
}
