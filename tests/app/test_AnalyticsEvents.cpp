#include "app/AnalyticsEvents.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Log.h"
#include "core/VersionText.h"
#include "core/EnumNameTable.h"
#include "tests/app/AppEnvironment.h"

namespace {

using Properties = std::map<std::string, std::string>;

struct Received {
    std::string feature;
    Properties properties;
};

// Routes report lines into a captured log and callbacks into a list; puts the
// reporter back as the application's start-up left it.
class AnalyticsEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxtest::GetTestApplication();  // reporting started
        log_.SetFlushPerLine(true);
        SetReportLogTarget(&log_, 0);
    }
    void TearDown() override
    {
        SetReportLogTarget(&zr::GlobalLog(), 0);
        SetReportCallback({});
        SetFeatureLoggingEnabled(true);
    }

    void Observe()
    {
        SetReportCallback([this](const std::string& feature, const Properties& properties) {
            received_.push_back({feature, properties});
        });
    }

    std::string Logged() { return output_.str(); }

    std::ostringstream output_;
    zr::Log log_{&output_};
    std::vector<Received> received_;
};

}  // namespace

TEST(AnalyticsEventNames, TablesHoldEveryNameInOrderAndAnswerTheirDefaults)
{
    const EnumNameTable& types = GetReportTypeNameTable();
    EXPECT_EQ(types.Size(), 88u);
    struct Case {
        ReportType type;
        const char* name;
    };
    for (const Case& c : {Case{ReportType::Launch, "Launch"}, Case{ReportType::QueryExecuteGraph, "QueryExecuteGraph"},
                          Case{ReportType::SimulationSession, "SimulationSession"},
                          Case{ReportType::AppPreferencesScriptingShowErrorSquigglesDisabled,
                               "AppPreferencesScriptingShowErrorSquigglesDisabled"},
                          Case{ReportType::SectionBox, "SectionBox"}}) {
        EXPECT_EQ(types.IdentifierFromValue(static_cast<int>(c.type)), c.name);
        EXPECT_EQ(types.DisplayNameFromValue(static_cast<int>(c.type)), c.name);
    }
    EXPECT_EQ(static_cast<int>(ReportType::QueryExecuteGraph), 14);
    EXPECT_EQ(static_cast<int>(ReportType::SectionBox), 87);
    EXPECT_EQ(types.IdentifierFromValue(88), "InvalidReportType");
    EXPECT_EQ(types.IdentifierFromValue(-1), "InvalidReportType");

    const EnumNameTable& fields = GetCustomFieldNameTable();
    EXPECT_EQ(fields.Size(), 23u);
    EXPECT_EQ(fields.IdentifierFromValue(static_cast<int>(CustomField::Feature)), "feature");
    EXPECT_EQ(fields.IdentifierFromValue(static_cast<int>(CustomField::SimulationPopulation)),
              "simulation_population");
    EXPECT_EQ(fields.IdentifierFromValue(static_cast<int>(CustomField::Importer)), "importer");
    EXPECT_EQ(fields.IdentifierFromValue(23), "InvalidCustomField");
}

