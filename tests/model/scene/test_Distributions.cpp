#include "core/Distribution.h"
#include "core/DistributionNames.h"
#include "core/FineRandomGenerator.h"
#include "core/RandomGenerator.h"
#include "model/scene/ChoiceDistribution.h"
#include "model/scene/ConstantDistribution.h"
#include "model/scene/DiscreteDistribution.h"
#include "model/scene/DiscreteExponentialDistribution.h"
#include "model/scene/DiscreteLogNormalDistribution.h"
#include "model/scene/DiscreteNormalDistribution.h"
#include "model/scene/DiscreteTriangularDistribution.h"
#include "model/scene/DiscreteUniformDistribution.h"
#include "model/scene/DistributionFactory.h"
#include "model/scene/InvalidDistribution.h"

#include <gtest/gtest.h>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_real_distribution.hpp>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Hands out the draws a test lists, and counts them, so each branch of a
// sampling rule can be driven exactly. Running dry is a test fault.
class ScriptedGenerator : public RandomGenerator {
public:
    explicit ScriptedGenerator(std::vector<double> draws) : draws_(draws.begin(), draws.end()) {}
    std::unique_ptr<RandomGenerator> Clone() const override { return std::make_unique<ScriptedGenerator>(*this); }
    void Seed(int /*seed*/) override {}
    int used = 0;

protected:
    double DrawUniform() override
    {
        if (draws_.empty()) {
            throw std::logic_error("the scripted generator ran out of draws");
        }
        ++used;
        const double u = draws_.front();
        draws_.pop_front();
        return u;
    }

private:
    std::deque<double> draws_;
};

// Draws of a plain Boost mt19937 seeded as the fine generator documents
// (the seed's 32-bit pattern, then (seed % 100) + 127 discarded draws).
std::vector<double> ReferenceDraws(int seed, int count)
{
    boost::random::mt19937 engine(static_cast<uint32_t>(seed));
    boost::random::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < seed % 100 + 127; ++i) {
        unit(engine);
    }
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(unit(engine));
    }
    return draws;
}

TEST(Distributions, FixedSeedDrawsFollowTheGeneratorAndTheFormula)
{
    const int seed = 4242;
    const std::vector<double> u = ReferenceDraws(seed, 64);

    FineRandomGenerator generator(seed);
    UniformDistribution uniform(2.0, 5.0);
    EXPECT_DOUBLE_EQ(uniform.Sample(generator), u[0] * 3.0 + 2.0);
    EXPECT_DOUBLE_EQ(uniform.Sample(generator), u[1] * 3.0 + 2.0);

    // Polar method from the next pairs of draws, as a second, independent
    // reading of the rule; a wide range keeps the first accepted point.
    std::size_t next = 2;
    double z = 0.0;
    for (;;) {
        const double p = 2.0 * u[next] - 1.0;
        const double q = 2.0 * u[next + 1] - 1.0;
        next += 2;
        const double s = p * p + q * q;
        if (s > 0.0 && s < 1.0) {
            z = q * std::sqrt(-2.0 * std::log(s) / s);
            break;
        }
    }
    NormalDistribution normal(-100.0, 100.0, 1.5, 0.25);
    EXPECT_DOUBLE_EQ(normal.Sample(generator), z * 0.25 + 1.5);

    ExponentialDistribution exponential(1.0, 2.0, 1000.0);
    EXPECT_DOUBLE_EQ(exponential.Sample(generator), -std::log(u[next]) * 2.0 + 1.0);
}

TEST(Distributions, ADrawDependsOnTheGeneratorNotOnTheThread)
{
    const auto law = CreateDistribution(Distribution::DISCRETE_NORMAL);
    law->SetValues({0, 20, 10, 4});
    auto drawTen = [&law] {
        FineRandomGenerator generator(7);
        std::vector<double> draws;
        for (int i = 0; i < 10; ++i) {
            draws.push_back(law->Sample(generator));
        }
        return draws;
    };
    const std::vector<double> here = drawTen();
    std::vector<double> there;
    std::thread worker([&] { there = drawTen(); });
    worker.join();
    EXPECT_EQ(here, there);
}

