#pragma once

// The vocabulary of the elevator logic: the direction a car travels or serves,
// the state of its doors and the state of the car. An empty class that only
// holds the enumerations; the computers and several drivers derive from it.

#include <string>

class EnumNameTable;

class ElevatorCarEnums {
public:
    enum DirectionType { DirectionUp = 0, DirectionDown = 1, DirectionNone = 2 };
    enum DoorStateType { DoorOpen = 0, DoorClosed = 1, DoorOpening = 2, DoorClosing = 3 };
    enum CarStateType {
        CarIdle = 0,         ///< stationary, doors closed
        CarDoorsOpen = 1,    ///< stationary at a stop, doors fully open
        CarMoving = 2,       ///< travelling towards a target, doors closed
        CarDoorsMoving = 3,  ///< at a stop, doors opening or closing
    };
};

/// Directions by value, identifier ("DirectionUp") and display name ("Up"),
/// translated in context "ctxElevatorDirection".
const EnumNameTable& GetElevatorDirectionNameTable();

/// "(U)", "(D)" or "(N)", translated; empty for a value outside the three.
std::string GetElevatorDirectionTag(int direction);
/// "U", "D" or "N", translated; empty for a value outside the three.
std::string GetElevatorDirectionLetter(int direction);
