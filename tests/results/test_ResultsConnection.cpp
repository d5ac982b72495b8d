#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "core/GlobalIDText.h"
#include "core/TimeRange.h"
#include "results/DbStatement.h"
#include "results/FrameDataRevision.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SimObjectDataRevision.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

namespace {

using resultdb::Connection;

struct ResultsFixture : ::testing::Test {
    qxtest::TempFolder folder{"qx_results"};
    std::string path = folder.File("results.qxdb");
    std::string error;

    std::shared_ptr<Connection> Create()
    {
        auto connection = Connection::CreateForWriting(path, error, false);
        EXPECT_TRUE(connection) << error;
        return connection;
    }

    // A complete run: start properties at 10 frames per second, frames
    // first..last of `agents` agents, the end property.
    void WriteRun(Connection& connection, int first, int last, int agents, int lastValid)
    {
        resultdb::SimulationStartRevision start("p.qx", "/w", 42, 0.1, 0, 60, "11.8.14.0", 8, 0, "");
        ASSERT_TRUE(connection.WriteRevision(start));
        for (int f = first; f <= last; ++f) {
            resultdb::FrameDataRevision frame(std::make_unique<resultdb::FrameData>(qxtest::MakeFrame(f, agents)));
            ASSERT_TRUE(connection.WriteRevision(frame));
        }
        resultdb::SimulationEndRevision end(lastValid);
        ASSERT_TRUE(connection.WriteRevision(end));
        ASSERT_TRUE(connection.Commit());
    }
};

}  // namespace

TEST_F(ResultsFixture, ANewFileHasEveryTableAndTheCreationProperties)
{
    auto connection = Create();
    ASSERT_TRUE(connection);
    for (const char* table :
         {"QXProperties", "ObjectDB", "ActivityStatesRTree", "ActivityStates", "AgentBoxesRTree", "AgentBoxes",
          "AgentEndpoints", "AgentInfo", "AgentLifetimes", "CurrentFloorStates", "CurrentNetworkStates", "Frames",
          "ElevatorFrames", "BallGateStates", "BoxGateStates", "EventStates", "DebugData", "TargetActorStates",
          "TokenPossessions", "WaypointTimes", "TimetableAgents", "Population", "Performance", "ActionLogs",
          "VehicleEvents", "ElevatorStops", "TallyValues"}) {
        EXPECT_EQ(qxtest::QueryCount(*connection, "SELECT count(*) AS N FROM sqlite_master WHERE name = '" + std::string(table) + "';"), 1)
            << table;
    }
    EXPECT_EQ(connection->GetDatabaseVersion(), 0x09000000u);
    EXPECT_TRUE(connection->IsCurrentVersion());
    EXPECT_EQ(connection->GetTimestamp().size(), 19u);
    EXPECT_EQ(connection->GetFirstFrame("main"), 0);  // NULL aggregate reads 0
    EXPECT_EQ(connection->GetLastFrame("main"), 0);
    EXPECT_FALSE(connection->HasResults());
    EXPECT_EQ(connection->GetLastValidFrame(), -1);
}

