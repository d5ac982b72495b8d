#include "engine/elevators/ElevatorStopRequestQueue.h"

#include <iterator>

void ElevatorStopRequestQueue::Add(const ElevatorStopRequest& request)
{
    auto [entry, inserted] = requests_.emplace(KeyOf(request.stop), request);
    if (!inserted && entry->second.direction == ElevatorCarEnums::DirectionNone)
        entry->second.direction = request.direction;
    if (requests_.size() < 2)
        return;

    const int order = request.stop.order;
    const int lowestOrder = requests_.begin()->first.second;
    const int highestOrder = std::prev(requests_.end())->first.second;
    const bool noDirection = request.direction == ElevatorCarEnums::DirectionNone;
    if (forward) {
        if (noDirection && order != highestOrder)
            entry->second.direction = ElevatorCarEnums::DirectionUp;
        if (order != lowestOrder && entry != requests_.begin()) {
            auto below = std::prev(entry);
            if (below->second.direction == ElevatorCarEnums::DirectionNone)
                below->second.direction = ElevatorCarEnums::DirectionUp;
        }
    } else {
        if (noDirection && order != lowestOrder)
            entry->second.direction = ElevatorCarEnums::DirectionDown;
        auto above = std::next(entry);
        if (order != highestOrder && above != requests_.end()) {
            if (above->second.direction == ElevatorCarEnums::DirectionNone)
                above->second.direction = ElevatorCarEnums::DirectionDown;
        }
    }
}

std::size_t ElevatorStopRequestQueue::Remove(const ElevatorStop& stop)
{
    return requests_.erase(KeyOf(stop));
}

bool ElevatorStopRequestQueue::Contains(const ElevatorStop& stop) const
{
    return requests_.count(KeyOf(stop)) != 0;
}

bool ElevatorStopRequestQueue::HasRequest(const ElevatorStop& stop, ElevatorCarEnums::DirectionType direction) const
{
    const auto found = requests_.find(KeyOf(stop));
    if (found == requests_.end())
        return false;
    return found->second.direction == ElevatorCarEnums::DirectionNone || found->second.direction == direction;
}

const ElevatorStopRequest& ElevatorStopRequestQueue::Front() const
{
    if (requests_.empty())
        return ElevatorStopRequest::Invalid();
    return forward ? requests_.begin()->second : requests_.rbegin()->second;
}

const ElevatorStopRequest& ElevatorStopRequestQueue::Back() const
{
    if (requests_.empty())
        return ElevatorStopRequest::Invalid();
    return forward ? requests_.rbegin()->second : requests_.begin()->second;
}

int ElevatorStopRequestQueue::GetNextStopId(const ElevatorStop& stop) const
{
    return NeighbourStopId(stop, forward);
}

int ElevatorStopRequestQueue::GetPreviousStopId(const ElevatorStop& stop) const
{
    return NeighbourStopId(stop, !forward);
}

int ElevatorStopRequestQueue::NeighbourStopId(const ElevatorStop& stop, bool higher) const
{
    if (requests_.size() < 2)
        return -1;
    const auto found = requests_.find(KeyOf(stop));
    if (found == requests_.end())
        return -1;
    if (higher) {
        const auto next = std::next(found);
        return next == requests_.end() ? -1 : next->second.stop.id;
    }
    return found == requests_.begin() ? -1 : std::prev(found)->second.stop.id;
}

const ElevatorStopRequest& ElevatorStopRequestQueue::Find(const ElevatorStop& stop) const
{
    const auto found = requests_.find(KeyOf(stop));
    return found == requests_.end() ? ElevatorStopRequest::Invalid() : found->second;
}

void ElevatorStopRequestQueue::SetDirection(const ElevatorStop& stop, ElevatorCarEnums::DirectionType direction)
{
    const auto found = requests_.find(KeyOf(stop));
    if (found != requests_.end())
        found->second.direction = direction;
}

void ElevatorStopRequestQueue::ForEach(const Visitor& visit) const
{
    if (forward) {
        for (const auto& [key, request] : requests_)
            visit(request);
    } else {
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
            visit(it->second);
    }
}

void ElevatorStopRequestQueue::ForEachBefore(const ElevatorStop& stop, const Visitor& visit) const
{
    const Key key = KeyOf(stop);
    if (forward) {
        for (auto it = requests_.begin(); it != requests_.end() && it->first < key; ++it)
            visit(it->second);
    } else {
        for (auto it = requests_.rbegin(); it != requests_.rend() && key < it->first; ++it)
            visit(it->second);
    }
}

std::string ElevatorStopRequestQueue::GetDescription() const
{
    std::string text = forward ? "F:[" : "B:[";
    bool first = true;
    ForEach([&](const ElevatorStopRequest& request) {
        if (!first)
            text += ", ";
        first = false;
        text += request.GetDescription();
    });
    return text + "]";
}
