#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingGroupOutline.h"

using geometry::DrawingGeometry;
using geometry::DrawingGroupOutline;

namespace {

// Points spanning (0, 0) to (10, 5), so the padded outline runs from (-2, -2)
// to (12, 7) in the drawing's own frame.
void AddSpanPoints(DrawingGeometry& drawing)
{
    drawing.AddPoint({0, 0});
    drawing.AddPoint({10, 5});
    drawing.AddPoint({3, 1});
}

}  // namespace

TEST(DrawingShapeGroupOutline, OneDrawingGivesItsPaddedOutline)
{
    DrawingGeometry drawing;
    AddSpanPoints(drawing);
    const DrawingGroupOutline outline({&drawing});
    EXPECT_EQ(outline.drawingCount, 1u);
    EXPECT_EQ(outline.xAxis, drawing.GetXAxis());
    EXPECT_EQ(outline.normal, drawing.GetNormal());
    EXPECT_DOUBLE_EQ(outline.minX, -2);
    EXPECT_DOUBLE_EQ(outline.minY, -2);
    EXPECT_DOUBLE_EQ(outline.width, 14);
    EXPECT_DOUBLE_EQ(outline.height, 9);
    // The default frame puts drawing (u, v) at (u, 0, -v).
    EXPECT_EQ(outline.corners[0], Vec3d(-2, 0, 2));
    EXPECT_EQ(outline.corners[1], Vec3d(12, 0, 2));
    EXPECT_EQ(outline.corners[2], Vec3d(-2, 0, -7));
    EXPECT_EQ(outline.corners[3], Vec3d(12, 0, -7));

    struct Case {
        Vec2d point;
        double distance;
    };
    const Case cases[] = {
        {{15, 7}, 3},   // beyond the right edge
        {{-5, 7}, 3},   // beyond the left edge
        {{12, 7}, 0},   // the far corner
        {{15, 0}, 7},   // y = 0 lies 7 from the far edge at y = 7
        {{0, 0}, 12},   // inside: the distance to the far edge at x = 12
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(outline.GetDistance2d(c.point), c.distance);
        EXPECT_NEAR(outline.GetDistance3d(drawing.PointTo3d(c.point)), c.distance, 1e-12);
    }
}

TEST(DrawingShapeGroupOutline, LaterDrawingsWidenTheFirstDrawingsRectangle)
{
    DrawingGeometry first;
    AddSpanPoints(first);
    DrawingGeometry shifted;
    shifted.SetFrame({20, 0, 0}, {1, 0, 0}, {0, 0, -1});
    AddSpanPoints(shifted);

    const DrawingGroupOutline outline({&first, &shifted});
    EXPECT_EQ(outline.drawingCount, 2u);
    EXPECT_EQ(outline.origin, Vec3d(0, 0, 0));
    EXPECT_DOUBLE_EQ(outline.minX, -2);
    EXPECT_DOUBLE_EQ(outline.width, 34);
    EXPECT_DOUBLE_EQ(outline.height, 9);
}

TEST(DrawingShapeGroupOutline, NeedsAtLeastOneDrawing)
{
    EXPECT_THROW(DrawingGroupOutline(std::vector<const DrawingGeometry*>{}), zr::Exception);
    EXPECT_THROW(DrawingGroupOutline(std::vector<const DrawingGeometry*>{nullptr}), zr::Exception);
    const DrawingGroupOutline zero;
    EXPECT_EQ(zero.drawingCount, 0u);
    EXPECT_EQ(zero.width, 0.0);
}
