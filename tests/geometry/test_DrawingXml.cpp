#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/DrawingCacheData.h"
#include "geometry/DrawingGeometry.h"
#include "tests/support/ExpectMessage.h"

using geometry::DrawingGeometry;
using geometry::DrawingShape;
using geometry::Geometry;

namespace {

void ExpectVec(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::string Text(const xml::Group& group, const char* name)
{
    const xml::Element* element = group.GetElement(name, false);
    return element ? element->GetValue() : std::string("<missing>");
}

void Add(xml::Group& group, const char* name, const char* text, int kind = xml::Element::S_KindReal)
{
    group.AddElement(xml::Element::FromValueText(name, text, kind));
}

// The frame and point elements every readable drawing needs.
void AddFrame(xml::Group& group, const char* points)
{
    Add(group, "Origin", "[0,0,0]");
    Add(group, "XAxis", "[1,0,0]");
    Add(group, "YAxis", "[0,0,-1]");
    Add(group, "PointData", points);
}

std::vector<int> Kinds(const DrawingGeometry& drawing)
{
    std::vector<int> kinds;
    for (const DrawingShape& shape : drawing.GetShapes()) {
        kinds.push_back(shape.kind);
    }
    return kinds;
}

// The state a failed read must leave untouched.
struct Snapshot {
    Vec3d origin, xAxis;
    std::vector<Vec2d> points;
    std::vector<int> kinds;

    explicit Snapshot(const DrawingGeometry& d)
        : origin(d.GetOrigin()), xAxis(d.GetXAxis()), points(d.GetPoints()), kinds(Kinds(d))
    {
    }
    void ExpectSame(const DrawingGeometry& d) const
    {
        ExpectVec(d.GetOrigin(), origin, 0.0);
        ExpectVec(d.GetXAxis(), xAxis, 0.0);
        EXPECT_EQ(d.GetPoints(), points);
        EXPECT_EQ(Kinds(d), kinds);
    }
};

// A small drawing already holding a point and a line, to see that failed
// reads keep it.
std::unique_ptr<DrawingGeometry> NonEmptyDrawing()
{
    auto drawing = std::make_unique<DrawingGeometry>();
    drawing->AddPoint({4, 4});
    drawing->AddPoint({6, 4});
    drawing->AddLine(0, 1);
    drawing->SetFrame({1, 1, 1}, {1, 0, 0}, {0, 0, -1});
    return drawing;
}

}  // namespace

TEST(DrawingXml, WritesFrameAtPointZeroAndPointsRelativeToIt)
{
    DrawingGeometry drawing;
    drawing.AddPoint({1, 2});
    drawing.AddPoint({3, 5});
    drawing.AddLine(0, 1);

    xml::Group group("Geometry");
    ASSERT_TRUE(drawing.WriteXml(&group));
    EXPECT_EQ(Text(group, "GeometryType"), "DrawingGeometry");
    EXPECT_EQ(Text(group, "Origin"), "[1.000000,0.000000,-2.000000]");
    EXPECT_EQ(Text(group, "XAxis"), "[1.000000,0.000000,0.000000]");
    EXPECT_EQ(Text(group, "YAxis"), "[0.000000,0.000000,-1.000000]");
    EXPECT_EQ(Text(group, "PointData"), "[0.000000,0.000000,2.000000,3.000000]");
    EXPECT_EQ(Text(group, "ShapePointsLine"), "[[0,1]]");
    EXPECT_EQ(group.GetElement("PointData", true)->GetType(), xml::Element::S_KindReal);
    EXPECT_EQ(group.GetElement("ShapePointsLine", true)->GetType(), xml::Element::S_KindInt);
    for (const char* absent : {"ShapePointsCircle", "ShapePointsCircleArc", "ShapePointsEllipse",
                               "ShapePointsEllipseArc", "ShapePointsSpline", "SplineDegrees",
                               "SplineWeights", "SplineKnots"}) {
        EXPECT_EQ(group.GetElement(absent, false), nullptr) << absent;
    }

    DrawingGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetPoints(), (std::vector<Vec2d>{{0, 0}, {2, 3}}));
    ExpectVec(read.GetOrigin(), {1, 0, -2});
    for (int i = 0; i < 2; ++i) {
        ExpectVec(read.GetPoint3d(i), drawing.GetPoint3d(i));
    }
    ASSERT_EQ(read.GetShapeCount(), 1);
    EXPECT_EQ(read.GetShape(0).pointIndexes, (std::vector<std::uint32_t>{0, 1}));
}

