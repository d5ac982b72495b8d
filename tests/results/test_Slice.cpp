#include <gtest/gtest.h>

#include "core/TimeRange.h"
#include "results/AgentInfoRevision.h"
#include "results/AgentLifetimeRevision.h"
#include "results/CurrentFloorRevision.h"
#include "results/DbStatement.h"
#include "results/FrameDataRevision.h"
#include "results/ResultsConnection.h"
#include "results/SimulationEndRevision.h"
#include "results/SimulationStartRevision.h"
#include "results/TallyValueRevision.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

using namespace resultdb;

namespace {

std::string Column(Connection& connection, const std::string& sql)
{
    auto statement = connection.Prepare(sql);
    std::string out;
    if (statement && statement->Begin()) {
        while (statement->Step())
            out += statement->GetText("V") + ";";
        statement->Reset();
    }
    return out;
}

}  // namespace

TEST(Slice, ASliceHoldsTheFramesOfItsRangeAndClipsLifetimes)
{
    qxtest::TempFolder folder("qx_slice");
    std::string error;
    {
        auto source = Connection::CreateForWriting(folder.File("source.qxdb"), error, false);
        ASSERT_TRUE(source);
        SimulationStartRevision start("p", "w", 1, 0.1, 0, 4, "11.8.14.0", 8, 0, "");
        ASSERT_TRUE(source->WriteRevision(start));
        for (int f = 0; f <= 39; ++f) {
            FrameDataRevision frame(std::make_unique<FrameData>(qxtest::MakeFrame(f, 2)));
            ASSERT_TRUE(source->WriteRevision(frame));
        }
        for (DatabaseRevision* row : std::initializer_list<DatabaseRevision*>{
                 new AgentLifetimeRevision(1, 5, 12), new AgentLifetimeRevision(2, 21, 30),
                 new AgentInfoRevision(1, 0, 0, 1.0f, 1.7, 0.0f, 0), new AgentInfoRevision(2, 0, 0, 1.0f, 1.7, 0.0f, 0),
                 new CurrentFloorRevision(1, 5, 12, 3.0), new TallyValueRevision(8, 0, 39, 4.0),
                 new SimulationEndRevision(39)}) {
            EXPECT_TRUE(source->WriteRevision(*row)) << row->GetTypeName();
            delete row;
        }
        source->Close();
    }
    auto slice = Connection::CreateForWriting(folder.File("slice.qxdb"), error, true);
    ASSERT_TRUE(slice);
    ASSERT_TRUE(slice->AttachDatabase(folder.File("source.qxdb"), "src"));
    ASSERT_TRUE(slice->CopySlice("src", TimeRange(1, 2), false));
    EXPECT_FALSE(slice->CopySlice("src; DROP TABLE Frames", TimeRange(1, 2), false));
    EXPECT_EQ(Column(*slice, "SELECT min(FrameNumber) || '-' || max(FrameNumber) || '/' || count(*) AS V FROM Frames;"),
              "10-19/10;");
    EXPECT_EQ(Column(*slice, "SELECT AgentID || ':' || FirstFrame || '-' || LastFrame AS V FROM AgentLifetimes;"),
              "1:10.0-12.0;");
    EXPECT_EQ(Column(*slice, "SELECT AgentID AS V FROM AgentInfo;"), "1;");
    EXPECT_EQ(Column(*slice, "SELECT FirstFrame || '-' || LastFrame AS V FROM CurrentFloorStates;"), "5.0-12.0;");
    EXPECT_EQ(slice->GetLastValidFrame(), 19);
    EXPECT_TRUE(slice->IsCreatedAsSlice());
    EXPECT_TRUE(slice->DetachDatabase("src"));
}
