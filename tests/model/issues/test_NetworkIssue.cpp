#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/issues/IssueSet.h"
#include "model/issues/NetworkIssue.h"
#include "tests/model/issues/IssueObjects.h"

using issuetest::Id;
using issuetest::Store;

TEST(NetworkIssue, GoalLineIssuesNameTheLineAndTheirSubject)
{
    auto store = std::make_shared<Store>();
    store->Add(1, "Link 1", "Link");
    struct Case {
        std::shared_ptr<NetworkIssue> issue;
        int code;
        const char* summary;
        const char* description;
    };
    const Case cases[] = {
        {MakeGoalLineEndsOffFloorIssue("Ball goal line", ""), 3002, "Ball goal line not connected to a floor",
         "The ball goal line is not connected to a floor.  Please ensure that both ends of the goal line are "
         "positioned above the same floor and more than 0.2m away from the floor edge."},
        // A named line reads "<name> <type>" in both texts.
        {MakeGoalLinePointsOffFloorIssue("Wait space line", "Queue"), 3003, "Queue wait space line not connected to a floor",
         "The Queue wait space line is not connected to a floor.  Please ensure that all points of the goal line are "
         "positioned above the same floor and more than 0.2m away from the floor edge."},
        {MakeGoalLinesOnSameFloorIssue(), 3004, "Goal lines are on the same floor",
         "The ball and box goal lines are on the same floor. Ensure that each goal line is on a different floor."},
        {MakeGoalLineOffObjectIssue("  Portal goal line", ""), 3005, "  Portal goal line not connected to its object",
         "The   portal goal line is not connected to its object.  Please ensure that all points of the goal line are "
         "positioned above the object."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), Issue::ERROR);
        IssueSet set;
        set.PushObjectContext(store->GetObjectById(Id(1)));
        set.AddIssue(c.issue);
        const CompiledIssue record = c.issue->Compile(store);
        EXPECT_EQ(record.title, "Link 1") << c.code;
        EXPECT_EQ(record.summary, c.summary) << c.code;
        EXPECT_EQ(record.description, c.description) << c.code;
    }
    EXPECT_FALSE(MakeGoalLineEndsOffFloorIssue("Box goal line", "")->HasData("GoalLineName"));
}
