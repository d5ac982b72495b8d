#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/elevators/ListElevatorComputer.h"
#include "tests/support/EchoTranslator.h"

namespace {

using E = ElevatorCarEnums;

ElevatorStop Stop(int id, double height, const std::string& name = std::string())
{
    return ElevatorStop(ElevatorStop::ConnectionBoth, id, height, id, name);
}

// The car's consistency check is protected; the car and this test reach it.
struct Computer : ListElevatorComputer {
    using ElevatorComputer::IsValid;
};

std::vector<int> Ids(const std::vector<ElevatorStopRequest>& requests)
{
    std::vector<int> ids;
    for (const auto& r : requests)
        ids.push_back(r.stop.id);
    return ids;
}

const ElevatorStop kLobby = Stop(0, 0.0, "Lobby");
const ElevatorStop kLevel3 = Stop(3, 9.0, "Level 3");
const ElevatorStop kLevel5 = Stop(5, 15.0, "Level 5");

TEST(ListElevatorComputer, NewComputerAndRestStop)
{
    Computer computer;
    EXPECT_EQ(computer.GetNextRequest().stop.id, -1);
    EXPECT_EQ(computer.GetNextRequest().direction, E::DirectionNone);
    EXPECT_FALSE(computer.HasTarget());
    EXPECT_TRUE(computer.IsValid());
    EXPECT_FALSE(computer.MergesAtOpenStop());

    computer.SetCurrentStop(kLobby);
    computer.restStop = kLevel3;
    EXPECT_EQ(computer.GetTarget().id, 3);
    EXPECT_TRUE(computer.IsTargetRestStop());
    computer.Depart(kLobby);
    computer.BeginTravel(kLevel3);
    EXPECT_EQ(computer.GetReferenceStop().id, 3);
    computer.ClearServiceList();
    EXPECT_TRUE(computer.travelling);  // still heading for the rest stop
    EXPECT_TRUE(computer.IsValid());
}

TEST(ListElevatorComputer, RequestsAreServedInArrivalOrder)
{
    Computer computer;
    computer.SetCurrentStop(kLobby);
    computer.AddTrip(kLevel3, kLevel5);
    EXPECT_EQ(Ids(computer.GetStops()), (std::vector<int>{3, 5}));
    EXPECT_EQ(computer.GetStops()[0].direction, E::DirectionNone);
    EXPECT_TRUE(computer.HasRequest(kLevel3, E::DirectionUp));
    EXPECT_TRUE(computer.IsStopScheduled(kLevel5));
    EXPECT_FALSE(computer.IsStopScheduled(kLobby));

    computer.Depart(kLobby);
    EXPECT_EQ(computer.currentStop.id, -1);
    EXPECT_EQ(computer.currentStop.name, "Lobby");  // only the id is cleared
    computer.BeginTravel(kLevel3);
    computer.position = 9.0;
    computer.Arrive(kLevel3);
    EXPECT_EQ(computer.currentStop.id, 3);
    EXPECT_FALSE(computer.travelling);
    EXPECT_EQ(Ids(computer.GetStops()), (std::vector<int>{5}));
    EXPECT_TRUE(computer.IsValid());

    // Arriving while not travelling: the stop stays, the front request goes.
    computer.Arrive(kLevel5);
    EXPECT_EQ(computer.currentStop.id, 3);
    EXPECT_EQ(computer.GetRequestCount(), 0);
    computer.TakeDirection(kLevel3, E::DirectionUp);
    computer.DoorsClosing(kLevel3);
    EXPECT_EQ(computer.serviceDirection, E::DirectionNone);
}

TEST(ListElevatorComputer, TripToServiceTargetEndsWithTheStop)
{
    Computer computer;
    std::vector<int> trip;
    computer.AddRequest(kLobby, E::DirectionUp);
    computer.AddRequest(kLevel5, E::DirectionNone);
    computer.GetTripToServiceTarget(kLevel5, E::DirectionUp, trip);
    EXPECT_EQ(trip, (std::vector<int>{0, 5}));
    computer.ClearRequests();
    computer.AddRequest(kLevel5, E::DirectionNone);
    computer.AddRequest(kLobby, E::DirectionNone);
    trip.clear();
    computer.GetTripToServiceTarget(kLevel5, E::DirectionUp, trip);
    EXPECT_EQ(trip, (std::vector<int>{5, 0, 5}));
}

TEST(ListElevatorComputer, ValidityChecksPositionAndTravel)
{
    Computer computer;
    computer.SetCurrentStop(kLevel3);
    for (const auto& [position, valid] : std::vector<std::pair<double, bool>>{
             {9.005, true}, {8.995, true}, {9.02, false}, {std::nan(""), false},
             {std::numeric_limits<double>::infinity(), false}}) {
        computer.position = position;
        EXPECT_EQ(computer.IsValid(), valid) << position;
    }
    computer.position = 9.0;
    computer.travelling = true;  // at a stop and travelling
    EXPECT_FALSE(computer.IsValid());
    computer.Depart(kLevel3);
    computer.position = 20.0;  // between stops: no height check
    EXPECT_TRUE(computer.IsValid());
}

TEST(ListElevatorComputer, CopiedStateDropsTravelToAQueuedRequest)
{
    Computer old;
    old.name = "Car 1";
    old.AddRequest(kLevel5, E::DirectionUp);
    old.BeginTravel(kLevel5);
    Computer replacement;
    replacement.CopyStateFrom(old);
    EXPECT_EQ(replacement.name, "Car 1");
    EXPECT_FALSE(replacement.travelling);
    EXPECT_EQ(replacement.serviceDirection, E::DirectionNone);
    EXPECT_EQ(replacement.GetRequestCount(), 0);
    for (const auto& request : old.GetStops())
        replacement.AddRequest(request);
    EXPECT_EQ(replacement.GetRequestCount(), 1);
}

TEST(ListElevatorComputer, Description)
{
    Computer computer;
    computer.AddRequest(kLobby, E::DirectionUp);
    computer.AddRequest(kLevel3, E::DirectionNone);
    computer.serviceDirection = E::DirectionUp;
    EXPECT_EQ(computer.GetDescription(), "servicing Up: [Lobby:U, Level 3:N]");
    qxtest::EchoTranslatorGuard translator;
    EXPECT_EQ(computer.GetDescription(),
              "ctxElevator|servicing ctxElevatorDirection|Up: [Lobby:ctxElevatorDirection|U, Level "
              "3:ctxElevatorDirection|N]");
}

}  // namespace