TEST(DrawingXml, DrawingWithoutPointsWritesItsOrigin)
{
    DrawingGeometry drawing;
    drawing.SetFrame({1, 2, 3}, {1, 0, 0}, {0, 0, -1});
    xml::Group group("Geometry");
    ASSERT_TRUE(drawing.WriteXml(&group));
    EXPECT_EQ(Text(group, "Origin"), "[1.000000,2.000000,3.000000]");
    EXPECT_EQ(Text(group, "PointData"), "[]");
}

TEST(DrawingXml, RoundTripGroupsShapesByKindAndKeepsSplines)
{
    DrawingGeometry drawing;
    for (int i = 0; i < 6; ++i) {
        drawing.AddPoint({static_cast<double>(i), static_cast<double>(i * i) * 0.5});
    }
    drawing.SetFrame({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    ASSERT_EQ(drawing.AddSpline({0, 1, 2}, 2, {1, 0.5, 1}, {0, 0, 0, 1, 1, 1}), 0);
    drawing.AddCircle(0, 1);
    drawing.AddEllipseArc(0, 1, 2, 3, 4);
    drawing.AddLine(4, 5);
    drawing.AddCircle(2, 3);
    drawing.AddEllipse(0, 1, 2);
    drawing.AddCircleArc(3, 4, 5);

    xml::Group group("Geometry");
    ASSERT_TRUE(drawing.WriteXml(&group));
    EXPECT_EQ(Text(group, "ShapePointsCircle"), "[[0,1],[2,3]]");
    EXPECT_EQ(Text(group, "ShapePointsSpline"), "[[0,1,2]]");
    EXPECT_EQ(Text(group, "SplineDegrees"), "[2]");
    EXPECT_EQ(Text(group, "SplineWeights"), "[[1.000000,0.500000,1.000000]]");
    EXPECT_EQ(Text(group, "SplineKnots"),
              "[[0.000000,0.000000,0.000000,1.000000,1.000000,1.000000]]");

    DrawingGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(Kinds(read), (std::vector<int>{DrawingShape::Line, DrawingShape::Circle,
                                            DrawingShape::Circle, DrawingShape::CircleArc,
                                            DrawingShape::Ellipse, DrawingShape::EllipseArc,
                                            DrawingShape::Spline}));
    EXPECT_EQ(read.GetShape(1).pointIndexes, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(read.GetShape(2).pointIndexes, (std::vector<std::uint32_t>{2, 3}));
    const auto& spline = read.GetShape(6);
    ASSERT_NE(spline.splineData, nullptr);
    EXPECT_EQ(spline.splineData->degree, 2);
    EXPECT_EQ(spline.splineData->weights, (std::vector<double>{1, 0.5, 1}));
    ASSERT_EQ(read.GetPointCount(), 6);
    for (int i = 0; i < 6; ++i) {
        ExpectVec(read.GetPoint3d(i), drawing.GetPoint3d(i), 1e-6);
    }
    ExpectVec(read.GetNormal(), drawing.GetNormal());
}

TEST(DrawingXml, NullGroupsAreRefused)
{
    DrawingGeometry drawing;
    EXPECT_FALSE(drawing.WriteXml(nullptr));
    EXPECT_FALSE(drawing.ReadXml(nullptr));
}

TEST(DrawingXml, ReadingTolerancesOfTheFormat)
{
    {
        SCOPED_TRACE("an odd last number is ignored");
        xml::Group group("Geometry");
        AddFrame(group, "[1,2,3]");
        DrawingGeometry drawing;
        ASSERT_TRUE(drawing.ReadXml(&group));
        EXPECT_EQ(drawing.GetPoints(), (std::vector<Vec2d>{{1, 2}}));
    }
    {
        SCOPED_TRACE("a list of the wrong length for its kind is skipped");
        xml::Group group("Geometry");
        AddFrame(group, "[0,0,1,0,2,0]");
        Add(group, "ShapePointsLine", "[[0,1],[2]]", xml::Element::S_KindInt);
        Add(group, "ShapePointsCircle", "[[0,1,2]]", xml::Element::S_KindInt);
        DrawingGeometry drawing;
        ASSERT_TRUE(drawing.ReadXml(&group));
        EXPECT_EQ(Kinds(drawing), std::vector<int>{DrawingShape::Line});
    }
    {
        SCOPED_TRACE("splines need all four elements");
        xml::Group group("Geometry");
        AddFrame(group, "[0,0,1,0,2,0]");
        Add(group, "ShapePointsSpline", "[[0,1,2]]", xml::Element::S_KindInt);
        Add(group, "SplineDegrees", "[2]", xml::Element::S_KindInt);
        Add(group, "SplineWeights", "[[1,1,1]]");
        DrawingGeometry drawing;
        ASSERT_TRUE(drawing.ReadXml(&group));
        EXPECT_EQ(drawing.GetShapeCount(), 0);
    }
    {
        SCOPED_TRACE("an inconsistent spline is skipped");
        xml::Group group("Geometry");
        AddFrame(group, "[0,0,1,0,2,0]");
        Add(group, "ShapePointsSpline", "[[0,1,2],[0,1,2]]", xml::Element::S_KindInt);
        Add(group, "SplineDegrees", "[2,2]", xml::Element::S_KindInt);
        Add(group, "SplineWeights", "[[1,1,1],[1,1,1]]");
        Add(group, "SplineKnots", "[[0,1,0.5,1,1,1],[0,0,0,1,1,1]]");
        DrawingGeometry drawing;
        ASSERT_TRUE(drawing.ReadXml(&group));
        EXPECT_EQ(Kinds(drawing), std::vector<int>{DrawingShape::Spline});
    }
    {
        SCOPED_TRACE("scaled axes end as unit axes with the points rescaled");
        xml::Group group("Geometry");
        AddFrame(group, "[1,1]");
        Add(group, "XAxis", "[2,0,0]");
        Add(group, "YAxis", "[0,0,-2]");
        DrawingGeometry drawing;
        ASSERT_TRUE(drawing.ReadXml(&group));
        ExpectVec(drawing.GetXAxis(), {1, 0, 0});
        ExpectVec(drawing.GetYAxis(), {0, 0, -1});
        ExpectVec(drawing.GetNormal(), {0, 1, 0});
        EXPECT_EQ(drawing.GetPoints(), (std::vector<Vec2d>{{2, 2}}));
    }
}

TEST(DrawingXml, MissingFrameOrPointsFailsAndKeepsTheDrawing)
{
    for (const char* missing : {"Origin", "XAxis", "YAxis", "PointData"}) {
        SCOPED_TRACE(missing);
        xml::Group group("Geometry");
        AddFrame(group, "[0,0,1,1]");
        Add(group, "ShapePointsLine", "[[0,1]]", xml::Element::S_KindInt);
        group.RemoveNode(missing);
        auto drawing = NonEmptyDrawing();
        const Snapshot before(*drawing);
        EXPECT_FALSE(drawing->ReadXml(&group));
        before.ExpectSame(*drawing);
    }
}

TEST(DrawingXml, MalformedDrawingsAreRejectedAndKeepTheDrawing)
{
    struct Case {
        const char* what;
        const char* extra;    // elements after a frame with three points
        const char* message;  // what the refusal says, after "The drawing cannot be read: "
    };
    const Case cases[] = {
        {"line on a missing point",
         R"(<ShapePointsLine v="[[0,1],[1,3]]" t="1"/>)",
         R"(list 1 of "ShapePointsLine" names point 3, but the drawing has 3 points.)"},
        {"negative point index",
         R"(<ShapePointsEllipse v="[[0,-1,2]]" t="1"/>)",
         R"(list 0 of "ShapePointsEllipse" names point -1, but the drawing has 3 points.)"},
        {"spline on a missing point",
         R"(<ShapePointsSpline v="[[0,1,7]]" t="1"/><SplineDegrees v="[2]" t="1"/>)"
         R"(<SplineWeights v="[[1,1,1]]" t="2"/><SplineKnots v="[[0,0,0,1,1,1]]" t="2"/>)",
         R"(list 0 of "ShapePointsSpline" names point 7, but the drawing has 3 points.)"},
        {"fewer degrees than splines",
         R"(<ShapePointsSpline v="[[0,1,2],[0,1,2]]" t="1"/><SplineDegrees v="[2]" t="1"/>)"
         R"(<SplineWeights v="[[1,1,1],[1,1,1]]" t="2"/>)"
         R"(<SplineKnots v="[[0,0,0,1,1,1],[0,0,0,1,1,1]]" t="2"/>)",
         R"("SplineDegrees" holds 1 entries for 2 splines.)"},
        {"fewer knot lists than splines",
         R"(<ShapePointsSpline v="[[0,1,2],[0,1,2]]" t="1"/><SplineDegrees v="[2,2]" t="1"/>)"
         R"(<SplineWeights v="[[1,1,1],[1,1,1]]" t="2"/><SplineKnots v="[[0,0,0,1,1,1]]" t="2"/>)",
         R"("SplineKnots" holds 1 entries for 2 splines.)"},
        {"negative degree",
         R"(<ShapePointsSpline v="[[0,1,2]]" t="1"/><SplineDegrees v="[-1]" t="1"/>)"
         R"(<SplineWeights v="[[1,1,1]]" t="2"/><SplineKnots v="[[0,0,1]]" t="2"/>)",
         "spline 0 has the negative degree -1."},
        // Numbers that parse but are no finite numbers.
        {"infinite weight",
         R"(<ShapePointsSpline v="[[0,1,2]]" t="1"/><SplineDegrees v="[2]" t="1"/>)"
         R"(<SplineWeights v="[[1,inf,1]]" t="2"/><SplineKnots v="[[0,0,0,1,1,1]]" t="2"/>)",
         R"(item 1 of "SplineWeights" of spline 0 is inf, not a finite number.)"},
        {"infinite knot",
         R"(<ShapePointsSpline v="[[0,1,2]]" t="1"/><SplineDegrees v="[2]" t="1"/>)"
         R"(<SplineWeights v="[[1,1,1]]" t="2"/><SplineKnots v="[[0,0,0,1,1,inf]]" t="2"/>)",
         R"(item 5 of "SplineKnots" of spline 0 is inf, not a finite number.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            std::string(R"(<Geometry FormatVersion="1.0" ContentVersion="11.8.0">)"
                        R"(<GeometryType v="DrawingGeometry" t="3"/>)"
                        R"(<Origin v="[0,0,0]" t="2"/><XAxis v="[1,0,0]" t="2"/>)"
                        R"(<YAxis v="[0,0,-1]" t="2"/><PointData v="[0,0,1,0,1,1]" t="2"/>)") +
            c.extra + "</Geometry>";
        xml::Document document;
        ASSERT_TRUE(document.LoadFromBuffer(text, true));
        const xml::Group* group = document.GetRoot();
        ASSERT_NE(group, nullptr);

        auto drawing = NonEmptyDrawing();
        const Snapshot before(*drawing);
        const std::string message = std::string("The drawing cannot be read: ") + c.message;
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { drawing->ReadXml(group); }, message));
        before.ExpectSame(*drawing);
        // The factory frees the drawing and passes the error on.
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { Geometry::S_CreateFromXml(group); }, message));
    }
}

