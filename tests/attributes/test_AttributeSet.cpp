#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "attributes/AttributeOwner.h"
#include "attributes/AttributeSet.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/AttributeIssue.h"
#include "model/issues/IssueSet.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

// A text that is never valid, to reach "Invalid value".
class NeverValidText : public StringAttributeData {
public:
    using StringAttributeData::StringAttributeData;
    bool IsValid() const override { return false; }
    std::unique_ptr<AttributeData> Clone() const override { return std::make_unique<NeverValidText>(*this); }
};

// enabled (bool, default true), count (int, default 3), title (text, default
// "t"), resolution (double, default 1.5).
AttributeSet MakeSet()
{
    AttributeSet set;
    set.AddAttribute(new TestAttr::Enabled());
    set.AddAttribute(new TestAttr::Count(IntAttributeData(3)));
    set.AddAttribute(new TestAttr::Title(StringAttributeData("t")));
    set.AddAttribute(new TestAttr::Resolution(DoubleAttributeData(1.5)));
    return set;
}

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

const int kEnabled = TestAttr::Enabled::Statics().typeId;
const int kCount = TestAttr::Count::Statics().typeId;
const int kTitle = TestAttr::Title::Statics().typeId;
const int kResolution = TestAttr::Resolution::Statics().typeId;

}  // namespace

TEST(AttributeSet, LookupByIdAndByKey)
{
    AttributeSet set = MakeSet();
    EXPECT_EQ(set.GetAttributeCount(), 4);
    ASSERT_NE(set.FindAttribute(kCount), nullptr);
    EXPECT_EQ(set.FindAttribute(kCount)->GetInt(), 3);
    EXPECT_EQ(set.FindAttributeByKey("AttrVisible"), set.FindAttribute(kCount));
    EXPECT_EQ(set.GetAttributeId("AttrQueryMapHistogramTitle"), kTitle);
    EXPECT_EQ(set.GetAttributeKey(kTitle), "AttrQueryMapHistogramTitle");

    // Model and analysis ids meet in one set without clashing.
    EXPECT_LT(kEnabled, 1000);
    EXPECT_GE(kTitle, 1000);
    EXPECT_EQ(set.GetAttributeId("AttrEnabled"), kEnabled);

    // Absent ids and keys; keys compare with letter case.
    EXPECT_EQ(set.FindAttribute(999), nullptr);
    EXPECT_FALSE(set.HasAttribute(999));
    EXPECT_EQ(set.GetAttributeId("attrenabled"), -1);
    EXPECT_FALSE(set.HasAttributeKey("attrenabled"));
    EXPECT_EQ(set.FindAttributeByKey("AttrNoSuch"), nullptr);
    EXPECT_EQ(set.GetAttributeKey(999), "");
}

TEST(AttributeSet, AddingTheSameIdReplacesAndRemoveDeletes)
{
    AttributeSet set = MakeSet();
    set.AddAttribute(new TestAttr::Count(IntAttributeData(8)));
    EXPECT_EQ(set.GetAttributeCount(), 4);
    EXPECT_EQ(set.FindAttribute(kCount)->GetInt(), 8);
    set.AddAttribute(static_cast<Attribute*>(nullptr));
    EXPECT_EQ(set.GetAttributeCount(), 4);

    EXPECT_TRUE(set.RemoveAttribute(kCount));
    EXPECT_FALSE(set.RemoveAttribute(kCount));
    EXPECT_FALSE(set.HasAttributeKey("AttrVisible"));
    EXPECT_EQ(set.GetAttributeCount(), 3);

    set.Clear();
    EXPECT_EQ(set.GetAttributeCount(), 0);
    EXPECT_EQ(set.GetAttributeId("AttrEnabled"), -1);
}

