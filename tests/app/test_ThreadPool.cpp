#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include "app/ThreadPoolBase.h"
#include "app/WindowsThreadPool.h"
#include "app/WorkUnit.h"
#include "app/WorkUnit0.h"
#include "app/WorkUnit1.h"
#include "app/WorkUnit2.h"
#include "app/WorkUnitLambda.h"

namespace {

using qxpl::WindowsThreadPool;
using qxpl::WorkUnit;
using WorkLoad = qxpl::ThreadPoolBase::WorkLoadType;
using UnitList = qxpl::ThreadPoolBase::WorkUnitList;

/// What a batch of probe units observed.
struct Record {
    std::atomic<int> worked{0};
    std::atomic<int> deleted{0};
    std::atomic<int> inside{0};      // work functions running right now
    std::atomic<int> mostInside{0};  // most work functions seen running at once
    std::mutex mutex;
    std::vector<int> finished;  // indices, in the order Finish ran
    std::vector<std::thread::id> finishThreads;
    int workedWhenFirstFinished = -1;
    // When set, a unit that starts after another has worked holds until the
    // flag is raised (or a generous timeout), so that a stop answered by the
    // progress callback is seen however slowly the calling thread is scheduled.
    const std::atomic<bool>* holdUntil = nullptr;
};

/// Waits, at most ten seconds, until the flag is raised.
void HoldUntil(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag.load() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// A unit that records its calls; optionally sleeps in DoWork or throws there.
class ProbeUnit : public WorkUnit {
public:
    ProbeUnit(Record& record, int index, std::chrono::microseconds nap = {}, bool fail = false)
        : record_(record), index_(index), nap_(nap), fail_(fail) {}
    ~ProbeUnit() override { ++record_.deleted; }

    WorkUnit* Clone() const override { return new ProbeUnit(record_, index_, nap_, fail_); }
    bool HasWork() const override { return true; }
    void DoWork() override {
        const int now = ++record_.inside;
        int most = record_.mostInside.load();
        while (now > most && !record_.mostInside.compare_exchange_weak(most, now)) {
        }
        if (nap_.count() > 0) {
            std::this_thread::sleep_for(nap_);
        }
        if (record_.holdUntil != nullptr && record_.worked.load() > 0) {
            HoldUntil(*record_.holdUntil);
        }
        --record_.inside;
        if (fail_) {
            throw std::runtime_error("unit " + std::to_string(index_) + " failed");
        }
        ++record_.worked;
    }
    bool HasFinish() const override { return true; }
    void Finish() override {
        std::lock_guard<std::mutex> lock(record_.mutex);
        if (record_.finished.empty()) {
            record_.workedWhenFirstFinished = record_.worked.load();
        }
        record_.finished.push_back(index_);
        record_.finishThreads.push_back(std::this_thread::get_id());
    }

private:
    Record& record_;
    int index_;
    std::chrono::microseconds nap_;
    bool fail_;
};

void AddProbes(UnitList& units, Record& record, int count, std::chrono::microseconds nap = {},
               int failingIndex = -1) {
    for (int i = 0; i < count; ++i) {
        units.push_back(new ProbeUnit(record, i, nap, i == failingIndex));
    }
}

std::vector<int> Iota(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

/// Pool configurations: worker count given to Start, or no Start at all.
struct PoolCase {
    const char* name;
    bool start;
    int workers;
    bool parallel;
};

const PoolCase kPoolCases[] = {
    {"NeverStarted", false, 0, false},
    {"OneWorker", true, 1, false},
    {"FourWorkers", true, 4, true},
    {"Unlimited", true, 0, true},
};

class ThreadPoolModes : public ::testing::TestWithParam<PoolCase> {
protected:
    void SetUp() override {
        if (GetParam().start) {
            pool.Start(GetParam().workers);
        }
        ASSERT_EQ(pool.HasScheduler(), GetParam().parallel);
    }

    WindowsThreadPool pool;
};

std::string CaseName(const ::testing::TestParamInfo<PoolCase>& info) {
    return info.param.name;
}

}  // namespace

// ---------------------------------------------------------------- work units

TEST(ThreadPoolWorkUnits, FormsCallTheirFunctionsWithTheBoundValues) {
    std::vector<std::string> calls;
    qxpl::WorkUnit0 zero([&] { calls.push_back("work0"); }, [&] { calls.push_back("finish0"); });
    qxpl::WorkUnit1<int> one([&](int v) { calls.push_back("work1:" + std::to_string(v)); },
                             [&](int v) { calls.push_back("finish1:" + std::to_string(v)); }, 7);
    qxpl::WorkUnit2<int, std::string> two(
        [&](int v, std::string s) { calls.push_back("work2:" + std::to_string(v) + s); },
        [&](int v, std::string s) { calls.push_back("finish2:" + std::to_string(v) + s); }, 3, "x");
    qxpl::WorkUnitLambda lambda([&] { calls.push_back("workL"); }, [&] { calls.push_back("finishL"); });

    for (WorkUnit* unit : std::vector<WorkUnit*>{&zero, &one, &two, &lambda}) {
        ASSERT_TRUE(unit->HasWork());
        ASSERT_TRUE(unit->HasFinish());
        unit->DoWork();
        std::unique_ptr<WorkUnit> copy(unit->Clone());
        copy->Finish();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"work0", "finish0", "work1:7", "finish1:7", "work2:3x",
                                               "finish2:3x", "workL", "finishL"}));
}

