#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MsgDelegate.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "project/Project.h"
#include "model/objects/Settings.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/issues/DatabaseIssue.h"
#include "model/scene/SimObjectFactory.h"
#include "model/setup/RunResults.h"
#include "model/setup/RunResultsOpener.h"
#include "model/setup/SimulationRun.h"
#include "model/setup/SimulationRunAttr.h"
#include "project/QXProjectData.h"
#include "results/FrameDataRevision.h"
#include "results/ResultsConnection.h"
#include "results/RunResultsConnection.h"
#include "results/RunResultsConnectionOpener.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/NumberedId.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qxtest::IdEndingIn;
namespace RA = SimulationRunAttr;

/// Writes a results file with `frames` frames of two agents (none: a
/// results database that holds no results yet) and closes it.
void WriteResultsFile(const std::string& path, int frames)
{
    std::string error;
    auto connection = resultdb::Connection::CreateForWriting(path, error, false);
    ASSERT_TRUE(connection) << error;
    if (frames > 0) {
        resultdb::SimulationStartRevision start("p.qx", "/w", 42, 0.1, 0, 60, "11.8.14.0", 8, 0, "");
        ASSERT_TRUE(connection->WriteRevision(start));
        for (int f = 0; f < frames; ++f) {
            resultdb::FrameDataRevision frame(std::make_unique<resultdb::FrameData>(qxtest::MakeFrame(f, 2)));
            ASSERT_TRUE(connection->WriteRevision(frame));
        }
        resultdb::SimulationEndRevision end(frames - 1);
        ASSERT_TRUE(connection->WriteRevision(end));
    }
    ASSERT_TRUE(connection->Commit());
    connection->Close();
}

/// The bytes and the modification time of a file, to show it was not touched.
struct FileSnapshot {
    explicit FileSnapshot(const std::string& path)
        : bytes(qxtest::ReadFileBytes(path)), stamp(fs::last_write_time(path))
    {
    }
    bool operator==(const FileSnapshot&) const = default;
    std::string bytes;
    fs::file_time_type stamp;
};

int Counter(const SimObject& run, int typeId)
{
    return run.GetAttributeData(typeId).GetInt();
}

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

CompiledIssue CompileIn(const Issue& issue, ObjectDB& db)
{
    return issue.Compile(std::shared_ptr<ObjectContainer>(&db, [](ObjectContainer*) {}));
}

// A run in a database, with the results layer's opener installed as the SDK
// start-up will install it.
struct RunFixture : ::testing::Test {
    void SetUp() override
    {
        resultdb::RegisterRunResultsOpener();
        auto r = std::make_shared<SimulationRun>(IdEndingIn(1), 1, "Run1");
        run = r.get();
        ASSERT_TRUE(db.AddObject(r));
    }
    void Point(const std::string& path) { run->SetDatabaseFileName(path); }

    qxtest::TempFolder folder{"qx_run"};
    ObjectDB db;
    Settings settings;
    SimulationRun* run = nullptr;
};

}  // namespace