TEST(AttributeSet, CallbacksReachAttributesAddedBeforeAndAfter)
{
    AttributeSet set;
    set.AddAttribute(new TestAttr::Count(IntAttributeData(0)));
    std::vector<std::string> changed;
    set.SetChangeHandler([&](const Attribute& a, const AttributeData&) { changed.push_back(a.GetKey()); });
    set.SetChangeValidator([](const Attribute&, const AttributeData& candidate) { return candidate.GetInt() >= 0; });
    set.AddAttribute(new TestAttr::Title(StringAttributeData("")));

    EXPECT_TRUE(set.FindAttributeForUpdate(kCount)->SetData(IntAttributeData(4)));
    EXPECT_FALSE(set.FindAttributeForUpdate(kCount)->SetData(IntAttributeData(-1)));
    EXPECT_TRUE(set.FindAttributeForUpdate(kTitle)->SetValue(std::string("5")));
    EXPECT_EQ(changed, (std::vector<std::string>{"AttrVisible", "AttrQueryMapHistogramTitle"}));
}

TEST(AttributeSet, BindOwnerRoutesTheThreeCallbacks)
{
    struct Owner : AttributeOwner {
        int handled = 0;
        bool IsAttributeActive(const Attribute& a) const override { return a.GetKey() != "AttrQueryMapHistogramTitle"; }
        bool AcceptAttributeChange(const Attribute&, const AttributeData&) override { return true; }
        void HandleAttributeChange(const Attribute&, const AttributeData&) override { ++handled; }
    } owner;
    AttributeSet set = MakeSet();
    set.BindOwner(owner);
    set.FindAttributeForUpdate(kCount)->SetValue(9);
    EXPECT_EQ(owner.handled, 1);

    // The inactive empty title is not validated.
    set.FindAttributeForUpdate(kTitle)->SetValue(std::string());
    IssueSet issues;
    EXPECT_TRUE(set.Validate(issues));
    EXPECT_TRUE(issues.IsEmpty());
}

TEST(AttributeSet, WriteThenReadRestoresEveryValue)
{
    AttributeSet source = MakeSet();
    source.FindAttributeForUpdate(kEnabled)->SetValue(false);
    source.FindAttributeForUpdate(kCount)->SetValue(-4);
    source.FindAttributeForUpdate(kTitle)->SetValue(std::string("x,y"));
    source.FindAttributeForUpdate(kResolution)->SetValue(0.125);

    xml::Group attributes("Attributes");
    ASSERT_TRUE(source.WriteXml(&attributes));
    std::vector<const xml::Group*> children;
    attributes.GetGroups(children);
    EXPECT_EQ(children.size(), 4u);
    EXPECT_NE(attributes.GetGroup("AttrVisible", false), nullptr);

    AttributeSet target = MakeSet();
    IssueSet issues;
    ASSERT_TRUE(target.ReadXml(&attributes, issues));
    EXPECT_TRUE(issues.IsEmpty());
    EXPECT_TRUE(target.Equals(source));
    EXPECT_EQ(target.FindAttribute(kTitle)->GetString(), "x,y");
}

TEST(AttributeSet, ReadingResetsWhatTheFileDoesNotMention)
{
    AttributeSet set = MakeSet();
    set.FindAttributeForUpdate(kCount)->SetValue(10);
    set.FindAttributeForUpdate(kTitle)->SetValue(std::string("kept"));
    set.FindAttributeForUpdate(kTitle)->SetFlags(Attribute::KeepOnReset, true);
    int changes = 0;
    set.SetChangeHandler([&](const Attribute&, const AttributeData&) { ++changes; });

    xml::Group empty("Attributes");
    IssueSet issues;
    ASSERT_TRUE(set.ReadXml(&empty, issues));
    EXPECT_TRUE(issues.IsEmpty());
    EXPECT_EQ(set.FindAttribute(kCount)->GetInt(), 3);
    EXPECT_EQ(set.FindAttribute(kTitle)->GetString(), "kept");
    EXPECT_EQ(changes, 1) << "the reset is an ordinary change that the handler hears";

    EXPECT_FALSE(set.ReadXml(nullptr));
    EXPECT_FALSE(set.WriteXml(nullptr));
}

