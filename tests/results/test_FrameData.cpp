#include <gtest/gtest.h>

#include <sstream>

#include "results/ElevatorFrameData.h"
#include "results/ElevatorFrameDataRevision.h"
#include "results/FrameData.h"
#include "results/FrameDataCache.h"
#include "results/FrameDataRevision.h"
#include "results/ResultsConnection.h"
#include "results/SimulationStartRevision.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

using namespace resultdb;

TEST(FrameData, IndexMergeAndStream)
{
    FrameData frame(0);
    AgentFrameRecord a = qxtest::MakeAgentRecord(0, 5);
    frame.AppendRecord(a);
    a.x = 9.0f;
    frame.AppendRecord(a);
    EXPECT_EQ(frame.GetRecordCount(), 2);
    EXPECT_EQ(frame.FindAgentIndex(5), 1);

    FrameData left(7), right(7);
    left.AppendRecord(qxtest::MakeAgentRecord(0, 1));
    left.AppendRecord(qxtest::MakeAgentRecord(0, 3));
    right.AppendRecord(qxtest::MakeAgentRecord(0, 2));
    AgentFrameRecord three = qxtest::MakeAgentRecord(1, 3);
    right.AppendRecord(three);
    left.Merge(right);
    ASSERT_EQ(left.GetRecordCount(), 3);
    EXPECT_EQ(left.GetAgentIdAt(0), 1);
    EXPECT_EQ(left.GetAgentIdAt(1), 2);
    EXPECT_EQ(left.GetAgentIdAt(2), 3);
    AgentFrameRecord merged;
    ASSERT_TRUE(left.GetAgentRecord(3, merged));
    EXPECT_EQ(merged.x, three.x);

    FrameDataRevision seven(std::make_unique<FrameData>(left)), eight(std::make_unique<FrameData>(FrameData(8)));
    EXPECT_EQ(eight.Merge(seven), -1);

    std::stringstream bytes;
    left.WriteToStream(bytes);
    FrameData back;
    ASSERT_TRUE(back.ReadFromStream(bytes));
    EXPECT_EQ(back.GetFrameNumber(), 7.0);
    EXPECT_EQ(back.FindAgentIndex(2), 1);
    std::stringstream shortStream(bytes.str().substr(0, 12));
    EXPECT_FALSE(back.ReadFromStream(shortStream));
}

TEST(FrameData, InterpolationTakesTheShortWayRound)
{
    FrameData lower(10), upper(11), out;
    AgentFrameRecord a = qxtest::MakeAgentRecord(0, 1), b = a;
    a.heading = 3.0f;
    b.heading = -3.0f;
    a.animationPhase = 0.9f;
    b.animationPhase = 0.1f;
    a.x = 0.0f;
    b.x = 4.0f;
    lower.AppendRecord(a);
    upper.AppendRecord(b);
    AgentFrameRecord onlyLower = qxtest::MakeAgentRecord(0, 2);
    lower.AppendRecord(onlyLower);
    upper.AppendRecord(qxtest::MakeAgentRecord(0, 3));

    FrameData::Interpolate(out, lower, upper, 10.25);
    AgentFrameRecord r;
    ASSERT_TRUE(out.GetAgentRecord(1, r));
    EXPECT_NEAR(r.heading, 3.0708, 1e-3);
    EXPECT_FLOAT_EQ(r.x, 1.0f);
    FrameData::Interpolate(out, lower, upper, 10.5);
    ASSERT_TRUE(out.GetAgentRecord(1, r));
    EXPECT_NEAR(r.animationPhase < 0.5f ? r.animationPhase : r.animationPhase - 1.0f, 0.0f, 1e-5);
    ASSERT_TRUE(out.GetAgentRecord(2, r));
    EXPECT_EQ(r.x, onlyLower.x);
    EXPECT_EQ(out.FindAgentIndex(3), -1);
}

