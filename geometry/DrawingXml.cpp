// The drawing's XML form: the frame with its origin moved to point 0, the
// points relative to point 0 and the shapes' point-index lists grouped by
// kind, splines with their degrees, weights and knots in parallel lists.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Exception.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/NumberListsXml.h"
#include "geometry/NumberText.h"
#include "geometry/NumericXml.h"

namespace geometry {

namespace {

constexpr int kPrecision = 6;

// Element names of the point-index lists of kinds 1 to 5, in kind order.
constexpr std::array<const char*, 5> kShapeElementNames = {
    "ShapePointsLine", "ShapePointsCircle", "ShapePointsCircleArc", "ShapePointsEllipse",
    "ShapePointsEllipseArc"};
constexpr const char* kSplinePointsName = "ShapePointsSpline";
constexpr const char* kSplineDegreesName = "SplineDegrees";
constexpr const char* kSplineWeightsName = "SplineWeights";
constexpr const char* kSplineKnotsName = "SplineKnots";

const xml::Element* FindElement(const xml::Group& group, const char* name)
{
    return group.GetElement(name, false);
}

IntListList ReadIntLists(const xml::Element* element)
{
    IntListList lists;
    if (element) {
        ParseIntListList(element->GetValue(), ',', {}, lists);
    }
    return lists;
}

DrawingShape::PointIndexList ToPointIndexes(const std::vector<int>& list)
{
    return DrawingShape::PointIndexList(list.begin(), list.end());
}

// A stored shape must name points the drawing holds: later evaluation indexes
// the point list with these values.
void CheckShapePoints(const DrawingShape& shape, std::size_t pointCount, const char* elementName,
                      std::size_t listIndex)
{
    for (std::uint32_t index : shape.pointIndexes) {
        if (index >= pointCount) {
            // A negative index in the file arrives here as a large unsigned one.
            const long long shown = index > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
                                        ? static_cast<long long>(static_cast<std::int32_t>(index))
                                        : static_cast<long long>(index);
            throw zr::Exception(std::string("The drawing cannot be read: list ") +
                                ToString(listIndex) + " of \"" + elementName + "\" names point " +
                                ToString(shown) + ", but the drawing has " + ToString(pointCount) +
                                " points.");
        }
    }
}

// "nan" and "inf" parse as numbers, but no geometry can be computed from
// them: the outline's sweep angles and sample positions would come out as
// NaN and reach integer conversions.
void CheckFinite(const std::vector<double>& numbers, const std::string& where)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const double value = numbers[i];
        if (!std::isfinite(value)) {
            const char* shown = std::isnan(value) ? "nan" : (value > 0.0 ? "inf" : "-inf");
            throw zr::Exception("The drawing cannot be read: item " + ToString(i) + " of " + where + " is " +
                                shown + ", not a finite number.");
        }
    }
}

Vec3d ReadFiniteVec3d(const xml::Element& element, const char* elementName)
{
    const Vec3d v = ParseVec3d(element.GetValue(), Vec3d());
    CheckFinite({v.x, v.y, v.z}, std::string("\"") + elementName + "\"");
    return v;
}

std::string SplineCountError(const char* elementName, std::size_t found, std::size_t expected)
{
    return std::string("The drawing cannot be read: \"") + elementName + "\" holds " +
           ToString(found) + " entries for " + ToString(expected) + " splines.";
}

}  // namespace

bool DrawingGeometry::WriteXml(xml::Group* group) const
{
    if (!Geometry::WriteXml(group)) {
        return false;
    }
    const Vec3d base = points.empty() ? origin : vertex3dCache.Get(*this, 0);
    group->AddElement(xml::ElementForVec3d("Origin", base));
    group->AddElement(xml::ElementForVec3d("XAxis", xAxis));
    group->AddElement(xml::ElementForVec3d("YAxis", yAxis));

    std::vector<double> pointData;
    pointData.reserve(points.size() * 2);
    const Vec2d first = points.empty() ? Vec2d() : points.front();
    for (const Vec2d& p : points) {
        pointData.push_back(p.x - first.x);
        pointData.push_back(p.y - first.y);
    }
    group->AddElement(xml::Element::FromValueText(
        "PointData", FormatDoubleList(pointData, ',', kPrecision), xml::Element::S_KindReal));

    std::array<IntListList, kShapeElementNames.size()> byKind;
    IntListList splinePoints;
    std::vector<int> splineDegrees;
    DoubleListList splineWeights;
    DoubleListList splineKnots;
    for (const DrawingShape& shape : *shapes) {
        std::vector<int> indexes(shape.pointIndexes.begin(), shape.pointIndexes.end());
        if (shape.kind >= DrawingShape::Line && shape.kind <= DrawingShape::EllipseArc) {
            byKind[static_cast<std::size_t>(shape.kind - DrawingShape::Line)].push_back(std::move(indexes));
        } else if (shape.kind == DrawingShape::Spline && shape.splineData) {
            splinePoints.push_back(std::move(indexes));
            splineDegrees.push_back(shape.splineData->degree);
            splineWeights.push_back(shape.splineData->weights);
            splineKnots.push_back(shape.splineData->knots);
        }
    }
    for (std::size_t k = 0; k < byKind.size(); ++k) {
        if (!byKind[k].empty()) {
            group->AddElement(xml::ElementForIntListList(kShapeElementNames[k], byKind[k]));
        }
    }
    if (!splinePoints.empty()) {
        group->AddElement(xml::ElementForIntListList(kSplinePointsName, splinePoints));
        group->AddElement(xml::Element::FromValueText(
            kSplineDegreesName, FormatIntList(splineDegrees, ',', kPrecision), xml::Element::S_KindInt));
        group->AddElement(xml::ElementForDoubleListList(kSplineWeightsName, splineWeights));
        group->AddElement(xml::ElementForDoubleListList(kSplineKnotsName, splineKnots));
    }
    return true;
}

