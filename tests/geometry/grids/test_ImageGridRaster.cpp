#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

using namespace geometry;
using gridtext::Centre;
using gridtext::Render;
using gridtext::Table;

namespace {

template <class Access>
class ImageGridRasterTest : public ::testing::Test {
protected:
    using Value = typename Access::Value;

    void Start(int width, int height) { gridtext::AllocateUnset(access, width, height); }
    std::string Drawn() const { return Render(access, kDrawn, true); }

    static constexpr Value kDrawn = 70;  // distance 7
    Access access;
};

using AccessTypes = ::testing::Types<ObstacleImageGridAccessImpl<unsigned short>,
                                     ApproachImageGridAccessImpl<unsigned int>>;
TYPED_TEST_SUITE(ImageGridRasterTest, AccessTypes);

TYPED_TEST(ImageGridRasterTest, SegmentsBetweenCellCentresIncludeBothEnds)
{
    this->Start(9, 4);
    this->access.DrawCellSegment(Vec2f(3.5f, 2.5f), Vec2f(7.5f, 2.5f), this->kDrawn);
    EXPECT_EQ(this->Drawn(), Table(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . * * * * * .
        . . . . . . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, SegmentsBetweenWholeNumbersLeaveOutTheLargerEnd)
{
    this->Start(6, 3);
    this->access.DrawCellSegment(Vec2f(4.0f, 0.0f), Vec2f(0.0f, 0.0f), this->kDrawn);
    this->access.DrawCellSegment(Vec2f(5.0f, 0.0f), Vec2f(5.0f, 2.0f), this->kDrawn);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * * * * . *
        . . . . . *
        . . . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, SlopedSegmentsFollowTheMajorAxis)
{
    this->Start(6, 7);
    // x-major (slope 0.5), then y-major (slope -3) drawn with world points.
    this->access.DrawCellSegment(Vec2f(0.5f, 0.5f), Vec2f(4.5f, 2.5f), this->kDrawn);
    this->access.DrawLine(Centre(5, 3), Centre(3, 6), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * * . . . .
        . * * * . .
        . . . * * .
        . . . . . *
        . . . . * *
        . . . * * .
        . . . * . .)"));
}

TYPED_TEST(ImageGridRasterTest, SegmentsPartlyOutsideDrawOnlyTheirCellsInside)
{
    this->Start(4, 3);
    this->access.DrawLine(Vec3f(-20.0f, 0.0f, 1.5f), Vec3f(2.5f, 0.0f, 1.5f), 7.0);
    this->access.DrawLine(Vec3f(50.0f, 0.0f, -50.0f), Vec3f(60.0f, 0.0f, -40.0f), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        . . . .
        * * * .
        . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, TriangleWithAFlatBaseFillsRowByRow)
{
    this->Start(7, 6);
    this->access.DrawTriangle(Centre(1, 0), Centre(5, 4), Centre(0, 4), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        . * . . . . .
        * * * . . . .
        * * * * . . .
        * * * * * . .
        * * * * * * .
        . . . . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, GeneralTriangleIsSplitAtTheMiddleCorner)
{
    this->Start(8, 7);
    // Long edge (0.5, 0.5)-(2.5, 5.5) meets the middle row at x = 1.3; the
    // upper half's left edge reaches the apex row at 1.9999999999999998 in
    // double steps, so the apex row starts at column 1.
    this->access.DrawTriangle(Centre(0, 0), Centre(6, 2), Centre(2, 5), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * . . . . . . .
        * * * * . . . .
        . * * * * * * .
        . * * * * * . .
        . * * * * . . .
        . * * . . . . .
        . . . . . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, DegenerateTrianglesBecomeSegmentsOrCells)
{
    this->Start(7, 5);
    auto& a = this->access;
    // All in one cell; all on one row (extreme columns); all in one column.
    a.DrawTriangle(Vec3f(0.2f, 0.0f, 0.2f), Vec3f(0.7f, 0.0f, 0.4f), Vec3f(0.5f, 0.0f, 0.9f), 7.0);
    a.DrawTriangle(Centre(4, 0), Centre(2, 0), Centre(6, 0), 7.0);
    a.DrawTriangle(Centre(6, 4), Centre(6, 2), Centre(6, 3), 7.0);
    // Middle corner exactly on the long edge: two segments, no fill.
    a.DrawTriangle(Centre(0, 2), Centre(2, 3), Centre(4, 4), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * . * * * * *
        . . . . . . .
        * * . . . . *
        . * * * . . *
        . . . * * . *)"));
}

TYPED_TEST(ImageGridRasterTest, ThinTrianglesDrawTheBaseAndTheApexCell)
{
    this->Start(6, 3);
    // n = 1: base span from column 1 up to (not including) column 4, plus
    // the apex cell.
    this->access.DrawTriangle(Centre(1, 0), Centre(4, 0), Centre(2, 1), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        . * * * . .
        . . * . . .
        . . . . . .)"));
}

TYPED_TEST(ImageGridRasterTest, TrianglesOutsideTheGridWriteNothingAndClipTheRest)
{
    this->Start(4, 4);
    this->access.DrawTriangle(Vec3f(-30.0f, 0.0f, -30.0f), Vec3f(-20.0f, 0.0f, -30.0f), Vec3f(-25.0f, 0.0f, -20.0f),
                              7.0);
    EXPECT_EQ(this->Drawn(), Table(". . . .\n. . . .\n. . . .\n. . . .\n"));
    this->access.DrawTriangle(Centre(-3, 1), Centre(6, 1), Centre(1, 3), 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        . . . .
        * * * *
        * * * *
        . * . .)"));
}

TYPED_TEST(ImageGridRasterTest, BorderRingsLeaveZeroAndHighValuesAndTheFarCorner)
{
    this->Start(5, 4);
    auto& a = this->access;
    gridtext::Load(a, R"(
        . . 0 . .
        # . . . .
        . . . 12 .
        . . . . .)");
    a.SetCell(4.0f, 0.0f, static_cast<typename TestFixture::Value>(a.GetUnsetValue() + 1));
    a.DrawBorder(100.0, 7.0);  // limited to rows / 2 = 2 rings
    std::string expected = Table(R"(
        * * 0 * X
        * * * * *
        * * * 12 *
        * * * * .)");
    expected.replace(expected.find('X'), 1, std::to_string(a.GetUnsetValue() + 1));
    EXPECT_EQ(this->Drawn(), expected);
}

TYPED_TEST(ImageGridRasterTest, NarrowBorderDrawsOneRing)
{
    this->Start(5, 5);
    this->access.DrawBorder(0.3, 7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * * * * *
        * . . . *
        * . . . *
        * . . . *
        * * * * .)"));
    this->Start(5, 5);
    this->access.FillUnset();
    this->access.DrawBorderCell(7.0);
    EXPECT_EQ(this->Drawn(), Table(R"(
        * * * * *
        * . . . *
        * . . . *
        * . . . *
        * * * * .)"));
}

}  // namespace
