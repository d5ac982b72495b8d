#include "geometry/BlockGeometryParameters.h"
#include "geometry/ColumnGeometryParameters.h"
#include "geometry/LShapeGeometryParameters.h"
#include "geometry/LineGeometryParameters.h"
#include "geometry/OShapeGeometryParameters.h"
#include "geometry/RectangleGeometryParameters.h"
#include "geometry/SnakeGeometryParameters.h"
#include "geometry/SpiralGeometryParameters.h"
#include "geometry/StraightRunGeometryParameters.h"
#include "geometry/TShapeGeometryParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kTheta = "\xCE\xB8";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using MakeParams = std::function<std::unique_ptr<BaseGeometryParameters>()>;

template <class T, class... Args>
MakeParams Make(Args... args)
{
    return [=] { return std::unique_ptr<BaseGeometryParameters>(std::make_unique<T>(args...)); };
}

TEST(GeometryParams, DefaultsHaveTheirKindAndValidate)
{
    struct Case {
        std::shared_ptr<BaseGeometryParameters> params;
        int32_t kind;
    };
    const std::vector<Case> cases{
        {std::make_shared<RectangleGeometryParameters>(RectangleGeometryParameters::S_GetDefault()), 1},
        {std::make_shared<LShapeGeometryParameters>(LShapeGeometryParameters::S_GetDefault()), 2},
        {std::make_shared<OShapeGeometryParameters>(OShapeGeometryParameters::S_GetDefault()), 3},
        {std::make_shared<TShapeGeometryParameters>(TShapeGeometryParameters::S_GetDefault()), 4},
        {std::make_shared<StraightRunGeometryParameters>(StraightRunGeometryParameters::S_GetDefault()), 5},
        {std::make_shared<SpiralGeometryParameters>(SpiralGeometryParameters::S_GetDefault()), 6},
        {std::make_shared<BlockGeometryParameters>(BlockGeometryParameters::S_GetDefault()), 7},
        {std::make_shared<ColumnGeometryParameters>(ColumnGeometryParameters::S_GetDefault()), 8},
        {std::make_shared<LineGeometryParameters>(LineGeometryParameters::S_GetDefault()), 9},
        {std::make_shared<SnakeGeometryParameters>(SnakeGeometryParameters::S_GetDefault()), 10},
    };
    for (const auto& c : cases) {
        std::string messages = "stale text";
        EXPECT_TRUE(c.params->Validate(messages)) << c.kind << ": " << messages;
        EXPECT_EQ(messages, "");
        EXPECT_EQ(c.params->GetKind(), c.kind);
        auto clone = c.params->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->GetKind(), c.kind);
    }
}

TEST(GeometryParams, ConstructorsStoreValuesInTheirOwnOrder)
{
    const BlockGeometryParameters block(2, 3, 4);  // width first
    EXPECT_EQ(block.width, 2);
    EXPECT_EQ(block.length, 3);
    EXPECT_EQ(block.height, 4);

    const ColumnGeometryParameters column(5, 0.5, 0.1, 16);
    EXPECT_EQ(column.height, 5);
    EXPECT_EQ(column.outerRadius, 0.5);
    EXPECT_EQ(column.innerRadius, 0.1);
    EXPECT_EQ(column.segmentCount, 16);
    EXPECT_EQ(column.length, 0);

    const SpiralGeometryParameters spiral(3, 0.5, 2, 180);
    EXPECT_EQ(spiral.height, 3);
    EXPECT_EQ(spiral.innerRadius, 0.5);
    EXPECT_EQ(spiral.outerRadius, 2);
    EXPECT_EQ(spiral.sweepAngle, 180);

    const TShapeGeometryParameters t(10, 8, 3, 2);
    EXPECT_EQ(t.thickness, 3);
    EXPECT_EQ(t.depth, 2);
}

TEST(GeometryParams, LabelsOfBaseAndKinds)
{
    const RectangleGeometryParameters rect;
    EXPECT_EQ(rect.lengthLabel, "Length");
    EXPECT_EQ(rect.heightLabel, "C");
    EXPECT_EQ(rect.depthLabel, "D");
    EXPECT_EQ(rect.thicknessLabel, "E");
    EXPECT_EQ(rect.GetAngleLabel(), kTheta);
    EXPECT_EQ(rect.GetOuterRadiusLabel(), "Outer radius");
    EXPECT_EQ(rect.GetSegmentCountLabel(), "n");

    const StraightRunGeometryParameters run;
    EXPECT_EQ(run.heightLabel, "Rise");
    EXPECT_EQ(run.lengthLabel, "Run");
    EXPECT_EQ(run.widthLabel, "Width");

    const OShapeGeometryParameters o;
    EXPECT_EQ(o.GetOuterRadiusLabel(), "Radius");
    EXPECT_EQ(o.GetSegmentCountLabel(), "Segments");

    const LShapeGeometryParameters l;
    EXPECT_EQ(l.thicknessLabel, "C");
}

