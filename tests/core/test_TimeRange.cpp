#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/EnumNameTable.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

// Readable failure messages.
static void PrintTo(const TimeRange& r, std::ostream* os) {
    *os << "{" << static_cast<int>(r.GetType()) << ", " << r.GetStart() << ", " << r.GetEnd() << "}";
}

namespace {

TimeRange Bounded(int s, int e) { return TimeRange(s, e); }
TimeRange Instant(int t) { return TimeRange(t); }
TimeRange From(int s) {
    TimeRange r;
    r.SetStart(s);
    return r;
}
TimeRange Until(int e) {
    TimeRange r;
    r.SetEnd(e);
    return r;
}
const TimeRange kInvalid = TimeRange::S_Invalid();
const TimeRange kAll = TimeRange::S_Unbounded();

void ExpectFields(const TimeRange& r, TimeRangeType type, int start, int end) {
    EXPECT_EQ(r.GetType(), type);
    EXPECT_EQ(r.GetStart(), start);
    EXPECT_EQ(r.GetEnd(), end);
}

TEST(TimeRange, ConstructionKeepsTheInvariants) {
    ExpectFields(TimeRange(), TimeRangeUnbounded, -1, -1);
    ExpectFields(Instant(7), TimeRangeInstant, 7, 8);
    ExpectFields(Bounded(0, 10), TimeRangeBounded, 0, 10);
    ExpectFields(Bounded(10, 5), TimeRangeBounded, 10, 11);
    ExpectFields(Bounded(10, 10), TimeRangeBounded, 10, 11);
    ExpectFields(kInvalid, TimeRangeInvalid, -1, -1);
    ExpectFields(From(3), TimeRangeBoundedStart, 3, -1);
    ExpectFields(Until(3), TimeRangeBoundedEnd, -1, 3);
}

TEST(TimeRange, SetStartAndSetEnd) {
    TimeRange r = Bounded(0, 10);
    r.SetStart(5);
    ExpectFields(r, TimeRangeBounded, 5, 10);
    r.SetStart(20);  // at or past the end: Invalid, bounds kept
    ExpectFields(r, TimeRangeInvalid, 5, 10);
    r.SetEnd(5);  // Invalid has no start: Bounded End, start left as it was
    ExpectFields(r, TimeRangeBoundedEnd, 5, 5);
    r.SetStart(2);
    ExpectFields(r, TimeRangeBounded, 2, 5);
    r.SetEnd(2);
    ExpectFields(r, TimeRangeInvalid, 2, 5);

    TimeRange instant = Instant(3);
    instant.SetEnd(9);
    ExpectFields(instant, TimeRangeBounded, 3, 9);
    TimeRange open = From(4);
    open.SetStart(6);
    ExpectFields(open, TimeRangeBoundedStart, 6, -1);

    TimeRange duration;
    duration.SetBoundedDuration(5, 0);  // not raised: contains nothing
    ExpectFields(duration, TimeRangeBounded, 5, 5);
    EXPECT_FALSE(duration.Contains(5));
}

TEST(TimeRange, OpenEndAndOpenStart) {
    struct Case {
        TimeRange range;
        TimeRange openEnd;
        TimeRange openStart;
    } cases[] = {
        {Bounded(2, 8), From(2), Until(8)},
        {Instant(2), From(2), Until(3)},
        {Until(8), kAll, Until(8)},
        {From(2), From(2), kAll},
        {kAll, kAll, kAll},
        {kInvalid, kInvalid, kInvalid},
    };
    for (const Case& c : cases) {
        TimeRange a = c.range;
        a.OpenEnd();
        EXPECT_EQ(a, c.openEnd);
        TimeRange b = c.range;
        b.OpenStart();
        EXPECT_EQ(b, c.openStart);
    }
    TimeRange r = Bounded(2, 8);
    r.OpenEnd();
    EXPECT_EQ(r.GetEnd(), -1);
}

TEST(TimeRange, MoveEndMoveStartAndOffset) {
    TimeRange r = Bounded(0, 10);
    r.MoveEnd(-10);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    r = Instant(3);
    r.MoveEnd(5);
    ExpectFields(r, TimeRangeBounded, 3, 9);
    r = Instant(3);
    r.MoveEnd(0);  // no change, stays an Instant
    ExpectFields(r, TimeRangeInstant, 3, 4);
    r = Instant(3);
    r.MoveStart(-2);
    ExpectFields(r, TimeRangeBounded, 1, 4);
    r = Bounded(0, 10);
    r.MoveStart(10);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    r = Until(5);
    r.MoveEnd(-100);  // a one-sided range simply moves
    ExpectFields(r, TimeRangeBoundedEnd, -1, -95);
    r.MoveStart(7);  // no start: unchanged
    ExpectFields(r, TimeRangeBoundedEnd, -1, -95);

    r = Instant(3);
    r.Offset(10);
    ExpectFields(r, TimeRangeInstant, 13, 14);
    r = From(3);
    r.Offset(-5);
    ExpectFields(r, TimeRangeBoundedStart, -2, -1);
    r = kAll;
    r.Offset(5);
    ExpectFields(r, TimeRangeUnbounded, -1, -1);
}

TEST(TimeRange, EqualityLooksOnlyAtTheBoundsTheKindHas) {
    TimeRange a = Bounded(2, 8);
    a.OpenEnd();  // end -1
    TimeRange b = Bounded(2, 30);
    b.OpenEnd();
    EXPECT_EQ(a, b);
    TimeRange invalidA = Bounded(0, 10);
    invalidA.SetStart(20);
    EXPECT_EQ(invalidA, kInvalid);
    EXPECT_NE(Bounded(0, 10), Bounded(0, 11));
    EXPECT_NE(Instant(1), Bounded(1, 2));
    EXPECT_NE(From(1), Until(1));
}

TEST(TimeRange, Contains) {
    struct Case {
        TimeRange range;
        int t;
        bool expected;
    } cases[] = {
        {kInvalid, 0, false},   {kAll, -100000, true},
        {Instant(5), 5, true},  {Instant(5), 6, false},   {Instant(5), 4, false},
        {From(5), 5, true},     {From(5), 4, false},
        {Until(5), 4, true},    {Until(5), 5, false},
        {Bounded(2, 5), 2, true}, {Bounded(2, 5), 4, true}, {Bounded(2, 5), 5, false},
        {Bounded(2, 5), 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.range.Contains(c.t), c.expected) << testing::PrintToString(c.range) << " " << c.t;
    }
}

TEST(TimeRange, ContainsFrame) {
    // Frame length 0.2 s: the start second 1 is frame floor(5 + 0.1) = 5, the
    // end second 2 is frame 10.
    const TimeRange r = Bounded(1, 2);
    EXPECT_FALSE(r.ContainsFrame(4, 0.2));
    for (int frame = 5; frame <= 9; ++frame) {
        EXPECT_TRUE(r.ContainsFrame(frame, 0.2)) << frame;
    }
    EXPECT_FALSE(r.ContainsFrame(10, 0.2));

    // The rounding term is the frame length times 0.49999999: with 2-second
    // frames it is almost a whole frame, so second 3 lands in frame 2.
    EXPECT_TRUE(Instant(3).ContainsFrame(2, 2.0));
    EXPECT_FALSE(Instant(3).ContainsFrame(1, 2.0));

    // A frame length of 0 puts every bound at frame 0.
    EXPECT_TRUE(Instant(50).ContainsFrame(0, 0.0));
    EXPECT_FALSE(Bounded(10, 20).ContainsFrame(0, 0.0));
    EXPECT_TRUE(From(10).ContainsFrame(0, 0.0));

    EXPECT_TRUE(kAll.ContainsFrame(123, 0.1));
    EXPECT_FALSE(kInvalid.ContainsFrame(0, 0.1));
    EXPECT_TRUE(Until(1).ContainsFrame(9, 0.1));
    EXPECT_FALSE(Until(1).ContainsFrame(10, 0.1));
    // A tiny frame length puts bounds at frames far beyond the int range.
    EXPECT_FALSE(Instant(100).ContainsFrame(0, 1e-300));
    EXPECT_TRUE(From(100).ContainsFrame(0, -1e-300));
}

TEST(TimeRange, OverlapsIsSymmetricAndTouchingDoesNotCount) {
    struct Case {
        TimeRange a, b;
        bool expected;
    } cases[] = {
        {Bounded(0, 10), Bounded(10, 20), false},  // touching
        {Bounded(0, 10), Bounded(9, 20), true},
        {kInvalid, kAll, false},
        {kAll, Instant(3), true},
        {Until(2), Until(100), true},
        {From(2), From(-100), true},
        {Instant(5), Instant(5), true},
        {Instant(5), Instant(6), false},
        {Instant(5), Bounded(0, 10), true},
        {Instant(10), Bounded(0, 10), false},
        {From(5), Until(5), false},
        {From(5), Until(6), true},
        {Until(3), Bounded(0, 5), true},
        {From(5), Bounded(0, 5), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.expected)
            << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
        EXPECT_EQ(c.b.Overlaps(c.a), c.expected)
            << testing::PrintToString(c.b) << " " << testing::PrintToString(c.a);
    }
}

TEST(TimeRange, BeforeAndAfter) {
    EXPECT_TRUE(Bounded(0, 10).IsBefore(Bounded(10, 20)));
    EXPECT_TRUE(Bounded(10, 20).IsAfter(Bounded(0, 10)));
    EXPECT_FALSE(Bounded(0, 11).IsBefore(Bounded(10, 20)));
    EXPECT_TRUE(Until(5).IsBefore(From(5)));
    EXPECT_FALSE(From(0).IsBefore(Bounded(10, 20)));  // no end
    EXPECT_FALSE(Bounded(0, 10).IsBefore(Until(20)));  // other has no start
    EXPECT_FALSE(kAll.IsAfter(Instant(0)));
}

TEST(TimeRange, Intersect) {
    struct Case {
        TimeRange a, b, expected;
    } cases[] = {
        {Bounded(0, 10), Bounded(10, 20), kInvalid},
        {Bounded(0, 10), Bounded(5, 20), Bounded(5, 10)},
        {Instant(5), Bounded(0, 10), Instant(5)},
        {Bounded(0, 10), Instant(5), Instant(5)},
        {Instant(5), Instant(6), kInvalid},
        {Instant(5), Instant(5), Instant(5)},
        {From(5), Until(8), Bounded(5, 8)},
        {From(5), From(8), From(8)},
        {Until(5), Until(8), Until(5)},
        {From(8), Until(5), kInvalid},
        {kAll, Bounded(1, 2), Bounded(1, 2)},
        {Until(3), kAll, Until(3)},
        {kInvalid, kAll, kInvalid},
        {Bounded(1, 2), kInvalid, kInvalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.expected)
            << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
    }
    ExpectFields(Bounded(0, 10).Intersect(Bounded(10, 20)), TimeRangeInvalid, -1, -1);
}

TEST(TimeRange, Hull) {
    struct Case {
        TimeRange a, b, expected;
    } cases[] = {
        {Bounded(0, 10), Bounded(10, 20), Bounded(0, 20)},
        {Bounded(0, 3), Bounded(10, 20), Bounded(0, 20)},  // the gap is covered
        {From(5), Bounded(0, 3), From(0)},
        {From(5), Until(3), kAll},
        {Until(5), Instant(9), Until(10)},
        {Instant(2), Instant(2), Instant(2)},
        {Instant(2), Instant(4), Bounded(2, 5)},
        {kInvalid, Bounded(1, 2), Bounded(1, 2)},
        {Bounded(1, 2), kInvalid, Bounded(1, 2)},
        {kAll, kInvalid, kAll},
        {Bounded(1, 2), kAll, kAll},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Hull(c.b), c.expected)
            << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
    }
}

