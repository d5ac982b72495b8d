#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/DrawingShape.h"
#include "tests/support/ExpectMessage.h"

using geometry::DrawingShape;

namespace {

// A shape group as it stands in a file: <Shape> with one child per key.
std::unique_ptr<xml::Document> ParseShapeGroup(const std::string& children)
{
    auto document = std::make_unique<xml::Document>();
    EXPECT_TRUE(document->LoadFromBuffer(R"(<Shape FormatVersion="2.0" ContentVersion="11.8.0">)" + children + "</Shape>", true));
    return document;
}

std::string Element(const std::string& key, const std::string& value, int type)
{
    return "<" + key + " v=\"" + value + "\" t=\"" + std::to_string(type) + "\"/>";
}

std::string ValueOf(const xml::Group& group, const std::string& key)
{
    const xml::Element* element = group.GetElement(key, true);
    return element->GetValue() + " t=" + std::to_string(element->GetType());
}

}  // namespace

TEST(DrawingShapeXml, WritesTheDocumentedForm)
{
    xml::Group circleGroup("Shape");
    ASSERT_TRUE(DrawingShape::S_CreateCircle(3, 4).WriteXml(&circleGroup));
    EXPECT_EQ(ValueOf(circleGroup, "Type"), "DrawingShapeCircle t=3");
    EXPECT_EQ(ValueOf(circleGroup, "PointIndexes"), "[3,4] t=1");
    EXPECT_FALSE(circleGroup.HasNode("SplineDegree"));

    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = 2;
    data->weights = {1, 1, 1};
    data->knots = {0, 0, 0, 1, 1, 1};
    xml::Group splineGroup("Shape");
    ASSERT_TRUE(DrawingShape::S_CreateSpline({0, 1, 2}, data).WriteXml(&splineGroup));
    EXPECT_EQ(ValueOf(splineGroup, "Type"), "DrawingShapeSpline t=3");
    EXPECT_EQ(ValueOf(splineGroup, "SplineDegree"), "2 t=1");
    EXPECT_EQ(ValueOf(splineGroup, "SplineWeights"), "[1.000000,1.000000,1.000000] t=2");
    EXPECT_EQ(ValueOf(splineGroup, "SplineKnots"),
              "[0.000000,0.000000,0.000000,1.000000,1.000000,1.000000] t=2");

    // Kinds outside the table are written as the invalid kind.
    xml::Group oddGroup("Shape");
    DrawingShape(12, {}, nullptr).WriteXml(&oddGroup);
    EXPECT_EQ(ValueOf(oddGroup, "Type"), "DrawingShapeInvalid t=3");
    EXPECT_EQ(ValueOf(oddGroup, "PointIndexes"), "[] t=1");

    // The number-list element form the shape writes.
    EXPECT_EQ(xml::Element("Empty", std::vector<double>{}).GetValue(), "[]");
    EXPECT_EQ(xml::Element("One", std::vector<double>{2.5}).GetValue(), "[2.500000]");
}

TEST(DrawingShapeXml, RoundTripKeepsEveryField)
{
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = 3;
    data->weights = {1, 0.5, 2, 1};
    data->knots = {0, 0, 0, 0, 0.25, 1, 1, 1};
    const DrawingShape shapes[] = {
        DrawingShape::S_CreateLine(7, 2),
        DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4),
        DrawingShape::S_CreateSpline({5, 6, 7, 8}, data),
        DrawingShape(DrawingShape::Line, {0, 4000000000u}, nullptr),
    };
    for (const DrawingShape& shape : shapes) {
        xml::Group group("Shape");
        shape.WriteXml(&group);
        DrawingShape read;
        EXPECT_TRUE(read.ReadXml(&group));
        EXPECT_EQ(read.kind, shape.kind);
        EXPECT_EQ(read.pointIndexes, shape.pointIndexes);
        ASSERT_EQ(read.splineData != nullptr, shape.splineData != nullptr);
        if (shape.splineData) {
            EXPECT_EQ(read.splineData->degree, shape.splineData->degree);
            EXPECT_EQ(read.splineData->weights, shape.splineData->weights);
            EXPECT_EQ(read.splineData->knots, shape.splineData->knots);
        }
    }

    // Reading into a shape that holds indexes appends to them.
    xml::Group group("Shape");
    DrawingShape::S_CreateLine(3, 4).WriteXml(&group);
    DrawingShape shape(DrawingShape::Line, {1}, nullptr);
    EXPECT_FALSE(shape.ReadXml(&group));
    EXPECT_EQ(shape.pointIndexes, (DrawingShape::PointIndexList{1, 3, 4}));
}

