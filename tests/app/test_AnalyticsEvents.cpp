#include "app/AnalyticsEvents.h"

#include <ctime>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Log.h"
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
    EXPECT_EQ(event.at("version"), "11.8.14.0");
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
    const std::regex expected("\\[DEBUG\\] Report Feature: \\{\"duration\":2\\.5,\"feature\":\"ProjectOpen\","
                              "\"release_type\":\"release\",\"session_guid\":\"" +
                              session +
                              "\",\"timestamp\":\"[0-9T:-]{19}\",\"version\":\"11\\.8\\.14\\.0\"\\}\n");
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