// One row per problem report: the set, the whole message text expected.
struct ValidateCase {
    const char* name;
    MakeParams make;
    std::string expected;
};

class GeometryParamsValidate : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(GeometryParamsValidate, ReportsEveryProblemInOrder)
{
    const ValidateCase& c = GetParam();
    auto params = c.make();
    std::string messages = "left over";
    const bool ok = params->Validate(messages);
    EXPECT_EQ(messages, c.expected);
    EXPECT_EQ(ok, c.expected.empty());
}

const ValidateCase kValidateCases[] = {
    // block: all three, in the order width, height, length
    {"BlockAllZero", Make<BlockGeometryParameters>(0.0, 0.0, 0.0),
     "\"B\" must be greater than 0. \"C\" must be greater than 0. \"A\" must be greater than 0."},
    {"BlockNegativeWidth", Make<BlockGeometryParameters>(-1.0, 1.0, 1.0), "\"B\" must be greater than 0."},
    // rectangle
    {"RectangleZeroWidth", Make<RectangleGeometryParameters>(4.0, 0.0), "\"Width\" must be greater than 0."},
    // L: a zero thickness never gets the "less than" checks
    {"LZeroThickness", Make<LShapeGeometryParameters>(10.0, 10.0, 0.0), "\"C\" must be greater than 0."},
    {"LThicknessEqualsWidth", Make<LShapeGeometryParameters>(10.0, 4.0, 4.0), "\"C\" must be less than \"B\"."},
    {"LThicknessBeyondBoth", Make<LShapeGeometryParameters>(3.0, 3.0, 4.0),
     "\"C\" must be less than \"B\". \"C\" must be less than \"A\"."},
    // O
    {"OInnerEqualsOuter", Make<OShapeGeometryParameters>(2.0, 2.0, 8),
     "Inner radius must be less than outer radius."},
    {"OTwoSegmentsNegativeInner", Make<OShapeGeometryParameters>(2.0, -1.0, 2),
     "Inner radius must be greater than or equal to 0. There must be at least 3 segments."},
    // T
    {"TThicknessEqualsWidth", Make<TShapeGeometryParameters>(10.0, 10.0, 10.0, 4.0),
     "\"C\" must be between 0 and the length of \"B\"."},
    {"TDepthZero", Make<TShapeGeometryParameters>(10.0, 10.0, 4.0, 0.0),
     "\"D\" must be between 0 and the length of \"A\"."},
    // line
    {"LineTooShort", Make<LineGeometryParameters>(0.5), "\"Length\" must be greater than or equal to 1."},
    {"LineOne", Make<LineGeometryParameters>(1.0), ""},
    // snake: 0 turns is an infinite ratio, 7 turns over 3 m too many, 6 fine
    {"SnakeNoTurns", Make<SnakeGeometryParameters>(3.0, 6.0, 0), ""},
    {"SnakeSixTurns", Make<SnakeGeometryParameters>(3.0, 6.0, 6), ""},
    {"SnakeSevenTurns", Make<SnakeGeometryParameters>(3.0, 6.0, 7),
     "Not enough space for that many turns: \"n\" cannot be more than double \"Length\"."},
    {"SnakeNegativeTurns", Make<SnakeGeometryParameters>(3.0, 6.0, -1),
     "\"n\" must be greater than or equal to 0. "
     "Not enough space for that many turns: \"n\" cannot be more than double \"Length\"."},
    // straight run: the bounds of the slope are allowed
    {"RunSlope90", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, 90.0), ""},
    {"RunSlopeMinus90", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, -90.0), ""},
    {"RunSlope90_5", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, 90.5),
     "\"" + kTheta + "\" must be in the range [-90,90]."},
    {"RunZeroRise", Make<StraightRunGeometryParameters>(4.5, 1.5, 0.0, 30.0), "\"Rise\" must be greater than 0."},
    // spiral
    {"SpiralZeroSweep", Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, 0.0), "Angle must be greater than 0."},
    {"SpiralNegativeSweep", Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, -90.0), "Angle must be greater than 0."},
    {"SpiralZeroInner", Make<SpiralGeometryParameters>(3.0, 0.0, 3.0, 90.0), "Inner radius must be greater than 0."},
    // column: a solid column is fine
    {"ColumnSolid", Make<ColumnGeometryParameters>(5.0, 0.5, 0.0, 16), ""},
    {"ColumnInnerBeyondOuter", Make<ColumnGeometryParameters>(5.0, 0.5, 1.0, 16),
     "Inner radius must be less than outer radius."},
    // NaN is out of every range (a NaN compares false with everything)
    {"BlockNaNWidth", Make<BlockGeometryParameters>(kNaN, 1.0, 1.0), "\"B\" must be greater than 0."},
    {"RunNaNSlope", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, kNaN),
     "\"" + kTheta + "\" must be in the range [-90,90]."},
    {"LNaNThickness", Make<LShapeGeometryParameters>(10.0, 10.0, kNaN), "\"C\" must be greater than 0."},
    {"SpiralNaNSweep", Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, kNaN), "Angle must be greater than 0."},
    {"ONaNOuter", Make<OShapeGeometryParameters>(kNaN, 0.0, 8),
     "Inner radius must be less than outer radius. Outer radius must be greater than 0."},
};

