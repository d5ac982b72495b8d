#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "app/MsgDelegate.h"
#include "core/Vec3d.h"
#include "core/xml/Group.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "core/FineRandomGenerator.h"
#include "core/RandomGenerator.h"
#include "model/objects/Settings.h"
#include "model/objects/SettingsAttr.h"
#include "model/objects/SettingsChangeMsg.h"
#include "model/issues/SettingsIssue.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectType.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/EchoTranslator.h"

namespace {

// The least bookmark kind: the default bookmark may name only objects of this kind.
class SettingsTestBookmark : public SimObject {
public:
    explicit SettingsTestBookmark(std::string name) : SimObject(qx::GlobalID(), -1, std::move(name)) {}
    SimObject* CreateBlank() const override { return new SettingsTestBookmark(""); }
    int GetTypeId() const override { return SimObjectBookmark; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }
};

Attribute& ByKey(Settings& settings, const std::string& key)
{
    Attribute* attribute = settings.GetAttributesForUpdate().FindAttributeByKey(key);
    if (!attribute)
        throw std::runtime_error("no attribute " + key);
    return *attribute;
}

// Records the keys of the announced changes, with the previous value's text.
struct ChangeLog {
    explicit ChangeLog(Settings& settings)
    {
        delegate.SetCallback([this, &settings](const SettingsChangeMsg& message) {
            EXPECT_EQ(message.settings, &settings);
            lines.push_back(message.attribute->GetKey() + " was " + message.previousValue->GetString());
        });
        delegate.Connect(&settings);
    }
    MsgDelegate<SettingsChangeMsg> delegate;
    std::vector<std::string> lines;
};

std::vector<int> Codes(const IssueSet& issues)
{
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues())
        codes.push_back(issue->GetCode());
    return codes;
}

TEST(SettingsTest, NewSettingsHoldTheDefaults)
{
    Settings settings;
    EXPECT_EQ(settings.GetAttributes().GetAttributeCount(), 18);
    struct Row {
        const char* key;
        const char* text;
    };
    // Flag words are checked beside the values: they decide saving, comparing and validation.
    const Row rows[] = {
        {"AttrSettingsFileName", ""},
        {"AttrSettingsWorkingPath", ""},
        {"AttrSettingsXSIExportVersion", ""},
        {"AttrSettingsDebugFolder", "debug"},
        {"AttrSettingsFrameRate", "5"},
        {"AttrSettingsRandomSeed", "1234"},
        {"AttrSettingsDumpSurfaceMaps", "false"},
        {"AttrSettingsDumpCostTrees", "false"},
        {"AttrSettingsManipulatorAnchored", "false"},
        {"AttrSettingsActionLogEnabled", "false"},
        {"AttrSettingsProjectOriginEnabled", "false"},
    };
    for (const Row& row : rows) {
        const Attribute& attribute = ByKey(settings, row.key);
        EXPECT_EQ(attribute.GetData().GetString(), row.text) << row.key;
        EXPECT_TRUE(attribute.GetData().IsEqual(attribute.GetDefaultData())) << row.key;
    }
    EXPECT_EQ(settings.GetFrameRate(), 5);
    EXPECT_FLOAT_EQ(settings.GetPopulationMultiplier(), 1.0f);
    EXPECT_EQ(settings.GetStartTimeInSeconds(), 0);
    EXPECT_EQ(settings.GetDurationInSeconds(), 900);
    EXPECT_EQ(ByKey(settings, "AttrSettingsSimTimeRange").GetTimeRange().GetType(), TimeRange(0, 900).GetType());
    EXPECT_EQ(ByKey(settings, "AttrSettingsDefaultBookmark").GetData().GetGlobalID(), qx::GlobalID());
    const std::pair<const char*, Vec3d> vectors[] = {
        {"AttrSettingsManipulatorAxisX", {1, 0, 0}},
        {"AttrSettingsManipulatorAxisY", {0, 1, 0}},
        {"AttrSettingsManipulatorAxisZ", {0, 0, 1}},
        {"AttrSettingsProjectOrigin", {0, 0, 0}},
    };
    for (const auto& [key, expected] : vectors) {
        const Vec3d value = ByKey(settings, key).GetData().GetVec3();
        EXPECT_EQ(value.x, expected.x) << key;
        EXPECT_EQ(value.y, expected.y) << key;
        EXPECT_EQ(value.z, expected.z) << key;
    }
    const std::pair<const char*, std::uint32_t> flags[] = {
        {"AttrSettingsFileName", 36},           {"AttrSettingsWorkingPath", 36},
        {"AttrSettingsDebugFolder", 32},        {"AttrSettingsFrameRate", 0},
        {"AttrSettingsManipulatorAxisZ", 54},   {"AttrSettingsActionLogEnabled", 54},
        {"AttrSettingsDefaultBookmark", 64},    {"AttrSettingsProjectOrigin", 0},
    };
    for (const auto& [key, word] : flags)
        EXPECT_EQ(ByKey(settings, key).GetFlags(), word) << key;
    EXPECT_EQ(ByKey(settings, "AttrSettingsXSIExportVersion").GetName(), "XSI Import Version");
    EXPECT_FALSE(settings.GetRandomGenerator());
}

