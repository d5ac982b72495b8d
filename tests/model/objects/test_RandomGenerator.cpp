#include "core/FineRandomGenerator.h"
#include "core/RandomGenerator.h"
#include "model/objects/RandomGlobalID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kTwoTo32 = 4294967296.0;

std::vector<double> Draw(RandomGenerator& generator, int count)
{
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(generator.NextUniform());
    }
    return draws;
}

// A generator that counts its draws, to watch the base's warm-up.
class CountingGenerator : public RandomGenerator {
public:
    std::unique_ptr<RandomGenerator> Clone() const override
    {
        return std::make_unique<CountingGenerator>(*this);
    }
    void Seed(int seed) override
    {
        draws = 0;
        WarmUp(seed);
    }
    int draws = 0;

protected:
    double DrawUniform() override
    {
        ++draws;
        return 0.25;
    }
};

}  // namespace

TEST(RandomGenerator, WarmUpDiscardsSeedRemainderPlus127)
{
    struct Row {
        int seed;
        int discarded;
    };
    // The remainder keeps the seed's sign, so negative seeds discard fewer.
    const Row rows[] = {{0, 127},  {99, 226},     {-99, 28},          {1234, 161},
                        {-150, 77}, {5489, 216}, {2147483647, 174}, {-2147483647 - 1, 79}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seed);
        EXPECT_EQ(RandomGenerator::WarmUpDrawCount(row.seed), row.discarded);
        CountingGenerator generator;
        generator.Seed(row.seed);
        EXPECT_EQ(generator.draws, row.discarded);
    }
}

TEST(RandomGenerator, BaseForwardsDrawsAndStoresNoState)
{
    CountingGenerator generator;
    EXPECT_EQ(generator.NextUniform(), 0.25);
    EXPECT_EQ(generator(), 0.25);  // the interface's call form
    EXPECT_EQ(generator.draws, 2);

    std::ostringstream out;
    generator.WriteState(out);
    EXPECT_EQ(out.str(), "");
    std::istringstream in("1 2 3");
    generator.ReadState(in);
    EXPECT_EQ(in.tellg(), 0);  // nothing consumed
}

// Expected words come from an independent Mersenne-twister written from the
// reference algorithm (32-bit seeding, 624-word state), so they check Boost's
// engine, the warm-up count and the word-to-double rule x / 2^32 together.
TEST(FineRandomGenerator, FirstDrawsMatchTheReferenceTwister)
{
    struct Row {
        int seed;
        std::uint32_t words[3];
    };
    const Row rows[] = {
        {5489, {2960153730u, 3075629128u, 3213286615u}},
        {0, {3342968389u, 844314793u, 4078376611u}},
        {99, {329631783u, 3078652348u, 3110524544u}},
        {-99, {254004688u, 250424879u, 822042715u}},
        {1234, {4072158234u, 2629159904u, 2506734660u}},
        {-150, {3780019893u, 2026334555u, 3494839493u}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seed);
        FineRandomGenerator generator(row.seed);
        for (std::uint32_t word : row.words) {
            EXPECT_EQ(generator.NextUniform(), word / kTwoTo32);
        }
    }
}

TEST(FineRandomGenerator, FirstDrawIsTheStandardTwistersDrawAfterWarmUp)
{
    // The standard library's mt19937 is a second, independent engine with the
    // same seeding; its first word for the default seed is the well-known
    // 3499211612.
    std::mt19937 reference;
    ASSERT_EQ(reference(), 3499211612u);

    for (int seed : {1, 7, 42, -1, -42, 100, 65536, -2147483647 - 1}) {
        SCOPED_TRACE(seed);
        reference.seed(static_cast<std::uint32_t>(seed));
        reference.discard(static_cast<unsigned long long>(RandomGenerator::WarmUpDrawCount(seed)));
        FineRandomGenerator generator(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(generator.NextUniform(), reference() / kTwoTo32) << "draw " << i;
        }
    }
}

TEST(FineRandomGenerator, SameSeedSameSequenceAndReseedRestarts)
{
    FineRandomGenerator a(31337);
    FineRandomGenerator b(31337);
    const std::vector<double> first = Draw(a, 700);  // crosses a state refill
    EXPECT_EQ(first, Draw(b, 700));
    for (double u : first) {
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }

    a.Seed(31337);
    EXPECT_EQ(Draw(a, 700), first);
    a.Seed(31338);
    EXPECT_NE(Draw(a, 700), first);
}

TEST(FineRandomGenerator, CloneContinuesIndependently)
{
    FineRandomGenerator source(2024);
    Draw(source, 500);
    std::unique_ptr<RandomGenerator> clone = source.Clone();
    ASSERT_NE(dynamic_cast<FineRandomGenerator*>(clone.get()), nullptr);

    const std::vector<double> fromSource = Draw(source, 300);
    // Draws of the source did not move the clone, which must be bound to its
    // own engine.
    EXPECT_EQ(Draw(*clone, 300), fromSource);
    Draw(*clone, 50);
    FineRandomGenerator twin(2024);
    Draw(twin, 800);
    EXPECT_EQ(Draw(source, 10), Draw(twin, 10));
}

TEST(FineRandomGenerator, StateRoundTripContinuesTheSequence)
{
    // Taken mid-block and at a block boundary, where the engine's text form
    // must rewind its state.
    for (int drawn : {0, 1, 623, 624, 1000}) {
        SCOPED_TRACE(drawn);
        FineRandomGenerator source(77);
        Draw(source, drawn);
        std::stringstream state;
        source.WriteState(state);

        const std::string text = state.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 623);

        FineRandomGenerator restored(-5);
        restored.ReadState(state);
        EXPECT_FALSE(state.fail());
        EXPECT_EQ(Draw(restored, 1300), Draw(source, 1300));
    }
}

TEST(FineRandomGenerator, ShortOrMalformedStateLeavesGeneratorUnchanged)
{
    FineRandomGenerator source(9);
    std::stringstream full;
    source.WriteState(full);
    const std::string text = full.str();

    const std::string inputs[] = {
        "",
        "1 2 3",
        text.substr(0, text.size() / 2),
        "x" + text,
        "4294967296" + text.substr(text.find(' ')),  // a word wider than 32 bits
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input.substr(0, 20));
        FineRandomGenerator target(123);
        FineRandomGenerator expected(123);
        std::istringstream in(input);
        target.ReadState(in);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Draw(target, 50), Draw(expected, 50));
    }
}

TEST(NewRandomGlobalID, VersionFourIdentifiersUniqueAcrossThreads)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<qx::GlobalID>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&drawn, t] {
            for (int i = 0; i < kPerThread; ++i) {
                drawn[t].push_back(NewRandomGlobalID());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::set<qx::GlobalID> unique;
    for (const std::vector<qx::GlobalID>& ids : drawn) {
        for (const qx::GlobalID& id : ids) {
            EXPECT_NE(id, qx::GlobalID::Nil());
            EXPECT_EQ(id.bytes[6] >> 4, 4);        // version 4: random
            EXPECT_EQ(id.bytes[8] & 0xC0, 0x80);   // the standard variant
            unique.insert(id);
        }
    }
    EXPECT_EQ(unique.size(), static_cast<std::size_t>(kThreads * kPerThread));
}