// Everything is parsed and checked into locals first and stored only at the
// end, so a read that fails (false or an exception) leaves the drawing as it
// was.
bool DrawingGeometry::ReadXml(const xml::Group* group)
{
    if (!Geometry::ReadXml(group)) {
        return false;
    }
    const xml::Element* originElement = FindElement(*group, "Origin");
    const xml::Element* xAxisElement = FindElement(*group, "XAxis");
    const xml::Element* yAxisElement = FindElement(*group, "YAxis");
    const xml::Element* pointElement = FindElement(*group, "PointData");
    if (!originElement || !xAxisElement || !yAxisElement || !pointElement) {
        return false;
    }
    const Vec3d newOrigin = ReadFiniteVec3d(*originElement, "Origin");
    const Vec3d newXAxis = ReadFiniteVec3d(*xAxisElement, "XAxis");
    const Vec3d newYAxis = ReadFiniteVec3d(*yAxisElement, "YAxis");

    std::vector<double> numbers;
    xml::GetDoubleList(*group, "PointData", 0.0, numbers, false);
    numbers.resize(numbers.size() - numbers.size() % 2);  // an odd last number has no partner
    CheckFinite(numbers, "\"PointData\"");
    std::vector<Vec2d> newPoints;
    newPoints.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        newPoints.emplace_back(numbers[i], numbers[i + 1]);
    }

    // Shapes already held must still address the new points.
    for (std::size_t s = 0; s < shapes->size(); ++s) {
        for (std::uint32_t index : (*shapes)[s].pointIndexes) {
            if (index >= newPoints.size()) {
                throw zr::Exception("The drawing cannot be read: its shape " + ToString(s) +
                                    " names point " + ToString(index) + ", but the group holds only " +
                                    ToString(newPoints.size()) + " points.");
            }
        }
    }

    ShapeList readShapes;
    for (std::size_t k = 0; k < kShapeElementNames.size(); ++k) {
        const int kind = DrawingShape::Line + static_cast<int>(k);
        const IntListList lists = ReadIntLists(FindElement(*group, kShapeElementNames[k]));
        for (std::size_t l = 0; l < lists.size(); ++l) {
            DrawingShape shape(kind, ToPointIndexes(lists[l]), nullptr);
            // A list of the wrong length for its kind is skipped, as the format
            // always allowed; a list that names missing points is an error.
            if (!shape.IsValid()) {
                continue;
            }
            CheckShapePoints(shape, newPoints.size(), kShapeElementNames[k], l);
            readShapes.push_back(std::move(shape));
        }
    }

    const xml::Element* splinePointsElement = FindElement(*group, kSplinePointsName);
    const xml::Element* degreesElement = FindElement(*group, kSplineDegreesName);
    const xml::Element* weightsElement = FindElement(*group, kSplineWeightsName);
    const xml::Element* knotsElement = FindElement(*group, kSplineKnotsName);
    if (splinePointsElement && degreesElement && weightsElement && knotsElement) {
        const IntListList splinePoints = ReadIntLists(splinePointsElement);
        std::vector<int> degrees;
        ParseIntList(degreesElement->GetValue(), ',', 0, degrees);
        DoubleListList weights;
        ParseDoubleListList(weightsElement->GetValue(), ',', {}, weights);
        DoubleListList knots;
        ParseDoubleListList(knotsElement->GetValue(), ',', {}, knots);
        // The four lists run in parallel; a spline without its own degree,
        // weights or knots makes the file unreadable rather than guessed.
        const std::size_t count = splinePoints.size();
        if (degrees.size() != count) {
            throw zr::Exception(SplineCountError(kSplineDegreesName, degrees.size(), count));
        }
        if (weights.size() != count) {
            throw zr::Exception(SplineCountError(kSplineWeightsName, weights.size(), count));
        }
        if (knots.size() != count) {
            throw zr::Exception(SplineCountError(kSplineKnotsName, knots.size(), count));
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (degrees[k] < 0) {
                throw zr::Exception(std::string("The drawing cannot be read: spline ") + ToString(k) +
                                    " has the negative degree " + ToString(degrees[k]) + ".");
            }
            CheckFinite(weights[k], std::string("\"") + kSplineWeightsName + "\" of spline " + ToString(k));
            CheckFinite(knots[k], std::string("\"") + kSplineKnotsName + "\" of spline " + ToString(k));
            auto data = std::make_shared<DrawingShape::SplineData>();
            data->degree = degrees[k];
            data->weights = std::move(weights[k]);
            data->knots = std::move(knots[k]);
            DrawingShape shape(DrawingShape::Spline, ToPointIndexes(splinePoints[k]), std::move(data));
            if (!shape.IsValid()) {
                continue;
            }
            CheckShapePoints(shape, newPoints.size(), kSplinePointsName, k);
            readShapes.push_back(std::move(shape));
        }
    }

    origin = newOrigin;
    xAxis = newXAxis;
    yAxis = newYAxis;
    normal = newXAxis.Cross(newYAxis);
    points = std::move(newPoints);
    if (pointIds) {
        // The points were replaced: each read point is new to the tracking.
        pointIds->clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            pointIds->push_back(nextPointId++);
        }
    }
    DetachShapes();
    shapes->insert(shapes->end(), std::make_move_iterator(readShapes.begin()),
                   std::make_move_iterator(readShapes.end()));
    // The point list was replaced and shapes appended: nothing cached about
    // either survives (on a new drawing there is nothing cached anyway).
    OnAllShapesChanged();
    OnGeometryChanged();
    return true;
}

}  // namespace geometry