TEST(ElevatorFrameData, DoorCodesAndBlends)
{
    EXPECT_EQ(ElevatorFrameData::EncodeDoorState(2, 0.5f), 63);
    EXPECT_EQ(ElevatorFrameData::EncodeDoorState(3, 0.5f), -64);
    std::int32_t state;
    float openness;
    ElevatorFrameData::DecodeDoorState(63, state, openness);
    EXPECT_EQ(state, 2);
    EXPECT_NEAR(openness, 0.496f, 1e-3);
    ElevatorFrameData::DecodeDoorState(-64, state, openness);
    EXPECT_EQ(state, 3);
    EXPECT_FLOAT_EQ(openness, 0.5f);

    struct Case {
        int lowerState; float a; int upperState; float b; double t; int state; float openness;
    } cases[] = {
        {2, 0.8f, 3, 0.6f, 0.25, 2, 0.95f},  // opening, then closing
        {2, 0.8f, 3, 0.6f, 0.5, 3, 0.9f},
        {3, 0.4f, 2, 0.2f, 0.5, 3, 0.1f},    // closing, then opening
        {3, 0.4f, 2, 0.2f, 0.75, 2, 0.05f},
        {0, 1.0f, 1, 0.0f, 0.25, 3, 0.75f},  // open to closed
    };
    for (const auto& c : cases) {
        ElevatorFrameData lower(4), upper(5), out;
        lower.AppendRecord(7, 0.0f, c.lowerState, c.a);
        lower.AppendRecord(9, 3.0f, 1, 0.0f);
        upper.AppendRecord(7, 10.0f, c.upperState, c.b);
        ElevatorFrameData::Interpolate(out, lower, upper, 4.0 + c.t);
        ElevatorFrameState s;
        ASSERT_TRUE(out.GetElevatorState(7, s));
        EXPECT_EQ(s.DoorState, c.state) << c.t;
        EXPECT_NEAR(s.Openness, c.openness, 0.01) << c.t;
        EXPECT_NEAR(s.Elevation, 10.0 * c.t, 1e-5);
        ASSERT_TRUE(out.GetElevatorState(9, s));
        EXPECT_FLOAT_EQ(s.Elevation, 3.0f);
    }
}

TEST(FrameDataCacheTest, PlaybackFramesThroughTheFile)
{
    qxtest::TempFolder folder("qx_cache");
    std::string error;
    auto connection = Connection::CreateForWriting(folder.File("c.qxdb"), error, false);
    ASSERT_TRUE(connection);
    SimulationStartRevision start("p", "w", 1, 0.1, 0, 10, "11.8.14.0", 8, 0, "");
    ASSERT_TRUE(connection->WriteRevision(start));
    for (int f = 0; f < 3; ++f) {
        FrameDataRevision frame(std::make_unique<FrameData>(qxtest::MakeFrame(f, 4)));
        ASSERT_TRUE(connection->WriteRevision(frame));
        auto elevators = std::make_unique<ElevatorFrameData>(f);
        elevators->AppendRecord(11, static_cast<float>(f), 1, 0.0f);
        ElevatorFrameDataRevision elevatorRevision(std::move(elevators));
        ASSERT_TRUE(connection->WriteRevision(elevatorRevision));
    }
    FrameDataCache cache;
    FrameData out;
    ASSERT_TRUE(cache.GetFrame(*connection, 2.5, out));  // past the last: the last frame
    EXPECT_EQ(out.GetFrameNumber(), 2.0);
    ASSERT_TRUE(cache.GetFrame(*connection, 3.0, out));
    EXPECT_EQ(out.GetFrameNumber(), 2.0);
    ASSERT_TRUE(cache.GetFrame(*connection, 1.5, out));
    EXPECT_EQ(out.GetFrameNumber(), 1.5);
    EXPECT_EQ(out.GetRecordCount(), 4);

    ElevatorFrameData elevators;
    elevators.ReadFromDatabase(*connection, 1, "main");
    ElevatorFrameState s;
    ASSERT_TRUE(elevators.GetElevatorState(11, s));
    EXPECT_FLOAT_EQ(s.Elevation, 1.0f);
    elevators.ReadFromDatabase(*connection, 40, "main");
    EXPECT_EQ(elevators.GetRecordCount(), 0);
    EXPECT_FALSE(elevators.GetElevatorState(11, s));
    EXPECT_EQ(s.ElevatorID, -1);
    EXPECT_EQ(s.DoorState, 1);
}
