#include "engine/elevators/ListElevatorComputer.h"

#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"

void ListElevatorComputer::PopFrontFor(const ElevatorStop& stop)
{
    if (!requests_.empty() && requests_.front().stop.id == stop.id)
        requests_.pop_front();
}

void ListElevatorComputer::Arrive(const ElevatorStop& stop)
{
    ElevatorComputer::Arrive(stop);
    PopFrontFor(stop);
}

void ListElevatorComputer::CancelTravel(const ElevatorStop& stop)
{
    ElevatorComputer::CancelTravel(stop);
    PopFrontFor(stop);
}

void ListElevatorComputer::DoorsClosing(const ElevatorStop&)
{
    if (requests_.empty())
        serviceDirection = DirectionNone;
}

const ElevatorStopRequest& ListElevatorComputer::GetNextRequest() const
{
    return requests_.empty() ? ElevatorStopRequest::Invalid() : requests_.front();
}

bool ListElevatorComputer::HasRequest(const ElevatorStop& stop, DirectionType direction) const
{
    for (const ElevatorStopRequest& request : requests_) {
        if (request.stop.id != stop.id)
            continue;
        if (request.direction == direction || request.direction == DirectionNone || direction == DirectionNone)
            return true;
    }
    return false;
}

std::vector<ElevatorStopRequest> ListElevatorComputer::GetStops() const
{
    return std::vector<ElevatorStopRequest>(requests_.begin(), requests_.end());
}

void ListElevatorComputer::TakeDirection(const ElevatorStop&, DirectionType direction)
{
    serviceDirection = direction;
}

void ListElevatorComputer::GetTripToServiceTarget(const ElevatorStop& stop, DirectionType,
                                                  std::vector<int>& trip) const
{
    int last = -1;
    bool appended = false;
    for (const ElevatorStopRequest& request : requests_) {
        trip.push_back(request.stop.id);
        last = request.stop.id;
        appended = true;
    }
    if (!appended || last != stop.id)
        trip.push_back(stop.id);
}

std::string ListElevatorComputer::GetDescription() const
{
    const std::string direction = TranslateEnumName(GetElevatorDirectionNameTable(), serviceDirection);
    std::string text = TranslateString("ctxElevator", "servicing %1");
    FormatArg(text, direction);
    text += ": [";
    bool first = true;
    for (const ElevatorStopRequest& request : requests_) {
        if (!first)
            text += ", ";
        first = false;
        text += request.GetDescription();
    }
    return text + "]";
}

void ListElevatorComputer::AddRequest(const ElevatorStopRequest& request)
{
    requests_.push_back(request);
}

void ListElevatorComputer::AddTrip(const ElevatorStopRequest& origin, const ElevatorStopRequest& destination)
{
    requests_.push_back(origin);
    requests_.push_back(destination);
}