TEST(SimulationRunKind, MadeByTheFactoryWithItsDefaults)
{
    std::unique_ptr<SimObject> made(CreateEmptySimObject(SimObjectSimulationRun, 0));
    std::unique_ptr<SimObject> byName(CreateSimObjectFromTypeNames("SimulationRun", "", ""));
    ASSERT_NE(dynamic_cast<SimulationRun*>(byName.get()), nullptr);
    auto* run = dynamic_cast<SimulationRun*>(made.get());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetTypeId(), 13);
    EXPECT_EQ(run->GetName(), "DefaultRun");
    EXPECT_EQ(SimulationRun(IdEndingIn(1), 1, "Evening").GetName(), "Evening");
    EXPECT_TRUE(run->IsEnabled());
    EXPECT_TRUE(run->IsVisible());
    EXPECT_EQ(run->GetDatabaseFileName(), "");
    EXPECT_EQ(run->GetAttributeData(RA::BaseColor::TypeId()).GetString(), "[ColorDatabase,[1,1,1,1]]");
    EXPECT_EQ(run->GetAttributeData(RA::AgentFilterColor::TypeId()).GetString(), "[ColorUserSpecified,[0,0.5,0,1]]");
    EXPECT_EQ(run->GetAttributeData(RA::AgentHeightDistribution::TypeId()).GetString(), "[Constant:1.75]");
    EXPECT_FALSE(run->GetAttributeData(RA::AgentFilter::TypeId()).IsEmpty());
    EXPECT_DOUBLE_EQ(run->GetAttributeData(RA::CurrentTimeInSeconds::TypeId()).GetDouble(), -1.0);
    EXPECT_EQ(run->GetAttributeData(RA::HiddenAgent::TypeId()).GetInt(), -1);
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateInvalid);
    // The eight internal attributes are neither saved nor compared.
    for (int id : {RA::AgentFilterUpToDate::TypeId(), RA::AgentFilterChangeCount::TypeId(),
                   RA::RunStateChangeCount::TypeId(), RA::ReadStateChangeCount::TypeId(),
                   RA::CurrentTimeInSeconds::TypeId(), RA::FloorVisibilityChangeCount::TypeId(),
                   RA::HiddenAgent::TypeId(), RA::FrameDataChangeCount::TypeId()})
        EXPECT_TRUE(run->FindAttribute(id)->HasAnyFlag(SimObject::S_internalAttributeFlags)) << run->GetAttributeKey(id);
}

TEST(SimulationRunKind, OverrideAttributesAreInUseOnlyWhenOverriding)
{
    SimulationRun run;
    EXPECT_FALSE(run.IsAttributeIdInUse(RA::AgentHeightDistribution::TypeId()));
    EXPECT_FALSE(run.IsAttributeIdInUse(RA::Avatars::TypeId()));
    run.FindAttributeForUpdate(RA::IsAgentHeightOverridden::TypeId())->SetValue<bool>(true);
    run.FindAttributeForUpdate(RA::IsAvatarOverridden::TypeId())->SetValue<bool>(true);
    EXPECT_TRUE(run.IsAttributeIdInUse(RA::AgentHeightDistribution::TypeId()));
    EXPECT_TRUE(run.IsAttributeIdInUse(RA::Avatars::TypeId()));

    std::string reason = "untouched";
    EXPECT_TRUE(run.IsValid(reason));
    EXPECT_EQ(reason, "untouched");
}

TEST(SimulationRunKind, ChangingTheAgentFilterMarksItOutOfDate)
{
    SimulationRun run;
    run.FindAttributeForUpdate(RA::AgentFilterUpToDate::TypeId())->SetValue<bool>(true);
    run.FindAttributeForUpdate(RA::AgentFilter::TypeId())->SetData(query::AgentFilterAttributeData());
    EXPECT_FALSE(run.GetAttributeData(RA::AgentFilterUpToDate::TypeId()).GetBool());
}

TEST(SimulationRunKind, TheConstructionSeedTakesTheSteadyClock)
{
    EXPECT_EQ(SimulationRun::MakeClockSeed(0, 0), 0);
    EXPECT_EQ(SimulationRun::MakeClockSeed(1700000000, 5), 1700000005);
    // Truncated to 32 bits: 2^32 + 7 gives 7, 2^31 gives the lowest int.
    EXPECT_EQ(SimulationRun::MakeClockSeed(4294967296LL, 7), 7);
    EXPECT_EQ(SimulationRun::MakeClockSeed(2147483648LL, 0), -2147483647 - 1);
}

TEST_F(RunFixture, FileNamesNextToTheDatabaseStayInItsFolder)
{
    EXPECT_EQ(run->GetDatabaseFolder(), "");
    EXPECT_EQ(run->GetDebugFolder(), "");
    EXPECT_EQ(run->GetLogFilePath(), "");
    Point(folder.File("results.qxdb"));
    EXPECT_EQ(run->GetDatabaseFolder(), folder.Folder());
    EXPECT_EQ(run->GetDebugFolder(), folder.File("debug"));
    EXPECT_EQ(run->GetLogFilePath(), folder.File("Run1Log.txt"));
    ASSERT_TRUE(run->SetName("../../tmp/evil"));
    const fs::path log = run->GetLogFilePath();
    EXPECT_EQ(log.parent_path(), folder.Path());
    EXPECT_EQ(log.filename().string(), ".._.._tmp_evilLog.txt");
}