TEST(SettingsTest, EveryAttributeHasItsDeclaration)
{
    Settings settings;
    const int text = StringAttributeData().GetDataType();
    const int integer = IntAttributeData(0).GetDataType();
    const int boolean = BoolAttributeData(false).GetDataType();
    const int vector = Vec3AttributeData(Vec3d{0, 0, 0}).GetDataType();
    struct Row {
        const char* key;
        int dataType;
        const char* context;
        const char* name;
        std::uint32_t flags;
    };
    const Row rows[] = {
        {"AttrSettingsFileName", text, "ctxProjectSettings", "File Name", 36},
        {"AttrSettingsWorkingPath", text, "ctxProjectSettings", "Working Path", 36},
        {"AttrSettingsXSIExportVersion", text, "ctxProjectSettings", "XSI Import Version", 36},
        {"AttrSettingsDebugFolder", text, "ctxProjectSettings", "Debug Folder", 32},
        {"AttrSettingsFrameRate", integer, "ctxProjectSettings", "Frame Rate", 0},
        {"AttrSettingsSimTimeRange", TimeRangeAttributeData(TimeRange(0, 1)).GetDataType(), "ctxProjectSettings",
         "Time Range", 0},
        {"AttrSettingsRandomSeed", integer, "ctxProjectSettings", "Random Seed", 0},
        {"AttrSettingsPopulationMultiplier", DoubleAttributeData(0.0).GetDataType(), "ctxProjectSettings",
         "Population Multiplier", 0},
        {"AttrSettingsDumpSurfaceMaps", boolean, "ctxProjectSettings", "Dump Surface Maps", 0},
        {"AttrSettingsDumpCostTrees", boolean, "ctxProjectSettings", "Dump Cost Trees", 0},
        {"AttrSettingsManipulatorAnchored", boolean, "ctxDefault", "", 54},
        {"AttrSettingsManipulatorAxisX", vector, "ctxDefault", "", 54},
        {"AttrSettingsManipulatorAxisY", vector, "ctxDefault", "", 54},
        {"AttrSettingsManipulatorAxisZ", vector, "ctxDefault", "", 54},
        {"AttrSettingsDefaultBookmark", GlobalIDAttributeData().GetDataType(), "ctxProjectSettings",
         "Default Bookmark", 64},
        {"AttrSettingsActionLogEnabled", boolean, "ctxDefault", "", 54},
        {"AttrSettingsProjectOriginEnabled", boolean, "ctxDefault", "", 0},
        {"AttrSettingsProjectOrigin", vector, "ctxDefault", "", 0},
    };
    for (const Row& row : rows) {
        const Attribute& attribute = ByKey(settings, row.key);
        EXPECT_EQ(attribute.GetDataType(), row.dataType) << row.key;
        EXPECT_EQ(attribute.GetContext(), row.context) << row.key;
        EXPECT_EQ(attribute.GetName(), row.name) << row.key;
        EXPECT_EQ(attribute.GetFlags(), row.flags) << row.key;
        // Type ids come from the key catalogue at start-up; the settings find them by id.
        EXPECT_EQ(settings.GetAttributeKey(attribute.GetTypeId()), row.key);
    }
}

