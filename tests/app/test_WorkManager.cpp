#include "app/WorkManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include <tbb/info.h>

#include "app/WorkUnitLambda.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

constexpr const char* kUnlimitedLine = "[VERBOSE] Threading initialized using unlimited threads (likely ";

}  // namespace

// The start-up line tells what the pool now is, and the pool really runs.
TEST(WorkManager, StartLogsWhatWasStartedAndThePoolRuns)
{
    struct Case {
        int threads;
        bool parallel;
        std::string line;  // the verbose line Start writes
    };
    const Case cases[] = {
        {1, false, "[VERBOSE] Threading disabled.\n"},
        {3, true, "[VERBOSE] Threading initialized with a maximum of 3 thread.\n"},
        {0, true,
         std::string(kUnlimitedLine) + std::to_string(tbb::info::default_concurrency()) + ").\n"},
        {-2, true,
         std::string(kUnlimitedLine) + std::to_string(tbb::info::default_concurrency()) + ").\n"},
    };
    for (const Case& c : cases) {
        qxtest::GlobalLogCapture capture(zr::kLogVerbose);
        ASSERT_TRUE(capture.IsAttached());
        WorkManager manager;
        EXPECT_FALSE(manager.IsStarted());
        manager.Start(c.threads, false);
        EXPECT_TRUE(manager.IsStarted());
        EXPECT_EQ(manager.GetThreadCount(), c.threads);
        EXPECT_EQ(manager.HasScheduler(), c.parallel) << c.threads;
        EXPECT_EQ(capture.Text(), c.line) << c.threads;

        std::atomic<int> worked{0};
        int finished = 0;
        for (int i = 0; i < 20; ++i) {
            manager.GetQueuedWUs().push_back(new qxpl::WorkUnitLambda([&] { ++worked; }, [&] { ++finished; }));
        }
        manager.ProcessQueuedWUs(qxpl::ThreadPoolBase::WorkLoadType::Normal);
        EXPECT_EQ(worked.load(), 20) << c.threads;
        EXPECT_EQ(finished, 20) << c.threads;
        EXPECT_TRUE(manager.GetQueuedWUs().empty());

        manager.Stop();
        EXPECT_FALSE(manager.IsStarted());
        EXPECT_EQ(manager.GetThreadCount(), 0);
    }
}

TEST(WorkManager, QuietStartWritesNothing)
{
    qxtest::GlobalLogCapture capture(zr::kLogDebug);
    ASSERT_TRUE(capture.IsAttached());
    WorkManager manager;
    manager.Start(0, true);
    EXPECT_TRUE(manager.HasScheduler());
    EXPECT_EQ(capture.Text(), "");
}