TEST(DrawingXml, FactoryRebuildsADrawingFromItsGroup)
{
    DrawingGeometry drawing;
    drawing.AddPoint({0, 0});
    drawing.AddPoint({3, 4});
    drawing.AddCircle(0, 1);
    xml::Group group("Geometry");
    ASSERT_TRUE(drawing.WriteXml(&group));

    std::unique_ptr<Geometry> read(Geometry::S_CreateFromXml(&group));
    ASSERT_NE(read, nullptr);
    const DrawingGeometry* copy = read->AsDrawingGeometry();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&drawing, 1e-12));
    EXPECT_EQ(read->GetReferenceCount(), 0);
}

TEST(DrawingXml, ReadingFewerPointsThanHeldShapesNeedIsRejected)
{
    // The shapes a drawing already holds are kept; they must still find
    // their points among the points read.
    xml::Group group("Geometry");
    AddFrame(group, "[0,0]");
    auto drawing = NonEmptyDrawing();
    const Snapshot before(*drawing);
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { drawing->ReadXml(&group); },
        "The drawing cannot be read: its shape 0 names point 1, but the group holds only 1 points."));
    before.ExpectSame(*drawing);
}

TEST(DrawingXml, CoordinatesThatAreNoFiniteNumbersAreRefused)
{
    struct Case {
        const char* frame;  // Origin, XAxis, YAxis and PointData
        const char* message;
    };
    const Case cases[] = {
        {R"(<Origin v="[0,0,0]" t="2"/><XAxis v="[1,0,0]" t="2"/><YAxis v="[0,0,-1]" t="2"/>)"
         R"(<PointData v="[0.8,0,nan,2.5,270000000,5]" t="2"/>)",
         "The drawing cannot be read: item 2 of \"PointData\" is nan, not a finite number."},
        {R"(<Origin v="[0,0,0]" t="2"/><XAxis v="[1,0,0]" t="2"/><YAxis v="[0,0,-1]" t="2"/>)"
         R"(<PointData v="[0,0,1,-inf,2,2]" t="2"/>)",
         "The drawing cannot be read: item 3 of \"PointData\" is -inf, not a finite number."},
        {R"(<Origin v="[0,inf,0]" t="2"/><XAxis v="[1,0,0]" t="2"/><YAxis v="[0,0,-1]" t="2"/>)"
         R"(<PointData v="[0,0,1,0,1,1]" t="2"/>)",
         "The drawing cannot be read: item 1 of \"Origin\" is inf, not a finite number."},
        {R"(<Origin v="[0,0,0]" t="2"/><XAxis v="[NaN,0,0]" t="2"/><YAxis v="[0,0,-1]" t="2"/>)"
         R"(<PointData v="[0,0,1,0,1,1]" t="2"/>)",
         "The drawing cannot be read: item 0 of \"XAxis\" is nan, not a finite number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const std::string text = std::string(R"(<Geometry FormatVersion="1.0" ContentVersion="11.8.0">)"
                                             R"(<GeometryType v="DrawingGeometry" t="3"/>)") +
                                 c.frame + R"(<ShapePointsCircleArc v="[[0,1,2]]" t="1"/></Geometry>)";
        xml::Document document;
        ASSERT_TRUE(document.LoadFromBuffer(text, true));
        auto drawing = NonEmptyDrawing();
        const Snapshot before(*drawing);
        try {
            drawing->ReadXml(document.GetRoot());
            ADD_FAILURE() << "nothing thrown";
        } catch (const zr::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        before.ExpectSame(*drawing);
    }
}

TEST(DrawingXml, AnAlmostStraightArcAtALargeScaleIsDrawnStraight)
{
    // Three points almost in line, far apart: the circle through them has its
    // centre some 1e24 away, and both sweep angles round to a whole turn.
    const std::string text = R"(<Geometry FormatVersion="1.0" ContentVersion="11.8.0">)"
                             R"(<GeometryType v="DrawingGeometry" t="3"/>)"
                             R"(<Origin v="[0,0,0]" t="2"/><XAxis v="[1,0,0]" t="2"/>)"
                             R"(<YAxis v="[0,0,-1]" t="2"/>)"
                             R"(<PointData v="[0.8,0,135000000,2.5,270000000,5]" t="2"/>)"
                             R"(<ShapePointsCircleArc v="[[0,1,2]]" t="1"/></Geometry>)";
    xml::Document document;
    ASSERT_TRUE(document.LoadFromBuffer(text, true));
    DrawingGeometry drawing;
    ASSERT_TRUE(drawing.ReadXml(document.GetRoot()));
    ASSERT_EQ(drawing.GetShapeCount(), 1);

    const auto& drawn = drawing.shape2dPointCache.Get(drawing, 0);
    ASSERT_EQ(drawn.size(), 3u);  // start, through, end: nothing to sample along
    EXPECT_EQ(drawn[1].pointIndex, 1);
    for (const auto& p : drawn) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    const auto& outline = drawing.outlineData.Get(drawing);
    EXPECT_TRUE(std::isfinite(outline.width) && std::isfinite(outline.height));
    EXPECT_GE(outline.width, 269999999.0);
    const auto& box = drawing.drawingBoundingBoxData.Get(drawing);
    EXPECT_TRUE(std::isfinite(box.min.x) && std::isfinite(box.max.x));
    const Vec3d centroid = drawing.perShapeCentroidCache.Get(drawing, 0).first;
    EXPECT_TRUE(std::isfinite(centroid.x) && std::isfinite(centroid.z));
}
