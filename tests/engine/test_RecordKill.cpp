#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/sim/RecordDatabaseModule.h"
#include "model/objects/ObjectDB.h"
#include "results/DbStatement.h"
#include "results/FrameData.h"
#include "results/ResultsConnection.h"
#include "tests/engine/RecordingFakes.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kAgents = 3000;

// The child records frames until it is killed; after every frame end it
// reports the frame number through the pipe.
[[noreturn]] void RecordUntilKilled(const std::string& path, int reportFd)
{
    std::string error;
    auto connection = resultdb::Connection::CreateForWriting(path, error, false);
    if (!connection)
        _exit(2);
    qxtest::FakeClock clock;
    qxtest::FakeScene scene(kAgents, clock);
    RecordDatabaseModule module(std::make_shared<ObjectDB>(), connection);
    module.SetScene(&scene);
    if (!module.Init(nullptr, {}))
        _exit(3);
    module.Start();
    for (clock.SetCurrentFrame(0);; clock.AdvanceFrame()) {
        module.ProcessFrameMiddle(clock);
        module.ProcessFrameEnd(clock);
        std::int32_t frame = clock.GetCurrentFrame();
        if (write(reportFd, &frame, sizeof(frame)) != sizeof(frame))
            _exit(4);
    }
}

}  // namespace

TEST(RecordKill, AKilledRecordingLeavesEveryCommittedFrameReadable)
{
    int interruptedWrites = 0;
    for (int round = 0; round < 3; ++round) {
        qxtest::TempFolder folder("qx_kill");
        const std::string path = folder.File("killed.qxdb");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RecordUntilKilled(path, fds[1]);
        }
        close(fds[1]);
        // Let a few batches reach the file, then kill at a frame that varies
        // from round to round, likely in the middle of a write.
        std::int32_t frame = -1;
        const int killAt = 60 + round * 23;
        while (frame < killAt) {
            ASSERT_EQ(read(fds[0], &frame, sizeof(frame)), static_cast<ssize_t>(sizeof(frame)));
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        close(fds[0]);

        std::error_code ignored;
        auto journal = std::filesystem::file_size(path + "-journal", ignored);
        if (journal != static_cast<std::uintmax_t>(-1) && journal > 0)
            ++interruptedWrites;  // killed inside a transaction: reading rolls it back first
        std::string error;
        auto reader = resultdb::Connection::OpenForReading(path, error);
        ASSERT_TRUE(reader) << error;
        EXPECT_EQ(error, "Database has incomplete data, analysis results may be incorrect");
        EXPECT_EQ(reader->GetLastValidFrame(), -1);
        const int first = reader->GetFirstFrame("main");
        const int last = reader->GetLastFrame("main");
        EXPECT_EQ(first, 0);
        EXPECT_GT(last, 0) << "no batch was committed before the kill";
        EXPECT_LE(last, frame);
        auto count = reader->Prepare("SELECT count(*) AS N FROM Frames;");
        ASSERT_TRUE(count && count->Begin() && count->Step());
        EXPECT_EQ(count->GetInt64("N"), last + 1);  // committed frames have no gaps
        count->Reset();
        for (int f = first; f <= last; ++f) {
            resultdb::FrameData stored;
            ASSERT_TRUE(stored.ReadFromDatabase(*reader, f, "main")) << "frame " << f;
            ASSERT_EQ(stored.GetRecordCount(), kAgents);
            std::vector<char> expected = qxtest::ExpectedStoredRecords(f, kAgents);
            ASSERT_EQ(std::memcmp(stored.GetData(), expected.data(), expected.size()), 0) << "frame " << f;
        }
    }
    RecordProperty("InterruptedWrites", interruptedWrites);
    std::cout << "killed inside a transaction in " << interruptedWrites << " of 3 rounds" << std::endl;
}