TEST_F(AnalyticsEventsTest, BuiltEventHoldsTheFiveCommonProperties)
{
    const nlohmann::json event = BuildReport(ReportType::ProjectSave);
    ASSERT_EQ(event.size(), 5u);
    EXPECT_EQ(event.at("feature"), "ProjectSave");
    EXPECT_EQ(event.at("version"), QX_VERSION_TEXT);
    EXPECT_EQ(event.at("release_type"), "release");
    EXPECT_EQ(event.at("session_guid"), GetSessionIdentifier());
    EXPECT_TRUE(std::regex_match(GetSessionIdentifier(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_TRUE(std::regex_match(event.at("timestamp").get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")));
    EXPECT_EQ(BuildReport(static_cast<ReportType>(200)).at("feature"), "InvalidReportType");

    // The session identifier is made once per process.
    const std::string session = GetSessionIdentifier();
    MakeSessionIdentifier();
    EXPECT_EQ(GetSessionIdentifier(), session);
}

TEST_F(AnalyticsEventsTest, LogLineIsTheCompactEventInNameOrder)
{
    ReportProjectOpen(2.5);
    const std::string session = GetSessionIdentifier();
    std::string version;
    for (const char c : std::string(QX_VERSION_TEXT)) {
        version += c == '.' ? std::string("\\.") : std::string(1, c);
    }
    const std::regex expected("\\[DEBUG\\] Report Feature: \\{\"duration\":2\\.5,\"feature\":\"ProjectOpen\","
                              "\"release_type\":\"release\",\"session_guid\":\"" +
                              session + "\",\"timestamp\":\"[0-9T:-]{19}\",\"version\":\"" + version +
                              "\"\\}\n");
    EXPECT_TRUE(std::regex_match(Logged(), expected)) << Logged();
}

TEST_F(AnalyticsEventsTest, BracketsBecomeBracesOnlyInTheLogLine)
{
    Observe();
    ReportScriptObjectRun("[a]");
    ReportAvatarImport({"x", "y"}, 1.0);

    const std::string logged = Logged();
    EXPECT_NE(logged.find("\"source\":\"{a}\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"name\":{\"x\",\"y\"}"), std::string::npos) << logged;
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0].properties.at("source"), "\"[a]\"");
    EXPECT_EQ(received_[1].properties.at("name"), "[\"x\",\"y\"]");
}

TEST_F(AnalyticsEventsTest, CallbackReceivesOnlyTheReportsOwnPropertiesAsJsonTexts)
{
    Observe();
    ReportQueryExecuteGraph("GraphQuery", 1.5, true, "sdk");
    ReportSimulationSession("00000000-0000-0000-0000-000000000001", false, 3.25, 60.0, 12);
    ReportAppPreferencesFileImportListSeparatorChange(59);
    ReportSectionBox();

    ASSERT_EQ(received_.size(), 4u);
    EXPECT_EQ(received_[0].feature, "QueryExecuteGraph");
    EXPECT_EQ(received_[0].properties,
              (Properties{{"completed", "true"}, {"duration", "1.5"}, {"object_type", "\"GraphQuery\""},
                          {"source", "\"sdk\""}}));
    EXPECT_EQ(received_[0].properties.at("source").size(), 5u);
    EXPECT_EQ(received_[1].properties,
              (Properties{{"completed", "false"},
                          {"duration", "3.25"},
                          {"simulation_duration", "60.0"},
                          {"simulation_guid", "\"00000000-0000-0000-0000-000000000001\""},
                          {"simulation_population", "12"}}));
    EXPECT_EQ(received_[2].properties, (Properties{{"text_value", "59"}}));  // an integer, not a text
    EXPECT_EQ(received_[3].feature, "SectionBox");
    EXPECT_TRUE(received_[3].properties.empty());
}

TEST_F(AnalyticsEventsTest, WithFeatureLoggingOffOnlyTheCallbackHearsOfIt)
{
    Observe();
    SetFeatureLoggingEnabled(false);
    ReportProjectClose(1.0);
    WriteReportLine("direct line");
    EXPECT_EQ(received_.size(), 1u);
    EXPECT_EQ(Logged(), "");

    SetFeatureLoggingEnabled(true);
    SetReportLogTarget(nullptr, 0);
    ReportProjectClose(1.0);  // no log target: nothing written, nothing thrown
    EXPECT_EQ(Logged(), "");
}

TEST_F(AnalyticsEventsTest, FailuresLoseTheEventButNeverReachTheCaller)
{
    // Invalid UTF-8 in a text property: the serialiser refuses it.
    EXPECT_NO_THROW(ReportScriptObjectRun("bad \xff text"));
    EXPECT_EQ(Logged(), "");

    Observe();
    EXPECT_NO_THROW(ReportScriptObjectRun("bad \xff text"));
    EXPECT_TRUE(received_.empty());  // the callback's map could not be made

    SetReportCallback([](const std::string&, const Properties&) { throw std::runtime_error("observer failed"); });
    EXPECT_NO_THROW(ReportProjectNew());
    EXPECT_EQ(Logged(), "");  // the throw ended the delivery before the log line
}

// Every report operation: its report type and its own properties, by name and
// kind, as the callback sees them (values as compact JSON texts).
TEST_F(AnalyticsEventsTest, EveryReportOperationSendsItsTypeWithItsOwnProperties)
{
    struct NoPropertyCase {
        void (*report)();
        const char* feature;
    };
    const NoPropertyCase noProperty[] = {
        {&ReportProjectNew, "ProjectNew"},
        {&ReportScriptObjectOpen, "ScriptObjectOpen"},
        {&ReportAppPreferencesResetClicked, "AppPreferencesResetClicked"},
        {&ReportAppPreferencesAutosaveOpenClicked, "AppPreferencesAutosaveOpenClicked"},
        {&ReportAppPreferencesAutosaveClearCacheClicked, "AppPreferencesAutosaveClearCacheClicked"},
        {&ReportAppPreferencesSceneViewBackgroundColorChange, "AppPreferencesSceneViewBackgroundColorChange"},
        {&ReportAppPreferencesSceneViewShowGrid, "AppPreferencesSceneViewShowGrid"},
        {&ReportAppPreferencesSceneViewHideGrid, "AppPreferencesSceneViewHideGrid"},
        {&ReportAppPreferencesMovieBackgroundColorChange, "AppPreferencesMovieBackgroundColorChange"},
        {&ReportAppPreferencesMovieOverlayTextColorChange, "AppPreferencesMovieOverlayTextColorChange"},
        {&ReportAppPreferencesScriptingPythonPathsChange, "AppPreferencesScriptingPythonPathsChange"},
        {&ReportAlembicExport, "AlembicExport"},
        {&ReportAgentPositionExport, "AgentPositionExport"},
        {&ReportSimulationSlice, "SimulationSlice"},
        {&ReportSectionBox, "SectionBox"},
        {&ReportAppPreferencesVRLeftHandControlsEnabled, "AppPreferencesVRLeftHandControlsEnabled"},
        {&ReportAppPreferencesVRLeftHandControlsDisabled, "AppPreferencesVRLeftHandControlsDisabled"},
        {&ReportAppPreferencesFileImportUseSystemDialogEnabled, "AppPreferencesFileImportUseSystemDialogEnabled"},
        {&ReportAppPreferencesFileImportUseSystemDialogDisabled, "AppPreferencesFileImportUseSystemDialogDisabled"},
        {&ReportAppPreferencesAutosaveEnabled, "AppPreferencesAutosaveEnabled"},
        {&ReportAppPreferencesAutosaveDisabled, "AppPreferencesAutosaveDisabled"},
        {&ReportAppPreferencesMovieOverlayPopulationCountEnabled, "AppPreferencesMovieOverlayPopulationCountEnabled"},
        {&ReportAppPreferencesMovieOverlayPopulationCountDisabled, "AppPreferencesMovieOverlayPopulationCountDisabled"},
        {&ReportAppPreferencesMovieOverlayTimeEnabled, "AppPreferencesMovieOverlayTimeEnabled"},
        {&ReportAppPreferencesMovieOverlayTimeDisabled, "AppPreferencesMovieOverlayTimeDisabled"},
        {&ReportAppPreferencesMovieOverlayMapLegendEnabled, "AppPreferencesMovieOverlayMapLegendEnabled"},
        {&ReportAppPreferencesMovieOverlayMapLegendDisabled, "AppPreferencesMovieOverlayMapLegendDisabled"},
        {&ReportAppPreferencesMovieOverlayMapTitleEnabled, "AppPreferencesMovieOverlayMapTitleEnabled"},
        {&ReportAppPreferencesMovieOverlayMapTitleDisabled, "AppPreferencesMovieOverlayMapTitleDisabled"},
        {&ReportAppPreferencesMovieOverlayReferenceAxisEnabled, "AppPreferencesMovieOverlayReferenceAxisEnabled"},
        {&ReportAppPreferencesMovieOverlayReferenceAxisDisabled, "AppPreferencesMovieOverlayReferenceAxisDisabled"},
        {&ReportAppPreferencesScriptingSpaceEnabled, "AppPreferencesScriptingSpaceEnabled"},
        {&ReportAppPreferencesScriptingSpaceDisabled, "AppPreferencesScriptingSpaceDisabled"},
        {&ReportAppPreferencesScriptingAutocompleteEnabled, "AppPreferencesScriptingAutocompleteEnabled"},
        {&ReportAppPreferencesScriptingAutocompleteDisabled, "AppPreferencesScriptingAutocompleteDisabled"},
        {&ReportAppPreferencesScriptingShowWhitespaceEnabled, "AppPreferencesScriptingShowWhitespaceEnabled"},
        {&ReportAppPreferencesScriptingShowWhitespaceDisabled, "AppPreferencesScriptingShowWhitespaceDisabled"},
        {&ReportAppPreferencesScriptingShowErrorSquigglesEnabled, "AppPreferencesScriptingShowErrorSquigglesEnabled"},
        {&ReportAppPreferencesScriptingShowErrorSquigglesDisabled, "AppPreferencesScriptingShowErrorSquigglesDisabled"},
    };
    struct Case {
        std::function<void()> report;
        const char* feature;
        Properties properties;
    };
    const std::string guid = "\"00000000-0000-0000-0000-00000000000a\"";
    const std::vector<Case> cases = {
        // The reports the core itself sends.
        {[] { ReportLaunch("en_US"); }, "Launch", {{"locale", "\"en_US\""}}},
        {[] { ReportClose(1.25); }, "Close", {{"duration", "1.25"}}},
        {[] { ReportQueryExecuteTable("TableQuery", 0.5, false, "sdk"); },
         "QueryExecuteTable",
         {{"object_type", "\"TableQuery\""}, {"duration", "0.5"}, {"completed", "false"}, {"source", "\"sdk\""}}},
        {[] { ReportQueryExecuteMap("MapQuery", 0.5, "sdk"); },
         "QueryExecuteMap",
         {{"object_type", "\"MapQuery\""}, {"duration", "0.5"}, {"source", "\"sdk\""}}},
        {[] { ReportSimulationStart("00000000-0000-0000-0000-00000000000a", "Standard", 3600.0, -4); },
         "SimulationStart",
         {{"simulation_guid", guid}, {"run_type", "\"Standard\""}, {"duration", "3600.0"}, {"seed", "-4"}}},
        {[] { ReportSimulationCompile("00000000-0000-0000-0000-00000000000a", 0.75); },
         "SimulationCompile",
         {{"simulation_guid", guid}, {"duration", "0.75"}}},
        {[] { ReportSimulationNetworkSurfaceMaps("00000000-0000-0000-0000-00000000000a", 0.75); },
         "SimulationNetworkSurfaceMaps",
         {{"simulation_guid", guid}, {"duration", "0.75"}}},
        {[] { ReportSimulationNetworkCostTrees("00000000-0000-0000-0000-00000000000a", 0.75); },
         "SimulationNetworkCostTrees",
         {{"simulation_guid", guid}, {"duration", "0.75"}}},
        {[] { ReportSimulationRunWithRectangleLinks("00000000-0000-0000-0000-00000000000a", 3); },
         "SimulationRunWithRectangleLinks",
         {{"simulation_guid", guid}, {"count_memb", "3"}}},
        {[] { ReportSimulationRunWithAnimatedAvatars("00000000-0000-0000-0000-00000000000a", "Walker"); },
         "SimulationRunWithAnimatedAvatars",
         {{"simulation_guid", guid}, {"name", "\"Walker\""}}},
        // One property.
        {[] { ReportProjectOpen(2.5); }, "ProjectOpen", {{"duration", "2.5"}}},
        {[] { ReportProjectOpenError(2.5); }, "ProjectOpenError", {{"duration", "2.5"}}},
        {[] { ReportProjectClose(2.5); }, "ProjectClose", {{"duration", "2.5"}}},
        {[] { ReportProjectSave(2.5); }, "ProjectSave", {{"duration", "2.5"}}},
        {[] { ReportAppLanguageChange("x"); }, "AppLanguageChange", {{"locale", "\"x\""}}},
        {[] { ReportHelpViewerLanguageChange("x"); }, "HelpViewerLanguageChange", {{"locale", "\"x\""}}},
        {[] { ReportAppPreferencesSceneViewAgentHiResDistanceChange(2.5); }, "AppPreferencesSceneViewAgentHiResDistanceChange", {{"distance", "2.5"}}},
        {[] { ReportAppPreferencesSceneViewAgentLowResDistanceChange(2.5); }, "AppPreferencesSceneViewAgentLowResDistanceChange", {{"distance", "2.5"}}},
        {[] { ReportAppPreferencesSceneViewNearClipDistanceChange(2.5); }, "AppPreferencesSceneViewNearClipDistanceChange", {{"distance", "2.5"}}},
        {[] { ReportAppPreferencesRecentFileListMaxCountChange(7); }, "AppPreferencesRecentFileListMaxCountChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesAutosaveFileMaxCountChange(7); }, "AppPreferencesAutosaveFileMaxCountChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesAutosaveIntervalChange(7); }, "AppPreferencesAutosaveIntervalChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesUndoStackSizeChange(7); }, "AppPreferencesUndoStackSizeChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesMovieWidthChange(7); }, "AppPreferencesMovieWidthChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesMovieHeightChange(7); }, "AppPreferencesMovieHeightChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesMovieFrameRateChange(7); }, "AppPreferencesMovieFrameRateChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesMovieOverlayFontSizeChange(7); }, "AppPreferencesMovieOverlayFontSizeChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesScriptingTabSizeChange(7); }, "AppPreferencesScriptingTabSizeChange", {{"count_memb", "7"}}},
        {[] { ReportAppPreferencesDefaultCleanupOnRefGeometryConvertChange("x"); }, "AppPreferencesDefaultCleanupOnRefGeometryConvertChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesDefaultCleanupOnDrawingConvertChange("x"); }, "AppPreferencesDefaultCleanupOnDrawingConvertChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesDefaultCleanupOnFaceConvertChange("x"); }, "AppPreferencesDefaultCleanupOnFaceConvertChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesDefaultCleanupOnEdgeConvertChange("x"); }, "AppPreferencesDefaultCleanupOnEdgeConvertChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesMovieResolutionChange("x"); }, "AppPreferencesMovieResolutionChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesMovieQualityChange("x"); }, "AppPreferencesMovieQualityChange", {{"text_value", "\"x\""}}},
        {[] { ReportAppPreferencesFileImportListSeparatorChange(7); }, "AppPreferencesFileImportListSeparatorChange", {{"text_value", "7"}}},
        {[] { ReportScriptObjectRun("x"); }, "ScriptObjectRun", {{"source", "\"x\""}}},
        // Several properties.
        {[] { ReportSimObjectCreate("Portal", "Door"); },
         "SimObjectCreate",
         {{"object_type", "\"Portal\""}, {"preset_type", "\"Door\""}}},
        {[] { ReportExportODMatrix("Portal", 2.5); }, "ExportODMatrix", {{"object_type", "\"Portal\""}, {"duration", "2.5"}}},
        {[] { ReportExportImage("png", 2.5); }, "ExportImage", {{"file_type", "\"png\""}, {"duration", "2.5"}}},
        {[] { ReportGeneralExport("fbx", 2.5); }, "GeneralExport", {{"file_type", "\"fbx\""}, {"duration", "2.5"}}},
        {[] { ReportGeneralImport("ifc", 2.5, "ifc-reader"); },
         "GeneralImport",
         {{"file_type", "\"ifc\""}, {"duration", "2.5"}, {"importer", "\"ifc-reader\""}}},
        {[] { ReportAvatarImport({}, 2.5); }, "AvatarImport", {{"name", "[]"}, {"duration", "2.5"}}},
        {[] { ReportHelpViewerOpen("Guide", "en_US"); },
         "HelpViewerOpen",
         {{"name", "\"Guide\""}, {"locale", "\"en_US\""}}},
        {[] { ReportExportFrames("Camera 1", 2.5, 60.0); },
         "ExportFrames",
         {{"camera", "\"Camera 1\""}, {"duration", "2.5"}, {"simulation_duration", "60.0"}}},
        {[] { ReportExportMovie("Camera 1", 2.5, "mp4", 60.0); },
         "ExportMovie",
         {{"camera", "\"Camera 1\""}, {"duration", "2.5"}, {"file_type", "\"mp4\""}, {"simulation_duration", "60.0"}}},
        {[] { ReportQueryExportGraph("GraphQuery", "csv", 2.5, "sdk"); },
         "QueryExportGraph",
         {{"object_type", "\"GraphQuery\""}, {"file_type", "\"csv\""}, {"duration", "2.5"}, {"source", "\"sdk\""}}},
        {[] { ReportQueryExportTable("TableQuery", "csv", 2.5, "sdk"); },
         "QueryExportTable",
         {{"object_type", "\"TableQuery\""}, {"file_type", "\"csv\""}, {"duration", "2.5"}, {"source", "\"sdk\""}}},
    };

    Observe();
    std::set<std::string> reported;
    for (const NoPropertyCase& c : noProperty) {
        received_.clear();
        c.report();
        ASSERT_EQ(received_.size(), 1u) << c.feature;
        EXPECT_EQ(received_[0].feature, c.feature);
        EXPECT_TRUE(received_[0].properties.empty()) << c.feature;
        reported.insert(received_[0].feature);
    }
    for (const Case& c : cases) {
        received_.clear();
        c.report();
        ASSERT_EQ(received_.size(), 1u) << c.feature;
        EXPECT_EQ(received_[0].feature, c.feature);
        EXPECT_EQ(received_[0].properties, c.properties) << c.feature;
        reported.insert(received_[0].feature);
    }
    // The properties of these two are checked in their own test; here they
    // complete the set: every report type is sent, each by one operation.
    ReportQueryExecuteGraph("GraphQuery", 1.0, true, "sdk");
    ReportSimulationSession("id", true, 1.0, 2.0, 3);
    for (const Received& r : received_) {
        reported.insert(r.feature);
    }
    const EnumNameTable& types = GetReportTypeNameTable();
    EXPECT_EQ(reported, std::set<std::string>(types.Identifiers().begin(), types.Identifiers().end()));
    EXPECT_EQ(std::size(noProperty) + cases.size() + 2, types.Size()) << "an operation was listed twice";
}

TEST_F(AnalyticsEventsTest, EachEventBecomesOneLogLineWhenNoServiceIsConfigured)
{
    ReportProjectNew();
    ReportAppPreferencesMovieWidthChange(1920);
    ReportSimulationCompile("id", 0.5);
    const std::string logged = Logged();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 3) << logged;
    EXPECT_NE(logged.find("\"feature\":\"ProjectNew\""), std::string::npos) << logged;
    EXPECT_NE(logged.find("\"count_memb\":1920,\"feature\":\"AppPreferencesMovieWidthChange\""), std::string::npos)
        << logged;
    EXPECT_NE(logged.find("\"duration\":0.5,\"feature\":\"SimulationCompile\""), std::string::npos) << logged;
}

TEST(AnalyticsLocalTime, FormatsLocalTimeToTheSecondWithoutZone)
{
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    EXPECT_EQ(LocalTimeText("%Y-%m-%dT%H:%M:%S", time), "2024-12-31T23:59:59");
    EXPECT_EQ(LocalTimeText("%Y", time), "2024");
    EXPECT_EQ(LocalTimeText("%Y-%m-%dT%H:%M:%S").size(), 19u);
}
