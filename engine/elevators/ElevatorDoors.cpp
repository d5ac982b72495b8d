#include "engine/elevators/ElevatorDoors.h"

#include <algorithm>

#include "core/Clock.h"

void ElevatorDoors::Reset(bool open)
{
    lastFrame_ = 0;
    state_ = open ? ElevatorCarEnums::DoorOpen : ElevatorCarEnums::DoorClosed;
    now_ = 0.0;
    stateStart_ = 0.0;
    holdRemaining_ = 0.0;
    closeWhenDone_ = false;
}

void ElevatorDoors::Open(bool closeWhenDone)
{
    holdRemaining_ = openUnusedDuration_;
    closeWhenDone_ = closeWhenDone;
    if (state_ == ElevatorCarEnums::DoorClosed || state_ == ElevatorCarEnums::DoorClosing)
        SetState(ElevatorCarEnums::DoorOpening);
}

void ElevatorDoors::RequestClose()
{
    if (state_ == ElevatorCarEnums::DoorOpen || state_ == ElevatorCarEnums::DoorOpening)
        closeWhenDone_ = true;
}

void ElevatorDoors::ActivateDoorOpenSensor()
{
    // The extra second keeps doors that a stream of agents walks through open.
    if (state_ == ElevatorCarEnums::DoorOpen)
        holdRemaining_ = std::max(openAfterUseDuration_ + 1.0, holdRemaining_);
}

void ElevatorDoors::Update(const Clock& clock)
{
    const std::int32_t frame = clock.GetCurrentFrame();
    if (frame <= lastFrame_)
        return;
    lastFrame_ = frame;
    const double t = frame * clock.GetFrameLength();
    const double previous = now_;
    now_ = t;
    switch (state_) {
    case ElevatorCarEnums::DoorOpening:
        if (t - stateStart_ > openingDuration_)
            SetState(ElevatorCarEnums::DoorOpen);
        break;
    case ElevatorCarEnums::DoorOpen:
        holdRemaining_ = std::max(0.0, holdRemaining_ - (t - previous));
        if (closeWhenDone_ && holdRemaining_ <= 0.0) {
            SetState(ElevatorCarEnums::DoorClosing);
            closeWhenDone_ = false;
        }
        break;
    case ElevatorCarEnums::DoorClosing:
        if (t - stateStart_ > closingDuration_) {
            SetState(ElevatorCarEnums::DoorClosed);
            closeWhenDone_ = false;
        }
        break;
    case ElevatorCarEnums::DoorClosed:
        break;
    }
}

void ElevatorDoors::SetState(DoorStateType state)
{
    state_ = state;
    stateStart_ = now_;
}

double ElevatorDoors::GetTimeUntilOpen() const
{
    if (state_ != ElevatorCarEnums::DoorOpening)
        return 0.0;
    return std::max(0.0, openingDuration_ - Elapsed());
}

double ElevatorDoors::GetTimeUntilClosed() const
{
    switch (state_) {
    case ElevatorCarEnums::DoorOpen:
        return holdRemaining_ + closingDuration_;
    case ElevatorCarEnums::DoorOpening:
        return std::max(0.0, openingDuration_ - Elapsed()) + holdRemaining_ + closingDuration_;
    case ElevatorCarEnums::DoorClosing:
        return std::max(0.0, closingDuration_ - Elapsed());
    case ElevatorCarEnums::DoorClosed:
        break;
    }
    return 0.0;
}

float ElevatorDoors::GetOpenFraction() const
{
    double fraction = 0.0;
    switch (state_) {
    case ElevatorCarEnums::DoorOpen:
        fraction = 1.0;
        break;
    case ElevatorCarEnums::DoorOpening:
        // A zero duration (not raised to a frame yet) means already there.
        fraction = openingDuration_ > 0.0 ? Elapsed() / openingDuration_ : 1.0;
        break;
    case ElevatorCarEnums::DoorClosing:
        fraction = closingDuration_ > 0.0 ? 1.0 - Elapsed() / closingDuration_ : 0.0;
        break;
    case ElevatorCarEnums::DoorClosed:
        break;
    }
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

bool ElevatorDoors::IsValid() const
{
    if (openingDuration_ < 0 || openUnusedDuration_ < 0 || openAfterUseDuration_ < 0 || closingDuration_ < 0)
        return false;
    if (lastFrame_ < 0 || now_ < 0 || holdRemaining_ < 0)
        return false;
    if (now_ < stateStart_)
        return false;
    return !closeWhenDone_ || state_ == ElevatorCarEnums::DoorOpen || state_ == ElevatorCarEnums::DoorOpening;
}
