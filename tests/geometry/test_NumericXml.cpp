#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/NumberText.h"
#include "geometry/NumericXml.h"
#include "tests/support/ExpectMessage.h"

namespace {

void ExpectVec(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
    EXPECT_DOUBLE_EQ(actual.z, expected.z);
}

xml::Group GroupWithText(const std::string& name, const std::string& text)
{
    xml::Group group("Values");
    group.AddElement(std::make_unique<xml::Element>(name, text));
    return group;
}

}  // namespace

TEST(NumberText, FixedNotationNeverSwitchesToAnExponent)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {-3.0, 2, "-3.00"},
        {-0.001, 2, "0.00"},  // rounds to zero: the sign goes
        {1e20, 6, "100000000000000000000.000000"},
        {2.5, 0, "2.5"},
        {1234567.0, 0, "1.23457e+06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDoubleWithPrecision(c.value, c.precision), c.text);
    }
}

TEST(NumberText, FormatVec3dKeepsTheSignOfACoordinate)
{
    EXPECT_EQ(FormatVec3d(Vec3d(1, -0.0, 2.5), 6), "[1.000000,-0.000000,2.500000]");
    EXPECT_EQ(FormatVec3d(Vec3d(2.5, 0.00001, 1234567), 0), "[2.5,1e-05,1.23457e+06]");
    EXPECT_EQ(FormatVec3d(Vec3d(-1, 0.1234567, 3), 3), "[-1.000,0.123,3.000]");
}

TEST(NumberText, ParseVec3dCompletesShortListsWithZeros)
{
    const Vec3d fallback(7, 8, 9);
    const struct {
        const char* text;
        Vec3d expected;
    } cases[] = {
        {"", fallback},
        {"  ", fallback},
        {"[1,2,3]", Vec3d(1, 2, 3)},
        {"  [4, 5 ,6]  ", Vec3d(4, 5, 6)},
        {"1,2,3", Vec3d(1, 2, 3)},
        {"[1,2]", Vec3d(1, 2, 0)},
        {"[1]", Vec3d(1, 0, 0)},
        {"[]", Vec3d(0, 0, 0)},
        {"[1,x,3]", Vec3d(1, 0, 3)},
        {"[1,2,3,4]", Vec3d(1, 2, 3)},
        {"[-0.5,1e3,2.250000]", Vec3d(-0.5, 1000, 2.25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectVec(ParseVec3d(c.text, fallback), c.expected);
    }
}

TEST(NumericXml, DoubleAndVectorElementsRoundTripAtSixDecimals)
{
    xml::Group group("Geometry0");
    group.AddElement(xml::ElementForDouble("Radius", 0.12345678));
    group.AddElement(xml::ElementForVec3d("Position", Vec3d(1.0000004, -0.0, -2.5)));

    const xml::Element* radius = group.GetElement("Radius", true);
    EXPECT_EQ(radius->GetValue(), "0.123457");
    EXPECT_EQ(radius->GetType(), xml::Element::S_KindReal);
    const xml::Element* position = group.GetElement("Position", true);
    EXPECT_EQ(position->GetValue(), "[1.000000,-0.000000,-2.500000]");
    EXPECT_EQ(position->GetType(), xml::Element::S_KindReal);

    EXPECT_DOUBLE_EQ(xml::ReadDouble(group, "Radius", -1, true), 0.123457);
    ExpectVec(xml::ReadVec3d(group, "Position", Vec3d(9, 9, 9), true), Vec3d(1, 0, -2.5));
}

TEST(NumericXml, ReadersFallBackToTheDefault)
{
    const xml::Group group = GroupWithText("Blank", "  ");
    EXPECT_DOUBLE_EQ(xml::ReadDouble(group, "Blank", 4.5, false), 4.5);
    EXPECT_DOUBLE_EQ(xml::ReadDouble(group, "Missing", 4.5, false), 4.5);
    EXPECT_DOUBLE_EQ(xml::ReadDouble(GroupWithText("Bad", "abc"), "Bad", 4.5, false), 4.5);
    ExpectVec(xml::ReadVec3d(group, "Blank", Vec3d(1, 2, 3), false), Vec3d(1, 2, 3));
    ExpectVec(xml::ReadVec3d(group, "Missing", Vec3d(1, 2, 3), false), Vec3d(1, 2, 3));

    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::ReadDouble(group, "Missing", 4.5, true); },
                                          "Unable to find element Missing in group Values"));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::ReadVec3d(group, "Missing", Vec3d(), true); },
                                          "Unable to find element Missing in group Values"));
    // a group of that name is not an element
    xml::Group withGroup("Values");
    withGroup.AddGroup("Position");
    ExpectVec(xml::ReadVec3d(withGroup, "Position", Vec3d(1, 2, 3), false), Vec3d(1, 2, 3));
}

TEST(NumericXml, GetDoubleListAppendsAfterWhatTheListHolds)
{
    std::vector<double> list = {9.0};
    xml::GetDoubleList(GroupWithText("PointData", "[1.5,x,2]"), "PointData", 0.0, list, false);
    EXPECT_EQ(list, (std::vector<double>{9.0, 1.5, 0.0, 2.0}));

    xml::GetDoubleList(GroupWithText("PointData", ""), "PointData", 0.0, list, false);
    xml::GetDoubleList(GroupWithText("PointData", "[]"), "PointData", 0.0, list, false);
    xml::GetDoubleList(GroupWithText("Other", "[1]"), "PointData", 0.0, list, false);
    EXPECT_EQ(list.size(), 4u);

    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { xml::GetDoubleList(GroupWithText("Other", "[1]"), "PointData", 0.0, list, true); },
        "Unable to find element PointData in group Values"));
    EXPECT_EQ(list.size(), 4u);
}
