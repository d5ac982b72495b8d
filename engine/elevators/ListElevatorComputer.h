#pragma once

// The first-in, first-out elevator computer: requests are served in the
// order they arrived; one stop may be queued many times, in any direction.

#include <deque>
#include <string>
#include <vector>

#include "engine/elevators/ElevatorComputer.h"

class ListElevatorComputer : public ElevatorComputer {
public:
    bool MergesAtOpenStop() const override { return false; }
    void Arrive(const ElevatorStop& stop) override;
    void CancelTravel(const ElevatorStop& stop) override;
    void DoorsClosing(const ElevatorStop& stop) override;
    const ElevatorStopRequest& GetNextRequest() const override;
    bool HasRequest(const ElevatorStop& stop, DirectionType direction) const override;
    int GetRequestCount() const override { return static_cast<int>(requests_.size()); }
    std::vector<ElevatorStopRequest> GetStops() const override;
    void TakeDirection(const ElevatorStop& stop, DirectionType direction) override;
    void GetTripToServiceTarget(const ElevatorStop& stop, DirectionType direction,
                                std::vector<int>& trip) const override;
    /// "servicing Up: [Lobby:U, Level 3:N]", translated.
    std::string GetDescription() const override;
    void AddRequest(const ElevatorStopRequest& request) override;
    void AddTrip(const ElevatorStopRequest& origin, const ElevatorStopRequest& destination) override;
    void ClearRequests() override { requests_.clear(); }

    using ElevatorComputer::AddRequest;
    using ElevatorComputer::AddTrip;

private:
    void PopFrontFor(const ElevatorStop& stop);

    std::deque<ElevatorStopRequest> requests_;
};