TEST_F(ResultsFixture, StartAndEndPropertiesReadBack)
{
    auto connection = Create();
    WriteRun(*connection, 0, 599, 2, 599);
    EXPECT_DOUBLE_EQ(connection->GetFrameLength(), 0.1);
    EXPECT_EQ(connection->GetFrameRate(), 10);
    EXPECT_EQ(connection->GetProperty(resultdb::names::keys::RandomSeed, std::int64_t{0}), 42);
    EXPECT_EQ(connection->GetFrameDataVersion(), 0x08000000u);
    EXPECT_EQ(connection->GetQXVersion(), 0x0B080E00u);
    EXPECT_EQ(connection->GetProperty(resultdb::names::keys::FrameDataBranch, std::string("x")), "");
    EXPECT_TRUE(connection->GetProjectData().empty());
    EXPECT_EQ(connection->GetLastValidFrame(), 599);
    EXPECT_TRUE(connection->HasResults());

    // Frame rate 10, frames 0..599.
    TimeRange range(12, 20);
    EXPECT_EQ(connection->GetStartFrameOfRange(range), 120);
    EXPECT_EQ(connection->GetEndFrameOfRange(range), 199);
    EXPECT_EQ(connection->GetFirstFrameInRange(range), 12);
    EXPECT_EQ(connection->GetLastFrameInRange(range), 20);
    EXPECT_FALSE(connection->IsTimeRangeInResults(TimeRange(70, 80)));
    EXPECT_TRUE(connection->IsTimeRangeInResults(TimeRange()));
    TimeRange whole = connection->GetResultsTimeRange();
    EXPECT_EQ(whole.GetType(), TimeRangeBounded);
    EXPECT_EQ(whole.GetStart(), 0);
    EXPECT_EQ(whole.GetEnd(), 60);

    resultdb::SimulationStartRevision branched("p.qx", "/w", 1, 0.04, 0, 60, "11.8.14.0", 8, 0, "b");
    ASSERT_TRUE(connection->WriteRevision(branched));
    EXPECT_EQ(connection->GetFrameRate(), 25);
    EXPECT_EQ(connection->GetDatabaseBranch(), "b");
    EXPECT_FALSE(connection->IsCurrentVersion());
}

TEST(ResultsVersions, ParseVersionPacksOneBytePerPart)
{
    struct Case {
        const char* text;
        std::uint32_t word;
    } cases[] = {{"9.0.0.0", 0x09000000u}, {"11.8.14.0", 0x0B080E00u}, {"9.1", 0x09010000u},
                 {"256.1", 0x00010000u},   {"x.2", 0x00020000u},       {"", 0u}};
    for (const auto& c : cases)
        EXPECT_EQ(resultdb::Connection::ParseVersion(c.text), c.word) << c.text;
}

