#include "core/Clock.h"

#include <cmath>

#include "core/ClockText.h"

Clock::Clock(double frameRate, std::int32_t firstFrame, std::int32_t lastFrame)
    : frameLength_(1.0 / frameRate), firstFrame_(firstFrame), lastFrame_(lastFrame), currentFrame_(firstFrame)
{
}

double Clock::GetCurrentSecond() const
{
    return currentFrame_ * frameLength_;
}

int Clock::GetCurrentSecondAsInt() const
{
    return static_cast<int>(std::floor(currentFrame_ * frameLength_ + 0.4999 * frameLength_));
}

std::string Clock::GetElapsedFramesString() const
{
    return std::to_string(static_cast<std::int64_t>(currentFrame_) - firstFrame_);
}

void Clock::GetHoursMinutesSeconds(int& hours, int& minutes, int& seconds) const
{
    SecondsToHoursMinutesSeconds(std::trunc(GetCurrentSecond()), hours, minutes, seconds);
}

std::string Clock::GetTimeString() const
{
    return FormatSecondsAsClockText(GetCurrentSecond());
}

std::string Clock::GetTimeOfDayString() const
{
    return FormatSecondsAsTimeOfDayText(GetCurrentSecond());
}

void Clock::SetUpRun(int frameRate, double startSecond, double endSecond)
{
    frameLength_ = 1.0 / frameRate;
    firstFrame_ = static_cast<std::int32_t>(std::trunc(startSecond / frameLength_));
    lastFrame_ = static_cast<std::int32_t>(std::trunc(endSecond / frameLength_));
    currentFrame_ = firstFrame_;
}
