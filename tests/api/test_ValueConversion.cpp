// Conversions between the interface's values and the model's. These build
// model values, so this file is the one place in the interface's tests that
// uses internal classes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ApiMessage.h"
#include "api/detail/DistributionConversion.h"
#include "api/detail/ValueAccess.h"
#include "api/detail/ValueConversion.h"
#include "model/scene/ChoiceDistribution.h"
#include "model/scene/DiscreteNormalDistribution.h"

// Inside the namespace, unqualified names are the interface classes; the
// model's twins are written with a leading "::".
namespace Quorvix {
namespace {

qx::GlobalID Bytes(std::uint8_t first, std::uint8_t last)
{
    qx::GlobalID id;
    id.bytes[0] = first;
    id.bytes[15] = last;
    return id;
}

TEST(ApiValueConversion, IdentifiersCopyTheSixteenBytes)
{
    const qx::GlobalID model = Bytes(0x7a, 0x42);
    const GlobalId id = ToApiGlobalId(model);
    EXPECT_EQ(id.GetString(), "7a000000-0000-0000-0000-000000000042");
    EXPECT_TRUE(ToInternalGlobalId(id) == model);

    const GlobalId fromText("7a000000-0000-0000-0000-000000000042");
    EXPECT_TRUE(ToApiGlobalId(ToInternalGlobalId(fromText)) == fromText);  // own block, same value
    EXPECT_FALSE(ToApiGlobalId(qx::GlobalID{}).IsValid());

    const std::vector<qx::GlobalID> ids = {Bytes(1, 2), qx::GlobalID{}, Bytes(0xff, 0)};
    const std::vector<GlobalId> converted = ToGlobalIdVector(ids);
    ASSERT_EQ(converted.size(), 3u);
    EXPECT_FALSE(converted[1].IsValid());
    EXPECT_TRUE(FromGlobalIdVector(converted) == ids);
    EXPECT_TRUE(ToGlobalIdVector({}).empty());
    EXPECT_TRUE(FromGlobalIdVector({}).empty());
}

TEST(ApiValueConversion, VectorsAndColours)
{
    const ::Vec3d model = ToInternalVec3d(Vec3d(1.5, -2, 3));
    EXPECT_EQ(model.x, 1.5);
    EXPECT_EQ(model.y, -2.0);
    EXPECT_EQ(model.z, 3.0);
    EXPECT_TRUE(ToApiVec3d(model) == Vec3d(1.5, -2, 3));

    // Named colours survive the trip through single precision exactly.
    EXPECT_TRUE(ToApiColor(ToInternalColor(Color::SALMON)) == Color::SALMON);
    EXPECT_TRUE(ToInternalColor(Color::TEAL) == ::Color::TEAL);
    EXPECT_TRUE(ToApiColor(::Color::AMBER) == Color::AMBER);

    // Other values come back rounded to single precision.
    const Color back = ToApiColor(ToInternalColor(Color(0.1, 0.2, 0.3, 0.4)));
    EXPECT_EQ(back.GetRed(), static_cast<double>(0.1f));
    EXPECT_EQ(back.GetAlpha(), static_cast<double>(0.4f));
    EXPECT_NE(back.GetRed(), 0.1);
}

TEST(ApiValueConversion, TimeRangesCopyKindAndBounds)
{
    const ::TimeRange bounded = ToInternalTimeRange(TimeRange(100, 50));
    EXPECT_EQ(bounded.GetType(), TimeRangeBounded);
    EXPECT_EQ(bounded.GetStart(), 100);
    EXPECT_EQ(bounded.GetEnd(), 101);
    EXPECT_EQ(ToInternalTimeRange(TimeRange()).GetType(), TimeRangeUnbounded);

    ::TimeRange startOnly;
    startOnly.SetStart(30);
    const TimeRange api = ToApiTimeRange(startOnly);
    EXPECT_EQ(api.GetStartTimeInSeconds(), 30);
    EXPECT_TRUE(ToInternalTimeRange(api) == startOnly);
}

TEST(ApiValueConversion, TimeReferencesCopyKindOffsetAndEvent)
{
    const ::TimeReference end = ToInternalTimeReference(TimeReference::BeforeSimulationEnd(60));
    EXPECT_EQ(end.GetKind(), ::TimeReference::SimulationEnd);
    EXPECT_EQ(end.GetOffset(), -60);

    const GlobalId event = GlobalId::Generate();
    const ::TimeReference after = ToInternalTimeReference(TimeReference::AfterEventStart(event, 10));
    EXPECT_EQ(after.GetKind(), ::TimeReference::ReferenceStart);
    EXPECT_EQ(after.GetOffset(), 10);
    EXPECT_TRUE(after.GetObject() == ToInternalGlobalId(event));

    EXPECT_EQ(ToInternalTimeReference(TimeReference::Absolute(3600)).GetKind(), ::TimeReference::Absolute);
    EXPECT_EQ(ToInternalTimeReference(TimeReference::AfterSimulationStart(5)).GetOffset(), 5);

    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return ToInternalTimeReference(nullptr); },
                                         "The time reference provided is not valid! "));
}

