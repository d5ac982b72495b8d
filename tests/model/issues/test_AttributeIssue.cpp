#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "attributes/DoubleAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/issues/AttributeIssue.h"
#include "core/Distribution.h"
#include "model/issues/IssueSet.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/model/issues/IssueObjects.h"
#include "tests/support/EchoTranslator.h"

using issuetest::Store;

namespace {

/// A declaration that supplies its own issue titles.
struct TitledResolution : TestAttr::Resolution {
    using Resolution::Resolution;
    std::string GetInvalidValueTitle() const override { return "Must be a whole number of metres"; }
    std::string GetMissingValueTitle() const override { return "Choose a height"; }
};

/// Adds the issue under the context of object 1 ("Ground", a Floor) and, when
/// given, the attribute, then compiles it.
CompiledIssue CompileInContext(const std::shared_ptr<Issue>& issue, const Attribute* attribute)
{
    auto store = std::make_shared<Store>();
    IssueSet set;
    set.PushObjectContext(store->Add(1, "Ground"));
    if (attribute)
        set.PushAttributeContext(attribute);
    set.AddIssue(issue);
    return issue->Compile(store);
}

/// A distribution that only answers its kind.
class KindOnlyDistribution : public Distribution {
public:
    explicit KindOnlyDistribution(DistributionType kind) : kind(kind) {}
    std::unique_ptr<Distribution> Clone() const override { return std::make_unique<KindOnlyDistribution>(kind); }
    bool Equals(const Distribution& other) const override { return other.GetDistributionType() == kind; }
    bool IsValid() const override { return false; }
    bool IsZero() const override { return true; }
    DistributionType GetDistributionType() const override { return kind; }
    double GetMin() const override { return 0; }
    double GetMax() const override { return 0; }
    double GetMean() const override { return 0; }
    void SetValues(const std::vector<double>&) override {}
    void GetValues(std::vector<double>& values) const override { values.clear(); }
    void Reset() override {}
    double Sample(RandomGenerator&) const override { return 0; }
    bool IsIntegerValued() const override { return false; }
    bool WriteXml(xml::Group*) const override { return false; }
    std::string ToString() const override { return "[Test]"; }

private:
    DistributionType kind;
};

}  // namespace

