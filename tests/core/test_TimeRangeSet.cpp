#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/TimeRangeSet.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

static void PrintTo(const TimeRange& r, std::ostream* os) {
    *os << TimeRangeToString(r);
}

static void PrintTo(const TimeRangeSet& s, std::ostream* os) {
    *os << "{";
    for (const TimeRange& r : s.GetRanges()) {
        *os << " " << TimeRangeToString(r);
    }
    *os << " }";
}

namespace {

// [a,b) is Bounded(a, b), <b is Until(b), >=a is From(a).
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

// A set built by adding the ranges in order.
TimeRangeSet SetOf(std::initializer_list<TimeRange> ranges) {
    TimeRangeSet s;
    for (const TimeRange& r : ranges) {
        s.Add(r);
    }
    return s;
}

// The expected set: these ranges, given in normal form. Unlike SetOf, an
// Invalid first range is kept, as the one-range constructor keeps it.
TimeRangeSet Raw(std::initializer_list<TimeRange> ranges) {
    if (ranges.size() == 0) {
        return {};
    }
    TimeRangeSet s(*ranges.begin());
    for (auto it = ranges.begin() + 1; it != ranges.end(); ++it) {
        s.Add(*it);
    }
    return s;
}

TEST(TimeRangeSet, ConstructionSetAndMove) {
    EXPECT_TRUE(TimeRangeSet().IsEmpty());
    EXPECT_EQ(TimeRangeSet(kInvalid).Size(), 1u);  // kept, though not valid
    EXPECT_FALSE(TimeRangeSet(kInvalid).IsValid());

    TimeRangeSet s = SetOf({Bounded(0, 5), Bounded(10, 20)});
    s.Set(kInvalid);
    EXPECT_TRUE(s.IsEmpty());
    s.Set(Instant(3));
    EXPECT_TRUE(s.IsInstant());
    s.SetUnbounded();
    EXPECT_TRUE(s.IsUnbounded());
    s.Clear();
    EXPECT_EQ(s, TimeRangeSet::S_Empty());

    TimeRangeSet source = SetOf({Bounded(0, 5), Bounded(10, 20)});
    TimeRangeSet moved(std::move(source));
    EXPECT_EQ(moved.Size(), 2u);
    EXPECT_TRUE(source.IsEmpty());  // NOLINT(bugprone-use-after-move): documented state
    TimeRangeSet target;
    target = std::move(moved);
    EXPECT_EQ(target.Size(), 2u);
    EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(TimeRangeSet::S_Unbounded().IsUnbounded());
}

TEST(TimeRangeSet, AddKeepsTheNormalForm) {
    struct Case {
        const char* name;
        TimeRangeSet set;
        TimeRange added;
        TimeRangeSet expected;
    } cases[] = {
        {"into a gap", SetOf({Bounded(0, 5), Bounded(30, 40)}), Bounded(10, 20),
         Raw({Bounded(0, 5), Bounded(10, 20), Bounded(30, 40)})},
        {"touching both", SetOf({Bounded(0, 5), Bounded(10, 20)}), Bounded(5, 10), Raw({Bounded(0, 20)})},
        {"overlapping both", SetOf({Bounded(0, 5), Bounded(10, 20)}), Bounded(3, 12), Raw({Bounded(0, 20)})},
        {"open start swallows", SetOf({Bounded(0, 5)}), Until(2), Raw({Until(5)})},
        {"before everything", SetOf({Bounded(10, 20)}), Bounded(0, 5), Raw({Bounded(0, 5), Bounded(10, 20)})},
        {"after everything", SetOf({Bounded(10, 20)}), From(30), Raw({Bounded(10, 20), From(30)})},
        {"touching the end", SetOf({Bounded(10, 20)}), From(20), Raw({From(10)})},
        {"instant touching", SetOf({Bounded(10, 20)}), Instant(20), Raw({Bounded(10, 21)})},
        {"inside", SetOf({Bounded(10, 20)}), Instant(15), Raw({Bounded(10, 20)})},
        {"closing the line", SetOf({Until(0), From(10)}), Bounded(0, 10), Raw({kAll})},
        {"to unbounded", SetOf({Bounded(10, 20)}), kAll, Raw({kAll})},
        {"into unbounded", SetOf({kAll}), Bounded(1, 2), Raw({kAll})},
        {"invalid", SetOf({Bounded(10, 20)}), kInvalid, Raw({Bounded(10, 20)})},
        {"into empty", TimeRangeSet(), Instant(3), Raw({Instant(3)})},
    };
    for (const Case& c : cases) {
        TimeRangeSet s = c.set;
        s.Add(c.added);
        EXPECT_EQ(s, c.expected) << c.name << ": got " << testing::PrintToString(s);
    }
}

TEST(TimeRangeSet, AddSetAndUnionBuilders) {
    TimeRangeSet s = SetOf({Bounded(0, 5)});
    s.Add(SetOf({Bounded(20, 30), Bounded(5, 8)}));
    EXPECT_EQ(s, Raw({Bounded(0, 8), Bounded(20, 30)}));
    s.Add(s);  // adding a set to itself changes nothing
    EXPECT_EQ(s, Raw({Bounded(0, 8), Bounded(20, 30)}));

    EXPECT_EQ(TimeRangeSet::S_Union(Bounded(20, 30), Bounded(0, 10)), Raw({Bounded(0, 10), Bounded(20, 30)}));
    EXPECT_EQ(TimeRangeSet::S_Union({Bounded(0, 2), Bounded(4, 6), Bounded(2, 4)}), Raw({Bounded(0, 6)}));
    EXPECT_TRUE(TimeRangeSet::S_Union(std::vector<TimeRange>{}).IsEmpty());
    // An Invalid first range stays: Add does not repair it.
    EXPECT_FALSE(TimeRangeSet::S_Union(kInvalid, Bounded(0, 1)).IsValid());
}

TEST(TimeRangeSet, IntersectWithARange) {
    const TimeRangeSet two = SetOf({Bounded(0, 10), Bounded(20, 30)});
    struct Case {
        const char* name;
        TimeRangeSet set;
        TimeRange range;
        TimeRangeSet expected;
    } cases[] = {
        {"across the gap", two, Bounded(5, 25), Raw({Bounded(5, 10), Bounded(20, 25)})},
        {"invalid empties", two, kInvalid, TimeRangeSet()},
        {"unbounded keeps", two, kAll, two},
        {"in the gap", two, Bounded(12, 18), TimeRangeSet()},
        {"open end", two, From(25), Raw({Bounded(25, 30)})},
        {"instant", two, Instant(3), Raw({Instant(3)})},
        {"unbounded set", Raw({kAll}), Until(4), Raw({Until(4)})},
        {"unbounded set, invalid", Raw({kAll}), kInvalid, TimeRangeSet()},
        {"empty stays", TimeRangeSet(), Bounded(0, 1), TimeRangeSet()},
        {"invalid set kept", TimeRangeSet(kInvalid), Bounded(0, 1), TimeRangeSet(kInvalid)},
    };
    for (const Case& c : cases) {
        TimeRangeSet s = c.set;
        s.Intersect(c.range);
        EXPECT_EQ(s, c.expected) << c.name << ": got " << testing::PrintToString(s);
    }
    EXPECT_EQ(TimeRangeSet::S_Intersection(From(5), Until(8)), Raw({Bounded(5, 8)}));
    EXPECT_EQ(TimeRangeSet::S_Intersection({kAll, From(0), Until(10), Bounded(5, 50)}), Raw({Bounded(5, 10)}));
    EXPECT_TRUE(TimeRangeSet::S_Intersection(std::vector<TimeRange>{}).IsEmpty());
}

TEST(TimeRangeSet, IntersectWithASet) {
    const TimeRangeSet a = SetOf({Bounded(0, 10), Bounded(20, 30), Bounded(40, 50)});
    struct Case {
        const char* name;
        TimeRangeSet set;
        TimeRangeSet other;
        TimeRangeSet expected;
    } cases[] = {
        {"several pieces", a, SetOf({Bounded(5, 25), Bounded(45, 60)}),
         Raw({Bounded(5, 10), Bounded(20, 25), Bounded(45, 50)})},
        {"one piece", a, SetOf({Bounded(22, 28)}), Raw({Bounded(22, 28)})},
        {"disjoint", a, SetOf({Bounded(10, 20), Bounded(30, 40)}), TimeRangeSet()},
        {"with empty", a, TimeRangeSet(), TimeRangeSet()},
        {"with unbounded", a, Raw({kAll}), a},
        {"invalid set", TimeRangeSet(kInvalid), a, TimeRangeSet()},
        {"with itself", a, a, a},
    };
    for (const Case& c : cases) {
        TimeRangeSet s = c.set;
        s.Intersect(c.other);
        EXPECT_EQ(s, c.expected) << c.name << ": got " << testing::PrintToString(s);
    }
    TimeRangeSet self = a;
    self.Intersect(self);
    EXPECT_EQ(self, a);
}

TEST(TimeRangeSet, ComplementAndInvert) {
    struct Case {
        TimeRange range;
        TimeRangeSet complement;
    } complements[] = {
        {kAll, TimeRangeSet()},
        {Instant(5), Raw({Until(5), From(6)})},
        {From(5), Raw({Until(5)})},
        {Until(5), Raw({From(5)})},
        {Bounded(0, 10), Raw({Until(0), From(10)})},
        {kInvalid, Raw({kAll})},
    };
    for (const Case& c : complements) {
        EXPECT_EQ(TimeRangeSet::S_Complement(c.range), c.complement) << TimeRangeToString(c.range);
    }
    const TimeRangeSet complement = TimeRangeSet::S_Complement(Bounded(0, 10));
    EXPECT_EQ(complement.GetRanges()[0].GetStart(), -1);
    EXPECT_EQ(complement.GetRanges()[1].GetEnd(), -1);

    struct InvertCase {
        TimeRangeSet set;
        TimeRangeSet inverted;
    } inverts[] = {
        {SetOf({Bounded(0, 10)}), Raw({Until(0), From(10)})},
        {SetOf({Bounded(0, 10), Bounded(20, 30)}), Raw({Until(0), Bounded(10, 20), From(30)})},
        {SetOf({Until(0), Instant(5), From(10)}), Raw({Bounded(0, 5), Bounded(6, 10)})},
        {TimeRangeSet(), Raw({kAll})},
        {Raw({kAll}), TimeRangeSet()},
        {TimeRangeSet(kInvalid), Raw({kAll})},
    };
    for (const InvertCase& c : inverts) {
        TimeRangeSet s = c.set;
        s.Invert();
        EXPECT_EQ(s, c.inverted) << testing::PrintToString(c.set) << " got " << testing::PrintToString(s);
        // Inverting twice covers the same times again (an Instant may come
        // back as the Bounded range of its second).
        s.Invert();
        if (c.set.IsValid() || c.set.IsEmpty()) {
            for (int t = -5; t <= 35; ++t) {
                EXPECT_EQ(s.Contains(t), c.set.Contains(t)) << t;
            }
        }
    }
}

TEST(TimeRangeSet, Queries) {
    const TimeRangeSet two = SetOf({Bounded(0, 5), Bounded(10, 20)});
    EXPECT_EQ(two.GetSpan(), Bounded(0, 20));
    EXPECT_TRUE(two.IsBounded());
    EXPECT_EQ(two.GetStart(), 0);
    EXPECT_EQ(two.GetEnd(), 20);
    EXPECT_TRUE(two.Contains(4));
    EXPECT_FALSE(two.Contains(5));
    EXPECT_TRUE(two.Contains(10));

    const TimeRangeSet ends = SetOf({Until(5), From(10)});
    EXPECT_EQ(ends.GetSpan(), kAll);
    EXPECT_FALSE(ends.IsPartlyBounded());
    EXPECT_EQ(SetOf({Until(5), Bounded(7, 9)}).GetSpan(), Until(9));
    EXPECT_EQ(SetOf({Bounded(1, 2), From(7)}).GetSpan(), From(1));
    EXPECT_EQ(SetOf({Instant(4)}).GetSpan(), Instant(4));
    EXPECT_EQ(TimeRangeSet().GetSpan().GetType(), TimeRangeInvalid);

    const TimeRangeSet until = SetOf({Until(5)});
    EXPECT_EQ(until.GetStart(), -1);
    EXPECT_FALSE(until.HasStart());
    EXPECT_TRUE(until.HasEnd());
    EXPECT_TRUE(until.IsPartlyBounded());
    EXPECT_FALSE(until.IsBounded());

    const TimeRangeSet empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.HasStart() || empty.HasEnd() || empty.IsPartlyBounded());
    EXPECT_EQ(empty.GetStart(), -1);
    EXPECT_EQ(empty.GetEnd(), -1);
    EXPECT_FALSE(empty.Contains(0));
    EXPECT_TRUE(Raw({kAll}).Contains(-99));
    EXPECT_FALSE(Raw({Bounded(0, 1), Bounded(2, 3)}) == Raw({Bounded(0, 1)}));
}