TEST(ThreadPoolWorkUnits, EmptyFunctionsAreSkippedExceptByTheLambdaForm) {
    qxpl::WorkUnit0 zero(nullptr, nullptr);
    qxpl::WorkUnit1<int> one(nullptr, nullptr, 1);
    qxpl::WorkUnit2<int, int> two(nullptr, nullptr, 1, 2);
    for (WorkUnit* unit : std::vector<WorkUnit*>{&zero, &one, &two}) {
        EXPECT_FALSE(unit->HasWork());
        EXPECT_FALSE(unit->HasFinish());
        EXPECT_NO_THROW(unit->DoWork());
        EXPECT_NO_THROW(unit->Finish());
    }
    qxpl::WorkUnitLambda lambda(nullptr, nullptr);
    EXPECT_FALSE(lambda.HasWork());
    EXPECT_THROW(lambda.DoWork(), std::bad_function_call);
    EXPECT_THROW(lambda.Finish(), std::bad_function_call);
}

// ------------------------------------------------------ runs in every mode

TEST_P(ThreadPoolModes, RunsEveryUnitThenFinishesInListOrderOnTheCallingThread) {
    Record record;
    UnitList units;
    AddProbes(units, record, 40, std::chrono::microseconds(200));
    units.push_back(nullptr);  // skipped by both passes
    pool.ProcessWUs(units, WorkLoad::Normal);

    EXPECT_EQ(record.worked.load(), 40);
    EXPECT_EQ(record.workedWhenFirstFinished, 40);
    EXPECT_EQ(record.finished, Iota(40));
    for (const std::thread::id& id : record.finishThreads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_EQ(record.deleted.load(), 40);
    EXPECT_TRUE(units.empty());
    EXPECT_FALSE(pool.IsBusy());
    EXPECT_FALSE(pool.IsCancelled());
    if (!GetParam().parallel) {
        EXPECT_EQ(record.mostInside.load(), 1);
    }
}

TEST_P(ThreadPoolModes, ProcessForEachVisitsEveryElementOnce) {
    std::vector<int> values = Iota(500);
    std::list<int> linked(values.begin(), values.end());
    std::vector<std::atomic<int>> visits(values.size());
    pool.ProcessForEach(values.begin(), values.end(), [&](int v) { ++visits[static_cast<std::size_t>(v)]; });
    pool.ProcessForEach(linked.begin(), linked.end(), [&](int& v) { ++visits[static_cast<std::size_t>(v)]; });
    for (const auto& count : visits) {
        ASSERT_EQ(count.load(), 2);
    }
    EXPECT_FALSE(pool.IsBusy());
}

TEST_P(ThreadPoolModes, ProgressReachesTheTotalOnTheCallingThread) {
    std::vector<int> reports;
    std::vector<std::thread::id> reportThreads;
    pool.SetProgressCallback([&](int done) {
        reports.push_back(done);
        reportThreads.push_back(std::this_thread::get_id());
        return true;
    });
    Record record;
    UnitList units;
    AddProbes(units, record, 30, std::chrono::microseconds(300));
    pool.ProcessWUs(units, WorkLoad::Heavy);

    ASSERT_FALSE(reports.empty());
    if (GetParam().parallel) {
        // Reported only when the count changed, so strictly rising.
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end(), std::less_equal<int>()));
        EXPECT_EQ(reports.back(), 30);
    } else {
        EXPECT_EQ(reports, [] {
            std::vector<int> expected = Iota(30);
            for (int& v : expected) {
                ++v;
            }
            return expected;
        }());
    }
    for (const std::thread::id& id : reportThreads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
    EXPECT_EQ(record.finished.size(), 30u);
}

