#include <gtest/gtest.h>

#include "core/GlobalIDText.h"
#include "core/TimeRange.h"
#include "results/AgentInfoRevision.h"
#include "results/AgentLifetimeRevision.h"
#include "results/BallGateStateRevision.h"
#include "results/CurrentFloorRevision.h"
#include "results/DbStatement.h"
#include "results/FrameDataRevision.h"
#include "results/GetAgentsOnFloorsStatement.h"
#include "results/GetAllAgentHeightsStatement.h"
#include "results/GetAllAgentIDsStatement.h"
#include "results/GetAllBallGateStatesStatement.h"
#include "results/GetObjectAndGlobalIDsStatement.h"
#include "results/GetObjectNameStatement.h"
#include "results/QXBoundedParameterizedStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SimObjectDataRevision.h"
#include "results/SimulationStartRevision.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

using namespace resultdb;

namespace {

struct Statements : ::testing::Test {
    qxtest::TempFolder folder{"qx_statements"};
    std::string error;
    std::shared_ptr<Connection> connection = Connection::CreateForWriting(folder.File("s.qxdb"), error, false);

    void SetUp() override
    {
        ASSERT_TRUE(connection);
        SimulationStartRevision start("p", "w", 1, 0.1, 0, 60, "11.8.14.0", 8, 0, "");
        ASSERT_TRUE(connection->WriteRevision(start));
        for (int f : {0, 599}) {
            FrameDataRevision frame(std::make_unique<FrameData>(FrameData(f)));
            ASSERT_TRUE(connection->WriteRevision(frame));
        }
    }
    void Write(DatabaseRevision&& revision) { ASSERT_TRUE(connection->WriteRevision(revision)); }
};

}  // namespace

TEST_F(Statements, BoundedSpansAreClippedToTheRange)
{
    Write(BallGateStateRevision(7, 50, 300, 2));
    Write(BallGateStateRevision(8, 400, 500, 1));
    GetAllBallGateStatesStatement gates(*connection);
    EXPECT_EQ(gates.GetSpans(TimeRange(12, 20)), (std::vector<IdFrameSpan>{{7, 120, 199, 2.0}}));
    EXPECT_EQ(gates.GetSpans(TimeRange()).size(), 2u);
    EXPECT_EQ(gates.GetLowFrame(TimeRange(12)), 120);
    EXPECT_EQ(gates.GetHighFrame(TimeRange(12)), 129);

    QXBoundedParameterizedStatement missing(*connection, [](std::stringstream& sql) { sql << "SELECT * FROM NoSuchTable;"; });
    std::string prepareError;
    EXPECT_FALSE(missing.CanPrepare(*connection, prepareError));
    EXPECT_NE(prepareError.find("no such table"), std::string::npos);
    EXPECT_TRUE(missing.GetAgentSpans(TimeRange(), true).empty());
    EXPECT_EQ(QXParameterizedStatement::JoinWithCommas({"3", "17", "42"}), "3,17,42");
    EXPECT_EQ(QXParameterizedStatement::JoinWithCommas({}), "");
}

TEST_F(Statements, HeightsFollowTheFileVersion)
{
    Write(AgentInfoRevision(1, 0, 0, 1.3f, 1.62, 0.0f, 0));
    EXPECT_TRUE(GetAllAgentHeightsStatement::IsSupported(*connection));
    EXPECT_DOUBLE_EQ(GetAllAgentHeightsStatement::GetAllAgentHeights(*connection).at(1), 1.62);
    connection->SetProperty(names::keys::QXVersion, std::string("10.5.3.0"));
    EXPECT_DOUBLE_EQ(GetAllAgentHeightsStatement::GetAllAgentHeights(*connection).at(1), 1.75);
    connection->SetProperty(names::keys::QXVersion, std::string("11"));
    EXPECT_DOUBLE_EQ(GetAllAgentHeightsStatement::GetAllAgentHeights(*connection).at(1), 1.62);
}

TEST_F(Statements, AgentsObjectsAndFloors)
{
    Write(AgentLifetimeRevision(4, 0, 10));
    Write(AgentLifetimeRevision(2, 5, 10));
    EXPECT_EQ(GetAllAgentIDsStatement(*connection).GetAllAgentIDs().GetIds(), (std::vector<std::int32_t>{2, 4}));

    qx::GlobalID id;
    id.bytes[3] = 9;
    Write(SimObjectDataRevision(qx::GlobalIDToString(id), 31, "Door'; DROP TABLE ObjectDB; --", 14, 2));
    auto objects = GetObjectAndGlobalIDsStatement(*connection).GetObjects(14, 2);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].first, 31);
    EXPECT_EQ(objects[0].second, id);
    EXPECT_EQ(GetObjectNameStatement(*connection).GetObjectName(id), "Door'; DROP TABLE ObjectDB; --");

    Write(CurrentFloorRevision(4, 0, 100, 1.0));
    Write(CurrentFloorRevision(4, 101, 200, 2.0));
    Write(CurrentFloorRevision(5, 0, 200, 3.0));
    GetAgentsOnFloorsStatement floors(*connection);
    std::vector<std::int32_t> many;
    for (int i = 0; i < 1234; ++i)
        many.push_back(1000 + i);
    many.push_back(2);
    auto spans = floors.GetAgentsOnFloors(many, TimeRange());
    EXPECT_EQ(spans, (std::vector<IdFrameSpan>{{4, 101, 200, 0.0}}));
    spans = floors.GetAgentsOnFloors({1}, TimeRange());  // the earlier floors do not mix in
    EXPECT_EQ(spans, (std::vector<IdFrameSpan>{{4, 0, 100, 0.0}}));
    EXPECT_TRUE(floors.GetAgentsOnFloors({}, TimeRange()).empty());
}
