#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ApiMessage.h"
#include "api/ConstantDistribution.h"
#include "api/DiscreteDistribution.h"
#include "api/Distribution.h"
#include "api/ExponentialDistribution.h"
#include "api/LogNormalDistribution.h"
#include "api/NormalDistribution.h"
#include "api/TriangularDistribution.h"
#include "api/UniformDistribution.h"

using namespace Quorvix;

namespace {

TEST(ApiDistribution, EachKindReportsItsTypeAndBounds)
{
    const DistributionPtr all[] = {
        Distribution::CreateConstant(4),         Distribution::CreateUniform(1, 3),
        Distribution::CreateNormal(0, 2, 1, 0.5), Distribution::CreateTriangular(0, 6, 3),
        Distribution::CreateLogNormal(0, 10, 0, 1), Distribution::CreateExponential(1, 10, 2),
        Distribution::CreateDiscrete({1, 1}, {2, 4}),
    };
    const DistributionType types[] = {DistributionType::CONSTANT, DistributionType::UNIFORM,
                                      DistributionType::NORMAL,   DistributionType::TRIANGULAR,
                                      DistributionType::LOGNORMAL, DistributionType::EXPONENTIAL,
                                      DistributionType::DISCRETE};
    const double mins[] = {4, 1, 0, 0, 0, 1, 2};
    const double maxs[] = {4, 3, 2, 6, 10, 10, 4};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->GetDistributionType(), types[i]);
        EXPECT_EQ(static_cast<int>(all[i]->GetDistributionType()), i);
        EXPECT_EQ(all[i]->GetMin(), mins[i]);
        EXPECT_EQ(all[i]->GetMax(), maxs[i]);
        EXPECT_TRUE(all[i]->IsValid());
    }
}

TEST(ApiDistribution, ValidityAndMeanFollowTheKindsRules)
{
    EXPECT_FALSE(Distribution::CreateNormal(0, 2, 3, 0.5)->IsValid());  // mu above max
    EXPECT_FALSE(Distribution::CreateNormal(0, 2, 1, 0)->IsValid());    // sigma 0
    EXPECT_TRUE(Distribution::CreateNormal(1, 1, 1, 0.1)->IsValid());
    EXPECT_EQ(Distribution::CreateNormal(0, 2, 1.5, 0.5)->GetMean(), 1.5);

    EXPECT_TRUE(Distribution::CreateUniform(5, 5)->IsValid());
    EXPECT_EQ(Distribution::CreateUniform(5, 5)->GetMean(), 5.0);
    EXPECT_FALSE(Distribution::CreateUniform(5, 4)->IsValid());

    EXPECT_EQ(Distribution::CreateTriangular(0, 6, 3)->GetMean(), 3.0);
    EXPECT_FALSE(Distribution::CreateTriangular(0, 6, 7)->IsValid());

    const auto logNormal = Distribution::CreateLogNormal(0, 10, 0, 1);
    EXPECT_DOUBLE_EQ(logNormal->GetMean(), 1.6487212707001282);
    EXPECT_EQ(logNormal->GetMin(), 0.0);
    EXPECT_EQ(logNormal->GetMax(), 10.0);

    EXPECT_EQ(Distribution::CreateConstant(-2.5)->GetMean(), -2.5);
}

TEST(ApiDistribution, ExponentialRateAndScale)
{
    const auto exponential = Distribution::CreateExponential(1, 10, 2);
    EXPECT_EQ(exponential->GetShift(), 1.0);
    EXPECT_EQ(exponential->GetScale(), 2.0);
    EXPECT_EQ(exponential->GetRate(), 0.5);
    EXPECT_EQ(exponential->GetMin(), 1.0);
    EXPECT_EQ(exponential->GetMax(), 10.0);
    EXPECT_EQ(exponential->GetMean(), 3.0);
    EXPECT_TRUE(exponential->IsValid());
    EXPECT_FALSE(Distribution::CreateExponential(10, 10, 2)->IsValid());

    exponential->SetRate(4);
    EXPECT_EQ(exponential->GetScale(), 0.25);
    exponential->SetScale(5);
    EXPECT_EQ(exponential->GetRate(), 0.2);
    exponential->SetShift(2);
    exponential->SetMax(20);
    EXPECT_EQ(exponential->GetMean(), 7.0);
    EXPECT_EQ(exponential->GetMax(), 20.0);

    ExponentialDistribution zeroScale(0, 10, 0);
    EXPECT_EQ(zeroScale.GetRate(), 0.0);
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { zeroScale.SetRate(0.0); }, "Rate value cannot be 0.0."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { exponential->SetScale(0.0); }, "Scale value cannot be 0.0."));
    EXPECT_EQ(exponential->GetScale(), 5.0);  // unchanged by the refused call
    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { exponential->SetRate(0.0); }, "Rate value cannot be 0.0."));
    EXPECT_EQ(exponential->GetScale(), 5.0);
}