INSTANTIATE_TEST_SUITE_P(Cases, GeometryParamsValidate, ::testing::ValuesIn(kValidateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeometryParams, ValidateUsesTheCurrentLabels)
{
    SnakeGeometryParameters snake(3.0, 6.0, -1);
    snake.SetTurnCountLabel("turns");
    snake.lengthLabel = "L";
    std::string messages;
    EXPECT_FALSE(snake.Validate(messages));
    EXPECT_EQ(messages, "\"turns\" must be greater than or equal to 0. "
                        "Not enough space for that many turns: \"turns\" cannot be more than double \"L\".");
}

TEST(GeometryParams, CloneKeepsValuesAndRestoresLabels)
{
    StraightRunGeometryParameters run(5, 2, 3, 20);
    run.SetAngleLabel("slope");
    run.widthLabel = "w";
    run.depth = 7;  // not used by a run: not carried
    auto clone = run.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetAngleLabel(), kTheta);
    EXPECT_EQ(clone->widthLabel, "Width");
    EXPECT_EQ(clone->length, 5);
    EXPECT_EQ(clone->width, 2);
    EXPECT_EQ(clone->height, 3);
    EXPECT_EQ(clone->slopeAngle, 20);
    EXPECT_EQ(clone->depth, 0);

    const LShapeGeometryParameters l(7, 6, 2);
    auto lClone = l.Clone();
    EXPECT_EQ(lClone->length, 7);
    EXPECT_EQ(lClone->width, 6);
    EXPECT_EQ(lClone->thickness, 2);
}

TEST(GeometryParams, CopyCarriesEverything)
{
    OShapeGeometryParameters o(4, 1, 12);
    o.SetInnerRadiusLabel("r");
    o.depthLabel = "dd";
    const OShapeGeometryParameters copy(o);
    EXPECT_EQ(copy.GetInnerRadiusLabel(), "r");
    EXPECT_EQ(copy.depthLabel, "dd");
    EXPECT_EQ(copy.segmentCount, 12);
}

TEST(GeometryParams, BaseCloneIsEmpty)
{
    struct Bare : BaseGeometryParameters {
        Bare() : BaseGeometryParameters(1, 2, 3) {}
        int32_t GetKind() const override { return 0; }
    };
    const Bare bare;
    EXPECT_EQ(bare.Clone(), nullptr);
    std::string messages = "x";
    EXPECT_TRUE(bare.Validate(messages));
    EXPECT_EQ(messages, "");
}

TEST(GeometryParams, SpiralCachesTravelWithCopiesNotClones)
{
    SpiralGeometryParameters spiral(3, 0.5, 3, 360);
    EXPECT_EQ(spiral.GetSegmentCount(), 2);
    const SpiralGeometryParameters copy(spiral);
    EXPECT_EQ(copy.cachedSegmentCount, 2);
    auto clone = std::static_pointer_cast<SpiralGeometryParameters>(spiral.Clone());
    EXPECT_EQ(clone->cachedSegmentCount, 0);
    EXPECT_EQ(clone->sweepAngle, 360);
}

}  // namespace
