#include <gtest/gtest.h>

#include <cstring>

#include "engine/sim/RecordDatabaseModule.h"
#include "engine/sim/RevisionSource.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "results/DbStatement.h"
#include "results/ElevatorFrameData.h"
#include "results/FrameData.h"
#include "results/PerformanceRevision.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "tests/engine/RecordingFakes.h"
#include "tests/support/TempFolder.h"

namespace {

struct CountingSource : RevisionSource {
    int frames = 0;
    int finals = 0;
    void CollectFrameRevisions(std::int32_t frame, RevisionList& revisions) override
    {
        ++frames;
        revisions.push_back(std::make_unique<resultdb::PerformanceRevision>(0, frame, frame, 0.01, 1, false));
    }
    void CollectFinalRevisions(std::int32_t, RevisionList&) override { ++finals; }
};

struct ModuleFixture : ::testing::Test {
    qxtest::TempFolder folder{"qx_record"};
    std::string path = folder.File("run.qxdb");
    std::string error;
    std::shared_ptr<resultdb::Connection> connection = resultdb::Connection::CreateForWriting(path, error, false);
    std::shared_ptr<ObjectDB> objects = std::make_shared<ObjectDB>();
    Settings settings;
    qxtest::FakeClock clock;

    void RunFrames(RecordDatabaseModule& module, int first, int last)
    {
        for (clock.SetCurrentFrame(first); clock.GetCurrentFrame() <= last; clock.AdvanceFrame()) {
            module.ProcessFrameBegin(clock);
            module.ProcessFrameMiddle(clock);
            module.ProcessFrameEnd(clock);
        }
    }
};

std::int64_t Scalar(resultdb::Connection& connection, const std::string& sql)
{
    auto statement = connection.Prepare(sql);
    std::int64_t value = -1;
    if (statement && statement->Begin()) {
        if (statement->Step())
            value = statement->GetInt64("N");
        statement->Reset();
    }
    return value;
}

}  // namespace

TEST_F(ModuleFixture, ARunIsRecordedFrameByFrameAndReadsBack)
{
    qxtest::FakeScene scene(1200, clock);
    scene.cars.push_back({41, 2.5f, 2, 0.5f, nullptr});
    CountingSource source;
    {
        RecordDatabaseModule module(objects, connection);
        module.SetScene(&scene);
        EXPECT_EQ(module.AddRevisionSource(&source), 0);
        EXPECT_EQ(module.AddRevisionSource(nullptr), -1);
        ASSERT_TRUE(module.Init(&settings, {'p', 'k'}));
        module.Start();
        module.Start();  // a second start does nothing
        for (auto& agent : scene.agents)
            module.OnAgentAdd(*agent, 0);
        RunFrames(module, 0, 99);
        module.Stop();
        EXPECT_FALSE(module.HasRecordingFailed());
        EXPECT_EQ(module.GetAgentRecordsWritten(), 1200 * 100);
        module.Uninit();
    }
    EXPECT_EQ(source.frames, 100);
    EXPECT_EQ(source.finals, 1);
    connection.reset();

    auto reader = resultdb::Connection::OpenForReading(path, error);
    ASSERT_TRUE(reader) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(reader->GetLastValidFrame(), 99);
    EXPECT_EQ(reader->GetFrameDataVersion(), 0x08000000u);
    EXPECT_EQ(reader->GetProjectData(), (std::vector<char>{'p', 'k'}));
    for (int f : {0, 37, 99}) {
        resultdb::FrameData frame;
        ASSERT_TRUE(frame.ReadFromDatabase(*reader, f, "main"));
        ASSERT_EQ(frame.GetRecordCount(), 1200);
        std::vector<char> expected = qxtest::ExpectedStoredRecords(f, 1200);
        ASSERT_EQ(std::memcmp(frame.GetData(), expected.data(), expected.size()), 0) << "frame " << f;
    }
    resultdb::ElevatorFrameData elevators;
    elevators.ReadFromDatabase(*reader, 50, "main");
    resultdb::ElevatorFrameState car;
    ASSERT_TRUE(elevators.GetElevatorState(41, car));
    EXPECT_EQ(car.DoorState, 2);
    EXPECT_EQ(Scalar(*reader, "SELECT count(*) AS N FROM AgentLifetimes WHERE LastFrame = 100;"), 1200);
    EXPECT_EQ(Scalar(*reader, "SELECT count(*) AS N FROM Performance;"), 100);
}

TEST_F(ModuleFixture, StopWithoutFramesClosesAgentsAtFrameOne)
{
    qxtest::FakeScene scene(3, clock);
    RecordDatabaseModule module(objects, connection);
    module.SetScene(&scene);
    ASSERT_TRUE(module.Init(&settings, {}));
    module.Start();
    for (auto& agent : scene.agents)
        module.OnAgentAdd(*agent, 0);
    module.Stop();
    module.Stop();  // stopped already: nothing
    EXPECT_EQ(Scalar(*connection, "SELECT count(*) AS N FROM AgentLifetimes WHERE LastFrame = 1;"), 3);
    EXPECT_EQ(connection->GetLastValidFrame(), -1);
}

TEST_F(ModuleFixture, BatchesGoToTheWriterOnlyAboveFiftyThousandRecords)
{
    qxtest::FakeScene exactly(50000, clock);
    RecordDatabaseModule module(objects, connection);
    module.SetScene(&exactly);
    ASSERT_TRUE(module.Init(&settings, {}));
    module.Start();
    RunFrames(module, 0, 0);
    EXPECT_EQ(module.GetAgentRecordsWritten(), 0);  // 50,000 pending: kept
    exactly.agents.emplace_back(std::make_unique<qxtest::FakeAgent>(50000, clock));
    RunFrames(module, 1, 1);
    EXPECT_EQ(module.GetAgentRecordsWritten(), 100001);
    module.Stop();
    EXPECT_EQ(module.GetAgentRecordsWritten(), 100001);
    EXPECT_EQ(connection->GetLastFrame("main"), 1);
}

TEST_F(ModuleFixture, UninitWithoutStartWritesNothing)
{
    {
        RecordDatabaseModule module(objects, connection);
        ASSERT_TRUE(module.Init(&settings, {}));
        module.Uninit();
    }
    EXPECT_EQ(connection->GetProperty(resultdb::names::keys::FrameDataVersion, std::int64_t{-5}), -5);

    RecordDatabaseModule noConnection(objects, nullptr);
    EXPECT_FALSE(noConnection.Init(&settings, {}));
    noConnection.Start();
    noConnection.Stop();
    EXPECT_FALSE(noConnection.IsStarted());
}
