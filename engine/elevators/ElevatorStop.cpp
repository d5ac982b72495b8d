#include "engine/elevators/ElevatorStop.h"

const ElevatorStop& ElevatorStop::Invalid()
{
    static const ElevatorStop S_invalid;
    return S_invalid;
}

bool ElevatorStop::operator<(const ElevatorStop& other) const
{
    if (id == other.id)
        return false;
    if (height != other.height)
        return height < other.height;
    if (order >= 0 && other.order >= 0)
        return order < other.order;
    return name.compare(other.name) < 0;
}
