#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "attributes/Attribute.h"
#include "core/Clock.h"
#include "core/FineRandomGenerator.h"
#include "engine/sim/ConstantSingleShotSource.h"
#include "engine/sim/DistributionIntervalSource.h"
#include "engine/sim/FixedKeyedRateSource.h"
#include "engine/sim/InstantSource.h"
#include "engine/sim/RandomKeyedRateSource.h"
#include "engine/sim/UniformSingleShotSource.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/scene/UniformDistribution.h"
#include "tests/support/ExpectMessage.h"

namespace {

// A run at 5 frames per second; sources are initialised and started at frame
// `startFrame`, then asked frame by frame.
class Sources : public ::testing::Test {
protected:
    Sources() { settings.FindAttributeForUpdate(SettingsAttr::FrameRate::TypeId())->SetValue(5); }

    void Begin(FactorySource& source, int seed = 1, int startFrame = 0)
    {
        source.SetRandomGenerator(std::make_shared<FineRandomGenerator>(seed));
        ASSERT_TRUE(source.Init(db, &settings));
        clock.SetCurrentFrame(startFrame);
        source.Start(clock);
    }

    // Frame -> agents released, over `frames` frames from the clock's frame.
    std::map<int, int> Run(FactorySource& source, int frames)
    {
        std::map<int, int> released;
        for (int i = 0; i < frames; ++i) {
            if (const int due = source.GetDueCount(clock))
                released[clock.GetCurrentFrame()] += due;
            clock.AdvanceFrame();
        }
        return released;
    }

