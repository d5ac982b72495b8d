#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "tests/model/issues/IssueObjects.h"

namespace {

using issuetest::Store;

CompiledIssue CompileFor(const std::shared_ptr<Store>& store, SimObject* subject, const std::shared_ptr<Issue>& issue)
{
    IssueSet set;
    set.PushObjectContext(subject);
    set.AddIssue(issue);
    set.PopContext();
    return issue->Compile(store);
}

TEST(NetworkIssueTest, GoalLineTextsWithAndWithoutAName)
{
    auto store = std::make_shared<Store>();
    SimObject* door = store->Add(2, "Door A", "Portal");
    struct Case {
        std::shared_ptr<NetworkIssue> issue;
        std::string summary;
        std::string descriptionStart;
    };
    const Case cases[] = {
        {MakeGoalLineEndsOffFloorIssue("Portal goal line", ""), "Portal goal line not connected to a floor",
         "The portal goal line is not connected to a floor.  Please ensure that both ends"},
        {MakeGoalLineEndsOffFloorIssue("Elevator Stop", "Level %1"), "Level %1 elevator stop not connected to a floor",
         "The Level %1 elevator stop is not connected to a floor."},
        {MakeGoalLinePointsOffFloorIssue("Wait space line", ""), "Wait space line not connected to a floor",
         "The wait space line is not connected to a floor.  Please ensure that all points"},
        {MakeGoalLineOffObjectIssue("Wait space line", ""), "Wait space line not connected to its object",
         "The wait space line is not connected to its object.  Please ensure"},
        {MakeGoalLinesOnSameFloorIssue(), "Goal lines are on the same floor",
         "The ball and box goal lines are on the same floor. Ensure"},
    };
    for (const Case& c : cases) {
        const CompiledIssue record = CompileFor(store, door, c.issue);
        EXPECT_EQ(c.issue->GetLevel(), Issue::ERROR);
        EXPECT_EQ(record.title, "Door A") << c.issue->GetCode();
        EXPECT_EQ(record.summary, c.summary);
        EXPECT_EQ(record.description.rfind(c.descriptionStart, 0), 0u) << record.description;
    }
    // The name is stored only when there is one.
    EXPECT_FALSE(MakeGoalLineEndsOffFloorIssue("Portal goal line", "")->HasData("GoalLineName"));
    EXPECT_TRUE(MakeGoalLineEndsOffFloorIssue("Elevator stop", "L1")->HasData("GoalLineName"));
}

}  // namespace