TEST(Distributions, DegenerateLawsAnswerWithoutADraw)
{
    struct Case {
        const char* what;
        std::shared_ptr<Distribution> law;
        double expected;
    };
    const Case cases[] = {
        {"constant", std::make_shared<ConstantDistribution>(3.5), 3.5},
        {"invalid", std::make_shared<InvalidDistribution>(), 0.0},
        {"triangular min = max", std::make_shared<TriangularDistribution>(2, 2, 7), 2.0},
        {"triangular min > max", std::make_shared<TriangularDistribution>(5, 1, 3), 3.0},
        {"discrete triangular min = max", std::make_shared<DiscreteTriangularDistribution>(4, 4, 1), 4.0},
        {"normal min > max", std::make_shared<NormalDistribution>(5, 1, 9, 1), 9.0},
        {"discrete normal min > max", std::make_shared<DiscreteNormalDistribution>(5, 1, 8.6, 1), 9.0},
        // mu itself, not exp(mu)
        {"log-normal shift > max", std::make_shared<LogNormalDistribution>(20, 10, 1.5, 0.1), 1.5},
        {"discrete log-normal shift > max + 1", std::make_shared<DiscreteLogNormalDistribution>(20, 10, 1.5, 0.1), 1.0},
        {"exponential scale 0", std::make_shared<ExponentialDistribution>(0, 0, 10), 0.0},
        {"discrete exponential scale 0", std::make_shared<DiscreteExponentialDistribution>(0, 0, 10), 0.0},
        {"exponential shift > max", std::make_shared<ExponentialDistribution>(3, 2.5, 1), 5.5},
        {"discrete exponential shift > max + 1", std::make_shared<DiscreteExponentialDistribution>(3, 2.5, 1), 5.0},
        {"discrete without weights", std::make_shared<DiscreteDistribution>(), 0.0},
        {"discrete with one weight", std::make_shared<DiscreteDistribution>(std::vector<double>{0.2}, std::vector<double>{6}), 6.0},
        {"choice without weights", std::make_shared<ChoiceDistribution>(std::vector<double>{}, 4), 3.0},
        {"choice with one weight", std::make_shared<ChoiceDistribution>(std::vector<double>{2}, 4), 4.0},
    };
    for (const Case& c : cases) {
        ScriptedGenerator generator({});
        EXPECT_DOUBLE_EQ(c.law->Sample(generator), c.expected) << c.what;
        EXPECT_EQ(generator.used, 0) << c.what;
    }
}

TEST(Distributions, SamplingRulesOnScriptedDraws)
{
    // Discrete weights [1, 3]: U = 0.5 scales to r = 2, passes the first
    // weight (r becomes 1) and stops at the second.
    {
        DiscreteDistribution law({1, 3}, {10, 20});
        ScriptedGenerator generator({0.5});
        EXPECT_EQ(law.Sample(generator), 20.0);
    }
    // Weights summing exactly to 1 use the draw unscaled.
    {
        DiscreteDistribution law({0.25, 0.75}, {10, 20});
        ScriptedGenerator generator({0.25, 0.26});
        EXPECT_EQ(law.Sample(generator), 10.0);
        EXPECT_EQ(law.Sample(generator), 20.0);
    }
    // A weight without a value draws 0.
    {
        DiscreteDistribution law({1, 1, 1}, {10, 20});
        ScriptedGenerator generator({0.9});
        EXPECT_EQ(law.Sample(generator), 0.0);
    }
    // Choice walks its stored total.
    {
        ChoiceDistribution law({1, 1}, 4);
        ScriptedGenerator generator({0.1, 0.9});
        EXPECT_EQ(law.Sample(generator), 4.0);
        EXPECT_EQ(law.Sample(generator), 5.0);
    }
    // Discrete uniform 1..3 never reaches 4, even for the largest draw.
    {
        DiscreteUniformDistribution law(1, 3);
        ScriptedGenerator generator({0.0, 0.34, 0.67, 0.9999999999});
        EXPECT_EQ(law.Sample(generator), 1.0);
        EXPECT_EQ(law.Sample(generator), 2.0);
        EXPECT_EQ(law.Sample(generator), 3.0);
        EXPECT_EQ(law.Sample(generator), 3.0);
    }
    // Bounds beyond the 32-bit range are clamped to it rather than overflowing.
    {
        DiscreteUniformDistribution law(-3e9, 3e9);
        ScriptedGenerator generator({0.0, 0.9999999999});
        EXPECT_EQ(law.Sample(generator), -2147483648.0);
        EXPECT_LE(law.Sample(generator), 2147483647.0);
    }
    // Triangular 0..4 with mode 1: U below (m - a) / (b - a) = 0.25 takes the
    // lower branch a + sqrt((b - a) U (m - a)), else b - sqrt((b - a)(1 - U)(b - m)).
    {
        TriangularDistribution law(0, 4, 1);
        ScriptedGenerator generator({0.25, 0.5});
        EXPECT_DOUBLE_EQ(law.Sample(generator), 1.0);
        EXPECT_DOUBLE_EQ(law.Sample(generator), 4.0 - std::sqrt(4.0 * 0.5 * 3.0));
    }
    // Discrete triangular 0..2 spreads [0, 2] over [0, 3): x = 2 (U close to 1)
    // is pulled back into the last unit.
    {
        DiscreteTriangularDistribution law(0, 2, 2);
        ScriptedGenerator generator({1.0 - 1e-17, 0.5});
        EXPECT_EQ(law.Sample(generator), 2.0);
        // x = sqrt(2 * 0.5 * 2) = 1.414..., s = 2.12... -> 2
        EXPECT_EQ(law.Sample(generator), 2.0);
    }
    // Exponential: U = 0 gives infinity, which is rejected; the next draw counts.
    {
        ExponentialDistribution law(0, 2, 10);
        ScriptedGenerator generator({0.0, 0.5});
        EXPECT_DOUBLE_EQ(law.Sample(generator), -std::log(0.5) * 2.0);
        EXPECT_EQ(generator.used, 2);
    }
    // Normal polar method: (0.5, 0.5) is the disc's centre and is drawn
    // again without counting as a try; (0.5, 0.75) gives p = 0, q = 0.5.
    {
        NormalDistribution law(-10, 10, 1, 2);
        ScriptedGenerator generator({0.5, 0.5, 0.5, 0.75});
        const double z = 0.5 * std::sqrt(-2.0 * std::log(0.25) / 0.25);
        EXPECT_DOUBLE_EQ(law.Sample(generator), z * 2.0 + 1.0);
        EXPECT_EQ(generator.used, 4);
    }
}