TEST_P(ThreadPoolModes, AStopAnswerIsIgnoredWhenTheRunIsNotCancellable) {
    int reports = 0;
    pool.SetProgressCallback([&](int) {
        ++reports;
        return false;
    });
    Record record;
    UnitList units;
    AddProbes(units, record, 20, std::chrono::microseconds(300));
    pool.ProcessWUs(units, WorkLoad::Normal);
    EXPECT_EQ(record.worked.load(), 20);
    EXPECT_EQ(record.finished.size(), 20u);
    EXPECT_GT(reports, 0);
    EXPECT_FALSE(pool.IsCancelled());
}

TEST_P(ThreadPoolModes, ACancellableStopSkipsTheRestAndFinishesNothing) {
    pool.SetCancellable(true);
    std::atomic<bool> answered{false};
    pool.SetProgressCallback([&](int) {
        answered = true;
        return false;
    });
    Record record;
    record.holdUntil = &answered;
    UnitList units;
    AddProbes(units, record, 200, std::chrono::microseconds(500));
    pool.ProcessWUs(units, WorkLoad::Normal);

    if (GetParam().parallel) {
        EXPECT_LT(record.worked.load(), 200);
    } else {
        EXPECT_EQ(record.worked.load(), 1);
    }
    EXPECT_TRUE(record.finished.empty());
    EXPECT_EQ(record.deleted.load(), 200);
    EXPECT_TRUE(units.empty());
    EXPECT_TRUE(pool.IsCancelled());

    // An empty run changes nothing; the next real run clears the mark.
    std::vector<int> none;
    pool.ProcessForEach(none.begin(), none.end(), [](int) {});
    pool.ProcessWUs(units, WorkLoad::Normal);
    EXPECT_TRUE(pool.IsCancelled());
    pool.SetProgressCallback(nullptr);
    std::vector<int> some = Iota(3);
    pool.ProcessForEach(some.begin(), some.end(), [](int) {});
    EXPECT_FALSE(pool.IsCancelled());
}

TEST_P(ThreadPoolModes, ACancellableStopEndsProcessForEach) {
    pool.SetCancellable(true);
    std::atomic<bool> answered{false};
    pool.SetProgressCallback([&](int) {
        answered = true;
        return false;
    });
    std::atomic<int> ran{0};
    std::vector<int> values = Iota(200);
    pool.ProcessForEach(values.begin(), values.end(), [&](int) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        if (ran.load() > 0) {
            HoldUntil(answered);  // see Record::holdUntil
        }
        ++ran;
    });
    EXPECT_LT(ran.load(), 200);
    EXPECT_TRUE(pool.IsCancelled());
    EXPECT_FALSE(pool.IsBusy());
}

// A failing unit must neither hang the run (the progress loop waits for a
// count that never comes) nor leave the pool busy or holding units.
TEST_P(ThreadPoolModes, AFailingUnitReachesTheCallerAndLeavesThePoolUsable) {
    for (const bool withProgress : {false, true}) {
        SCOPED_TRACE(withProgress ? "with progress" : "without progress");
        pool.SetProgressCallback(withProgress ? qxpl::ThreadPoolBase::ProgressCallback([](int) { return true; })
                                              : nullptr);
        Record record;
        UnitList units;
        AddProbes(units, record, 50, std::chrono::microseconds(100), 5);
        try {
            pool.ProcessWUs(units, WorkLoad::Normal);
            ADD_FAILURE() << "the unit's error did not reach the caller";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unit 5 failed");
        }
        EXPECT_TRUE(record.finished.empty());
        EXPECT_EQ(record.deleted.load(), 50);
        EXPECT_TRUE(units.empty());
        EXPECT_FALSE(pool.IsBusy());

        std::vector<int> values = Iota(50);
        EXPECT_THROW(pool.ProcessForEach(values.begin(), values.end(),
                                         [](int v) {
                                             if (v == 7) {
                                                 throw std::logic_error("element failed");
                                             }
                                         }),
                     std::logic_error);
        EXPECT_FALSE(pool.IsBusy());

        Record after;
        AddProbes(units, after, 10);
        pool.ProcessWUs(units, WorkLoad::Normal);
        EXPECT_EQ(after.finished, Iota(10));
    }
}