TEST_F(ResultsFixture, AFileWrittenClosedAndReadIsNotModified)
{
    {
        auto connection = Create();
        WriteRun(*connection, 0, 20, 50, 20);
        connection->Close();
    }
    const std::string before = qxtest::ReadFileBytes(path);
    const auto stamp = std::filesystem::last_write_time(path);
    {
        auto reader = Connection::OpenForReading(path, error);
        ASSERT_TRUE(reader) << error;
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_TRUE(reader->IsReadOnly());
        resultdb::FrameData frame;
        EXPECT_TRUE(frame.ReadFromDatabase(*reader, 7, "main"));
        EXPECT_EQ(frame.GetRecordCount(), 50);
        EXPECT_FALSE(reader->SetProperty(resultdb::names::keys::LastValidFrame, std::int64_t{3}));
        resultdb::SimulationEndRevision end(1);
        EXPECT_FALSE(reader->WriteRevision(end));
        reader->BuildObjectIDMap({{qx::GlobalID::Nil(), 1}});
        reader->Close();
    }
    EXPECT_EQ(qxtest::ReadFileBytes(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
    // The writer leaves its truncated journal; reading neither makes nor fills one.
    EXPECT_TRUE(!std::filesystem::exists(path + "-journal") || std::filesystem::file_size(path + "-journal") == 0);
}

TEST_F(ResultsFixture, AnIncompleteRunOpensWithAWarning)
{
    {
        auto connection = Create();
        WriteRun(*connection, 0, 599, 1, 598);
    }
    auto reader = Connection::OpenForReading(path, error);
    ASSERT_TRUE(reader);
    EXPECT_EQ(error, "Database has incomplete data, analysis results may be incorrect");
}

TEST_F(ResultsFixture, ReadingRefusesFilesThatAreNotResultsDatabases)
{
    // Another SQLite database: refused, and left exactly as it was.
    std::string other = folder.File("other.db");
    {
        std::string e;
        auto plain = db::Connection::Create(other, e);
        ASSERT_TRUE(plain->Exec("CREATE TABLE Customers (Name TEXT);"));
        plain->Close();
    }
    const std::string before = qxtest::ReadFileBytes(other);
    EXPECT_EQ(Connection::OpenForReading(other, error), nullptr);
    EXPECT_NE(error.find("is not a results database"), std::string::npos) << error;
    EXPECT_EQ(qxtest::ReadFileBytes(other), before);

    // A text file.
    std::string text = folder.File("notes.qxdb");
    qxtest::WriteFileBytes(text, std::string(4096, 'x'));
    error.clear();
    EXPECT_EQ(Connection::OpenForReading(text, error), nullptr);
    EXPECT_NE(error.find("is not an SQLite database"), std::string::npos) << error;

    // A missing file is not created.
    error.clear();
    EXPECT_EQ(Connection::OpenForReading(folder.File("missing.qxdb"), error), nullptr);
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.qxdb")));
}

TEST_F(ResultsFixture, CreatingReplacesOnlyAResultsDatabase)
{
    {
        auto connection = Create();
        WriteRun(*connection, 0, 9, 3, 9);
    }
    auto again = Create();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->HasResults());  // the old frames are gone
    again.reset();

    std::string project = folder.File("project.qx");
    qxtest::WriteFileBytes(project, "<Project/>");
    EXPECT_EQ(Connection::CreateForWriting(project, error, false), nullptr);
    EXPECT_NE(error.find("not a results database"), std::string::npos) << error;
    EXPECT_EQ(qxtest::ReadFileBytes(project), "<Project/>");

    std::filesystem::create_directory(folder.File("dir.qxdb"));
    std::filesystem::path inner = folder.Path() / "dir.qxdb" / "keep.txt";
    qxtest::WriteFileBytes(inner.string(), "keep");
    EXPECT_EQ(Connection::CreateForWriting(folder.File("dir.qxdb"), error, false), nullptr);
    EXPECT_NE(error.find("names a folder"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists(inner));
}

TEST_F(ResultsFixture, ObjectMapsSurviveARepeatedIdentifier)
{
    auto connection = Create();
    std::vector<std::pair<qx::GlobalID, std::int32_t>> pairs;
    for (int i = 0; i < 1200; ++i) {
        qx::GlobalID id;
        id.bytes[14] = static_cast<std::uint8_t>(i >> 8);
        id.bytes[15] = static_cast<std::uint8_t>(i);
        resultdb::SimObjectDataRevision row(qx::GlobalIDToString(id), 5000 + i, "o" + std::to_string(i), 3, 0);
        ASSERT_TRUE(connection->WriteRevision(row));
        pairs.emplace_back(id, i);
        if (i == 10)
            pairs.emplace_back(id, 99999);  // the same object listed twice
    }
    qx::GlobalID unknown;
    unknown.bytes[0] = 0xEE;
    pairs.emplace_back(unknown, 777777);
    auto map = connection->BuildObjectIDMap(pairs);
    EXPECT_EQ(map.size(), 1201u);
    EXPECT_EQ(map[0], 5000);
    EXPECT_EQ(map[1199], 6199);
    EXPECT_EQ(map[99999], 5010);
    EXPECT_EQ(map.count(777777), 0u);
    EXPECT_TRUE(connection->BuildObjectIDMap({}).empty());

    auto texts = connection->GetObjectIDs({pairs[0].first, unknown});
    EXPECT_EQ(texts, (std::vector<std::string>{"5000", "-1"}));
}

TEST_F(ResultsFixture, AFailedWriteIsReported)
{
    auto connection = Create();
    resultdb::FrameDataRevision first(std::make_unique<resultdb::FrameData>(qxtest::MakeFrame(3, 4)));
    resultdb::FrameDataRevision duplicate(std::make_unique<resultdb::FrameData>(qxtest::MakeFrame(3, 4)));
    EXPECT_TRUE(connection->WriteRevision(first));
    EXPECT_FALSE(connection->WriteRevision(duplicate));  // FrameNumber is the key
    resultdb::FrameDataRevision next(std::make_unique<resultdb::FrameData>(qxtest::MakeFrame(4, 4)));
    EXPECT_TRUE(connection->WriteRevision(next));  // the statement was released
}