TEST(AttributeSet, ReadingReportsUnknownAndUnreadableChildrenAndGoesOn)
{
    AttributeSet source = MakeSet();
    source.FindAttributeForUpdate(kCount)->SetValue(6);
    xml::Group attributes("Attributes");
    source.WriteXml(&attributes);
    attributes.AddGroup("AttrServerTotalCapacity");  // a key of an older version
    // The resolution's stored type no longer matches its value.
    xml::Group* resolution = attributes.GetGroup("AttrQueryMapResolution", true);
    resolution->AddElement(std::make_unique<xml::Element>("Type", "DataTypeInt"));
    attributes.AddElement(std::make_unique<xml::Element>("NotAGroup", 1));  // elements are ignored

    AttributeSet target = MakeSet();
    IssueSet issues;
    ASSERT_TRUE(target.ReadXml(&attributes, issues));
    EXPECT_EQ(target.FindAttribute(kCount)->GetInt(), 6) << "the other attributes are still read";

    std::vector<int> codes = Codes(issues);
    std::sort(codes.begin(), codes.end());
    ASSERT_EQ(codes, (std::vector<int>{6007, 6008}));
    for (const auto& issue : issues.GetIssues()) {
        const CompiledIssue record = issue->Compile(nullptr);
        if (issue->GetCode() == 6007) {
            EXPECT_EQ(issue->GetData("AttributeXmlName").GetString(), "AttrServerTotalCapacity");
            EXPECT_EQ(record.summary, "Unable to read data for unknown property 'AttrServerTotalCapacity'");
        } else {
            EXPECT_EQ(issue->GetData("AttributeXmlName").GetString(), "AttrQueryMapResolution");
            EXPECT_EQ(issue->GetData("AttributeName").GetString(), "AttrQueryMapResolution");
            EXPECT_EQ(issue->GetData("AttributeDisplayName").GetString(), "Text Height [m]");
            // No object context here, so the kind text in front is empty.
            EXPECT_EQ(record.summary, " property Text Height [m]: Unable to read data");
        }
    }
}

TEST(AttributeSet, NotSavedAttributesAreNeitherWrittenNorRead)
{
    AttributeSet source = MakeSet();
    source.FindAttributeForUpdate(kCount)->SetValue(7);
    xml::Group attributes("Attributes");
    source.WriteXml(&attributes);

    AttributeSet target = MakeSet();
    target.FindAttributeForUpdate(kCount)->SetFlags(Attribute::NotSaved, true);
    target.FindAttributeForUpdate(kCount)->SetValue(1);
    IssueSet issues;
    target.ReadXml(&attributes, issues);
    EXPECT_TRUE(issues.IsEmpty());
    EXPECT_EQ(target.FindAttribute(kCount)->GetInt(), 3) << "reset to its default, not read";

    xml::Group written("Attributes");
    target.WriteXml(&written);
    EXPECT_FALSE(written.HasNode("AttrVisible"));
    EXPECT_TRUE(written.HasNode("AttrEnabled"));
}

TEST(AttributeSet, EqualsComparesIdsAndValuesExceptNotCompared)
{
    AttributeSet a = MakeSet();
    AttributeSet b = MakeSet();
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));

    b.FindAttributeForUpdate(kCount)->SetValue(99);
    EXPECT_FALSE(a.Equals(b));
    a.FindAttributeForUpdate(kCount)->SetFlags(Attribute::NotCompared, true);
    b.FindAttributeForUpdate(kCount)->SetFlags(Attribute::NotCompared, true);
    EXPECT_TRUE(a.Equals(b));

    // Same size, different ids.
    AttributeSet c;
    c.AddAttribute(new TestAttr::Count(IntAttributeData(0)));
    AttributeSet d;
    d.AddAttribute(new TestAttr::Title(StringAttributeData("")));
    EXPECT_FALSE(c.Equals(d));
    EXPECT_FALSE(a.Equals(c));
}

