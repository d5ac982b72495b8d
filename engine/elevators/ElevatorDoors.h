#pragma once

// The door timer of one elevator car: doors run through opening, open,
// closing and closed on fixed durations, stay open while hold time is left,
// and close only once asked to. The car drives it once per frame.

#include <cstdint>

#include "engine/elevators/ElevatorCarEnums.h"

class Clock;

class ElevatorDoors {
public:
    using DoorStateType = ElevatorCarEnums::DoorStateType;

    /// Back to the start of a run: frame 0, time 0, no hold time, open or closed.
    void Reset(bool open);
    /// Starts or keeps the doors open with the unused hold time; closed or
    /// closing doors start opening.
    void Open(bool closeWhenDone);
    /// Open or opening doors close once the hold time has run out.
    void RequestClose();
    /// An agent passed through open doors: hold at least the after-use time
    /// plus one second.
    void ActivateDoorOpenSensor();
    /// Advances to the clock's frame; a frame not after the last one given
    /// changes nothing.
    void Update(const Clock& clock);
    /// A different state starts now.
    void SetState(DoorStateType state);
    DoorStateType GetState() const { return state_; }

    double GetTimeUntilOpen() const;
    double GetTimeUntilClosed() const;
    /// 0 closed to 1 open.
    float GetOpenFraction() const;
    bool IsValid() const;

    void SetOpeningDuration(double seconds) { openingDuration_ = seconds; }
    void SetOpenUnusedDuration(double seconds) { openUnusedDuration_ = seconds; }
    void SetOpenAfterUseDuration(double seconds) { openAfterUseDuration_ = seconds; }
    void SetClosingDuration(double seconds) { closingDuration_ = seconds; }
    double GetOpeningDuration() const { return openingDuration_; }
    double GetOpenUnusedDuration() const { return openUnusedDuration_; }
    double GetOpenAfterUseDuration() const { return openAfterUseDuration_; }
    double GetClosingDuration() const { return closingDuration_; }
    double GetHoldRemaining() const { return holdRemaining_; }
    bool IsCloseWhenDone() const { return closeWhenDone_; }

private:
    double Elapsed() const { return now_ - stateStart_; }

    double openingDuration_ = 1.9;
    double openUnusedDuration_ = 3.0;
    double openAfterUseDuration_ = 2.0;
    double closingDuration_ = 2.9;
    std::int32_t lastFrame_ = 0;
    double now_ = 0.0;
    DoorStateType state_ = ElevatorCarEnums::DoorClosed;
    double stateStart_ = 0.0;
    double holdRemaining_ = 0.0;
    bool closeWhenDone_ = false;
};
