#pragma once

// The service list of one elevator car: the stops it still has to visit,
// each with the direction to leave it in, and the order of the visits; plus
// where the car stands, where it heads, which way it serves and where it
// rests when idle. The car feeds it requests and tells it every step of a
// stop cycle; the computer never moves the car or its doors.
//
// Only the simulation thread touches a computer; no lock.

#include <string>
#include <vector>

#include "engine/elevators/ElevatorCarEnums.h"
#include "engine/elevators/ElevatorStop.h"
#include "engine/elevators/ElevatorStopRequest.h"

class Clock;

class ElevatorComputer : public ElevatorCarEnums {
public:
    virtual ~ElevatorComputer() = default;

    /// Whether a request at the stop where an idle car stands with open
    /// doors may set the car's direction instead of being queued.
    virtual bool MergesAtOpenStop() const = 0;
    virtual void Update(const Clock& clock);
    /// The car commits to its next request: serves its direction, travels.
    virtual const ElevatorStopRequest& BeginTravel(const ElevatorStop& stop);
    /// The car stands at `stop` (only while travelling to a real stop).
    virtual void Arrive(const ElevatorStop& stop);
    virtual void CancelTravel(const ElevatorStop& stop);
    virtual void DoorsOpened(const ElevatorStop& stop);
    virtual void DoorsClosing(const ElevatorStop& stop);
    /// The car leaves its stop: the current stop's id becomes -1.
    virtual void Depart(const ElevatorStop& stop);
    /// The next request to serve, or the invalid request.
    virtual const ElevatorStopRequest& GetNextRequest() const = 0;
    virtual void SetCurrentStop(const ElevatorStop& stop);
    virtual bool HasRequest(const ElevatorStop& stop, DirectionType direction) const = 0;
    virtual int GetRequestCount() const = 0;
    /// Copies of all requests in serving order.
    virtual std::vector<ElevatorStopRequest> GetStops() const;
    /// An idle car (no requests, no direction) standing at `stop`.
    virtual bool IsServing(const ElevatorStop& stop, DirectionType direction) const;
    virtual void TakeDirection(const ElevatorStop& stop, DirectionType direction) = 0;
    /// Appends the ids of the stops the car would visit, in order, if a
    /// request for `stop` were added now, ending with the stop itself.
    virtual void GetTripToServiceTarget(const ElevatorStop& stop, DirectionType direction,
                                        std::vector<int>& trip) const;
    virtual bool IsStopScheduled(const ElevatorStop& stop) const;
    virtual std::string GetDescription() const;
    virtual void AddRequest(const ElevatorStopRequest& request) = 0;
    virtual void AddTrip(const ElevatorStopRequest& origin, const ElevatorStopRequest& destination) = 0;
    virtual void ClearRequests() = 0;

    void AddRequest(const ElevatorStop& stop, DirectionType direction);
    /// Two requests without direction: the origin, then the destination.
    void AddTrip(const ElevatorStop& origin, const ElevatorStop& destination);
    /// Drops every request and the direction; travelling survives only
    /// towards a rest stop that is not the current stop.
    void ClearServiceList();
    /// Takes over the other computer's car state (not its requests).
    void CopyStateFrom(const ElevatorComputer& other);
    /// The next request's stop, else a rest stop elsewhere, else invalid.
    const ElevatorStop& GetTarget() const;
    bool HasTarget() const;
    bool IsTargetRestStop() const;
    /// The current stop, else the target while travelling, else invalid.
    const ElevatorStop& GetReferenceStop() const;

    // The car reads and writes these directly.
    std::string name;
    DirectionType serviceDirection = DirectionNone;
    ElevatorStop currentStop;
    double position = 0.0;
    bool travelling = false;
    ElevatorStop restStop;

protected:
    /// The car's consistency check.
    virtual bool IsValid() const;

private:
    bool HasRestTarget() const { return restStop.id >= 0 && restStop.id != currentStop.id; }
    void EndTravelUnlessToRestStop();
};
