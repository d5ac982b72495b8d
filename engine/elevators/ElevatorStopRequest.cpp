#include "engine/elevators/ElevatorStopRequest.h"

const ElevatorStopRequest& ElevatorStopRequest::Invalid()
{
    static const ElevatorStopRequest S_invalid;
    return S_invalid;
}

std::string ElevatorStopRequest::GetDescription() const
{
    std::string text = stop.name.empty() ? std::to_string(stop.id) : stop.name;
    text += ":";
    text += GetElevatorDirectionLetter(direction);
    return text;
}