TEST(SettingsTest, OnlyRealChangesAreAnnouncedWithThePreviousValue)
{
    Settings settings;
    ChangeLog log(settings);
    Attribute& rate = ByKey(settings, "AttrSettingsFrameRate");
    EXPECT_FALSE(rate.SetValue(5));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(rate.SetValue(10));
    EXPECT_EQ(log.lines, std::vector<std::string>{"AttrSettingsFrameRate was 5"});
    EXPECT_EQ(settings.GetFrameRate(), 10);
    EXPECT_EQ(SettingsChangeMsg().GetTypeId(), 1);

    log.lines.clear();
    settings.SetManipulatorAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    // Z equals its current value, so only three changes are announced, in order.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "AttrSettingsManipulatorAnchored was false");
    EXPECT_EQ(log.lines[1].rfind("AttrSettingsManipulatorAxisX", 0), 0u);
    EXPECT_EQ(log.lines[2].rfind("AttrSettingsManipulatorAxisY", 0), 0u);

    log.lines.clear();
    EXPECT_FALSE(settings.ResetManipulator());  // Z was already at its default
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(ByKey(settings, "AttrSettingsManipulatorAxisX").GetData().GetVec3().x, 1.0);
    EXPECT_FALSE(ByKey(settings, "AttrSettingsManipulatorAnchored").GetData().GetBool());
}

TEST(SettingsTest, TimeRangeSettersKeepAtLeastOneSecond)
{
    struct Row {
        int start;     // applied first (unless -1)
        int duration;  // applied second (unless -1000)
        int expectedStart;
        int expectedEnd;
    };
    const Row rows[] = {
        {60, -1000, 60, 960},  // moving keeps the duration
        {-1, 0, 0, 1},         // an empty span becomes one second
        {-1, -10, 0, 1},
        {-1, 30, 0, 30},
        {100, 5, 100, 105},
    };
    for (const Row& row : rows) {
        Settings settings;
        if (row.start != -1)
            settings.SetStartTimeInSeconds(row.start);
        if (row.duration != -1000)
            settings.SetDurationInSeconds(row.duration);
        const TimeRange range = ByKey(settings, "AttrSettingsSimTimeRange").GetTimeRange();
        EXPECT_EQ(range.GetStart(), row.expectedStart);
        EXPECT_EQ(range.GetEnd(), row.expectedEnd);
        EXPECT_EQ(range.GetType(), TimeRange(0, 900).GetType());
    }
}

