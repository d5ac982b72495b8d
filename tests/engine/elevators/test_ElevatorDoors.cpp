#include <gtest/gtest.h>

#include "core/Clock.h"
#include "engine/elevators/ElevatorDoors.h"

namespace {

using E = ElevatorCarEnums;

class ElevatorDoorsTest : public ::testing::Test {
protected:
    ElevatorDoorsTest() : clock(25.0, 0, 100000) { doors.Reset(false); }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceFrame();
            doors.Update(clock);
        }
    }

    Clock clock;  // 0.04 s frames
    ElevatorDoors doors;
};

TEST_F(ElevatorDoorsTest, OpenAfterTheOpeningDurationHasPassed)
{
    doors.Open(false);
    EXPECT_EQ(doors.GetState(), E::DoorOpening);
    EXPECT_DOUBLE_EQ(doors.GetTimeUntilOpen(), 1.9);
    EXPECT_DOUBLE_EQ(doors.GetTimeUntilClosed(), 1.9 + 3.0 + 2.9);
    Step(47);  // 1.88 s
    EXPECT_EQ(doors.GetState(), E::DoorOpening);
    EXPECT_NEAR(doors.GetOpenFraction(), 1.88 / 1.9, 1e-6);
    Step(1);  // 1.92 s: more than 1.9 s since opening began
    EXPECT_EQ(doors.GetState(), E::DoorOpen);
    EXPECT_FLOAT_EQ(doors.GetOpenFraction(), 1.0f);
    EXPECT_TRUE(doors.IsValid());
}

TEST_F(ElevatorDoorsTest, OpenDoorsStayOpenUntilAskedToClose)
{
    doors.Open(false);
    Step(2000);
    EXPECT_EQ(doors.GetState(), E::DoorOpen);
    EXPECT_DOUBLE_EQ(doors.GetHoldRemaining(), 0.0);
    doors.RequestClose();
    Step(1);
    EXPECT_EQ(doors.GetState(), E::DoorClosing);
    EXPECT_FALSE(doors.IsCloseWhenDone());
    // Closing: asking again changes nothing, the sensor neither.
    doors.RequestClose();
    doors.ActivateDoorOpenSensor();
    EXPECT_FALSE(doors.IsCloseWhenDone());
    EXPECT_DOUBLE_EQ(doors.GetHoldRemaining(), 0.0);
    Step(73);  // 2.92 s > 2.9 s
    EXPECT_EQ(doors.GetState(), E::DoorClosed);
    EXPECT_EQ(doors.GetTimeUntilClosed(), 0.0);
    EXPECT_FLOAT_EQ(doors.GetOpenFraction(), 0.0f);
}

TEST_F(ElevatorDoorsTest, SensorHoldsOpenDoorsAndOpenTurnsClosingDoorsBack)
{
    doors.Open(true);
    doors.ActivateDoorOpenSensor();  // opening: nothing
    EXPECT_DOUBLE_EQ(doors.GetHoldRemaining(), 3.0);
    Step(48);
    ASSERT_EQ(doors.GetState(), E::DoorOpen);
    Step(63);  // 2.52 s of the 3 s hold used: about 0.5 s left
    EXPECT_NEAR(doors.GetHoldRemaining(), 0.48, 1e-9);
    doors.ActivateDoorOpenSensor();
    EXPECT_DOUBLE_EQ(doors.GetHoldRemaining(), 3.0);
    Step(76);
    EXPECT_EQ(doors.GetState(), E::DoorClosing);
    doors.Open(false);
    EXPECT_EQ(doors.GetState(), E::DoorOpening);
}

TEST_F(ElevatorDoorsTest, AFrameIsCountedOnce)
{
    doors.Open(false);
    Step(10);
    const double before = doors.GetTimeUntilOpen();
    doors.Update(clock);
    doors.Update(clock);
    EXPECT_DOUBLE_EQ(doors.GetTimeUntilOpen(), before);
}

TEST_F(ElevatorDoorsTest, ZeroDurationsGiveAFractionNotNaN)
{
    doors.SetOpeningDuration(0.0);
    doors.Open(false);
    EXPECT_FLOAT_EQ(doors.GetOpenFraction(), 1.0f);
    doors.SetOpeningDuration(-1.0);
    EXPECT_FALSE(doors.IsValid());
}

}  // namespace
