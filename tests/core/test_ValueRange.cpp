#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/EnumNameTable.h"
#include "core/ValueRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

void ExpectFields(const ValueRange& r, ValueRangeType type, float min, float max) {
    EXPECT_EQ(r.GetType(), type);
    EXPECT_FLOAT_EQ(r.GetMin(), min);
    EXPECT_FLOAT_EQ(r.GetMax(), max);
}

TEST(ValueRange, ConstructionAndSharedInstances) {
    ExpectFields(ValueRange(), ValueRangeUnbounded, -1.0f, -1.0f);
    ExpectFields(ValueRange(0.5f, 2.0f), ValueRangeBounded, 0.5f, 2.0f);
    ExpectFields(ValueRange(7.0f, 3.0f), ValueRangeBounded, 0.0f, 3.0f);
    ExpectFields(ValueRange::S_Invalid(), ValueRangeInvalid, -1.0f, -1.0f);
    ExpectFields(ValueRange::S_Unbounded(), ValueRangeUnbounded, -1.0f, -1.0f);
}

TEST(ValueRange, SettersClampOnceBothBoundsExist) {
    struct Step {
        enum { Min, Max, Both } op;
        float a, b;
        ValueRangeType type;
        float min, max;
    };
    struct Case {
        const char* name;
        ValueRange start;
        Step steps[2];
        int count;
    } cases[] = {
        {"max below min", ValueRange(5, 10), {{Step::Max, 3, 0, ValueRangeBounded, 0, 3}}, 1},
        {"min above max", ValueRange(5, 10), {{Step::Min, 12, 0, ValueRangeBounded, 0, 10}}, 1},
        {"negative min", ValueRange(5, 10), {{Step::Min, -2, 0, ValueRangeBounded, 0, 10}}, 1},
        {"min inside", ValueRange(5, 10), {{Step::Min, 7, 0, ValueRangeBounded, 7, 10}}, 1},
        {"max above", ValueRange(5, 10), {{Step::Max, 20, 0, ValueRangeBounded, 5, 20}}, 1},
        {"open then bounded",
         ValueRange(),
         {{Step::Min, -2, 0, ValueRangeBoundedMin, -2, -1}, {Step::Max, 4, 0, ValueRangeBounded, 0, 4}},
         2},
        {"max first, min kept",
         ValueRange(),
         {{Step::Max, 4, 0, ValueRangeBoundedMax, -1, 4}, {Step::Min, 1, 0, ValueRangeBounded, 1, 4}},
         2},
        {"min on invalid", ValueRange::S_Invalid(), {{Step::Min, 3, 0, ValueRangeBoundedMin, 3, -1}}, 1},
        {"bounded swapped", ValueRange(), {{Step::Both, 7, 3, ValueRangeBounded, 0, 3}}, 1},
        {"bounded negative", ValueRange(), {{Step::Both, -1, 3, ValueRangeBounded, 0, 3}}, 1},
        {"bounded empty", ValueRange(), {{Step::Both, 2, 2, ValueRangeBounded, 2, 2}}, 1},
        {"bounded max negative", ValueRange(), {{Step::Both, -3, -1, ValueRangeBounded, 0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueRange r = c.start;
        for (int i = 0; i < c.count; ++i) {
            const Step& s = c.steps[i];
            if (s.op == Step::Min) r.SetMin(s.a);
            if (s.op == Step::Max) r.SetMax(s.a);
            if (s.op == Step::Both) r.SetBounded(s.a, s.b);
            ExpectFields(r, s.type, s.min, s.max);
        }
    }
}

TEST(ValueRange, UnorderedComparisonsKeepTheSecondValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ValueRange r;
    r.SetBounded(1.0f, nan);  // 1 > NaN is false: minimum stays 1, maximum becomes NaN
    EXPECT_FLOAT_EQ(r.GetMin(), 1.0f);
    EXPECT_TRUE(std::isnan(r.GetMax()));
    EXPECT_FALSE(r == r);  // a NaN bound never compares equal
}

TEST(ValueRange, ContainsAndClearBounds) {
    struct Case {
        ValueRange range;
        float x;
        bool expected;
    } cases[] = {
        {ValueRange(5, 10), 10.0f, false}, {ValueRange(5, 10), 5.0f, true},
        {ValueRange(5, 10), 4.9f, false},  {ValueRange::S_Invalid(), -1e30f, true},
        {ValueRange(), 123.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.Contains(c.x), c.expected) << c.x;
    }
    ValueRange min;
    min.SetMin(2.0f);
    EXPECT_TRUE(min.Contains(2.0f));
    EXPECT_FALSE(min.Contains(1.9f));
    ValueRange max;
    max.SetMax(2.0f);
    EXPECT_TRUE(max.Contains(-5.0f));
    EXPECT_FALSE(max.Contains(2.0f));

    ValueRange r(5, 10);
    r.ClearBounds();
    ExpectFields(r, ValueRangeBounded, -1.0f, -1.0f);  // the kind is left to the caller
    EXPECT_NE(r, ValueRange(5, 10));
    EXPECT_EQ(ValueRange(5, 10), ValueRange(5, 10));
}

TEST(ValueRange, KindNameTable) {
    const EnumNameTable& table = GetValueRangeTypeNameTable();
    EXPECT_EQ(table.Values(), (std::vector<int>{0, 1, 4, 2, 3}));
    EXPECT_EQ(table.IdentifierFromValue(ValueRangeBoundedMax), "ValueRangeBoundedMax");
    EXPECT_EQ(table.DisplayNameFromValue(ValueRangeBoundedMin), "Bounded Min");
    EXPECT_EQ(table.ValueFromIdentifier("valuerangebounded"), ValueRangeInvalid);
    EXPECT_EQ(table.IdentifierFromValue(9), "ValueRangeInvalid");
}

TEST(ValueRange, XmlRoundTrip) {
    ValueRange minOnly;
    minOnly.SetMin(1.25f);
    for (const ValueRange& r : {ValueRange(0.5f, 2.75f), minOnly, ValueRange(), ValueRange::S_Invalid()}) {
        xml::Group group("Density");
        ASSERT_TRUE(r.WriteXml(&group));
        EXPECT_EQ(group.GetElement("BoundedMin", true)->GetType(), xml::Element::S_KindReal);
        ValueRange back(9.0f, 10.0f);
        EXPECT_TRUE(back.ReadXml(&group));
        EXPECT_EQ(back, r);
    }
    xml::Group group("Density");
    ValueRange(0.5f, 2.0f).WriteXml(&group);
    EXPECT_EQ(group.GetElement("ValueRangeType", true)->GetValue(), "ValueRangeBounded");
    EXPECT_EQ(group.GetElement("BoundedMin", true)->GetValue(), "0.500000");
    EXPECT_EQ(group.GetElement("BoundedMax", true)->GetValue(), "2.000000");
    EXPECT_FALSE(ValueRange().WriteXml(nullptr));
}

TEST(ValueRange, ReadXmlDefaults) {
    ValueRange r(3.0f, 4.0f);
    EXPECT_FALSE(r.ReadXml(nullptr));
    ExpectFields(r, ValueRangeBounded, -1.0f, -1.0f);  // bounds cleared, kind untouched

    xml::Group noKind("Speed");
    noKind.AddElement(std::make_unique<xml::Element>("BoundedMin", 1.5f));
    ASSERT_TRUE(r.ReadXml(&noKind));
    ExpectFields(r, ValueRangeBoundedMin, 1.5f, -1.0f);  // a missing kind reads as Bounded Min

    xml::Group unknown("Speed");
    unknown.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("Bounded")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedMin", std::string("abc")));
    unknown.AddElement(std::make_unique<xml::Element>("BoundedMax", std::string(" 7.5 ")));
    r.ReadXml(&unknown);
    ExpectFields(r, ValueRangeInvalid, -1.0f, 7.5f);

    xml::Group inconsistent("Speed");
    inconsistent.AddElement(std::make_unique<xml::Element>("ValueRangeType", std::string("ValueRangeBounded")));
    inconsistent.AddElement(std::make_unique<xml::Element>("BoundedMin", 9.0f));
    inconsistent.AddElement(std::make_unique<xml::Element>("BoundedMax", 2.0f));
    r.ReadXml(&inconsistent);
    ExpectFields(r, ValueRangeBounded, 9.0f, 2.0f);  // kept as read
}

}  // namespace
