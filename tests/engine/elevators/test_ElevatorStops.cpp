#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnumNameTable.h"
#include "engine/elevators/ElevatorCarEnums.h"
#include "engine/elevators/ElevatorStop.h"
#include "engine/elevators/ElevatorStopRequest.h"
#include "engine/elevators/ElevatorStopRequestQueue.h"

namespace {

using E = ElevatorCarEnums;

ElevatorStop Stop(int id, double height, int order, const std::string& name = std::string())
{
    return ElevatorStop(ElevatorStop::ConnectionBoth, id, height, order, name);
}

bool Equivalent(const ElevatorStop& a, const ElevatorStop& b)
{
    return !(a < b) && !(b < a);
}

TEST(ElevatorStop, OrderingRule)
{
    EXPECT_TRUE(Equivalent(Stop(4, 0, 0, "a"), Stop(4, 9, 3, "z")));
    EXPECT_TRUE(Stop(1, 2.0, 5) < Stop(2, 3.0, 0));
    EXPECT_TRUE(Stop(1, 3.0, 1) < Stop(2, 3.0, 2));
    EXPECT_FALSE(Stop(1, 3.0, 2) < Stop(2, 3.0, 1));
    // An unordered stop at the same height: the names decide, a prefix first.
    EXPECT_TRUE(Stop(1, 3.0, -1, "Level") < Stop(2, 3.0, 0, "Level 2"));
    EXPECT_FALSE(Stop(1, 3.0, 5, "b") < Stop(2, 3.0, -1, "a"));

    const ElevatorStop& invalid = ElevatorStop::Invalid();
    EXPECT_EQ(invalid.id, -1);
    EXPECT_EQ(invalid.connectionType, 3);
    EXPECT_EQ(invalid.order, -1);
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_TRUE(Stop(0, 0, 0).IsValid());
}

TEST(ElevatorStop, DirectionNames)
{
    const EnumNameTable& table = GetElevatorDirectionNameTable();
    EXPECT_EQ(table.IdentifierFromValue(E::DirectionDown), "DirectionDown");
    EXPECT_EQ(table.ValueFromIdentifier("DirectionNone"), E::DirectionNone);
    EXPECT_EQ(GetElevatorDirectionTag(E::DirectionUp), "(U)");
    EXPECT_EQ(GetElevatorDirectionTag(7), "");
}

std::string Queue(const ElevatorStopRequestQueue& queue)
{
    return queue.GetDescription();
}

TEST(ElevatorStopRequestQueue, AddKeepsTheSweepGoing)
{
    const ElevatorStop a = Stop(10, 0, 0, "A"), b = Stop(11, 5, 2, "B"), c = Stop(12, 3, 1, "C");

    ElevatorStopRequestQueue forward(true);
    EXPECT_EQ(Queue(forward), "F:[]");
    forward.Add({a, E::DirectionNone});
    forward.Add({b, E::DirectionNone});
    EXPECT_EQ(Queue(forward), "F:[A:U, B:N]");
    forward.Add({c, E::DirectionNone});
    EXPECT_EQ(Queue(forward), "F:[A:U, C:U, B:N]");

    ElevatorStopRequestQueue backward(false);
    EXPECT_EQ(Queue(backward), "B:[]");
    backward.Add({a, E::DirectionNone});
    backward.Add({b, E::DirectionNone});
    EXPECT_EQ(Queue(backward), "B:[B:D, A:N]");
    backward.Add({c, E::DirectionNone});
    EXPECT_EQ(Queue(backward), "B:[B:D, C:D, A:N]");

    // A given direction stays, even in the middle of a forward sweep.
    forward.Add({Stop(13, 4, 3, "M"), E::DirectionDown});
    EXPECT_EQ(forward.Find(Stop(13, 4, 3)).direction, E::DirectionDown);
}

TEST(ElevatorStopRequestQueue, OneRequestPerStopAndItsMergeRule)
{
    ElevatorStopRequestQueue queue;
    const ElevatorStop s = Stop(1, 3, 1, "S");
    queue.Add({s, E::DirectionNone});
    queue.Add({s, E::DirectionUp});
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.Front().direction, E::DirectionUp);
    queue.Add({s, E::DirectionDown});
    EXPECT_EQ(queue.Front().direction, E::DirectionUp);
    // Same height and order: the same place, whatever the id and name.
    queue.Add({Stop(99, 3, 1, "Other"), E::DirectionDown});
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.Front().stop.id, 1);

    EXPECT_TRUE(queue.HasRequest(s, E::DirectionUp));
    EXPECT_FALSE(queue.HasRequest(s, E::DirectionDown));
    queue.SetDirection(s, E::DirectionNone);
    EXPECT_TRUE(queue.HasRequest(s, E::DirectionDown));
    EXPECT_EQ(queue.Remove(s), 1u);
    EXPECT_EQ(queue.Remove(s), 0u);
    EXPECT_EQ(queue.Front().stop.id, -1);
    EXPECT_EQ(queue.Back().stop.id, -1);
    EXPECT_EQ(queue.Find(s).stop.id, -1);
}

TEST(ElevatorStopRequestQueue, NeighboursAndPartialVisitsFollowQueueOrder)
{
    const ElevatorStop s0 = Stop(0, 0, 0, "0"), s3 = Stop(3, 3, 1, "3"), s5 = Stop(5, 5, 2, "5");
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        ElevatorStopRequestQueue queue(forward);
        for (const ElevatorStop& s : {s0, s3, s5})
            queue.Add({s, E::DirectionNone});
        EXPECT_EQ(queue.Front().stop.id, forward ? 0 : 5);
        EXPECT_EQ(queue.Back().stop.id, forward ? 5 : 0);
        EXPECT_EQ(queue.GetNextStopId(s3), forward ? 5 : 0);
        EXPECT_EQ(queue.GetPreviousStopId(s3), forward ? 0 : 5);
        EXPECT_EQ(queue.GetNextStopId(forward ? s5 : s0), -1);
        EXPECT_EQ(queue.GetPreviousStopId(forward ? s0 : s5), -1);

        std::vector<int> before;
        queue.ForEachBefore(Stop(7, 4, 9), [&](const ElevatorStopRequest& r) { before.push_back(r.stop.id); });
        EXPECT_EQ(before, forward ? (std::vector<int>{0, 3}) : (std::vector<int>{5}));

        ElevatorStopRequestQueue copy = queue;
        queue.Clear();
        EXPECT_EQ(queue.forward, forward);
        EXPECT_EQ(copy.size(), 3u);
    }
    ElevatorStopRequestQueue single;
    single.Add({s3, E::DirectionNone});
    EXPECT_EQ(single.GetNextStopId(s3), -1);
    EXPECT_EQ(ElevatorStopRequest(Stop(8, 0, 0), E::DirectionUp).GetDescription(), "8:U");
}

}  // namespace