    static int Total(const std::map<int, int>& released)
    {
        int total = 0;
        for (const auto& [frame, count] : released)
            total += count;
        return total;
    }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
    Settings settings;
    Clock clock{5.0, 0, 100000};
};

TEST_F(Sources, InstantSourceTruncatesTheScaledCountAndComesOnce)
{
    InstantSource source(10);
    source.eventMultiplier = 1.25;
    Begin(source, 1, 40);
    EXPECT_EQ(Run(source, 20), (std::map<int, int>{{40, 12}}));
    EXPECT_EQ(source.GetExpectedCount(), 12);
    EXPECT_EQ(source.GetDuration(), 0);
    // A new activation starts from zero.
    clock.SetCurrentFrame(90);
    source.Start(clock);
    EXPECT_EQ(Run(source, 3), (std::map<int, int>{{90, 12}}));
}

TEST_F(Sources, ConstantSingleShotSpreadsEvenlyWithCarry)
{
    ConstantSingleShotSource source(10.0, 5);
    Begin(source);
    // 0.1 agents a frame: one every 2 s, first when the carry passes 0.5.
    EXPECT_EQ(Run(source, 60), (std::map<int, int>{{5, 1}, {15, 1}, {25, 1}, {35, 1}, {45, 1}}));
    EXPECT_EQ(source.GetExpectedCount(), 5);
    EXPECT_EQ(source.GetDuration(), 10);

    ConstantSingleShotSource shortShot(0.5, 3);  // stretched to one second
    EXPECT_DOUBLE_EQ(shortShot.LastKey().first, 1.0);
    Begin(shortShot);
    EXPECT_EQ(Total(Run(shortShot, 10)), 3);
}

TEST_F(Sources, CarryOfExactlyOneHalfWaitsForTheNextFrame)
{
    FixedKeyedRateSource source;
    EXPECT_EQ(source.AccumulateCount(0.5), 0);
    EXPECT_EQ(source.AccumulateCount(0.001), 1);
    EXPECT_EQ(source.AccumulateCount(0.0), 0);
    // More released than due: the deficit is carried.
    EXPECT_EQ(source.AccumulateCount(0.2), 0);
    EXPECT_EQ(source.AccumulateCount(0.8), 1);
}

TEST_F(Sources, KeysSnapToTheFrameGridAndInvalidTablesMakeNoAgents)
{
    FixedKeyedRateSource source;
    source.SetRate(0.31, 2.0);
    EXPECT_TRUE(source.HasKeyAt(0.4));
    source.SetRate(0.35, 3.0);
    std::vector<KeyedRateSource::Key> keys;
    source.GetKeys(keys);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_DOUBLE_EQ(keys[0].second, 3.0);

    FixedKeyedRateSource negative;
    negative.SetRate(0.0, 5.0);
    negative.SetRate(4.0, -1.0);
    EXPECT_FALSE(negative.IsTableValid());
    EXPECT_EQ(negative.GetDuration(), 0);
    Begin(negative);
    EXPECT_TRUE(Run(negative, 30).empty());

    FixedKeyedRateSource steps;
    steps.SetRate(0.0, 1.0);
    steps.SetRate(2.0, 3.0);
    steps.SetRate(4.0, 0.0);
    EXPECT_DOUBLE_EQ(steps.IntegrateRate(1.0, 3.0), 1.0 + 3.0);
    EXPECT_DOUBLE_EQ(steps.IntegrateRate(-5.0, 50.0), 2.0 + 6.0);
    EXPECT_DOUBLE_EQ(steps.IntegrateRate(5.0, 6.0), 0.0);
    EXPECT_DOUBLE_EQ(steps.RateAt(2.5), 3.0);
    EXPECT_DOUBLE_EQ(steps.RateAt(-0.01), 0.0);  // within the tolerance before the first key
    EXPECT_EQ(steps.NextKeyAfter(2.0).first, 4.0);
    EXPECT_EQ(steps.KeyBefore(2.0).first, 0.0);
    EXPECT_EQ(steps.NextKeyAfter(4.0), (KeyedRateSource::Key{0.0, -1.0}));
    EXPECT_EQ(steps.GetExpectedCount(), 8);
}

TEST_F(Sources, UniformSingleShotDrawsItsFramesFromTheSeed)
{
    auto frames = [this](int seed) {
        UniformSingleShotSource source(1.0, 3);
        Begin(source, seed);
        return Run(source, 10);
    };
    const std::map<int, int> first = frames(17);
    EXPECT_EQ(Total(first), 3);
    for (const auto& [frame, count] : first)
        EXPECT_LT(frame, 5);
    EXPECT_EQ(frames(17), first);
}

TEST_F(Sources, FractionalAgentComesWithItsProbability)
{
    int three = 0;
    const int runs = 2000;
    for (int seed = 1; seed <= runs; ++seed) {
        RandomKeyedRateSource source;
        source.SetRate(0.0, 2.3);
        source.SetRate(1.0, 0.0);
        Begin(source, seed);
        const int total = Total(Run(source, 5));
        ASSERT_TRUE(total == 2 || total == 3) << total;
        three += total == 3;
    }
    EXPECT_NEAR(static_cast<double>(three) / runs, 0.3, 0.04);
}

TEST_F(Sources, DistributionIntervalPlansTheRunAtStart)
{
    DistributionIntervalSource inside;
    inside.count = 7;
    inside.SetDistribution(std::make_shared<UniformDistribution>(0.0, 0.1));
    Begin(inside, 3, 10);
    EXPECT_EQ(Run(inside, 10), (std::map<int, int>{{10, 7}}));

    DistributionIntervalSource spread;
    spread.count = 50;
    spread.SetDistribution(std::make_shared<UniformDistribution>(0.0, 4.0));
    Begin(spread, 3, 10);
    EXPECT_EQ(spread.GetDuration(), 4);
    const std::map<int, int> released = Run(spread, 25);
    EXPECT_EQ(Total(released), 50);
    for (const auto& [frame, count] : released) {
        EXPECT_GE(frame, 10);
        EXPECT_LT(frame, 30);
    }
    DistributionIntervalSource copy;
    ASSERT_TRUE(copy.CopyFrom(spread));
    EXPECT_EQ(copy.count, 50);
    EXPECT_TRUE(copy.GetFrameTable().empty());
}

TEST_F(Sources, RandomSourceWithoutAGeneratorSaysSo)
{
    UniformSingleShotSource source(1.0, 3);
    source.SetName("Arrivals");
    ASSERT_TRUE(source.Init(db, &settings));
    source.Start(clock);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { source.GetDueCount(clock); },
                                          "The component \"Arrivals\" has no random generator."));
}

}  // namespace