TEST(TimeRangeSet, OffsetAndOpening) {
    TimeRangeSet s = SetOf({Instant(1), Bounded(10, 20)});
    s.Offset(5);
    EXPECT_EQ(s, Raw({Instant(6), Bounded(15, 25)}));
    s.OpenStart();
    EXPECT_EQ(s, Raw({Until(7), Bounded(15, 25)}));
    s.OpenEnd();
    EXPECT_EQ(s, Raw({Until(7), From(15)}));
    s.OpenEnd();  // no end left: unchanged
    EXPECT_EQ(s, Raw({Until(7), From(15)}));
}

TEST(TimeRangeSet, XmlRoundTripAndNames) {
    const TimeRangeSet s = SetOf({Until(0), Bounded(10, 20), From(30)});
    xml::Group group("Periods");
    s.WriteXml(&group);
    ASSERT_NE(group.GetGroup("TimeRange0", false), nullptr);
    ASSERT_NE(group.GetGroup("TimeRange2", false), nullptr);
    EXPECT_EQ(group.GetGroup("TimeRange1", true)->GetElement("BoundedStartTime", true)->GetValue(),
              "00:00:10");
    TimeRangeSet back;
    ASSERT_TRUE(back.ReadXml(&group));
    EXPECT_EQ(back, s);
    EXPECT_FALSE(back.ReadXml(nullptr));
    TimeRangeSet().WriteXml(nullptr);
}