TEST(SettingsTest, XmlSkipsInternalAttributesAndRoundTrips)
{
    Settings source;
    ByKey(source, "AttrSettingsWorkingPath").SetValue(std::string("/tmp/runs"));
    ByKey(source, "AttrSettingsFrameRate").SetValue(12);
    ByKey(source, "AttrSettingsPopulationMultiplier").SetValue(2.5);
    ByKey(source, "AttrSettingsProjectOrigin").SetValue(Vec3d{1.5, -2, 3});
    ByKey(source, "AttrSettingsProjectOriginEnabled").SetValue(true);
    ByKey(source, "AttrSettingsDefaultBookmark").SetValue(qx::GlobalID::Nil());
    source.SetManipulatorAxes({0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    source.SetDurationInSeconds(120);

    xml::Group root("Settings");
    ASSERT_TRUE(source.WriteXml(&root));
    const xml::Group* stored = root.GetGroup("Attributes", false);
    ASSERT_NE(stored, nullptr);
    std::vector<const xml::Group*> groups;
    stored->GetGroups(groups);
    EXPECT_EQ(groups.size(), 13u);
    for (const char* key : {"AttrSettingsManipulatorAnchored", "AttrSettingsManipulatorAxisX",
                            "AttrSettingsManipulatorAxisY", "AttrSettingsManipulatorAxisZ",
                            "AttrSettingsActionLogEnabled"})
        EXPECT_FALSE(stored->HasNode(key)) << key;
    EXPECT_TRUE(stored->HasNode("AttrSettingsFileName"));

    Settings target;
    ByKey(target, "AttrSettingsRandomSeed").SetValue(99);  // reset to its default by the read
    ChangeLog log(target);
    ASSERT_TRUE(target.ReadXml(&root));
    // Only the reset of the seed is announced; values read from the file are not.
    EXPECT_EQ(log.lines, std::vector<std::string>{"AttrSettingsRandomSeed was 99"});
    EXPECT_TRUE(target.Equals(&source));
    EXPECT_EQ(ByKey(target, "AttrSettingsWorkingPath").GetString(), "/tmp/runs");
    EXPECT_EQ(target.GetFrameRate(), 12);
    EXPECT_EQ(target.GetDurationInSeconds(), 120);
    EXPECT_EQ(ByKey(target, "AttrSettingsProjectOrigin").GetData().GetVec3().x, 1.5);
    // The view state is not stored.
    EXPECT_FALSE(ByKey(target, "AttrSettingsManipulatorAnchored").GetData().GetBool());

    // A stored group of an attribute that is never saved is skipped, even when present.
    Settings other;
    ByKey(other, "AttrSettingsActionLogEnabled").SetValue(true);
    ByKey(other, "AttrSettingsFrameRate").SetValue(7);
    xml::Group handMade("Settings");
    xml::Group* handMadeAttributes = handMade.AddGroup("Attributes");
    for (const char* key : {"AttrSettingsActionLogEnabled", "AttrSettingsFrameRate"})
        ASSERT_TRUE(ByKey(other, key).WriteXml(handMadeAttributes->AddGroup(key)));
    Settings reader;
    ASSERT_TRUE(reader.ReadXml(&handMade));
    EXPECT_EQ(reader.GetFrameRate(), 7);
    EXPECT_FALSE(ByKey(reader, "AttrSettingsActionLogEnabled").GetData().GetBool());

    xml::Group empty("Settings");
    EXPECT_FALSE(target.ReadXml(&empty));
    EXPECT_FALSE(target.ReadXml(nullptr));
    EXPECT_EQ(target.GetFrameRate(), 12);
}

TEST(SettingsTest, EqualsIgnoresUncomparedAttributes)
{
    Settings a;
    Settings b;
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(a.Equals(&b));
    ByKey(b, "AttrSettingsWorkingPath").SetValue(std::string("/elsewhere"));
    ByKey(b, "AttrSettingsActionLogEnabled").SetValue(true);
    EXPECT_TRUE(a.Equals(&b));
    ByKey(b, "AttrSettingsRandomSeed").SetValue(7);
    EXPECT_FALSE(a.Equals(&b));
}

TEST(SettingsTest, CopyFromAnnouncesResetsButNotCopiesAndRebindsCallbacks)
{
    Settings source;
    ByKey(source, "AttrSettingsRandomSeed").SetValue(42);
    ByKey(source, "AttrSettingsWorkingPath").SetValue(std::string("/w"));
    Settings target;
    ByKey(target, "AttrSettingsFrameRate").SetValue(8);
    ChangeLog log(target);
    EXPECT_TRUE(target.CopyFrom(&source));
    EXPECT_EQ(log.lines, std::vector<std::string>{"AttrSettingsFrameRate was 8"});
    EXPECT_EQ(ByKey(target, "AttrSettingsRandomSeed").GetInt(), 42);
    EXPECT_EQ(ByKey(target, "AttrSettingsWorkingPath").GetString(), "/w");
    EXPECT_EQ(target.GetFrameRate(), 5);

    // Later changes of the copied attributes are the target's, never the source's.
    log.lines.clear();
    ChangeLog sourceLog(source);
    ByKey(target, "AttrSettingsRandomSeed").SetValue(43);
    EXPECT_EQ(log.lines, std::vector<std::string>{"AttrSettingsRandomSeed was 42"});
    EXPECT_TRUE(sourceLog.lines.empty());

    // Without a source the settings are only reset.
    log.lines.clear();
    EXPECT_TRUE(target.CopyFrom(nullptr));
    EXPECT_EQ(ByKey(target, "AttrSettingsRandomSeed").GetInt(), 1234);
    EXPECT_EQ(log.lines.size(), 2u);  // seed and working path
}

class SettingsValidateTest : public ::testing::Test {
protected:
    std::string Existing() const { return std::filesystem::temp_directory_path().string(); }

    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
};

TEST_F(SettingsValidateTest, FoldersAreCheckedAsTheyStand)
{
    const std::string missing = Existing() + "/qx-settings-no-such-folder";
    struct Row {
        std::string working;
        std::string debug;
        std::vector<int> codes;
    };
    const Row rows[] = {
        {Existing(), "debug", {}},  // a relative debug folder is never examined
        {Existing(), Existing(), {}},
        {"", "debug", {1001}},
        {missing, "debug", {1002}},
        {Existing(), "", {1003}},
        {Existing(), missing, {1004}},
        {"", "", {1001, 1003}},
    };
    for (const Row& row : rows) {
        Settings settings;
        ByKey(settings, "AttrSettingsWorkingPath").SetValue(row.working);
        ByKey(settings, "AttrSettingsDebugFolder").SetValue(row.debug);
        IssueSet issues;
        EXPECT_EQ(settings.Validate(*db, issues), row.codes.empty()) << row.working << " " << row.debug;
        EXPECT_EQ(Codes(issues), row.codes) << row.working << " " << row.debug;
        for (const auto& issue : issues.GetIssues())
            EXPECT_EQ(issue->GetLevel(), 2);
    }
}

TEST_F(SettingsValidateTest, IssueTextsCarryThePath)
{
    Settings settings;
    const std::string missing = "/qx-settings-missing/runs";
    ByKey(settings, "AttrSettingsWorkingPath").SetValue(missing);
    ByKey(settings, "AttrSettingsDebugFolder").SetValue(std::string());
    IssueSet issues;
    settings.Validate(*db, issues);
    ASSERT_EQ(issues.GetCount(), 2);
    CompiledIssue working;
    issues.GetIssues()[0]->BuildMessage(nullptr, working);
    EXPECT_EQ(working.title, "Settings");
    EXPECT_EQ(working.summary, "Invalid working folder");
    EXPECT_EQ(working.description, "The specified working path could not be found: " + missing);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("PathDescription").GetString(), "working path");
    CompiledIssue debug;
    issues.GetIssues()[1]->BuildMessage(nullptr, debug);
    EXPECT_EQ(debug.summary, "No debug output path specified");
    EXPECT_EQ(debug.description, "Please specify a location for diagnostic data (default is 'debug')");
    EXPECT_EQ(issues.GetIssues()[1]->GetData("PathDescription").GetString(), "debug path");
    EXPECT_FALSE(issues.GetIssues()[1]->HasData("PathName"));
}

TEST_F(SettingsValidateTest, DefaultBookmarkMustNameABookmark)
{
    auto bookmark = std::make_shared<SettingsTestBookmark>("View 1");
    ASSERT_TRUE(db->AddObject(bookmark));
    auto token = std::make_shared<simobjecttest::Token>(qx::GlobalID(), -1, "Not a bookmark");
    ASSERT_TRUE(db->AddObject(token));

    struct Row {
        qx::GlobalID id;
        std::vector<int> codes;
    };
    auto gone = std::make_shared<SettingsTestBookmark>("Deleted");
    ASSERT_TRUE(db->AddObject(gone));
    const qx::GlobalID goneId = gone->GetGlobalID();
    db->DeleteObject(gone.get());
    const Row rows[] = {
        {qx::GlobalID(), {}},  // may be empty
        {bookmark->GetGlobalID(), {}},
        {token->GetGlobalID(), {6012}},  // not a bookmark: a reference issue, not "Invalid value"
        {goneId, {6011}},                // names no object
    };
    for (const Row& row : rows) {
        Settings settings;
        ByKey(settings, "AttrSettingsWorkingPath").SetValue(Existing());
        ByKey(settings, "AttrSettingsDefaultBookmark").SetValue(row.id);
        IssueSet issues;
        EXPECT_EQ(settings.Validate(*db, issues), row.codes.empty());
        EXPECT_EQ(Codes(issues), row.codes);
        EXPECT_EQ(issues.GetContextDepth(), 0);
    }
}

TEST(SettingsIssueTest, FactoriesMakeWarningsWithTheirPathData)
{
    EXPECT_EQ(SettingsIssue(SettingsIssue::S_NoWorkingFolder).GetLevel(), Issue::ERROR);
    struct Row {
        std::shared_ptr<SettingsIssue> issue;
        int code;
        const char* description;
        const char* path;
    };
    const Row rows[] = {
        {MakeNoWorkingFolderIssue(), 1001, "working path", nullptr},
        {MakeInvalidWorkingFolderIssue("/runs"), 1002, "working path", "/runs"},
        {MakeInvalidWorkingFolderIssue(""), 1002, "working path", nullptr},
        {MakeNoDebugFolderIssue(), 1003, "debug path", nullptr},
        {MakeInvalidDebugFolderIssue("/dbg"), 1004, "debug path", "/dbg"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.issue->GetCode(), row.code);
        EXPECT_EQ(row.issue->GetLevel(), Issue::WARNING);
        EXPECT_EQ(row.issue->GetData("PathDescription").GetString(), row.description);
        EXPECT_EQ(row.issue->HasData("PathName"), row.path != nullptr) << row.code;
        if (row.path) {
            EXPECT_EQ(row.issue->GetData("PathName").GetString(), row.path);
        }
    }
    // Without a path the description ends in the colon and its blank.
    CompiledIssue record;
    MakeInvalidWorkingFolderIssue("")->BuildMessage(nullptr, record);
    EXPECT_EQ(record.description, "The specified working path could not be found: ");
}

TEST(SettingsIssueTest, TextsComeFromTheirContexts)
{
    std::shared_ptr<SettingsIssue> early = MakeInvalidDebugFolderIssue("/dbg");
    qxtest::EchoTranslatorGuard echo;
    std::shared_ptr<SettingsIssue> issue = MakeInvalidDebugFolderIssue("/dbg");
    CompiledIssue record;
    issue->BuildMessage(nullptr, record);
    EXPECT_EQ(record.title, "ctxProjectSettings|Settings");
    EXPECT_EQ(record.summary, "ctxProjectSettingsIssue|Invalid debug folder");
    // The path fills the placeholder after translation.
    EXPECT_EQ(record.description, "ctxProjectSettingsIssue|The specified debug path could not be found: /dbg");
    EXPECT_EQ(issue->GetData("PathDescription").GetString(), "ctxProjectSettings|debug path");
    // Translated when the issue was made, not when it is shown.
    EXPECT_EQ(early->GetData("PathDescription").GetString(), "debug path");

    // A code of another family leaves the record as it was.
    CompiledIssue untouched;
    untouched.title = "kept";
    SettingsIssue(1005).BuildMessage(nullptr, untouched);
    EXPECT_EQ(untouched.title, "kept");
    EXPECT_TRUE(untouched.summary.empty());
}

TEST(SettingsTest, RandomGeneratorFollowsTheSeed)
{
    auto draws = [](const std::shared_ptr<RandomGenerator>& generator) {
        std::vector<double> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(generator->NextUniform());
        return values;
    };
    Settings a;
    Settings b;
    a.ResetRandomGenerator();
    b.ResetRandomGenerator();
    ASSERT_TRUE(a.GetRandomGenerator());
    EXPECT_EQ(draws(a.GetRandomGenerator()), draws(b.GetRandomGenerator()));

    // A holder of the old generator keeps it after a reset.
    std::shared_ptr<RandomGenerator> held = a.GetRandomGenerator();
    ByKey(a, "AttrSettingsRandomSeed").SetValue(-150);
    a.ResetRandomGenerator();
    EXPECT_NE(held, a.GetRandomGenerator());
    EXPECT_NE(draws(a.GetRandomGenerator()), draws(b.GetRandomGenerator()));
    EXPECT_GE(held->NextUniform(), 0.0);

    // The generator is the fine generator of the current seed, negative seeds included.
    Settings c;
    ByKey(c, "AttrSettingsRandomSeed").SetValue(-150);
    c.ResetRandomGenerator();
    EXPECT_EQ(draws(c.GetRandomGenerator()), draws(std::make_shared<FineRandomGenerator>(-150)));
}

TEST(SettingsTest, AMissingAttributeReadsEmptyAndIgnoresWrites)
{
    Settings settings;
    settings.GetAttributesForUpdate().RemoveAttribute(SettingsAttr::SimTimeRange::TypeId());
    settings.GetAttributesForUpdate().RemoveAttribute(SettingsAttr::WorkingPath::TypeId());
    settings.GetAttributesForUpdate().RemoveAttribute(SettingsAttr::ManipulatorAxisZ::TypeId());
    EXPECT_NO_THROW(settings.SetDurationInSeconds(30));
    EXPECT_EQ(settings.GetDurationInSeconds(), 0);
    EXPECT_NO_THROW(settings.SetManipulatorAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_FALSE(settings.ResetManipulator());
    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
    IssueSet issues;
    EXPECT_FALSE(settings.Validate(*db, issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{1001});
}

TEST(SettingsTest, DumpsAndKeys)
{
    Settings settings;
    std::ostringstream text;
    {
        zr::Log log(&text);
        settings.DumpToLog(log);
        log.Lock();
        log.Flush();
        log.Unlock();
    }
    EXPECT_NE(text.str().find("Attribute Count: 18"), std::string::npos);
    EXPECT_NE(text.str().find("AttrSettingsRandomSeed"), std::string::npos);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qx-settings-dump.txt";
    settings.DumpToFile(file.string());
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_NE(content.str().find("Attribute Count: 18"), std::string::npos);
    // The count line and one line per attribute, nothing after them.
    const std::string dumped = content.str();
    EXPECT_EQ(std::count(dumped.begin(), dumped.end(), '\n'), 19);
    EXPECT_EQ(dumped.find("\n\n"), std::string::npos);
    std::filesystem::remove(file);
    // An unopenable file writes nothing and does not throw.
    EXPECT_NO_THROW(settings.DumpToFile("/qx-settings-no-such-folder/dump.txt"));

    EXPECT_EQ(settings.GetAttributeKey(SettingsAttr::FrameRate::TypeId()), "AttrSettingsFrameRate");
    EXPECT_EQ(settings.GetAttributeKey(-5), "<none>");
}

TEST(SettingsTest, IsDirectoryAnswersWithoutThrowing)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path file = folder / "qx-settings-file.txt";
    std::ofstream(file) << "x";
    const std::filesystem::path link = folder / "qx-settings-link";
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(folder, link);
    EXPECT_TRUE(IsDirectory(folder.string()));
    EXPECT_TRUE(IsDirectory(link.string()));
    EXPECT_FALSE(IsDirectory(file.string()));
    EXPECT_FALSE(IsDirectory((folder / "qx-settings-none").string()));
    EXPECT_FALSE(IsDirectory(""));
    EXPECT_FALSE(IsDirectory(file.string() + "/below"));
    std::filesystem::remove(file);
    std::filesystem::remove(link);
}

}  // namespace