TEST(AttributeSet, ValidateReportsMissingAndInvalidValues)
{
    struct Case {
        std::uint32_t flags;
        bool neverValid;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {0, false, {6002}},                            // empty text: missing
        {Attribute::EmptyAllowed, false, {}},          // empty allowed and valid
        {Attribute::EmptyAllowed, true, {6001}},       // empty allowed but not valid: invalid
        {Attribute::NotValidated, false, {}},          // skipped
    };
    for (const Case& c : cases) {
        AttributeSet set;
        set.AddAttribute(c.neverValid ? new TestAttr::Title(NeverValidText(""))
                                      : new TestAttr::Title(StringAttributeData("")));
        set.FindAttributeForUpdate(kTitle)->SetFlagWord(c.flags);
        IssueSet issues;
        EXPECT_EQ(set.Validate(issues), c.codes.empty()) << c.flags;
        EXPECT_EQ(Codes(issues), c.codes) << c.flags;
        if (!c.codes.empty()) {
            EXPECT_EQ(issues.GetIssues()[0]->GetData("AttributeName").GetString(), "AttrQueryMapHistogramTitle");
        }
    }
}

TEST(AttributeSet, CopiesCloneAttributesAndHandleCallbacksAsDocumented)
{
    int sourceCalls = 0, targetCalls = 0;
    AttributeSet source = MakeSet();
    source.SetChangeHandler([&](const Attribute&, const AttributeData&) { ++sourceCalls; });
    source.AddDependentAttribute(kCount, kTitle);

    // Copy construction takes the callbacks along.
    AttributeSet copy(source);
    EXPECT_TRUE(copy.Equals(source));
    EXPECT_NE(copy.FindAttribute(kCount), source.FindAttribute(kCount));
    copy.FindAttributeForUpdate(kCount)->SetValue(5);
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_EQ(source.FindAttribute(kCount)->GetInt(), 3);
    EXPECT_EQ(copy.GetDependentAttributes(kCount), std::vector<int>{kTitle});

    // Copy assignment keeps the target's own callbacks.
    AttributeSet target;
    target.SetChangeHandler([&](const Attribute&, const AttributeData&) { ++targetCalls; });
    target.AddAttribute(new TestAttr::Count(IntAttributeData(77)));
    target.AddDependentAttribute(kEnabled, kEnabled);
    target = copy;
    EXPECT_TRUE(target.Equals(copy));
    target.FindAttributeForUpdate(kTitle)->SetValue(std::string("z"));
    EXPECT_EQ(targetCalls, 1);
    EXPECT_EQ(sourceCalls, 1);
    EXPECT_TRUE(target.HasDependentAttributes(kCount));
    EXPECT_FALSE(target.HasDependentAttributes(kEnabled));

    // Moving takes the attributes themselves.
    const Attribute* held = target.FindAttribute(kCount);
    AttributeSet moved(std::move(target));
    EXPECT_EQ(moved.FindAttribute(kCount), held);
    EXPECT_EQ(target.GetAttributeCount(), 0);  // NOLINT(bugprone-use-after-move)
    moved.FindAttributeForUpdate(kCount)->SetValue(1234);
    EXPECT_EQ(targetCalls, 2);
}

TEST(AttributeSet, DependentAttributesKeepOrderAndDuplicates)
{
    AttributeSet set;
    EXPECT_TRUE(set.GetDependentAttributes(1).empty());
    EXPECT_FALSE(set.HasDependentAttributes(1));
    set.AddDependentAttribute(1, 5);
    set.AddDependentAttribute(1, 4);
    set.AddDependentAttribute(1, 5);
    EXPECT_EQ(set.GetDependentAttributes(1), (std::vector<int>{5, 4, 5}));
    EXPECT_TRUE(set.GetDependentAttributes(2).empty());
    set.Clear();
    EXPECT_FALSE(set.HasDependentAttributes(1));
}

