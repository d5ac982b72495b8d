#include "engine/elevators/ElevatorComputer.h"

#include <cmath>

void ElevatorComputer::Update(const Clock&) {}

const ElevatorStopRequest& ElevatorComputer::BeginTravel(const ElevatorStop&)
{
    const ElevatorStopRequest& next = GetNextRequest();
    serviceDirection = next.direction;
    travelling = true;
    return next;
}

void ElevatorComputer::Arrive(const ElevatorStop& stop)
{
    if (travelling && stop.id >= 0) {
        travelling = false;
        SetCurrentStop(stop);
    }
}

void ElevatorComputer::CancelTravel(const ElevatorStop&)
{
    travelling = false;
}

void ElevatorComputer::DoorsOpened(const ElevatorStop&) {}

void ElevatorComputer::DoorsClosing(const ElevatorStop&) {}

void ElevatorComputer::Depart(const ElevatorStop&)
{
    currentStop.id = -1;
}

void ElevatorComputer::SetCurrentStop(const ElevatorStop& stop)
{
    currentStop = stop;
}

std::vector<ElevatorStopRequest> ElevatorComputer::GetStops() const
{
    return {};
}

bool ElevatorComputer::IsServing(const ElevatorStop& stop, DirectionType) const
{
    return GetRequestCount() < 1 && serviceDirection == DirectionNone && currentStop.id >= 0 &&
           currentStop.id == stop.id;
}

void ElevatorComputer::GetTripToServiceTarget(const ElevatorStop& stop, DirectionType, std::vector<int>& trip) const
{
    trip.push_back(stop.id);
}

bool ElevatorComputer::IsStopScheduled(const ElevatorStop& stop) const
{
    return HasRequest(stop, DirectionNone);
}

std::string ElevatorComputer::GetDescription() const
{
    return std::string();
}

void ElevatorComputer::AddRequest(const ElevatorStop& stop, DirectionType direction)
{
    AddRequest(ElevatorStopRequest(stop, direction));
}

void ElevatorComputer::AddTrip(const ElevatorStop& origin, const ElevatorStop& destination)
{
    AddTrip(ElevatorStopRequest(origin, DirectionNone), ElevatorStopRequest(destination, DirectionNone));
}

void ElevatorComputer::EndTravelUnlessToRestStop()
{
    if (!travelling)
        return;
    if (GetNextRequest().stop.id >= 0)
        travelling = false;
    else if (restStop.id == -1 || restStop.id == currentStop.id)
        travelling = false;
}

void ElevatorComputer::ClearServiceList()
{
    EndTravelUnlessToRestStop();
    ClearRequests();
    serviceDirection = DirectionNone;
}

void ElevatorComputer::CopyStateFrom(const ElevatorComputer& other)
{
    name = other.name;
    serviceDirection = other.serviceDirection;
    currentStop = other.currentStop;
    position = other.position;
    travelling = other.travelling;
    restStop = other.restStop;
    EndTravelUnlessToRestStop();
    ClearRequests();
    serviceDirection = DirectionNone;
}

const ElevatorStop& ElevatorComputer::GetTarget() const
{
    const ElevatorStopRequest& next = GetNextRequest();
    if (next.stop.id >= 0)
        return next.stop;
    if (HasRestTarget())
        return restStop;
    return ElevatorStop::Invalid();
}

bool ElevatorComputer::HasTarget() const
{
    return GetNextRequest().stop.id >= 0 || HasRestTarget();
}

bool ElevatorComputer::IsTargetRestStop() const
{
    return GetNextRequest().stop.id == -1 && HasRestTarget();
}

const ElevatorStop& ElevatorComputer::GetReferenceStop() const
{
    if (currentStop.id >= 0)
        return currentStop;
    if (travelling)
        return GetTarget();
    return ElevatorStop::Invalid();
}

bool ElevatorComputer::IsValid() const
{
    if (HasTarget() && GetTarget().id < 0)
        return false;
    if (GetRequestCount() == 0 && HasRestTarget() && GetTarget().id != restStop.id)
        return false;
    const int count = GetRequestCount();
    if (count < 0 || static_cast<size_t>(count) != GetStops().size())
        return false;
    if (currentStop.id != -1 && travelling)
        return false;
    if (!std::isfinite(position))
        return false;
    if (currentStop.id >= 0) {
        const double difference = position - currentStop.height;
        if (difference < -0.01 || difference > 0.01)
            return false;
    }
    return true;
}
