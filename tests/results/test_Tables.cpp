#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sstream>

#include "core/TimeRange.h"
#include "results/ActionLogRevision.h"
#include "results/ActivityStateRevision.h"
#include "results/AgentBoxRevision.h"
#include "results/AgentEndpointsRevision.h"
#include "results/AgentInfoRevision.h"
#include "results/AgentLifetimeRevision.h"
#include "results/BallGateStateRevision.h"
#include "results/BoxGateStateRevision.h"
#include "results/DbStatement.h"
#include "results/DebugDataRevision.h"
#include "results/ElevatorStopRevision.h"
#include "results/PerformanceRevision.h"
#include "results/PopulationRevision.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"
#include "results/TallyValueRevision.h"
#include "results/TimetableAgentRevision.h"
#include "results/TokenRevision.h"
#include "results/VehicleEventRevision.h"
#include "tests/support/TempFolder.h"

using namespace resultdb;

namespace {

struct Tables : ::testing::Test {
    qxtest::TempFolder folder{"qx_tables"};
    std::string error;
    std::shared_ptr<Connection> connection = Connection::CreateForWriting(folder.File("t.qxdb"), error, false);

    // Every row of a query as texts joined by "|", rows by ";".
    std::string Rows(const std::string& sql)
    {
        auto statement = connection->Prepare(sql);
        std::string out;
        if (!statement || !statement->Begin())
            return "<no statement>";
        auto handle = statement->GetCompiled();
        while (statement->Step()) {
            int columns = sqlite3_column_count(handle.get());
            for (int c = 0; c < columns; ++c) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(handle.get(), c));
                out += (c > 0 ? "|" : "") + std::string(text != nullptr ? text : "NULL");
            }
            out += ";";
        }
        statement->Reset();
        return out;
    }
};

}  // namespace

TEST_F(Tables, StateSpansGoThroughTheViews)
{
    ActivityStateRevision oneFrame(4, 10, 10, 2.0);
    ActivityStateRevision backwards(4, 12, 11, 1.0);
    TallyValueRevision tally(9, 0, 5, 0.1);
    TallyValueRevision big(9, 6, 7, 16777216.0);
    TokenRevision token(4, 1, 3, 55.0);
    EXPECT_TRUE(connection->WriteRevision(oneFrame));
    EXPECT_FALSE(connection->WriteRevision(backwards));  // the R-tree refuses first > last
    EXPECT_TRUE(connection->WriteRevision(tally));
    EXPECT_TRUE(connection->WriteRevision(big));
    EXPECT_TRUE(connection->WriteRevision(token));
    EXPECT_TRUE(connection->WriteRevision(token));  // twice: two rows
    EXPECT_EQ(Rows("SELECT AgentID, FirstFrame, LastFrame, ActivityState FROM ActivityStates;"), "4.0|10.0|10.0|2.0;");
    EXPECT_EQ(Rows("SELECT ObjectID, Value FROM TallyValues ORDER BY FirstFrame;"),
              "9.0|0.0999999865889549;9.0|16777216.0;");
    EXPECT_EQ(Rows("SELECT count(DISTINCT UniqueID) FROM TokenPossessionsRTree;"), "2;");

    BallGateStateRevision ball(3, 0, 9, 2);
    BoxGateStateRevision box(3, 0, 9, 1);
    ElevatorStopRevision stop;
    EXPECT_EQ(stop.GetTypeName(), "ObjectStateRevision");
    EXPECT_EQ(ball.GetValueColumnName(), "GateState");
    EXPECT_EQ(box.GetValueColumnName(), "GateState");
    EXPECT_TRUE(connection->WriteRevision(ball));
    EXPECT_TRUE(connection->WriteRevision(box));
    EXPECT_EQ(Rows("SELECT GateState FROM BallGateStates; SELECT 0;"), "2.0;");

    std::stringstream bytes;
    tally.WriteToStream(bytes);
    EXPECT_EQ(bytes.str().size(), 20u);
    TallyValueRevision back;
    ASSERT_TRUE(back.ReadFromStream(bytes));
    EXPECT_EQ(back.GetObjectID(), 9);
    EXPECT_EQ(back.GetStateValue(), 0.1);
}

TEST_F(Tables, ActionLogsKeepTheOrderOfApplication)
{
    ActionLogRevision first(7, 100, 0, 3, 1, "");
    ActionLogRevision second(7, 101, 1, 3, 1, "second");
    ASSERT_TRUE(connection->WriteRevision(second));
    ASSERT_TRUE(connection->WriteRevision(first));
    ASSERT_TRUE(connection->WriteRevision(first));  // no key: a repeat is kept
    EXPECT_EQ(Rows("SELECT ApplicationIndex, quote(CreationNotes) FROM ActionLogs WHERE AgentID = 7 "
                   "ORDER BY ApplicationIndex;"),
              "0|'';0|'';1|'second';");
    std::stringstream bytes;
    first.WriteToStream(bytes);
    EXPECT_EQ(bytes.str().size(), 5u * 4 + 8);
    ActionLogRevision back;
    ASSERT_TRUE(back.ReadFromStream(bytes));
    EXPECT_EQ(back.GetCreationNotes(), "");
    EXPECT_EQ(back.GetFrameNumber(), 100);
}