TEST(DrawingShapeXml, ReadsHandWrittenGroups)
{
    struct Case {
        const char* what;
        std::string children;
        bool valid;
        int kind;
        DrawingShape::PointIndexList indexes;
        bool hasSplineData;
    };
    const Case cases[] = {
        {"circle", Element("Type", "DrawingShapeCircle", 3) + Element("PointIndexes", "[3,4]", 1), true, 2, {3, 4}, false},
        {"blanks around the type", Element("Type", " DrawingShapeEllipse ", 3) + Element("PointIndexes", "[0, 1, 2]", 1), true, 4, {0, 1, 2}, false},
        {"display name is no identifier", Element("Type", "Ellipse", 3) + Element("PointIndexes", "[0,1,2]", 1), false, 0, {0, 1, 2}, false},
        {"no type", Element("PointIndexes", "[0,1]", 1), false, 0, {0, 1}, false},
        {"empty index list", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[]", 1), false, 1, {}, false},
        {"line with 3 points", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,1,2]", 1), false, 1, {0, 1, 2}, false},
        {"spline", Element("Type", "DrawingShapeSpline", 3) + Element("PointIndexes", "[0,1,2]", 1) +
             Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,1,1]", 2) +
             Element("SplineKnots", "[0,0,0,1,1,1]", 2), true, 6, {0, 1, 2}, true},
        // Without a positive degree there is no spline data; what was read is dropped.
        {"spline without degree", Element("Type", "DrawingShapeSpline", 3) + Element("PointIndexes", "[0,1,2]", 1) +
             Element("SplineWeights", "[1,1,1]", 2) + Element("SplineKnots", "[0,0,0,1,1,1]", 2), false, 6, {0, 1, 2}, false},
        {"spline of degree 0", Element("Type", "DrawingShapeSpline", 3) + Element("PointIndexes", "[0]", 1) +
             Element("SplineDegree", "0", 1) + Element("SplineWeights", "[1]", 2) + Element("SplineKnots", "[0,1]", 2),
         false, 6, {0}, false},
        // Spline data that fits itself but not the point count: invalid, not refused.
        {"spline with 2 points", Element("Type", "DrawingShapeSpline", 3) + Element("PointIndexes", "[0,1]", 1) +
             Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,1,1]", 2) +
             Element("SplineKnots", "[0,0,0,1,1,1]", 2), false, 6, {0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto document = ParseShapeGroup(c.children);
        DrawingShape shape;
        EXPECT_EQ(shape.ReadXml(document->GetRoot()), c.valid);
        EXPECT_EQ(shape.kind, c.kind);
        EXPECT_EQ(shape.pointIndexes, c.indexes);
        EXPECT_EQ(shape.splineData != nullptr, c.hasSplineData);
    }
}

TEST(DrawingShapeXml, MalformedGroupsAreRefusedAndChangeNothing)
{
    const std::string spline = Element("Type", "DrawingShapeSpline", 3) + Element("PointIndexes", "[0,1,2]", 1);
    const std::string notIndex = "which is not a point index (a whole number from 0).";
    const std::string notDegree = "which is not a spline degree (a whole number from 0).";
    const struct {
        const char* what;
        std::string children;
        std::string message;
    } cases[] = {
        {"negative index", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,-1]", 1),
         "\"PointIndexes\" holds \"-1\", " + notIndex},
        {"text index", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,abc]", 1),
         "\"PointIndexes\" holds \"abc\", " + notIndex},
        {"fraction index", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,1.5]", 1),
         "\"PointIndexes\" holds \"1.5\", " + notIndex},
        {"number with a tail", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,1x]", 1),
         "\"PointIndexes\" holds \"1x\", " + notIndex},
        {"blank item", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,,1]", 1),
         "\"PointIndexes\" holds \"\", " + notIndex},
        {"index beyond 32 bits", Element("Type", "DrawingShapeLine", 3) + Element("PointIndexes", "[0,4294967296]", 1),
         "\"PointIndexes\" holds \"4294967296\", " + notIndex},
        {"negative degree", spline + Element("SplineDegree", "-2", 1), "\"SplineDegree\" holds \"-2\", " + notDegree},
        {"text degree", spline + Element("SplineDegree", "two", 1), "\"SplineDegree\" holds \"two\", " + notDegree},
        {"huge degree",
         spline + Element("SplineDegree", "2000000000", 1) + Element("SplineWeights", "[1,1,1]", 2) +
             Element("SplineKnots", "[0,0,0,1,1,1]", 2),
         "spline of degree 2000000000 has 6 knots; it needs at least degree + 2."},
        {"NaN weight",
         spline + Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,nan,1]", 2) +
             Element("SplineKnots", "[0,0,0,1,1,1]", 2),
         "\"SplineWeights\" holds \"nan\", which is not a finite number."},
        {"text knot",
         spline + Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,1,1]", 2) +
             Element("SplineKnots", "[0,0,zero,1,1,1]", 2),
         "\"SplineKnots\" holds \"zero\", which is not a finite number."},
        {"decreasing knots",
         spline + Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,1,1]", 2) +
             Element("SplineKnots", "[0,0,1,0,1,1]", 2),
         "spline knots decrease at knot 3; knots must never decrease."},
        {"too few weights",
         spline + Element("SplineDegree", "2", 1) + Element("SplineWeights", "[1,1]", 2) +
             Element("SplineKnots", "[0,0,0,1,1,1]", 2),
         "spline has 2 weights; its degree and knots need 3."},
        {"too few knots",
         spline + Element("SplineDegree", "3", 1) + Element("SplineWeights", "[]", 2) +
             Element("SplineKnots", "[0,0,0,1]", 2),
         "spline of degree 3 has 4 knots; it needs at least degree + 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto document = ParseShapeGroup(c.children);
        DrawingShape shape = DrawingShape::S_CreateCircle(8, 9);
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { shape.ReadXml(document->GetRoot()); }, c.message));
        EXPECT_EQ(shape.kind, DrawingShape::Circle);
        EXPECT_EQ(shape.pointIndexes, (DrawingShape::PointIndexList{8, 9}));
        EXPECT_EQ(shape.splineData, nullptr);
    }

    DrawingShape shape;
    EXPECT_FALSE(shape.ReadXml(nullptr));
    EXPECT_FALSE(shape.WriteXml(nullptr));
}