TEST_F(RunFixture, DatabasePathsAreUsableWhenOneFolderLevelCouldBeMade)
{
    WriteResultsFile(folder.File("r.qxdb"), 1);
    fs::create_directories(folder.Path() / "sub");
    const struct {
        std::string path;
        bool usable;
    } cases[] = {
        {"", false},
        {folder.File("r.qxdb"), true},                     // an existing file
        {folder.File("new.qxdb"), true},                   // in an existing folder
        {folder.File("sub/new.qxdb"), true},
        {folder.File("missing/new.qxdb"), true},           // one level to create
        {folder.File("missing/deeper/new.qxdb"), false},   // two levels missing
        {"new.qxdb", false},                               // no folder at all
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimulationRun::IsDatabasePathUsable(c.path), c.usable) << c.path;
}

TEST_F(RunFixture, AMissingDatabaseStaysMissing)
{
    const std::string path = folder.File("missing.qxdb");
    Point(path);
    ASSERT_TRUE(run->Init(settings));
    EXPECT_FALSE(run->IsConnected());
    EXPECT_FALSE(fs::exists(path));

    IssueSet issues;
    EXPECT_FALSE(run->ConnectForReading(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{DatabaseIssue::S_FileMissing});
    const CompiledIssue record = CompileIn(*issues.GetIssues().front(), db);
    EXPECT_EQ(record.title, "Run1");
    EXPECT_EQ(record.summary, "Could not connect to database: File does not exist '" + path + "'.");
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateInvalid);
    EXPECT_EQ(Counter(*run, RA::RunStateChangeCount::TypeId()), 0);
    EXPECT_EQ(Counter(*run, RA::ReadStateChangeCount::TypeId()), 0);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RunFixture, AFileThatIsNoResultsDatabaseIsReportedAndLeftAlone)
{
    const std::string text = folder.File("notes.qxdb");
    qxtest::WriteFileBytes(text, "These are my notes, not results.\n");
    const FileSnapshot before(text);
    Point(text);
    ASSERT_TRUE(run->Init(settings));

    IssueSet issues;
    EXPECT_FALSE(run->ConnectForReading(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{DatabaseIssue::S_Connect});
    const CompiledIssue record = CompileIn(*issues.GetIssues().front(), db);
    EXPECT_EQ(record.description, "Database file: " + text);
    EXPECT_NE(record.summary.find("Could not connect to database: "), std::string::npos);
    EXPECT_GT(record.summary.size(), std::string("Could not connect to database: ").size());
    EXPECT_FALSE(run->IsConnected());
    EXPECT_EQ(FileSnapshot(text), before);
    EXPECT_FALSE(fs::exists(text + "-journal"));
    EXPECT_FALSE(fs::exists(text + "-wal"));
}

TEST_F(RunFixture, ADatabaseWithoutResultsIsClosedAgain)
{
    const std::string path = folder.File("empty.qxdb");
    WriteResultsFile(path, 0);
    const FileSnapshot before(path);
    Point(path);
    qxtest::GlobalLogCapture log(zr::kLogDebug);
    IssueSet issues;
    EXPECT_FALSE(run->ConnectForReading(issues));
    EXPECT_FALSE(run->IsConnected());
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateInvalid);
    EXPECT_NE(log.Text().find("Could not connect to database because the database is corrupt: " + path),
              std::string::npos);
    EXPECT_EQ(FileSnapshot(path), before);
}