TEST_F(Tables, AgentAndRunTablesRoundTrip)
{
    auto box = std::make_unique<AgentBoxRecord>();
    box->AgentID = 12;
    box->FirstFrame = 0;
    box->LastFrame = 99;
    box->AddPosition(1.0, 0.0, -2.0);
    box->AddPosition(3.0, 0.5, -1.0);
    AgentBoxRevision boxRow(std::move(box));
    qx::GlobalID start;
    start.bytes[0] = 0xab;
    AgentEndpointsRevision endpoints(12, start, qx::GlobalID::Nil());
    AgentInfoRevision info(12, 3, 4, 1.25f, 1.8, 17.5f, 2);
    AgentLifetimeRevision lifetime(12, 0, 250);
    PerformanceRevision performance(21, 0, 9, 0.5, 10, true);
    PopulationRevision population(5, 120, 0.75, 0.02);
    TimetableAgentRevision timetable(8, 40, 41);
    timetable.SetAgentID(12);
    VehicleEventRevision vehicle(30, 10, 20, 15);
    DebugDataRevision debug(5, 12, {1, 2, 3});
    for (DatabaseRevision* revision : std::initializer_list<DatabaseRevision*>{
             &boxRow, &endpoints, &info, &lifetime, &performance, &population, &timetable, &vehicle, &debug})
        EXPECT_TRUE(connection->WriteRevision(*revision)) << revision->GetTypeName();
    AgentInfoRevision again(12, 0, 0, 0.0f, 0.0, 0.0f, 0);
    EXPECT_FALSE(connection->WriteRevision(again));  // one row per agent

    EXPECT_EQ(Rows("SELECT AgentID, FirstFrame, LastFrame, MinX, MaxX, MinY, MaxY FROM AgentBoxes;"),
              "12.0|0.0|99.0|1.0|3.0|0.0|0.5;");
    EXPECT_EQ(Rows("SELECT StartActorID, EndActorID FROM AgentEndpoints;"),
              "ab000000-0000-0000-0000-000000000000|00000000-0000-0000-0000-000000000000;");
    EXPECT_EQ(Rows("SELECT ProfileID, CreatorID, DesiredSpeed, Height, DistanceTraveled, EndState FROM AgentInfo;"),
              "3|4|1.25|1.8|17.5|2;");
    EXPECT_EQ(Rows("SELECT AgentID, FirstFrame, LastFrame FROM AgentLifetimes;"), "12|0.0|250.0;");
    EXPECT_EQ(Rows("SELECT ComponentID, Duration, OperationCount, IsThreaded FROM Performance;"), "21|0.5|10|1;");
    EXPECT_EQ(Rows("SELECT FrameNumber, Duration, PopulationCount, AverageDensity FROM Population;"),
              "5|0.02|120|0.75;");
    EXPECT_EQ(Rows("SELECT CreatorID, AgentID FROM TimetableAgents;"), "8|12;");
    EXPECT_EQ(Rows("SELECT AvailableCapacity FROM VehicleEvents;"), "-1;");
    EXPECT_EQ(Rows("SELECT length(Data) FROM DebugData;"), "12;");
}

TEST_F(Tables, RunPropertiesAndTheirRevisions)
{
    SimulationStartRevision start("project.qx", "/work", 42, 0.1, 0, 600, "11.8.14.0", 8, 0, "");
    start.ProjectData() = {'z', 'i', 'p'};
    ASSERT_TRUE(connection->WriteRevision(start));
    SimulationStartRevision second("other.qx", "/else", 7, 0.5, 0, 60, "11.8.14.0", 8, 0, "");
    ASSERT_TRUE(connection->WriteRevision(second));  // replaces every key
    EXPECT_EQ(connection->GetProperty(names::keys::ProjectFileName, std::string()), "other.qx");
    EXPECT_EQ(connection->GetFrameRate(), 2);
    EXPECT_TRUE(connection->GetProjectData().empty());
    EXPECT_EQ(Rows("SELECT typeof(Value) FROM QXProperties WHERE Key = 'ProjectData';"), "blob;");
    SimulationEndRevision end(599);
    ASSERT_TRUE(connection->WriteRevision(end));
    EXPECT_EQ(connection->GetLastValidFrame(), 599);

    std::stringstream bytes;
    SimulationStartRevision empty("", "", 0, 0.0, 0, 0, "", 0, 0, "");
    empty.WriteToStream(bytes);
    EXPECT_EQ(bytes.str().size(), 76u);
    SimulationStartRevision back;
    ASSERT_TRUE(back.ReadFromStream(bytes));
    std::stringstream endBytes;
    end.WriteToStream(endBytes);
    EXPECT_EQ(endBytes.str().size(), 4u);
    std::stringstream damaged(std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8));
    EXPECT_FALSE(back.ReadFromStream(damaged));
}