TEST(AttributeIssue, SummariesNameTheKindTheAttributeAndTheDetail)
{
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    TitledResolution titled(DoubleAttributeData(1.0));
    struct Case {
        std::shared_ptr<AttributeIssue> issue;
        const Attribute* context;
        int code;
        const char* summary;
    };
    const Case cases[] = {
        // Detail texts that a declaration may override.
        {MakeInvalidValueIssue(&plain), &plain, 6001, "Floor property Text Height [m]: Invalid value"},
        {MakeInvalidValueIssue(&titled), &titled, 6001,
         "Floor property Text Height [m]: Must be a whole number of metres"},
        {MakeMissingValueIssue(&plain), &plain, 6002, "Floor property Text Height [m]: Missing value"},
        {MakeMissingValueIssue(&titled), &titled, 6002, "Floor property Text Height [m]: Choose a height"},
        {MakeNegativeValueIssue(&plain), &plain, 6003, "Floor property Text Height [m]: Negative value"},
        {MakeNegativeValueIssue(&titled), &titled, 6003, "Floor property Text Height [m]: Choose a height"},
        // Fixed detail texts.
        {MakeAttributeIssue(nullptr), &plain, 6004, "Floor property Text Height [m]: Invalid distribution"},
        {MakeValueAboveMaximumIssue(5, 3), &plain, 6005, "Floor property Text Height [m]: Value out of range"},
        {MakeValueBelowMinimumIssue(0, 1), &plain, 6006, "Floor property Text Height [m]: Value out of range"},
        {MakeUnreadableDataIssue(&plain, "AttrQueryMapResolution"), nullptr, 6008,
         "Floor property Text Height [m]: Unable to read data"},
        // No attribute context: an empty name before the colon.
        {MakeValueAboveMaximumIssue(5, 3), nullptr, 6005, "Floor property : Value out of range"},
        {MakeUnknownPropertyIssue("AttrNoSuchThing"), nullptr, 6007,
         "Unable to read data for unknown property 'AttrNoSuchThing'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetLevel(), Issue::ERROR);
        const CompiledIssue record = CompileInContext(c.issue, c.context);
        EXPECT_EQ(record.title, "Ground") << c.code;
        EXPECT_EQ(record.summary, c.summary) << c.code;
    }
}

TEST(AttributeIssue, DescriptionsOfDistributionAndRangeCodes)
{
    const struct {
        std::shared_ptr<AttributeIssue> issue;
        const char* path;
        const char* description;
    } cases[] = {
        // Without a distribution the kind is empty: two blanks.
        {MakeAttributeIssue(nullptr), "", "Property contains invalid  distribution"},
        // The label, two blanks, then the sentence with the lower-cased name.
        {MakeValueAboveMaximumIssue(5, 3), "", "Property  has value of 5. Maximum is 3."},
        {MakeValueBelowMinimumIssue("Agent Age", -2, 0), "Walk", "Walk  has agent age of -2. Minimum is 0."},
        // An empty name stores nothing and leaves a gap.
        {MakeValueBelowMinimumIssue("", 0.5, 1), "", "Property  has  of 0.5. Minimum is 1."},
        {MakeValueAboveMaximumIssue("Count", 1234567, 1000), "", "Property  has count of 1.23457e+06. Maximum is 1000."},
    };
    for (const auto& c : cases) {
        IssueSet set;
        if (*c.path)
            set.PushAttributePathContext(c.path);
        set.AddIssue(c.issue);
        EXPECT_EQ(c.issue->Compile(nullptr).description, c.description);
    }
    EXPECT_FALSE(MakeValueBelowMinimumIssue("", 0.5, 1)->HasData("DataValueName"));
    EXPECT_FALSE(MakeAttributeIssue(nullptr)->HasData("DistributionType"));
}

TEST(AttributeIssue, InvalidDistributionNamesTheKindOfTheDistribution)
{
    using Kind = qx::DistributionEnums;
    const struct {
        Kind::DistributionType kind;
        const char* stored;
        const char* description;
    } cases[] = {
        // The display name, not the file identifier "LogNormal", lower-cased in the text only.
        {Kind::LOG_NORMAL, "Log Normal", "Walk.Duration contains invalid log normal distribution"},
        {Kind::DISCRETE_TRIANGULAR, "Discrete Triangular",
         "Walk.Duration contains invalid discrete triangular distribution"},
        {Kind::INVALID, "Invalid", "Walk.Duration contains invalid invalid distribution"},
        // A kind the name table does not hold reads as its default.
        {static_cast<Kind::DistributionType>(99), "Unknown", "Walk.Duration contains invalid unknown distribution"},
    };
    for (const auto& c : cases) {
        const KindOnlyDistribution distribution(c.kind);
        auto issue = MakeAttributeIssue(&distribution);
        EXPECT_EQ(issue->GetCode(), 6004);
        EXPECT_EQ(issue->GetLevel(), Issue::ERROR);
        EXPECT_EQ(issue->GetData("DistributionType").GetString(), c.stored);
        IssueSet set;
        set.PushAttributePathContext("Walk", "duration");
        set.AddIssue(issue);
        const CompiledIssue record = issue->Compile(nullptr);
        EXPECT_EQ(record.summary, " property : Invalid distribution") << c.stored;
        EXPECT_EQ(record.description, c.description) << c.stored;
    }

    // The kind's name is translated with the distribution names, the texts
    // around it with the attribute issues.
    qxtest::EchoTranslatorGuard echo;
    const KindOnlyDistribution normal(Kind::NORMAL);
    auto issue = MakeAttributeIssue(&normal);
    EXPECT_EQ(issue->GetData("DistributionType").GetString(), "ctxStatistics|Normal");
    EXPECT_EQ(issue->Compile(nullptr).description,
              "ctxAttributeIssue|ctxIssue|Property contains invalid ctxstatistics|normal distribution");
}

TEST(AttributeIssue, CodesWithoutTextsAndHiddenData)
{
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    auto unreadable = MakeUnreadableDataIssue(&plain, "AttrQueryMapResolution");
    const CompiledIssue record = unreadable->Compile(nullptr);
    EXPECT_EQ(unreadable->GetData("AttributeXmlName").GetString(), "AttrQueryMapResolution");
    EXPECT_EQ(record.summary.find("AttrQueryMapResolution"), std::string::npos);
    EXPECT_TRUE(record.description.empty());

    AttributeIssue other(6099);
    other.SetSubjectText("Settings");
    const CompiledIssue empty = other.Compile(nullptr);
    EXPECT_EQ(empty.level, 3);
    EXPECT_TRUE(empty.title.empty());
    EXPECT_TRUE(empty.summary.empty());
    EXPECT_TRUE(empty.description.empty());
}

TEST(AttributeIssue, ApplyAttributeTextsCopiesOnlyNonEmptyTitlesOfItsCode)
{
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    TitledResolution titled(DoubleAttributeData(1.0));

    auto invalid = MakeInvalidValueIssue(&plain);
    invalid->ApplyAttributeTexts(nullptr);
    invalid->ApplyAttributeTexts(&plain);
    EXPECT_EQ(invalid->GetAttributeTitle(), "");
    invalid->ApplyAttributeTexts(&titled);
    EXPECT_EQ(invalid->GetAttributeTitle(), "Must be a whole number of metres");

    auto missing = MakeMissingValueIssue(&titled);
    missing->SetAttributeTitle("");
    missing->ApplyAttributeTexts(&titled);
    EXPECT_EQ(missing->GetAttributeTitle(), "Choose a height");

    auto negative = MakeNegativeValueIssue(&plain);
    negative->ApplyAttributeTexts(&titled);
    EXPECT_EQ(negative->GetAttributeTitle(), "") << "only 6001 and 6002 take the attribute's texts";
}

TEST(AttributeIssue, TextsAreTranslatedInTheirOwnContexts)
{
    qxtest::EchoTranslatorGuard echo;
    TestAttr::Resolution plain(DoubleAttributeData(1.0));
    const struct {
        std::shared_ptr<AttributeIssue> issue;
        const char* summary;
        const char* description;
    } cases[] = {
        // The joiner of the summary belongs to the shared issue texts, the
        // detail to the family, the display name to the attribute's context.
        {MakeInvalidValueIssue(&plain), "ctxIssue|Floor property ctxQueryMap|Text Height [m]: ctxAttributeIssue|Invalid value",
         ""},
        {MakeValueAboveMaximumIssue(5, 3),
         "ctxIssue|Floor property ctxQueryMap|Text Height [m]: ctxAttributeIssue|Value out of range",
         // "%1 %2" itself is not translated.
         "ctxIssue|Property ctxAttributeIssue| has value of 5. Maximum is 3."},
        {MakeUnknownPropertyIssue("AttrOld"), "ctxAttributeIssue|Unable to read data for unknown property 'AttrOld'",
         ""},
    };
    for (const auto& c : cases) {
        const CompiledIssue record = CompileInContext(c.issue, &plain);
        EXPECT_EQ(record.summary, c.summary) << c.issue->GetCode();
        EXPECT_EQ(record.description, c.description) << c.issue->GetCode();
    }
}

TEST(AttributeIssue, PlaceholdersInStoredTextsStayVerbatim)
{
    // A property path comes from an action's name and an element key from a
    // file; neither may be taken for a placeholder of the message.
    auto range = MakeValueAboveMaximumIssue(5, 3);
    IssueSet set;
    set.PushAttributePathContext("Walk%2");
    set.AddIssue(range);
    EXPECT_EQ(range->Compile(nullptr).description, "Walk%2  has value of 5. Maximum is 3.");

    auto unknown = MakeUnknownPropertyIssue("Attr%1%2");
    EXPECT_EQ(unknown->Compile(nullptr).summary, "Unable to read data for unknown property 'Attr%1%2'");
}