TEST_F(RunFixture, ARealResultsFileIsOpenedReadOnlyAndFollowsEnabled)
{
    const std::string path = folder.File("results.qxdb");
    WriteResultsFile(path, 30);
    const FileSnapshot before(path);
    Point(path);
    int changes = 0;
    MsgDelegate<ObjectChangeMsg> watch([&](const ObjectChangeMsg&) { ++changes; });
    watch.Connect(&db);

    ASSERT_TRUE(run->Init(settings));
    ASSERT_TRUE(run->IsConnected());
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateReadWeak);
    EXPECT_TRUE(run->IsReadable());
    EXPECT_EQ(run->GetResults()->GetPath(), path);
    EXPECT_EQ(run->GetResults()->GetWriterVersion(), 0x0B080E00u);
    auto* connection = dynamic_cast<resultdb::RunResultsConnection*>(run->GetResults().get());
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->GetConnection()->IsReadOnly());
    EXPECT_EQ(connection->GetConnection()->GetLastFrame("main"), 29);
    EXPECT_EQ(Counter(*run, RA::RunStateChangeCount::TypeId()), 1);
    EXPECT_EQ(Counter(*run, RA::ReadStateChangeCount::TypeId()), 1);
    EXPECT_GE(changes, 1);  // the run announces its change (the counters add their own)

    // Connecting again keeps the state, so nothing counts.
    IssueSet issues;
    EXPECT_TRUE(run->ConnectForReading(issues));
    EXPECT_TRUE(issues.GetIssues().empty());
    EXPECT_EQ(Counter(*run, RA::RunStateChangeCount::TypeId()), 1);
    // Strong reading changes the state but not readability.
    EXPECT_TRUE(run->ConnectForReading(issues, true));
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateReadStrong);
    EXPECT_EQ(Counter(*run, RA::RunStateChangeCount::TypeId()), 2);
    EXPECT_EQ(Counter(*run, RA::ReadStateChangeCount::TypeId()), 1);

    run->SetEnabled(false);
    EXPECT_FALSE(run->IsConnected());
    EXPECT_EQ(run->GetConnectionState(), SimulationRun::StateInvalid);
    EXPECT_EQ(Counter(*run, RA::RunStateChangeCount::TypeId()), 3);
    EXPECT_EQ(Counter(*run, RA::ReadStateChangeCount::TypeId()), 2);
    EXPECT_FALSE(run->ConnectForReading(issues));  // a disabled run opens nothing
    EXPECT_FALSE(run->IsConnected());

    run->SetEnabled(true);
    EXPECT_TRUE(run->IsConnected());
    EXPECT_EQ(Counter(*run, RA::ReadStateChangeCount::TypeId()), 3);

    run->Uninit();
    EXPECT_FALSE(run->IsConnected());
    EXPECT_EQ(FileSnapshot(path), before);
    EXPECT_THROW(run->ConnectForWriting(issues), zr::Exception);
}

TEST_F(RunFixture, WithoutAnOpenerReadingIsReportedNotFaked)
{
    const std::string path = folder.File("results.qxdb");
    WriteResultsFile(path, 3);
    Point(path);
    SetRunResultsOpener(nullptr);
    IssueSet issues;
    EXPECT_FALSE(run->ConnectForReading(issues));
    resultdb::RegisterRunResultsOpener();
    ASSERT_EQ(Codes(issues), std::vector<int>{DatabaseIssue::S_Connect});
    EXPECT_EQ(issues.GetIssues().front()->GetData("ErrorMsg").GetString(),
              "Reading results databases is not available in this build.");
    EXPECT_FALSE(run->IsConnected());
    EXPECT_TRUE(run->ConnectForReading(issues));
}

