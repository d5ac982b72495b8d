#pragma once

// The height-ordered stop requests of one sweep of a car: at most one request
// per stop, served from the lowest stop up (forward) or from the highest down
// (backward). While it holds two or more requests only the last in queue
// order may have no onward direction; Add keeps that so.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/elevators/ElevatorStopRequest.h"

class ElevatorStopRequestQueue {
public:
    using Visitor = std::function<void(const ElevatorStopRequest&)>;

    explicit ElevatorStopRequestQueue(bool forward = true) : forward(forward) {}

    /// Inserts the request, or merges it into the one at its stop (which
    /// keeps its direction unless that is none), and sets the onward
    /// directions so the sweep continues through it.
    void Add(const ElevatorStopRequest& request);
    /// Removes the request at the stop's place; 0 or 1.
    std::size_t Remove(const ElevatorStop& stop);
    /// Empties the queue; the orientation stays.
    void Clear() { requests_.clear(); }

    bool Contains(const ElevatorStop& stop) const;
    /// A request at the stop's place whose direction is none or `direction`.
    bool HasRequest(const ElevatorStop& stop, ElevatorCarEnums::DirectionType direction) const;
    /// First and last in queue order; the invalid request when empty.
    const ElevatorStopRequest& Front() const;
    const ElevatorStopRequest& Back() const;
    /// The stop id after / before the stop's request in queue order; -1 with
    /// fewer than two requests or at the end. The stop must be queued.
    int GetNextStopId(const ElevatorStop& stop) const;
    int GetPreviousStopId(const ElevatorStop& stop) const;
    const ElevatorStopRequest& Find(const ElevatorStop& stop) const;
    void SetDirection(const ElevatorStop& stop, ElevatorCarEnums::DirectionType direction);
    /// Every request in queue order.
    void ForEach(const Visitor& visit) const;
    /// Every request strictly before the stop's place in queue order; the
    /// stop need not be queued.
    void ForEachBefore(const ElevatorStop& stop, const Visitor& visit) const;
    /// "F:[Lobby:U, 3:N]" (B for a backward queue).
    std::string GetDescription() const;

    std::size_t size() const { return requests_.size(); }
    bool empty() const { return requests_.empty(); }

    /// Served from the lowest stop upwards.
    bool forward = true;

private:
    // Height first, then the stop's order number; id and name play no part.
    using Key = std::pair<double, int>;
    static Key KeyOf(const ElevatorStop& stop) { return {stop.height, stop.order}; }
    /// The stop id of the request above (higher key) or below the stop's.
    int NeighbourStopId(const ElevatorStop& stop, bool higher) const;

    std::map<Key, ElevatorStopRequest> requests_;
};