TEST(Distributions, RejectionSamplingFallsBackAfterTenThousandMisses)
{
    // Every polar draw (0.5, 0.9) gives z = 0.8 * sqrt(-2 ln 0.64 / 0.64) ~ 1.19.
    std::vector<double> draws;
    for (int i = 0; i < 10000; ++i) {
        draws.push_back(0.5);
        draws.push_back(0.9);
    }
    // Centred on the clamped mean 5, sigma 10 puts every deviate outside [5, 6].
    NormalDistribution normal(5, 6, 0, 10);
    ScriptedGenerator forNormal(draws);
    EXPECT_EQ(normal.Sample(forNormal), 5.0);
    EXPECT_EQ(forNormal.used, 20000);

    // exp(1.19 * 3) is far above max 2: the fallback is min(mean, max).
    LogNormalDistribution logNormal(0, 2, 0, 3);
    ScriptedGenerator forLogNormal(draws);
    EXPECT_EQ(logNormal.Sample(forLogNormal), 2.0);

    // -ln(1e-9) is far above max 3: the fallback min(scale + shift, max).
    ExponentialDistribution exponential(0, 1, 3);
    ScriptedGenerator forExponential(std::vector<double>(10000, 1e-9));
    EXPECT_EQ(exponential.Sample(forExponential), 1.0);
    DiscreteExponentialDistribution discreteExponential(0, 7.5, 3);
    ScriptedGenerator forDiscrete(std::vector<double>(10000, 1e-9));
    // min(7.5, 3 + 1 - 1e-7) rounded down
    EXPECT_EQ(discreteExponential.Sample(forDiscrete), 3.0);
}

TEST(Distributions, IntegerTwinsStayInsideTheirRange)
{
    FineRandomGenerator generator(11);
    std::map<double, int> counts;
    DiscreteUniformDistribution uniform(1, 3);
    for (int i = 0; i < 3000; ++i) {
        ++counts[uniform.Sample(generator)];
    }
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [value, count] : counts) {
        EXPECT_GE(value, 1.0);
        EXPECT_LE(value, 3.0);
        EXPECT_NEAR(count, 1000, 150) << value;
    }
    const std::shared_ptr<Distribution> twins[] = {
        std::make_shared<DiscreteNormalDistribution>(2, 4, 3, 5),
        std::make_shared<DiscreteTriangularDistribution>(2, 4, 3),
        std::make_shared<DiscreteLogNormalDistribution>(2, 4, 0, 2),
        std::make_shared<DiscreteExponentialDistribution>(2, 3, 4),
    };
    for (const auto& twin : twins) {
        for (int i = 0; i < 500; ++i) {
            const double x = twin->Sample(generator);
            ASSERT_TRUE(IsWholeNumber(x)) << twin->GetDistributionType();
            ASSERT_GE(x, 2.0) << twin->GetDistributionType();
            ASSERT_LE(x, 4.0) << twin->GetDistributionType();
        }
    }
}