TEST(ApiValueConversion, TimeReferenceHandleOutlivesAndIgnoresItsSource)
{
    auto stored = std::make_unique<::TimeReference>(::TimeReference::TimeReferenceOfKind(::TimeReference::SimulationStart, 30));
    const TimeReferencePtr handle = ToApiTimeReference(*stored);
    stored->SetKind(::TimeReference::Absolute);
    stored.reset();
    EXPECT_EQ(handle->GetTimeReferenceFrame(), TimeReferenceFrame::SIMULATION_START);

    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return ToApiTimeReference(::TimeReference())->GetTimeReferenceFrame(); },
                                         "Internal error: Time type not recognized."));
}

TEST(ApiValueConversion, DistributionsConvertBothWaysWithoutSharing)
{
    const DistributionPtr handles[] = {
        Distribution::CreateConstant(4),          Distribution::CreateUniform(1, 3),
        Distribution::CreateNormal(0, 2, 1, 0.5), Distribution::CreateTriangular(0, 6, 2),
        Distribution::CreateLogNormal(1, 10, 0.5, 1), Distribution::CreateExponential(1, 10, 2),
        Distribution::CreateDiscrete({1, 3}, {2, 4}),
    };
    for (const auto& handle : handles) {
        SCOPED_TRACE(static_cast<int>(handle->GetDistributionType()));
        const std::shared_ptr<::Distribution> model = CloneInternalDistribution(handle);
        ASSERT_TRUE(model);
        EXPECT_EQ(static_cast<int>(model->GetDistributionType()), static_cast<int>(handle->GetDistributionType()));
        EXPECT_EQ(model->GetMean(), handle->GetMean());

        const DistributionPtr back = ConvertDistributionToApi(model.get());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetDistributionType(), handle->GetDistributionType());
        EXPECT_EQ(back->GetMin(), handle->GetMin());
        EXPECT_EQ(back->GetMax(), handle->GetMax());
        EXPECT_EQ(back->GetMean(), handle->GetMean());
        EXPECT_TRUE(CloneInternalDistribution(back)->Equals(*model));
    }

    // The exponential's parameters keep their places.
    const ::ExponentialDistribution model(1, 2, 10);  // shift, scale, max
    const auto exponential = std::dynamic_pointer_cast<ExponentialDistribution>(ConvertDistributionToApi(&model));
    ASSERT_TRUE(exponential);
    EXPECT_EQ(exponential->GetShift(), 1.0);
    EXPECT_EQ(exponential->GetScale(), 2.0);
    EXPECT_EQ(exponential->GetMax(), 10.0);

    // A handle changed after cloning leaves the clone alone, and the other way.
    const auto normal = Distribution::CreateNormal(0, 2, 1, 0.5);
    const auto clone = CloneInternalDistribution(normal);
    normal->SetMu(1.5);
    EXPECT_EQ(clone->GetMean(), 1.0);
    const auto fromModel = std::dynamic_pointer_cast<NormalDistribution>(ConvertDistributionToApi(clone.get()));
    fromModel->SetMu(0.25);
    EXPECT_EQ(clone->GetMean(), 1.0);
}

TEST(ApiValueConversion, DistributionKindsWithoutAnInterfaceClassAreRefused)
{
    EXPECT_EQ(ConvertDistributionToApi(nullptr), nullptr);
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return ConvertDistributionToApi(::DiscreteNormalDistribution().Clone().get()); },
                                         "Internal error: Distribution type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return ConvertDistributionToApi(::ChoiceDistribution().Clone().get()); },
                                         "Internal error: Distribution type not recognized."));
    EXPECT_TRUE(qxtest::ThrowsApiMessage([] { return CloneInternalDistribution(nullptr); },
                                         "The distribution provided is not valid! "));
}

TEST(ApiValueConversion, RecordsBuiltByTheLibrary)
{
    const LevelOfService level =
        detail::ValueAccess::MakeLevelOfService(1.25f, LevelOfServiceStandard::IATA_WAIT_CIRCULATE, LevelOfServiceValue::D);
    EXPECT_EQ(level.GetDensity(), 1.25f);
    EXPECT_EQ(level.GetStandard(), LevelOfServiceStandard::IATA_WAIT_CIRCULATE);
    EXPECT_EQ(level.GetLevel(), LevelOfServiceValue::D);

    const ObstaclePoint point = detail::ValueAccess::MakeObstaclePoint(Vec3d(1, 0, 2), Vec3d(0, 0, -1));
    EXPECT_TRUE(point.GetPosition() == Vec3d(1, 0, 2));
    EXPECT_TRUE(point.GetNormal() == Vec3d(0, 0, -1));
}

}  // namespace
}  // namespace Quorvix