TEST(AttributeSet, Dump)
{
    std::ostringstream out;
    zr::Log log(&out);
    log.SetFlushPerLine(true);
    AttributeSet empty;
    empty.Dump(log, "    ");
    EXPECT_EQ(out.str(), "    Attribute Count: 0\n");

    std::ostringstream out2;
    zr::Log log2(&out2);
    log2.SetFlushPerLine(true);
    AttributeSet one;
    one.AddAttribute(new TestAttr::Count(IntAttributeData(2)));
    one.Dump(log2, "");
    EXPECT_EQ(out2.str(), "Attribute Count: 1\n  Name=AttrVisible, ID=" + std::to_string(kCount) +
                              ", Type=DataTypeInt, Data=2\n");
}

namespace {

using qxtest::GlobalLogCapture;

}  // namespace

TEST(AttributeSet, ReadingProblemsAreLoggedInFullSentences)
{
    GlobalLogCapture capture;
    ASSERT_TRUE(capture.IsAttached());

    TestAttr::Count count(IntAttributeData(1));
    EXPECT_FALSE(count.ReadXml(nullptr));
    xml::Group doubleStored("AttrVisible");
    TestAttr::Resolution(DoubleAttributeData(0.5)).WriteXml(&doubleStored);
    EXPECT_FALSE(count.ReadXml(&doubleStored));

    AttributeSet set = MakeSet();
    set.FindAttributeForUpdate(kCount)->SetFlags(Attribute::NotSaved, true);
    xml::Group attributes("Attributes");
    attributes.AddGroup("AttrVisible");
    set.ReadXml(&attributes);

    const std::string text = capture.Text();
    EXPECT_NE(text.find("[WARNING] Unable to read attribute AttrVisible\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[WARNING] Data type mismatch when reading attribute AttrVisible: read 3 but expected 2\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[DEBUG] Skipping read of attribute AttrVisible as attribute is not configured to be saved\n"),
              std::string::npos)
        << text;
}

TEST(AttributeSet, ReadingSurvivesAHandlerThatChangesTheSetDuringTheReset)
{
    AttributeSet set = MakeSet();
    set.FindAttributeForUpdate(kCount)->SetValue(10);
    set.FindAttributeForUpdate(kTitle)->SetValue(std::string("changed"));
    set.FindAttributeForUpdate(kResolution)->SetValue(7.0);
    std::vector<std::string> told;
    // Resetting the count drops the count itself and the title and brings in
    // a new attribute; the other attributes are still reset.
    set.SetChangeHandler([&](const Attribute& attribute, const AttributeData&) {
        told.push_back(attribute.GetKey());
        if (attribute.GetTypeId() == kCount) {
            set.RemoveAttribute(kTitle);
            set.RemoveAttribute(kCount);  // the attribute being told is gone after this line
            set.AddAttribute(new TestAttr::Nothing(EmptyAttributeData()));
        }
    });

    xml::Group empty("Attributes");
    ASSERT_TRUE(set.ReadXml(&empty));
    EXPECT_EQ(set.FindAttribute(kCount), nullptr);
    EXPECT_EQ(set.FindAttribute(kTitle), nullptr);
    EXPECT_NE(set.FindAttribute(TestAttr::Nothing::Statics().typeId), nullptr);
    EXPECT_DOUBLE_EQ(set.FindAttribute(kResolution)->GetDouble(), 1.5);
    // The title was removed before (or after) its own reset, never told twice.
    EXPECT_LE(std::count(told.begin(), told.end(), "AttrQueryMapHistogramTitle"), 1);
    EXPECT_EQ(std::count(told.begin(), told.end(), "AttrQueryMapResolution"), 1);
}