TEST(Distributions, ParameterListsDefaultsAndReset)
{
    for (int kind = -1; kind <= 13; ++kind) {
        const auto law = CreateDistribution(kind);
        const int expected = (kind < 0 || kind > 12) ? Distribution::INVALID : kind;
        EXPECT_EQ(law->GetDistributionType(), expected) << kind;
    }
    std::vector<double> values;
    CreateDistribution(Distribution::LOG_NORMAL)->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{0, 10, 1, 0.1}));
    CreateDistribution(Distribution::EXPONENTIAL)->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{0, 10, 1}));

    // Too short a list resets, and Reset differs from the creation defaults.
    const auto triangular = CreateDistribution(Distribution::TRIANGULAR);
    triangular->SetValues({1, 2});
    triangular->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{0, 0, 0}));
    const auto logNormal = CreateDistribution(Distribution::LOG_NORMAL);
    logNormal->SetValues({});
    logNormal->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{0, 10, 0, 0.1}));

    const auto uniform = CreateDistribution(Distribution::UNIFORM);
    uniform->SetValues({5});
    uniform->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{0, 0}));

    const auto discreteUniform = CreateDistribution(Distribution::DISCRETE_UNIFORM);
    discreteUniform->SetValues({1.6, 3.4});
    discreteUniform->GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{2, 3}));

    // The exponential twin rounds shift and max but not the scale.
    DiscreteExponentialDistribution exponential;
    exponential.SetParametersWithRate(0.5, 9.5, 4);
    exponential.GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{1, 10, 0.25}));
    exponential.SetParametersWithRate(0, 9, 0);
    EXPECT_EQ(exponential.GetScale(), 1.0);

    ChoiceDistribution choice;
    choice.SetValues({2.9, 1, 2});
    EXPECT_EQ(choice.GetFirst(), 2);
    EXPECT_EQ(choice.GetWeights(), (std::vector<double>{1, 2}));
    EXPECT_EQ(choice.GetTotal(), 3.0);

    // Discrete pairs: an odd last entry is ignored; GetValues lists the
    // shorter list's pairs only.
    DiscreteDistribution discrete;
    discrete.SetValues({1, 10, 2, 20, 3});
    discrete.GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{1, 10, 2, 20}));
    DiscreteDistribution uneven({1, 2, 3}, {10, 20});
    uneven.GetValues(values);
    EXPECT_EQ(values, (std::vector<double>{1, 10, 2, 20}));
}

