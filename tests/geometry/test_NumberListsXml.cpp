#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/NumberListsXml.h"
#include "tests/support/ExpectMessage.h"

TEST(NumberListsText, WritesBracketedListsWithoutSpaces)
{
    EXPECT_EQ(FormatIntListList({{0, 1, 2}, {}, {7}}, ',', 6), "[[0,1,2],[],[7]]");
    EXPECT_EQ(FormatIntListList({}, ',', 6), "[]");
    EXPECT_EQ(FormatIntListList({{}}, ',', 6), "[[]]");
    EXPECT_EQ(FormatIntListList({{-2147483647 - 1, 5}, {3}}, ';', 0), "[[-2147483648,5];[3]]");

    EXPECT_EQ(FormatDoubleListList({{0.5, 1}, {2.25}}, ',', 6), "[[0.500000,1.000000],[2.250000]]");
    EXPECT_EQ(FormatDoubleListList({{0.1, 1e-7}}, ',', 6), "[[0.100000,0.000000]]");
    EXPECT_EQ(FormatDoubleListList({{0.5}, {}}, ';', 0), "[[0.5];[]]");
}

TEST(NumberListsText, ReadsEveryInnerListThatClosesBeforeTheEnd)
{
    using Lists = IntListList;
    const struct {
        const char* text;
        Lists expected;
    } cases[] = {
        {"[[1,2],[3]]", {{1, 2}, {3}}},
        {"[[1,2] [3]]", {{1, 2}, {3}}},            // no separator between inner lists
        {"[[1,2]; junk (3,4) {5}]", {{1, 2}, {3, 4}, {5}}},  // any bracket, anything between
        {"[ [ 1 , 2 ] ]", {{1, 2}}},
        {"[[]]", {{}}},
        {"[[],[]]", {{}, {}}},
        {"[]", {}},
        {"", {}},
        {"1,2,3", {}},                             // no outer list
        {"[1,2,3]", {}},                           // no inner lists
        {"[[1,2]", {}},                            // outer list never closes
        {"[[1],[2", {}},                           // an unmatched inner bracket leaves the outer open
        {"[[1]] [2 x", {{1}}},                     // an unmatched bracket ends the reading there
        {"[[1]][2]x", {{1}, {2}}},                 // a group after the outer list still counts
        {"[1] [2]", {}},                           // an inner list closing on the last character
        {"[1] [2] ", {{2}}},
        {"[[1,[2,3]],[4]]", {{1, 0}, {4}}},        // a nested item is no number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Lists lists;
        ParseIntListList(c.text, ',', {0}, lists);
        EXPECT_EQ(lists, c.expected);
    }
}

TEST(NumberListsText, BadItemsTakeTheFirstDefaultOrZero)
{
    IntListList ints;
    ParseIntListList("[[1,x,],[ ,2]]", ',', {9, 8}, ints);
    EXPECT_EQ(ints, (IntListList{{1, 9, 9}, {9, 2}}));

    IntListList noDefaults;
    ParseIntListList("[[1,x]]", ',', {}, noDefaults);
    EXPECT_EQ(noDefaults, (IntListList{{1, 0}}));

    DoubleListList reals;
    ParseDoubleListList("[[0.5,1.000000],[2.25,?]]", ',', {-1.0}, reals);
    EXPECT_EQ(reals, (DoubleListList{{0.5, 1.0}, {2.25, -1.0}}));

    IntListList semicolons;
    ParseIntListList("[[1;2],[3,4]]", ';', {0}, semicolons);
    EXPECT_EQ(semicolons, (IntListList{{1, 2}, {3}}));  // "3,4" reads as 3
}

TEST(NumberListsText, ParsingAppendsToExistingLists)
{
    IntListList lists = {{42}};
    ParseIntListList("[[1],[2,3]]", ',', {0}, lists);
    EXPECT_EQ(lists, (IntListList{{42}, {1}, {2, 3}}));
}

// Texts from files written by anyone: random bracket soup must never make the
// reader run past the text, and can yield at most one list per opening bracket.
TEST(NumberListsText, RandomTextNeverReadsPastTheEnd)
{
    std::mt19937 random(1234);
    const std::string alphabet = "[](){},; 1-x.";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        IntListList lists;
        ParseIntListList(text, ',', {}, lists);
        std::size_t opening = 0;
        for (char ch : text) {
            opening += (ch == '[' || ch == '(' || ch == '{') ? 1 : 0;
        }
        ASSERT_LT(lists.size(), opening + (opening == 0 ? 1 : 0)) << text;
    }
}

TEST(NumberListsXml, ElementsRoundTripThroughTheReaders)
{
    const IntListList shapes = {{0, 1, 2}, {}, {7}};
    const DoubleListList knots = {{0.5, 1}, {2.25}};
    xml::Group group("Geometry0");
    group.AddElement(xml::ElementForIntListList("ShapePointsLine", shapes));
    group.AddElement(xml::ElementForDoubleListList("SplineKnots", knots));

    const xml::Element* line = group.GetElement("ShapePointsLine", true);
    EXPECT_EQ(line->GetValue(), "[[0,1,2],[],[7]]");
    EXPECT_EQ(line->GetType(), xml::Element::S_KindInt);
    const xml::Element* spline = group.GetElement("SplineKnots", true);
    EXPECT_EQ(spline->GetValue(), "[[0.500000,1.000000],[2.250000]]");
    EXPECT_EQ(spline->GetType(), xml::Element::S_KindReal);

    IntListList readShapes;
    xml::ReadIntListList(group, "ShapePointsLine", {}, readShapes, true);
    EXPECT_EQ(readShapes, shapes);
    DoubleListList readKnots;
    xml::ReadDoubleListList(group, "SplineKnots", {}, readKnots, true);
    EXPECT_EQ(readKnots, knots);

    // The kind code is not examined: an integer element reads as reals.
    DoubleListList shapesAsReals;
    xml::ReadDoubleListList(group, "ShapePointsLine", {}, shapesAsReals, false);
    EXPECT_EQ(shapesAsReals, (DoubleListList{{0, 1, 2}, {}, {7}}));
}

TEST(NumberListsXml, MissingElementsLeaveTheListsOrThrowWhenRequired)
{
    xml::Group group("Geometry0");
    group.AddGroup("ShapePointsCircle");  // a group, not an element
    IntListList lists = {{5}};
    xml::ReadIntListList(group, "ShapePointsLine", {}, lists, false);
    xml::ReadIntListList(group, "ShapePointsCircle", {}, lists, false);
    EXPECT_EQ(lists, (IntListList{{5}}));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::ReadIntListList(group, "ShapePointsLine", {}, lists, true); },
                                          "Unable to find element ShapePointsLine in group Geometry0"));
    DoubleListList reals;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::ReadDoubleListList(group, "SplineWeights", {}, reals, true); },
                                          "Unable to find element SplineWeights in group Geometry0"));
    EXPECT_TRUE(reals.empty());
}
