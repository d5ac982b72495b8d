#include "core/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Threads of ours cannot be joined, so tests wait on the handle's state.
bool WaitUntilFinished(const qxpl::ThreadHandle& handle) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!handle.HasFinished()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::size_t CurrentStackSize() {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

}  // namespace

TEST(ThreadTest, RunsBodyThenExitFunctionOnAnotherThread) {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::thread::id bodyThread;
    qxpl::ThreadHandle handle;
    ASSERT_TRUE(qxpl::StartThread(
        [&] {
            std::lock_guard<std::mutex> guard(mutex);
            bodyThread = std::this_thread::get_id();
            calls.push_back("body");
        },
        [&] {
            std::lock_guard<std::mutex> guard(mutex);
            calls.push_back("exit");
        },
        handle));
    EXPECT_TRUE(handle.IsSet());
    ASSERT_TRUE(WaitUntilFinished(handle));
    std::lock_guard<std::mutex> guard(mutex);
    EXPECT_EQ(calls, (std::vector<std::string>{"body", "exit"}));
    EXPECT_NE(bodyThread, std::this_thread::get_id());
}

TEST(ThreadTest, EmptyBodyStartsNothing) {
    bool exitRan = false;
    qxpl::ThreadHandle handle;
    EXPECT_FALSE(qxpl::StartThread(qxpl::ThreadFunction{}, [&] { exitRan = true; }, handle));
    EXPECT_FALSE(qxpl::StartThread(qxpl::ThreadFunction{}, handle));
    EXPECT_FALSE(handle.IsSet());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(exitRan);
}

TEST(ThreadTest, StackSizeFollowsTheMiBArgument) {
    struct Case {
        unsigned stackSizeMiB;
        std::size_t expectedBytes;  // 0: the platform default
    };
    const Case cases[] = {
        {1, std::size_t{1} << 20},
        {3, std::size_t{3} << 20},
        {64, std::size_t{64} << 20},
        {65, std::size_t{64} << 20},            // capped
        {qxpl::kStackSizeNotGiven, std::size_t{64} << 20},
        {0, 0},
    };
    pthread_attr_t defaults;
    pthread_attr_init(&defaults);
    std::size_t defaultSize = 0;
    pthread_attr_getstacksize(&defaults, &defaultSize);
    pthread_attr_destroy(&defaults);

    for (const Case& c : cases) {
        std::atomic<std::size_t> seen{0};
        qxpl::ThreadHandle handle;
        ASSERT_TRUE(qxpl::StartThread([&] { seen = CurrentStackSize(); }, 0, c.stackSizeMiB, handle));
        ASSERT_TRUE(WaitUntilFinished(handle));
        // The C library may hand out more than asked: it rounds up and reuses
        // the cached stack of an ended thread when that one is large enough.
        EXPECT_GE(seen.load(), c.expectedBytes == 0 ? defaultSize : c.expectedBytes)
            << "stack size argument " << c.stackSizeMiB;
        if (c.stackSizeMiB > 64) {
            // No thread of this process ever asks for more than 64 MiB, so no
            // reused stack reaches 65 MiB: the request was capped.
            EXPECT_LT(seen.load(), std::size_t{65} << 20) << "stack size argument " << c.stackSizeMiB;
        }
    }
}

TEST(ThreadTest, EveryShortFormStartsTheBody) {
    std::atomic<int> runs{0};
    std::atomic<int> exits{0};
    const auto body = [&] { ++runs; };
    const auto exitFunction = [&] { ++exits; };
    qxpl::ThreadHandle handles[5];
    ASSERT_TRUE(qxpl::StartThread(body, exitFunction, handles[0]));
    // A priority the default policy does not take still starts the thread.
    ASSERT_TRUE(qxpl::StartThread(body, exitFunction, 5, handles[1]));
    ASSERT_TRUE(qxpl::StartThread(body, handles[2]));
    ASSERT_TRUE(qxpl::StartThread(body, 0, handles[3]));
    ASSERT_TRUE(qxpl::StartThread(body, exitFunction, 0, 2u, handles[4]));
    for (const auto& handle : handles) {
        ASSERT_TRUE(WaitUntilFinished(handle));
    }
    EXPECT_EQ(runs.load(), 5);
    EXPECT_EQ(exits.load(), 3);
}

TEST(ThreadTest, ThrowingBodyStillRunsExitFunctionAndFinishes) {
    std::atomic<bool> exitRan{false};
    qxpl::ThreadHandle handle;
    ASSERT_TRUE(qxpl::StartThread([] { throw std::runtime_error("body failed"); },
                                  [&] { exitRan = true; }, handle));
    ASSERT_TRUE(WaitUntilFinished(handle));
    EXPECT_TRUE(exitRan.load());
}

TEST(ThreadTest, SelfDetachedThreadIsNeitherJoinedNorCancelled) {
    qxpl::ThreadHandle handle;
    ASSERT_TRUE(qxpl::StartThread([] {}, handle));
    ASSERT_TRUE(WaitUntilFinished(handle));
    EXPECT_FALSE(qxpl::JoinThread(handle));
    EXPECT_FALSE(qxpl::CancelThread(handle, true));
    EXPECT_FALSE(qxpl::CancelThread(handle, false));  // nothing left to ask

    qxpl::ThreadHandle never;
    EXPECT_FALSE(qxpl::JoinThread(never));
    EXPECT_FALSE(qxpl::CancelThread(never, false));
}

TEST(ThreadTest, CancelAsksARunningBodyToStop) {
    EXPECT_FALSE(qxpl::IsStopRequested());  // not a thread of ours
    std::atomic<bool> started{false};
    std::atomic<bool> sawStop{false};
    qxpl::ThreadHandle handle;
    ASSERT_TRUE(qxpl::StartThread(
        [&] {
            started = true;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!qxpl::IsStopRequested() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            sawStop = qxpl::IsStopRequested();
        },
        handle));
    while (!started) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(handle.HasFinished());

    qxpl::ThreadHandle copy = handle;  // copies reach the same thread
    EXPECT_TRUE(qxpl::CancelThread(copy, false));
    ASSERT_TRUE(WaitUntilFinished(handle));
    EXPECT_TRUE(sawStop.load());
}