INSTANTIATE_TEST_SUITE_P(ThreadPool, ThreadPoolModes, ::testing::ValuesIn(kPoolCases), CaseName);

// ------------------------------------------------------ pool configuration

TEST(ThreadPoolStart, WorkerCountLimitsConcurrentWork) {
    WindowsThreadPool pool;
    pool.Start(2);
    EXPECT_EQ(pool.GetWorkerCount(), 2);
    Record record;
    UnitList units;
    AddProbes(units, record, 60, std::chrono::microseconds(500));
    pool.ProcessWUs(units, WorkLoad::Normal);
    EXPECT_LE(record.mostInside.load(), 2);

    // No limit: every hardware thread may take part.
    if (tbb::info::default_concurrency() > 2) {
        pool.Start(DefaultThreadCount);
        Record unlimited;
        AddProbes(units, unlimited, 200, std::chrono::microseconds(2000));
        pool.ProcessWUs(units, WorkLoad::Normal);
        EXPECT_GT(unlimited.mostInside.load(), 2);
    }
}

TEST(ThreadPoolStart, StopDiscardsQueuedUnitsAndRunsInOrderUntilTheNextStart) {
    Record record;
    {
        WindowsThreadPool pool;
        EXPECT_EQ(pool.GetOwnerThread(), nullptr);
        pool.Start(4);
        std::unique_ptr<pthread_t> owner = pool.GetOwnerThread();
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(pthread_equal(*owner, pthread_self()));

        AddProbes(pool.GetQueuedWUs(), record, 5);
        pool.Stop();
        EXPECT_EQ(record.deleted.load(), 5);
        EXPECT_EQ(record.worked.load(), 0);
        EXPECT_TRUE(pool.GetQueuedWUs().empty());
        EXPECT_EQ(pool.GetWorkerCount(), 0);
        EXPECT_FALSE(pool.HasScheduler());

        Record serial;
        AddProbes(pool.GetQueuedWUs(), serial, 20, std::chrono::microseconds(200));
        pool.ProcessQueuedWUs(WorkLoad::Heavy);
        EXPECT_EQ(serial.mostInside.load(), 1);
        EXPECT_EQ(serial.finished, Iota(20));
        EXPECT_TRUE(pool.GetQueuedWUs().empty());

        // Start from another thread makes that thread the owner.
        pthread_t starter{};
        std::thread([&] {
            pool.Start(3);
            starter = pthread_self();
        }).join();
        owner = pool.GetOwnerThread();
        EXPECT_TRUE(pthread_equal(*owner, starter));

        AddProbes(pool.GetQueuedWUs(), record, 3);  // left for the destructor
    }
    EXPECT_EQ(record.deleted.load(), 8);
}

TEST(ThreadPoolStart, ParallelWorkStartedInsideAUnitStaysWithinTheLimit) {
    WindowsThreadPool pool;
    pool.Start(2);
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    UnitList units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(new qxpl::WorkUnitLambda(
            [&] {
                tbb::parallel_for(0, 40, [&](int) {
                    const int now = ++inside;
                    int seen = most.load();
                    while (now > seen && !most.compare_exchange_weak(seen, now)) {
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                    --inside;
                });
            },
            [] {}));
    }
    pool.ProcessWUs(units, WorkLoad::Normal);
    EXPECT_LE(most.load(), 2);
    if (tbb::info::default_concurrency() > 2) {
        EXPECT_EQ(most.load(), 2);
    }
    EXPECT_TRUE(units.empty());
}