TEST(TimeRangeSet, ReadXmlOrdersByIndexAndRejectsBadNames) {
    const auto rangeGroup = [](xml::Group& parent, const std::string& name, const TimeRange& r) {
        r.WriteXml(parent.AddGroup(name));
    };
    xml::Group swapped("Periods");
    rangeGroup(swapped, "TimeRange1", Bounded(10, 20));
    rangeGroup(swapped, "TimeRange0", Bounded(0, 5));
    swapped.AddElement(std::make_unique<xml::Element>("Note", std::string("elements are ignored")));
    TimeRangeSet s;
    ASSERT_TRUE(s.ReadXml(&swapped));
    EXPECT_EQ(s, Raw({Bounded(0, 5), Bounded(10, 20)}));

    // Names: the index is whatever follows the last character that is neither
    // a digit nor a blank.
    struct Case {
        const char* second;
        bool ok;
    } cases[] = {
        // In "TimeRange-1" the "-" is the last such character, so the index is 1.
        {"Extra", false}, {"12", false}, {"TimeRange2", false}, {"TimeRange-1", true},
        {"Period 1 ", true}, {"x01", true}, {"TimeRange1x", false},
    };
    for (const Case& c : cases) {
        xml::Group group("Periods");
        rangeGroup(group, "TimeRange0", Bounded(0, 5));
        rangeGroup(group, c.second, Instant(9));
        TimeRangeSet read = SetOf({Bounded(100, 200)});
        EXPECT_EQ(read.ReadXml(&group), c.ok) << c.second;
        if (c.ok) {
            EXPECT_EQ(read, Raw({Bounded(0, 5), Instant(9)})) << c.second;
        } else {
            EXPECT_TRUE(read.IsEmpty()) << c.second;
        }
    }

    xml::Group empty("Periods");
    TimeRangeSet cleared = SetOf({Bounded(0, 5)});
    EXPECT_TRUE(cleared.ReadXml(&empty));
    EXPECT_TRUE(cleared.IsEmpty());
}

TEST(TimeRangeSet, ToStringUInt64) {
    EXPECT_EQ(ToStringUInt64(0), "0");
    EXPECT_EQ(ToStringUInt64(18446744073709551615ull), "18446744073709551615");
}

}  // namespace