TEST(TimeRange, ToIntervalText) {
    EXPECT_EQ(TimeRangeToString(Bounded(90, 150)), "[00:01:30,00:02:30]");
    EXPECT_EQ(TimeRangeToString(From(90)), "[00:01:30,open]");
    EXPECT_EQ(TimeRangeToString(Until(-1)), "[open,-00:00:01]");
    EXPECT_EQ(TimeRangeToString(Instant(5)), "[00:00:05,00:00:06]");
    EXPECT_EQ(TimeRangeToString(kAll), "[open]");
    EXPECT_EQ(TimeRangeToString(kInvalid), "[invalid]");
}

TEST(TimeRange, ParseIntervalText) {
    const TimeRange fallback = Bounded(100, 200);
    struct Case {
        const char* text;
        TimeRange expected;
    } cases[] = {
        {"[OPEN]", kAll},
        {"OPEN", fallback},  // outside brackets only the lower-case word counts ...
        {"open", kAll},
        {"[]", kAll},
        {"[,]", kAll},
        {"[open,OPEN]", kAll},
        {"[Invalid]", kInvalid},
        {"[1:30,]", From(5400)},
        {"[,00:00:20]", Until(20)},
        {"10,20", Bounded(10, 20)},
        {"[10,20", fallback},
        {"10]", fallback},
        {"[", fallback},
        {"", fallback},
        {"[5,5]", Instant(5)},
        {"[9,3]", Bounded(9, 10)},  // an end before the start is raised
        {"[1,2,3]", fallback},
        {"[7]", fallback},
        {"[ 10 , Open ]", From(10)},
        {"[x,20]", Bounded(0, 20)},  // an unreadable bound reads as 0
        {"[00:01:30,00:02:30]", Bounded(90, 150)},
        {"[-00:00:05,00:00:05]", Bounded(-5, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTimeRange(c.text, fallback), c.expected) << "'" << c.text << "'";
    }
    // An Instant prints with its end and reads back as the Bounded range.
    EXPECT_EQ(ParseTimeRange(TimeRangeToString(Instant(5)), fallback), Bounded(5, 6));
    for (const TimeRange& r : {Bounded(-7, 3600), From(0), Until(-61), kAll, kInvalid}) {
        EXPECT_EQ(ParseTimeRange(TimeRangeToString(r), fallback), r) << TimeRangeToString(r);
    }
}

TEST(TimeRange, KindNameTable) {
    const EnumNameTable& table = GetTimeRangeTypeNameTable();
    ASSERT_EQ(table.Size(), 6u);
    EXPECT_EQ(table.Values(), (std::vector<int>{0, 1, 2, 5, 3, 4}));
    EXPECT_EQ(table.IdentifierFromValue(TimeRangeBoundedStart), "TimeRangeBoundedStart");
    EXPECT_EQ(table.DisplayNameFromValue(TimeRangeBoundedEnd), "Bounded End");
    EXPECT_EQ(table.ValueFromIdentifier("Bounded"), TimeRangeInvalid);
    EXPECT_EQ(table.IdentifierFromValue(42), "TimeRangeInvalid");
}

TEST(TimeRange, XmlRoundTrip) {
    for (const TimeRange& r : {Bounded(-7, 3600), Instant(12), From(5), Until(-61), kAll, kInvalid}) {
        xml::Group group("Range");
        r.WriteXml(&group);
        EXPECT_EQ(group.GetElement("TimeRangeType", true)->GetType(), xml::Element::S_KindText);
        TimeRange back = Bounded(1, 2);
        EXPECT_TRUE(back.ReadXml(&group));
        EXPECT_EQ(back, r) << TimeRangeToString(r);
        // Unset bounds are written as minus one second and read back as -1.
        EXPECT_EQ(back.GetStart(), r.GetStart());
        EXPECT_EQ(back.GetEnd(), r.GetEnd());
    }
    xml::Group group("Range");
    From(90).WriteXml(&group);
    EXPECT_EQ(group.GetElement("TimeRangeType", true)->GetValue(), "TimeRangeBoundedStart");
    EXPECT_EQ(group.GetElement("BoundedStartTime", true)->GetValue(), "00:01:30");
    EXPECT_EQ(group.GetElement("BoundedEndTime", true)->GetValue(), "-00:00:01");
    // Writing again replaces the elements.
    Until(5).WriteXml(&group);
    EXPECT_EQ(group.GetElement("TimeRangeType", true)->GetValue(), "TimeRangeBoundedEnd");
    From(1).WriteXml(nullptr);  // nothing to write into
}

TEST(TimeRange, ReadXmlTakesTheFileAsItIs) {
    TimeRange r = Instant(3);
    EXPECT_FALSE(r.ReadXml(nullptr));
    EXPECT_EQ(r, kAll);

    xml::Group onlyType("Range");
    onlyType.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("TimeRangeBounded")));
    ASSERT_TRUE(r.ReadXml(&onlyType));
    ExpectFields(r, TimeRangeBounded, 0, 0);  // missing bounds read 0; no consistency enforced

    xml::Group displayName("Range");
    displayName.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("Bounded")));
    r.ReadXml(&displayName);
    EXPECT_EQ(r.GetType(), TimeRangeInvalid);

    xml::Group padded("Range");
    padded.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("  TimeRangeInstant ")));
    padded.AddElement(std::make_unique<xml::Element>("BoundedStartTime", std::string("1:00")));
    padded.AddElement(std::make_unique<xml::Element>("BoundedEndTime", std::string("garbage")));
    r.ReadXml(&padded);
    ExpectFields(r, TimeRangeInstant, 3600, 0);

    // A missing or blank kind reads as Unbounded; a group of that name is no element.
    xml::Group empty("Range");
    empty.AddGroup("TimeRangeType");
    r.ReadXml(&empty);
    ExpectFields(r, TimeRangeUnbounded, 0, 0);
    xml::Group blank("Range");
    blank.AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string("   ")));
    r.ReadXml(&blank);
    EXPECT_EQ(r.GetType(), TimeRangeUnbounded);
}

}  // namespace
