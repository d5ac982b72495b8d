#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/sim/DatabaseWriter.h"
#include "results/DbStatement.h"
#include "results/ActivityStateRevision.h"
#include "results/PopulationRevision.h"
#include "results/ResultsConnection.h"
#include "results/SimulationEndRevision.h"
#include "tests/support/TempFolder.h"

namespace {

struct WriterFixture : ::testing::Test {
    qxtest::TempFolder folder{"qx_writer"};
    std::string path = folder.File("w.qxdb");
    std::string error;
    std::shared_ptr<resultdb::Connection> connection = resultdb::Connection::CreateForWriting(path, error, false);

    static RevisionList Rows(int first, int count)
    {
        RevisionList list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_unique<resultdb::PopulationRevision>(first + i, i, 0.5, 0.01));
        return list;
    }

    // Rows as another reader of the file sees them: only committed data.
    std::int64_t CommittedRows()
    {
        std::string e;
        auto reader = resultdb::Connection::OpenForReading(path, e);
        if (!reader)
            return -1;
        auto statement = reader->Prepare("SELECT count(*) AS N, count(DISTINCT FrameNumber) AS D FROM Population;");
        std::int64_t n = -1;
        if (statement && statement->Begin()) {
            if (statement->Step() && statement->GetInt64("N") == statement->GetInt64("D"))
                n = statement->GetInt64("N");
            statement->Reset();
        }
        return n;
    }
};

}  // namespace

TEST_F(WriterFixture, FlushBeforeStartWritesOnTheCallingThread)
{
    DatabaseWriter writer;
    writer.SetConnection(connection);
    RevisionList rows = Rows(0, 10);
    writer.AddRevisions(rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(writer.GetQueueSize(), 10);
    writer.Flush(false);
    EXPECT_TRUE(writer.IsQueueEmpty());
    EXPECT_EQ(CommittedRows(), 10);
    writer.Flush(false);  // empty: nothing to commit
    EXPECT_FALSE(writer.HasFailed());
}

TEST_F(WriterFixture, ForcedFlushWritesOnTheCallingThread)
{
    DatabaseWriter writer;
    writer.SetConnection(connection);
    ASSERT_TRUE(writer.Start());
    RevisionList rows = Rows(0, 5);
    writer.AddRevisions(rows);
    writer.Flush(true);
    EXPECT_EQ(CommittedRows(), 5);
    writer.Close();
    EXPECT_FALSE(writer.IsRunning());
}

TEST_F(WriterFixture, AWakeUpGivenBeforeTheFirstWaitIsNotLost)
{
    // The hand-over races the thread's start: it must be written without
    // any further wake-up.
    for (int round = 0; round < 200; ++round) {
        DatabaseWriter writer;
        writer.SetConnection(connection);
        ASSERT_TRUE(writer.Start());
        RevisionList rows = Rows(round * 2, 2);
        writer.AddRevisions(rows);
        writer.Flush(false);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!writer.IsQueueEmpty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(writer.IsQueueEmpty()) << "round " << round;
        writer.Stop();
        writer.Close();
    }
    EXPECT_EQ(CommittedRows(), 400);
}

TEST_F(WriterFixture, FedFasterThanItWritesAndStoppedItLeavesNothingUnwritten)
{
    DatabaseWriter writer;
    writer.SetConnection(connection);
    ASSERT_TRUE(writer.Start());
    constexpr int kProducers = 4;
    constexpr int kBatches = 60;
    constexpr int kRows = 250;
    std::atomic<int> sizeReads{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int b = 0; b < kBatches; ++b) {
                RevisionList rows = Rows((p * kBatches + b) * kRows, kRows);
                writer.AddRevisions(rows);
                writer.Flush(false);
                if (writer.GetQueueSize() >= 0)
                    ++sizeReads;
            }
        });
    }
    for (auto& producer : producers)
        producer.join();
    writer.Stop();
    writer.Close();
    EXPECT_FALSE(writer.IsRunning());
    EXPECT_FALSE(writer.HasFailed());
    EXPECT_EQ(writer.GetWrittenCount(), kProducers * kBatches * kRows);
    EXPECT_EQ(CommittedRows(), kProducers * kBatches * kRows);
    EXPECT_EQ(sizeReads.load(), kProducers * kBatches);
}

TEST_F(WriterFixture, AFailedWriteKeepsTheRunFromLookingComplete)
{
    DatabaseWriter writer;
    writer.SetConnection(connection);
    ASSERT_TRUE(writer.Start());
    RevisionList rows = Rows(0, 3);
    rows.push_back(std::make_unique<resultdb::ActivityStateRevision>(1, 5, 4, 0.0));  // refused by the R-tree
    rows.push_back(std::make_unique<resultdb::SimulationEndRevision>(10));
    writer.AddRevisions(rows);
    writer.Flush(false);
    writer.Stop();
    writer.Close();
    EXPECT_TRUE(writer.HasFailed());
    EXPECT_EQ(writer.GetFailedWriteCount(), 1);
    EXPECT_EQ(CommittedRows(), 3);
    std::string e;
    auto reader = resultdb::Connection::OpenForReading(path, e);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetLastValidFrame(), -1);
    EXPECT_EQ(e, "Database has incomplete data, analysis results may be incorrect");
}

TEST_F(WriterFixture, CloseWithoutAConnectionDoesNothing)
{
    DatabaseWriter writer;
    RevisionList rows = Rows(0, 2);
    writer.AddRevisions(rows);
    writer.Close();
    EXPECT_EQ(writer.GetQueueSize(), 2);  // deleted unwritten with the writer
}