TEST(ApiDistribution, DiscreteListsMinMaxAndMean)
{
    const auto weighted = Distribution::CreateDiscrete({1, 0, 3}, {10, 20, 30});
    EXPECT_EQ(weighted->GetWeights(), (std::vector<double>{1, 0, 3}));
    EXPECT_EQ(weighted->GetValues(), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(weighted->GetMin(), 10.0);
    EXPECT_EQ(weighted->GetMax(), 30.0);
    EXPECT_EQ(weighted->GetMean(), 25.0);

    const auto negative = Distribution::CreateDiscrete({1, 1}, {-5, -2});
    EXPECT_EQ(negative->GetMax(), -2.0);
    EXPECT_EQ(negative->GetMin(), -5.0);
    EXPECT_EQ(negative->GetMean(), -3.5);

    EXPECT_FALSE(Distribution::CreateDiscrete({1}, {1, 2})->IsValid());   // lengths differ, still made
    EXPECT_FALSE(Distribution::CreateDiscrete({1, -1}, {1, 2})->IsValid());  // negative weight
    const auto empty = Distribution::CreateDiscrete({}, {});
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(empty->GetMean(), 0.0);
    EXPECT_EQ(empty->GetMin(), 0.0);
    EXPECT_EQ(empty->GetMax(), 0.0);
}

TEST(ApiDistribution, DiscreteSetterTakesWeightsFirstAndRefusesUnequalLists)
{
    const auto d = Distribution::CreateDiscrete({1}, {5});
    d->SetValuesAndWeights({2, 6}, {100, 200});
    EXPECT_EQ(d->GetWeights(), (std::vector<double>{2, 6}));
    EXPECT_EQ(d->GetValues(), (std::vector<double>{100, 200}));
    EXPECT_EQ(d->GetMean(), 175.0);

    EXPECT_TRUE(qxtest::ThrowsApiMessage([&] { d->SetValuesAndWeights({1}, {1, 2}); },
                                         "The array size of value and weight of a discrete distribution must be equal."));
    EXPECT_EQ(d->GetWeights(), (std::vector<double>{2, 6}));
}

TEST(ApiDistribution, SettersChangeTheParameters)
{
    ConstantDistribution constant(1);
    constant.SetValue(7);
    EXPECT_EQ(constant.GetValue(), 7.0);

    UniformDistribution uniform(0, 1);
    uniform.SetMin(2);
    uniform.SetMax(6);
    EXPECT_EQ(uniform.GetMean(), 4.0);

    NormalDistribution normal(0, 2, 1, 0.1);
    normal.SetMin(-1);
    normal.SetMax(5);
    normal.SetMu(4);
    normal.SetSigma(0.7);
    EXPECT_EQ(normal.GetMin(), -1.0);
    EXPECT_EQ(normal.GetMax(), 5.0);
    EXPECT_EQ(normal.GetMu(), 4.0);
    EXPECT_EQ(normal.GetSigma(), 0.7);

    TriangularDistribution triangular(0, 1, 0.5);
    triangular.SetMin(3);
    triangular.SetMax(9);
    triangular.SetMode(6);
    EXPECT_EQ(triangular.GetMode(), 6.0);
    EXPECT_EQ(triangular.GetMean(), 6.0);

    LogNormalDistribution logNormal(0, 10, 0, 1);
    logNormal.SetShift(2);
    logNormal.SetMax(12);
    logNormal.SetMu(0.5);
    logNormal.SetSigma(0.25);
    EXPECT_EQ(logNormal.GetShift(), 2.0);
    EXPECT_EQ(logNormal.GetMax(), 12.0);
    EXPECT_EQ(logNormal.GetMu(), 0.5);
    EXPECT_EQ(logNormal.GetSigma(), 0.25);
}

}  // namespace
