#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "api/DurationValuePair.h"
#include "api/GlobalId.h"
#include "api/IdValuePair.h"
#include "api/LevelOfService.h"
#include "api/ObstaclePoint.h"

using namespace Quorvix;

namespace {

TEST(ApiValueRecords, Defaults)
{
    const IdValuePair pair;
    EXPECT_FALSE(pair.GetId().IsValid());
    EXPECT_EQ(pair.GetValue(), 0.0);

    const DurationValuePair duration;
    EXPECT_EQ(duration.GetDurationInSeconds(), 0.0);
    EXPECT_EQ(duration.GetValue(), 0.0);

    const LevelOfService level;
    EXPECT_EQ(level.GetDensity(), 0.0f);
    EXPECT_EQ(level.GetStandard(), LevelOfServiceStandard::FRUIN_WALKWAY);
    EXPECT_EQ(level.GetLevel(), LevelOfServiceValue::A);

    const ObstaclePoint point;
    EXPECT_TRUE(point.GetPosition() == Vec3d(0, 0, 0));
    EXPECT_TRUE(point.GetNormal() == Vec3d(0, 0, 0));
}

TEST(ApiValueRecords, PairsKeepWhatTheyAreGiven)
{
    const GlobalId id = GlobalId::Generate();
    IdValuePair pair(id, 2.5);
    EXPECT_TRUE(pair.GetId() == id);
    EXPECT_EQ(pair.GetValue(), 2.5);

    const GlobalId other = GlobalId::Generate();
    pair.SetId(other);
    pair.SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(pair.GetId() == other);
    EXPECT_TRUE(std::isnan(pair.GetValue()));

    DurationValuePair duration(-5, 1);
    EXPECT_EQ(duration.GetDurationInSeconds(), -5.0);
    EXPECT_EQ(duration.GetValue(), 1.0);
    duration.SetDurationInSeconds(30);
    duration.SetValue(0.25);
    EXPECT_EQ(duration.GetDurationInSeconds(), 30.0);
    EXPECT_EQ(duration.GetValue(), 0.25);
}

}  // namespace
