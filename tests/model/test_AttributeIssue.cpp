#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "attributes/DoubleAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/AttributeIssue.h"
#include "model/IssueSet.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/model/test_IssueObjects.h"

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
