#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/DoubleAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"
#include "tests/attributes/AttributeTestDeclarations.h"
#include "tests/support/NumberedId.h"

namespace {

constexpr auto Id = &qxtest::IdEndingIn;

/// An issue family that shows the base helpers in its texts.
class ProbeIssue : public Issue {
public:
    using Issue::Issue;
    void BuildMessage(const ObjectStore& objects, CompiledIssue& record) const override
    {
        FillSubject(objects, record);
        record.summary = GetAttributeLabel();
        record.description = GetAttributeDescription();
    }
};

}  // namespace

TEST(Issue, ConstructionAndResetSetCodeLevelAndDropValues)
{
    ProbeIssue plain(6001);
    EXPECT_EQ(plain.GetCode(), 6001);
    EXPECT_EQ(plain.GetLevel(), Issue::ERROR);

    ProbeIssue warning(2001, Issue::WARNING);
    warning.SetDataString("FileName", "a.qxp");
    warning.Reset(7001, Issue::DELETED_AGENT);
    EXPECT_EQ(warning.GetCode(), 7001);
    EXPECT_EQ(warning.GetLevel(), 5);
    EXPECT_FALSE(warning.HasData("FileName"));
}

TEST(Issue, DataBagKeepsOneValuePerKeyAndAnswersEmptyForAbsentKeys)
{
    ProbeIssue issue(1);
    const AttributeData& absent = issue.GetData("Nothing");
    EXPECT_EQ(absent.GetDataType(), 0);
    EXPECT_EQ(absent.GetString(), "");
    EXPECT_EQ(absent.GetGlobalID(), qx::GlobalID());
    EXPECT_FALSE(issue.HasData("Nothing"));
    EXPECT_EQ(issue.GetDataType("Nothing"), 0);

    issue.SetDataString("FileName", "first");
    issue.SetDataString("FileName", "second");
    EXPECT_EQ(issue.GetData("FileName").GetString(), "second");

    // Another type under a taken key replaces value and type.
    issue.SetDataDouble("FileName", 2.5);
    EXPECT_EQ(issue.GetDataType("FileName"), 3);
    EXPECT_DOUBLE_EQ(issue.GetData("FileName").GetDouble(), 2.5);

    // The reference form stores a clone: later changes to the source do not reach it.
    IntAttributeData count(4);
    issue.SetData("LineNumber", count);
    count.SetInt(9);
    EXPECT_EQ(issue.GetData("LineNumber").GetInt(), 4);

    // A stored empty value is present but does not count as data.
    issue.SetData("Blank", std::make_unique<EmptyAttributeData>());
    EXPECT_FALSE(issue.HasData("Blank"));

    int visited = 0;
    issue.ForEachData([&](const AttributeData&) { ++visited; });
    std::vector<std::string> keys;
    issue.ForEachData([&](const std::string& key, const AttributeData&) { keys.push_back(key); });
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(keys, (std::vector<std::string>{"Blank", "FileName", "LineNumber"}));

    issue.ClearData();
    EXPECT_FALSE(issue.HasData("LineNumber"));
}

TEST(Issue, TypedSettersStoreTheMatchingValueKinds)
{
    ProbeIssue issue(1);
    issue.AddIntData("i", 7);
    issue.SetDataDouble("d", 0.5);
    issue.SetDataString("s", "text");
    issue.SetDataGlobalID("g", Id(1));
    issue.SetDataIntVector("iv", {1, 2, 3});
    issue.SetDataDoubleVector("dv", {0.5});
    issue.SetDataStringVector("sv", {"a", "b"});
    issue.SetDataGlobalIDVector("gv", {Id(1)});
    const std::pair<const char*, int> types[] = {{"i", 2},  {"d", 3},   {"s", 4},   {"g", 6},
                                                 {"iv", 17}, {"dv", 18}, {"sv", 19}, {"gv", 20}};
    for (const auto& [key, type] : types)
        EXPECT_EQ(issue.GetDataType(key), type) << key;
    EXPECT_EQ(issue.GetData("iv").GetString(), "[1,2,3]");
    EXPECT_EQ(issue.GetData("sv").GetString(), "[a,b]");
    EXPECT_EQ(issue.GetData("i").GetString(), "7");
}

TEST(Issue, KeyedSettersOfFileAndPathSkipEmptyTexts)
{
    ProbeIssue issue(1);
    issue.SetFileData("", "data.csv");
    issue.SetPathData("Output folder", "");
    EXPECT_FALSE(issue.HasData("FileDescription"));
    EXPECT_EQ(issue.GetData("FileName").GetString(), "data.csv");
    EXPECT_EQ(issue.GetData("PathDescription").GetString(), "Output folder");
    EXPECT_FALSE(issue.HasData("PathName"));
}

TEST(Issue, SetAttributeStoresKeyAndTranslatedDisplayName)
{
    TestAttr::Resolution attribute(DoubleAttributeData(1.0));
    ProbeIssue issue(1);
    issue.SetAttribute(nullptr);
    EXPECT_FALSE(issue.HasData("AttributeName"));
    issue.SetAttribute(&attribute);
    EXPECT_EQ(issue.GetData("AttributeName").GetString(), "AttrQueryMapResolution");
    EXPECT_EQ(issue.GetData("AttributeDisplayName").GetString(), "Text Height [m]");
}

