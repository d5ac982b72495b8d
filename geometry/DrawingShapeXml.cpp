// The XML form of a single drawing shape: "Type" (the kind's identifier),
// "PointIndexes" and, for a shape with spline data, "SplineDegree",
// "SplineWeights" and "SplineKnots".
//
// Shape groups come from project files written by anyone. Missing children
// take their defaults and an ill-fitting point count only makes the shape
// invalid, as the reader's answer tells; but text that is not what its key
// holds (a point index that is no non-negative whole number, a degree that is
// no whole number or negative, a weight or knot that is no finite number) and
// spline lists that do not fit one another are refused with a zr::Exception
// before the shape is changed.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/Exception.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/DrawingShape.h"
#include "geometry/DrawingShapeTypeNames.h"

namespace geometry {

namespace {

const char* const kTypeKey = "Type";
const char* const kPointIndexesKey = "PointIndexes";
const char* const kDegreeKey = "SplineDegree";
const char* const kWeightsKey = "SplineWeights";
const char* const kKnotsKey = "SplineKnots";

[[noreturn]] void ThrowBadItem(const char* key, std::string_view item, const char* expected)
{
    throw zr::Exception("The drawing shape element \"" + std::string(key) + "\" holds \"" +
                        std::string(item) + "\", which is not " + expected + ".");
}

// The text without blanks at both ends and without one leading "+", which
// std::from_chars does not take.
std::string_view NumberText(std::string_view item)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(item, trimmed)) return {};
    if (trimmed.size() > 1 && trimmed.front() == '+') trimmed.remove_prefix(1);
    return trimmed;
}

// Reads the whole text as T; false for any rest, overflow or empty text.
template <typename T>
bool ReadWhole(std::string_view text, T& value)
{
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The list items of an element's text; a blank text or "[ ]" has none.
std::vector<std::string_view> ListItems(const std::string& text)
{
    std::vector<std::string_view> items = SplitListItems(text, ',');
    std::string_view trimmed;
    if (items.size() == 1 && !TrimToNonBlank(items.front(), trimmed)) items.clear();
    return items;
}

const xml::Element* FindElement(const xml::Group& group, const char* key)
{
    const xml::Node* node = group.FindNode(key, false);
    return node != nullptr ? node->AsElement() : nullptr;
}

void ReadPointIndexes(const xml::Element& element, DrawingShape::PointIndexList& indexes)
{
    for (const std::string_view item : ListItems(element.GetValue())) {
        std::uint32_t index = 0;
        if (!ReadWhole(NumberText(item), index)) {
            ThrowBadItem(kPointIndexesKey, item, "a point index (a whole number from 0)");
        }
        indexes.push_back(index);
    }
}

void ReadNumbers(const xml::Element& element, const char* key, std::vector<double>& numbers)
{
    for (const std::string_view item : ListItems(element.GetValue())) {
        double value = 0.0;
        if (!ReadWhole(NumberText(item), value) || !std::isfinite(value)) {
            ThrowBadItem(key, item, "a finite number");
        }
        numbers.push_back(value);
    }
}

std::int32_t ReadDegree(const xml::Element& element)
{
    const std::string_view text = NumberText(element.GetValue());
    if (text.empty()) return 0;  // a blank degree means none
    std::int32_t degree = 0;
    if (!ReadWhole(text, degree) || degree < 0) {
        ThrowBadItem(kDegreeKey, element.GetValue(), "a spline degree (a whole number from 0)");
    }
    return degree;
}

// Refuses spline lists that cannot form a rational B-spline: the knots must
// give at least one basis function, never decrease, and carry one weight per
// basis function.
void CheckSplineLists(std::int32_t degree, const std::vector<double>& weights,
                      const std::vector<double>& knots)
{
    const std::int64_t basisCount = static_cast<std::int64_t>(knots.size()) - degree - 1;
    if (basisCount <= 0) {
        throw zr::Exception("The drawing shape's spline of degree " + std::to_string(degree) +
                            " has " + std::to_string(knots.size()) +
                            " knots; it needs at least degree + 2.");
    }
    for (std::size_t i = 1; i < knots.size(); ++i) {
        if (knots[i] < knots[i - 1]) {
            throw zr::Exception("The drawing shape's spline knots decrease at knot " +
                                std::to_string(i) + "; knots must never decrease.");
        }
    }
    if (static_cast<std::int64_t>(weights.size()) != basisCount) {
        throw zr::Exception("The drawing shape's spline has " + std::to_string(weights.size()) +
                            " weights; its degree and knots need " + std::to_string(basisCount) +
                            ".");
    }
}

std::string FormatIndexList(const DrawingShape::PointIndexList& indexes)
{
    std::string text = "[";
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(indexes[i]);
    }
    text += ']';
    return text;
}

}  // namespace

bool DrawingShape::WriteXml(xml::Group* group) const
{
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>(kTypeKey, GetDrawingShapeTypeIdentifier(kind)));
    // Written from the unsigned values themselves so that every stored index
    // reads back unchanged.
    group->AddElement(xml::Element::FromValueText(kPointIndexesKey, FormatIndexList(pointIndexes),
                                                  xml::Element::S_KindInt));
    if (splineData) {
        group->AddElement(std::make_unique<xml::Element>(kDegreeKey, static_cast<int>(splineData->degree)));
        group->AddElement(std::make_unique<xml::Element>(kWeightsKey, splineData->weights));
        group->AddElement(std::make_unique<xml::Element>(kKnotsKey, splineData->knots));
    }
    return true;
}

bool DrawingShape::ReadXml(const xml::Group* group)
{
    if (group == nullptr) return false;

    // Everything is read into locals first, so a refused group changes nothing.
    std::int32_t newKind = Invalid;
    if (const xml::Element* element = FindElement(*group, kTypeKey)) {
        newKind = DrawingShapeTypeFromIdentifier(TrimmedTextOr(element->GetValue(), ""));
    }

    PointIndexList newIndexes;
    if (const xml::Element* element = FindElement(*group, kPointIndexesKey)) {
        ReadPointIndexes(*element, newIndexes);
    }

    std::int32_t degree = 0;
    if (const xml::Element* element = FindElement(*group, kDegreeKey)) {
        degree = ReadDegree(*element);
    }
    std::vector<double> weights;
    std::vector<double> knots;
    if (const xml::Element* element = FindElement(*group, kWeightsKey)) {
        ReadNumbers(*element, kWeightsKey, weights);
    }
    if (const xml::Element* element = FindElement(*group, kKnotsKey)) {
        ReadNumbers(*element, kKnotsKey, knots);
    }

    std::shared_ptr<const SplineData> newSplineData = splineData;
    // Without a positive degree there is no spline data; weights and knots
    // read then are dropped.
    if (degree > 0) {
        CheckSplineLists(degree, weights, knots);
        auto data = std::make_shared<SplineData>();
        data->degree = degree;
        data->weights = std::move(weights);
        data->knots = std::move(knots);
        newSplineData = std::move(data);
    }

    kind = newKind;
    pointIndexes.insert(pointIndexes.end(), newIndexes.begin(), newIndexes.end());
    splineData = std::move(newSplineData);
    return IsValid();
}

}  // namespace geometry