TEST(Distributions, SummaryValidityAndEquality)
{
    DiscreteDistribution negatives({1, 0, 2}, {-5, -1, -3});
    EXPECT_EQ(negatives.GetMin(), -5.0);
    EXPECT_EQ(negatives.GetMax(), -3.0);  // the zero-weight -1 is ignored
    EXPECT_DOUBLE_EQ(negatives.GetMean(), (-5.0 - 6.0) / 3.0);

    ChoiceDistribution empty({}, 4);
    EXPECT_EQ(empty.GetMax(), 3.0);
    EXPECT_DOUBLE_EQ(LogNormalDistribution(1, 10, 0.5, 0.2).GetMean(), std::exp(0.02 + 0.5) + 1.0);

    EXPECT_FALSE(NormalDistribution(0, 2, 3, 1).IsValid());
    EXPECT_FALSE(NormalDistribution(0, 2, 1, 0).IsValid());
    EXPECT_FALSE(ExponentialDistribution(5, 1, 5).IsValid());
    EXPECT_FALSE(DiscreteDistribution({1}, {1, 2}).IsValid());
    EXPECT_FALSE(DiscreteDistribution({-1, 2}, {1, 2}).IsValid());
    EXPECT_FALSE(InvalidDistribution().IsValid());
    EXPECT_TRUE(ChoiceDistribution({}, 0).IsValid());

    EXPECT_TRUE(UniformDistribution(0, 1e-8).IsZero());
    EXPECT_FALSE(UniformDistribution(-1, 0).IsZero());
    EXPECT_TRUE(DiscreteDistribution({0, 2}, {5, 0}).IsZero());

    EXPECT_TRUE(ConstantDistribution(2).IsIntegerValued());
    EXPECT_FALSE(DiscreteDistribution({1}, {1.5}).IsIntegerValued());
    EXPECT_FALSE(UniformDistribution(1, 3).IsIntegerValued());
    EXPECT_TRUE(DiscreteUniformDistribution(1, 3).IsIntegerValued());

    EXPECT_FALSE(UniformDistribution(1, 3).Equals(DiscreteUniformDistribution(1, 3)));
    EXPECT_TRUE(UniformDistribution(1, 3).Equals(UniformDistribution(1 + 5e-8, 3)));
    EXPECT_FALSE(UniformDistribution(1, 3).Equals(UniformDistribution(1 + 2e-7, 3)));
    EXPECT_FALSE(ChoiceDistribution({1, 1}, 0).Equals(ChoiceDistribution({1, 1 + 1e-12}, 0)));
    EXPECT_TRUE(InvalidDistribution().Equals(InvalidDistribution()));
    const auto clone = TriangularDistribution(0, 4, 1).Clone();
    EXPECT_TRUE(clone->Equals(TriangularDistribution(0, 4, 1)));
    EXPECT_FALSE(clone->Equals(TriangularDistribution(0, 4, 1.1)));
}

TEST(Distributions, DiscreteAndContinuousConversions)
{
    const ConstantDistribution constant(2.5);
    EXPECT_EQ(MakeDiscreteDistribution(&constant, 0)->GetMean(), 3.0);
    EXPECT_EQ(MakeDiscreteDistribution(&constant, 1)->GetMean(), 2.0);
    EXPECT_EQ(MakeDiscreteDistribution(&constant, 2)->GetMean(), 3.0);

    // Bounds go to nearest whatever the mode; mu and sigma stay.
    const NormalDistribution normal(0.4, 2.6, 1.5, 0.3);
    const auto twin = MakeDiscreteDistribution(&normal, 2);
    EXPECT_TRUE(twin->Equals(DiscreteNormalDistribution(0, 3, 1.5, 0.3)));
    const auto back = MakeContinuousDistribution(twin.get());
    EXPECT_TRUE(back->Equals(NormalDistribution(0, 3, 1.5, 0.3)));

    const ExponentialDistribution exponential(0.6, 2.5, 9.4);
    EXPECT_TRUE(MakeDiscreteDistribution(&exponential, 0)->Equals(DiscreteExponentialDistribution(1, 2.5, 9)));

    const DiscreteDistribution weighted({1, 1}, {0.95, 2.00000001});
    EXPECT_TRUE(MakeDiscreteDistribution(&weighted, 2)->Equals(DiscreteDistribution({1, 1}, {1, 2})));
    EXPECT_TRUE(MakeDiscreteDistribution(&weighted, 1)->Equals(DiscreteDistribution({1, 1}, {0, 2})));

    const ChoiceDistribution choice({1, 2}, 3);
    EXPECT_TRUE(MakeDiscreteDistribution(&choice, 0)->Equals(choice));
    EXPECT_EQ(MakeDiscreteDistribution(nullptr, 0), nullptr);
    EXPECT_EQ(MakeContinuousDistribution(nullptr), nullptr);

    EXPECT_EQ(RoundRange(0.5, 2.5, 1), std::make_pair(0.0, 2.0));
    EXPECT_EQ(RoundRange(0.5, 2.5, 2), std::make_pair(0.0, 3.0));
    EXPECT_EQ(RoundRange(0.5, 2.5, 3), std::make_pair(1.0, 2.0));
    EXPECT_EQ(RoundRange(0.5, 2.5, 0), std::make_pair(1.0, 3.0));
    EXPECT_EQ(RoundValue(-2.5, 0), -3.0);
}

TEST(Distributions, KindIdentifiers)
{
    EXPECT_EQ(DistributionTypeIdentifier(4), "LogNormal");
    EXPECT_EQ(DistributionTypeIdentifier(-1), "Invalid");
    EXPECT_EQ(DistributionTypeIdentifier(42), "Unknown");
}

}  // namespace