TEST(Issue, AttributeLabelAndPrefixedPath)
{
    ProbeIssue issue(1);
    EXPECT_EQ(issue.GetAttributeLabel(), "Property");
    issue.SetAttributePath("Walk", "time distribution");
    EXPECT_EQ(issue.GetAttributeLabel(), "Walk.TimeDistribution");
    issue.SetAttributePath(".Walk");
    EXPECT_EQ(issue.GetAttributeLabel(), "Walk");

    issue.SetDataString("SourceType", "csv file");
    EXPECT_EQ(issue.GetPrefixedType("Source"), "csv file");
    EXPECT_EQ(issue.GetPrefixedPath("Source"), "CsvFile") << "no path: no leading dot";
    issue.SetDataString("SourcePath", "Timetable");
    EXPECT_EQ(issue.GetPrefixedPath("Source"), "Timetable.CsvFile");
}

TEST(IssueText, JoinAttributePathAndToCamelCase)
{
    const struct {
        const char* path;
        const char* name;
        const char* joined;
    } joins[] = {
        {"Walk", "time distribution", "Walk.TimeDistribution"},
        {"", "time distribution", "TimeDistribution"},
        {".Walk", "", "Walk"},
        {"Walk", "", "Walk"},
        {"", "", ""},
    };
    for (const auto& c : joins)
        EXPECT_EQ(JoinAttributePath(c.path, c.name), c.joined) << c.path << "|" << c.name;

    const std::pair<const char*, const char*> camel[] = {
        {"time distribution", "TimeDistribution"},
        {"CSV file", "CsvFile"},
        {"max 2nd value", "Max2NdValue"},
        {"A-b", "A-b"},
        {"", ""},
    };
    for (const auto& [in, out] : camel)
        EXPECT_EQ(ToCamelCase(in, ' '), out) << in;
}

TEST(Issue, CompileWithoutObjectsUsesSubjectTextAndListsReferences)
{
    ProbeIssue issue(1, Issue::WARNING);
    issue.SetSubjectText("Settings");
    issue.SetAttributeDescription("longer text");
    CompiledIssue record = issue.Compile(nullptr);
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.title, "Settings");
    EXPECT_EQ(record.summary, "Property");
    EXPECT_EQ(record.description, "longer text");
    EXPECT_FALSE(record.HasSubject());
    EXPECT_TRUE(record.referencedIds.empty());

    // A subject the store does not know reads as unknown, but stays the
    // subject and is listed; a list keeps its null and duplicate elements.
    issue.SetSubject(Id(1));
    issue.SetDataGlobalIDVector("Objects", {Id(2), Id(2), qx::GlobalID()});
    issue.SetDataGlobalID("Nobody", qx::GlobalID());
    record = issue.Compile(nullptr);
    EXPECT_EQ(record.title, "<unknown>");
    EXPECT_EQ(record.subjectId, Id(1));
    std::vector<qx::GlobalID> ids = record.referencedIds;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<qx::GlobalID>{qx::GlobalID(), Id(1), Id(2), Id(2)}));
    EXPECT_EQ(issue.FormatReferenceList(nullptr, "Objects"), "<unknown>,<unknown>,<unknown>");
    EXPECT_EQ(issue.FormatReferenceList(nullptr, "Missing"), "");
    EXPECT_EQ(issue.FormatReference(nullptr, "Missing"), "<unknown>");

    // Neither subject key: empty title.
    ProbeIssue bare(1);
    EXPECT_EQ(bare.Compile(nullptr).title, "");
}

TEST(CompiledIssue, ClearKeepsSortGroupAndOrderIsGroupThenGraverThenTitle)
{
    CompiledIssue record;
    record.sortGroup = 4;
    record.level = 5;
    record.title = "x";
    record.SetSubjectId(Id(3));
    record.AddReferencedId(Id(3));
    EXPECT_TRUE(record.HasSubject());
    record.Clear();
    EXPECT_EQ(record.sortGroup, 4);
    EXPECT_EQ(record.level, 3);
    EXPECT_FALSE(record.HasSubject());
    EXPECT_TRUE(record.referencedIds.empty());
    EXPECT_TRUE(record.title.empty());

    auto make = [](int group, int level, const char* title) {
        CompiledIssue r;
        r.sortGroup = group;
        r.level = level;
        r.title = title;
        return r;
    };
    std::vector<CompiledIssue> records = {make(1, 5, "a"), make(0, 2, "a"), make(0, 3, "b"), make(0, 3, "B")};
    std::sort(records.begin(), records.end());
    std::vector<std::string> order;
    for (const auto& r : records)
        order.push_back(std::to_string(r.sortGroup) + std::to_string(r.level) + r.title);
    EXPECT_EQ(order, (std::vector<std::string>{"03B", "03b", "02a", "15a"}));
}