TEST_F(RunFixture, AProjectFileReopensTheRunsDatabaseWithoutTouchingIt)
{
    const std::string results = folder.File("results.qxdb");
    WriteResultsFile(results, 5);
    const FileSnapshot before(results);
    Point(results);
    run->FindAttributeForUpdate(RA::AgentFilterEnabled::TypeId())->SetValue<bool>(true);
    run->FindAttributeForUpdate(RA::AgentFilterMode::TypeId())->SetValue<int>(2);
    run->FindAttributeForUpdate(RA::IsAgentHeightOverridden::TypeId())->SetValue<bool>(true);
    run->FindAttributeForUpdate(RA::HiddenAgent::TypeId())->SetValue<int>(12);  // internal: not saved
    auto missing = std::make_shared<SimulationRun>(IdEndingIn(2), 2, "Gone");
    ASSERT_TRUE(db.AddObject(missing));
    missing->SetDatabaseFileName(folder.File("gone/gone.qxdb"));

    const std::string file = folder.File("runs.qxp");
    QXProjectData(file).Save(db, settings);
    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(file).Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), 2);
    EXPECT_EQ(back.GetKindTable<SimulationRun>().size(), 2u);
    auto* read = dynamic_cast<SimulationRun*>(back.GetObjectByName("Run1"));
    auto* gone = dynamic_cast<SimulationRun*>(back.GetObjectByName("Gone"));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(read->Equals(run));
    EXPECT_EQ(read->GetAttributeData(RA::AgentFilterMode::TypeId()).GetInt(), 2);
    EXPECT_EQ(read->GetAttributeData(RA::HiddenAgent::TypeId()).GetInt(), -1);

    // The project initialises what it read; that opens the databases.
    for (int index : back.GetAllObjectIndexes())
        ASSERT_TRUE(back.GetObjectByIndex(index)->Init(backSettings));
    EXPECT_TRUE(read->IsConnected());
    EXPECT_FALSE(gone->IsConnected());
    EXPECT_FALSE(fs::exists(folder.File("gone")));
    read->Uninit();
    EXPECT_EQ(FileSnapshot(results), before);
}

TEST_F(RunFixture, ACopyStartsDisconnected)
{
    const std::string path = folder.File("results.qxdb");
    WriteResultsFile(path, 2);
    Point(path);
    ASSERT_TRUE(run->Init(settings));
    ASSERT_TRUE(run->IsConnected());
    std::unique_ptr<SimObject> blank(run->CreateBlank());
    auto* copy = dynamic_cast<SimulationRun*>(blank.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->CopyFrom(run));
    EXPECT_EQ(copy->GetDatabaseFileName(), path);
    EXPECT_FALSE(copy->IsConnected());
    SimulationRun other;
    std::unique_ptr<SimObject> notARun(CreateEmptySimObject(SimObjectNetwork, 0));
    EXPECT_FALSE(other.CopyFrom(notARun.get()));
}

TEST_F(RunFixture, OpeningAProjectConnectsItsRunsForReadingOnly)
{
    const std::string results = folder.File("results.qxdb");
    WriteResultsFile(results, 4);
    const FileSnapshot before(results);
    const std::string file = folder.File("project.qxp");
    {
        Project stored;
        stored.New();
        auto saved = std::make_shared<SimulationRun>(IdEndingIn(5), 5, "Morning");
        ASSERT_TRUE(stored.GetObjectDB()->AddObject(saved));
        saved->SetDatabaseFileName(results);
        auto pending = std::make_shared<SimulationRun>(IdEndingIn(6), 6, "Pending");
        ASSERT_TRUE(stored.GetObjectDB()->AddObject(pending));
        pending->SetDatabaseFileName(folder.File("later/pending.qxdb"));
        ASSERT_TRUE(stored.SaveToFile(file));
    }
    Project project;
    QXProjectData data(file);
    IssueSet issues;
    project.Open(data, issues);
    auto* morning = dynamic_cast<SimulationRun*>(project.GetObjectDB()->GetObjectByName("Morning"));
    auto* pending = dynamic_cast<SimulationRun*>(project.GetObjectDB()->GetObjectByName("Pending"));
    ASSERT_NE(morning, nullptr);
    ASSERT_NE(pending, nullptr);
    EXPECT_TRUE(morning->IsConnected());
    EXPECT_EQ(morning->GetConnectionState(), SimulationRun::StateReadWeak);
    EXPECT_FALSE(pending->IsConnected());
    EXPECT_FALSE(fs::exists(folder.File("later")));
    project.Close();
    EXPECT_EQ(FileSnapshot(results), before);
}
