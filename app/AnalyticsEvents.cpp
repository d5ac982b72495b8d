#include "app/AnalyticsEvents.h"

#include <atomic>
#include <exception>
#include <iomanip>
#include <locale>
#include <sstream>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <nlohmann/json.hpp>

#include "app/AnalyticsClient.h"
#include "app/AnalyticsClientOptions.h"
#include "app/Log.h"
#include "core/VersionText.h"
#include "core/EnumNameTable.h"

namespace {

using nlohmann::json;

std::atomic<bool> S_featureLoggingEnabled{true};

// Set by the start-up before reports flow (see the header), so plain values.
zr::Log* S_reportLog = nullptr;
int S_reportLevel = 0;

ReportCallback& Callback()
{
    static ReportCallback callback;
    return callback;
}

std::string& SessionIdentifier()
{
    static std::string identifier;
    return identifier;
}

std::string FieldName(CustomField field)
{
    return GetCustomFieldNameTable().IdentifierFromValue(static_cast<int>(field));
}

bool IsCommonField(const std::string& name)
{
    for (CustomField field : {CustomField::Feature, CustomField::SessionGuid, CustomField::Timestamp,
                              CustomField::Version, CustomField::ReleaseType}) {
        if (name == FieldName(field)) {
            return true;
        }
    }
    return false;
}

void Put(json& event, CustomField field, const std::string& value)
{
    event[FieldName(field)] = value;
}
void Put(json& event, CustomField field, const char* value)
{
    event[FieldName(field)] = std::string(value);
}
void Put(json& event, CustomField field, double value)
{
    event[FieldName(field)] = value;
}
void Put(json& event, CustomField field, int value)
{
    event[FieldName(field)] = static_cast<std::int64_t>(value);
}
void Put(json& event, CustomField field, bool value)
{
    event[FieldName(field)] = value;
}
void Put(json& event, CustomField field, const std::vector<std::string>& values)
{
    event[FieldName(field)] = values;
}

// Builds, fills and sends one event; a standard exception on the way loses
// the event and nothing else.
template <typename Fill>
void Report(ReportType type, Fill&& fill)
{
    try {
        json event = BuildReport(type);
        fill(event);
        SendReport(event);
    } catch (const std::exception&) {
    }
}

void ReplaceAllChars(std::string& text, char from, char to)
{
    for (char& c : text) {
        if (c == from) {
            c = to;
        }
    }
}

}  // namespace

const EnumNameTable& GetReportTypeNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        int value = 0;
#define QX_REPORT_TYPE_ENTRY(name) t.AddEntry(value++, #name);
        QX_REPORT_TYPES(QX_REPORT_TYPE_ENTRY)
#undef QX_REPORT_TYPE_ENTRY
        t.SetDefaultIdentifier("InvalidReportType");
        return t;
    }();
    return table;
}

const EnumNameTable& GetCustomFieldNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        int value = 0;
#define QX_CUSTOM_FIELD_ENTRY(name, text) t.AddEntry(value++, text);
        QX_CUSTOM_FIELDS(QX_CUSTOM_FIELD_ENTRY)
#undef QX_CUSTOM_FIELD_ENTRY
        t.SetDefaultIdentifier("InvalidCustomField");
        return t;
    }();
    return table;
}

void SetFeatureLoggingEnabled(bool enabled)
{
    S_featureLoggingEnabled.store(enabled);
}

bool IsFeatureLoggingEnabled()
{
    return S_featureLoggingEnabled.load();
}

void MakeSessionIdentifier()
{
    static const bool made = [] {
        boost::uuids::random_generator generator;
        SessionIdentifier() = boost::uuids::to_string(generator());
        return true;
    }();
    (void)made;
}

std::string GetSessionIdentifier()
{
    return SessionIdentifier();
}

void SetReportLogTarget(zr::Log* log, int level)
{
    S_reportLog = log;
    S_reportLevel = level;
}

void SetReportCallback(ReportCallback callback)
{
    Callback() = std::move(callback);
}

json BuildReport(ReportType type)
{
    json event = json::object();
    Put(event, CustomField::Feature, GetReportTypeNameTable().IdentifierFromValue(static_cast<int>(type)));
    Put(event, CustomField::SessionGuid, SessionIdentifier());
    Put(event, CustomField::Version, FormatPackedVersion(kSdkRuntimeVersion));
    Put(event, CustomField::ReleaseType, "release");
    Put(event, CustomField::Timestamp, LocalTimeText("%Y-%m-%dT%H:%M:%S"));
    return event;
}

void SendReport(const json& event)
{
    const ReportCallback& callback = Callback();
    if (callback) {
        std::map<std::string, std::string> properties;
        for (const auto& [name, value] : event.items()) {
            if (!IsCommonField(name)) {
                properties.emplace(name, value.dump());
            }
        }
        callback(event.at(FieldName(CustomField::Feature)).get<std::string>(), properties);
    }
    if (!IsFeatureLoggingEnabled()) {
        return;
    }
    // Throws on invalid UTF-8, which drops the event.
    std::string text = event.dump();
    ReplaceAllChars(text, '[', '{');
    ReplaceAllChars(text, ']', '}');

    if (product::IsAnalyticsServiceConfigured()) {
        // Analytics must never break the caller: whatever fails here is dropped.
        try {
            if (product::GetAnalyticsClient() == nullptr) {
                product::StartAnalyticsClient();
            }
            product::PostHogClient* client = product::GetAnalyticsClient();
            if (client != nullptr && client->IsIdentified()) {
                client->Send(event);
            }
        } catch (...) {
        }
        return;
    }
    WriteReportLine("Report Feature: " + text);
}

void WriteReportLine(const std::string& text)
{
    if (!IsFeatureLoggingEnabled() || S_reportLog == nullptr) {
        return;
    }
    S_reportLog->WriteLevel(S_reportLevel) << text << "\n";
}

std::string LocalTimeText(const std::string& format)
{
    return LocalTimeText(format, std::time(nullptr));
}

std::string LocalTimeText(const std::string& format, std::time_t time)
{
    try {
        std::tm local{};
        if (localtime_r(&time, &local) == nullptr) {
            return {};
        }
        std::ostringstream stream;
        stream.imbue(std::locale());
        stream << std::put_time(&local, format.c_str());
        if (!stream) {
            return {};
        }
        return stream.str();
    } catch (const std::exception&) {
        return {};
    }
}

// --- Report operations ---

#define QX_REPORT_WITHOUT_PROPERTY(name) \
    void Report##name()                  \
    {                                    \
        Report(ReportType::name, [](json&) {}); \
    }

#define QX_REPORT_WITH_ONE(name, type, field)                                            \
    void Report##name(type value)                                                        \
    {                                                                                    \
        Report(ReportType::name, [&](json& event) { Put(event, CustomField::field, value); }); \
    }

void ReportLaunch(const std::string& locale)
{
    Report(ReportType::Launch, [&](json& event) { Put(event, CustomField::Locale, locale); });
}

void ReportClose(double duration)
{
    Report(ReportType::Close, [&](json& event) { Put(event, CustomField::Duration, duration); });
}

QX_REPORT_WITHOUT_PROPERTY(ProjectNew)
QX_REPORT_WITH_ONE(ProjectOpen, double, Duration)
QX_REPORT_WITH_ONE(ProjectOpenError, double, Duration)
QX_REPORT_WITH_ONE(ProjectClose, double, Duration)
QX_REPORT_WITH_ONE(ProjectSave, double, Duration)

void ReportExportMovie(const std::string& camera, double duration, const std::string& fileType,
                       double simulationDuration)
{
    Report(ReportType::ExportMovie, [&](json& event) {
        Put(event, CustomField::Camera, camera);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::SimulationDuration, simulationDuration);
    });
}

void ReportExportFrames(const std::string& camera, double duration, double simulationDuration)
{
    Report(ReportType::ExportFrames, [&](json& event) {
        Put(event, CustomField::Camera, camera);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::SimulationDuration, simulationDuration);
    });
}

void ReportExportImage(const std::string& fileType, double duration)
{
    Report(ReportType::ExportImage, [&](json& event) {
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportSimObjectCreate(const std::string& objectType, const std::string& presetType)
{
    Report(ReportType::SimObjectCreate, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::PresetType, presetType);
    });
}

void ReportSimulationRunWithRectangleLinks(const std::string& simulationGuid, int count)
{
    Report(ReportType::SimulationRunWithRectangleLinks, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::CountMemb, count);
    });
}

void ReportSimulationRunWithAnimatedAvatars(const std::string& simulationGuid, const std::string& name)
{
    Report(ReportType::SimulationRunWithAnimatedAvatars, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::Name, name);
    });
}

void ReportExportODMatrix(const std::string& objectType, double duration)
{
    Report(ReportType::ExportODMatrix, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportQueryExecuteGraph(const std::string& objectType, double duration, bool completed,
                             const std::string& source)
{
    Report(ReportType::QueryExecuteGraph, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Completed, completed);
        Put(event, CustomField::Source, source);
    });
}

void ReportQueryExecuteMap(const std::string& objectType, double duration, const std::string& source)
{
    Report(ReportType::QueryExecuteMap, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Source, source);
    });
}

void ReportQueryExecuteTable(const std::string& objectType, double duration, bool completed,
                             const std::string& source)
{
    Report(ReportType::QueryExecuteTable, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Completed, completed);
        Put(event, CustomField::Source, source);
    });
}

void ReportQueryExportGraph(const std::string& objectType, const std::string& fileType, double duration,
                            const std::string& source)
{
    Report(ReportType::QueryExportGraph, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Source, source);
    });
}

void ReportQueryExportTable(const std::string& objectType, const std::string& fileType, double duration,
                            const std::string& source)
{
    Report(ReportType::QueryExportTable, [&](json& event) {
        Put(event, CustomField::ObjectType, objectType);
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Source, source);
    });
}

void ReportSimulationStart(const std::string& simulationGuid, const std::string& runType, double duration,
                           int seed)
{
    Report(ReportType::SimulationStart, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::RunType, runType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Seed, seed);
    });
}

void ReportSimulationCompile(const std::string& simulationGuid, double duration)
{
    Report(ReportType::SimulationCompile, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportSimulationNetworkSurfaceMaps(const std::string& simulationGuid, double duration)
{
    Report(ReportType::SimulationNetworkSurfaceMaps, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportSimulationNetworkCostTrees(const std::string& simulationGuid, double duration)
{
    Report(ReportType::SimulationNetworkCostTrees, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportSimulationSession(const std::string& simulationGuid, bool completed, double duration,
                             double simulationDuration, int simulationPopulation)
{
    Report(ReportType::SimulationSession, [&](json& event) {
        Put(event, CustomField::SimulationGuid, simulationGuid);
        Put(event, CustomField::Completed, completed);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::SimulationDuration, simulationDuration);
        Put(event, CustomField::SimulationPopulation, simulationPopulation);
    });
}

QX_REPORT_WITHOUT_PROPERTY(ScriptObjectOpen)
QX_REPORT_WITH_ONE(ScriptObjectRun, const std::string&, Source)

void ReportHelpViewerOpen(const std::string& name, const std::string& locale)
{
    Report(ReportType::HelpViewerOpen, [&](json& event) {
        Put(event, CustomField::Name, name);
        Put(event, CustomField::Locale, locale);
    });
}

QX_REPORT_WITH_ONE(HelpViewerLanguageChange, const std::string&, Locale)
QX_REPORT_WITH_ONE(AppLanguageChange, const std::string&, Locale)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesResetClicked)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesAutosaveOpenClicked)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesAutosaveClearCacheClicked)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesSceneViewBackgroundColorChange)
QX_REPORT_WITH_ONE(AppPreferencesSceneViewAgentHiResDistanceChange, double, Distance)
QX_REPORT_WITH_ONE(AppPreferencesSceneViewAgentLowResDistanceChange, double, Distance)
QX_REPORT_WITH_ONE(AppPreferencesSceneViewNearClipDistanceChange, double, Distance)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesSceneViewShowGrid)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesSceneViewHideGrid)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesVRLeftHandControlsEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesVRLeftHandControlsDisabled)
QX_REPORT_WITH_ONE(AppPreferencesFileImportListSeparatorChange, int, TextValue)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesFileImportUseSystemDialogEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesFileImportUseSystemDialogDisabled)
QX_REPORT_WITH_ONE(AppPreferencesRecentFileListMaxCountChange, int, CountMemb)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesAutosaveEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesAutosaveDisabled)
QX_REPORT_WITH_ONE(AppPreferencesAutosaveFileMaxCountChange, int, CountMemb)
QX_REPORT_WITH_ONE(AppPreferencesAutosaveIntervalChange, int, CountMemb)
QX_REPORT_WITH_ONE(AppPreferencesUndoStackSizeChange, int, CountMemb)
QX_REPORT_WITH_ONE(AppPreferencesDefaultCleanupOnRefGeometryConvertChange, const std::string&, TextValue)
QX_REPORT_WITH_ONE(AppPreferencesDefaultCleanupOnDrawingConvertChange, const std::string&, TextValue)
QX_REPORT_WITH_ONE(AppPreferencesDefaultCleanupOnFaceConvertChange, const std::string&, TextValue)
QX_REPORT_WITH_ONE(AppPreferencesDefaultCleanupOnEdgeConvertChange, const std::string&, TextValue)
QX_REPORT_WITH_ONE(AppPreferencesMovieResolutionChange, const std::string&, TextValue)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieBackgroundColorChange)
QX_REPORT_WITH_ONE(AppPreferencesMovieWidthChange, int, CountMemb)
QX_REPORT_WITH_ONE(AppPreferencesMovieHeightChange, int, CountMemb)
QX_REPORT_WITH_ONE(AppPreferencesMovieQualityChange, const std::string&, TextValue)
QX_REPORT_WITH_ONE(AppPreferencesMovieFrameRateChange, int, CountMemb)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayTextColorChange)
QX_REPORT_WITH_ONE(AppPreferencesMovieOverlayFontSizeChange, int, CountMemb)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayPopulationCountEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayPopulationCountDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayTimeEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayTimeDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayMapLegendEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayMapLegendDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayMapTitleEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayMapTitleDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayReferenceAxisEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesMovieOverlayReferenceAxisDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingPythonPathsChange)
QX_REPORT_WITH_ONE(AppPreferencesScriptingTabSizeChange, int, CountMemb)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingSpaceEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingSpaceDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingAutocompleteEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingAutocompleteDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingShowWhitespaceEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingShowWhitespaceDisabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingShowErrorSquigglesEnabled)
QX_REPORT_WITHOUT_PROPERTY(AppPreferencesScriptingShowErrorSquigglesDisabled)

void ReportGeneralImport(const std::string& fileType, double duration, const std::string& importer)
{
    Report(ReportType::GeneralImport, [&](json& event) {
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::Duration, duration);
        Put(event, CustomField::Importer, importer);
    });
}

void ReportAvatarImport(const std::vector<std::string>& names, double duration)
{
    Report(ReportType::AvatarImport, [&](json& event) {
        Put(event, CustomField::Name, names);
        Put(event, CustomField::Duration, duration);
    });
}

void ReportGeneralExport(const std::string& fileType, double duration)
{
    Report(ReportType::GeneralExport, [&](json& event) {
        Put(event, CustomField::FileType, fileType);
        Put(event, CustomField::Duration, duration);
    });
}

QX_REPORT_WITHOUT_PROPERTY(AlembicExport)
QX_REPORT_WITHOUT_PROPERTY(AgentPositionExport)
QX_REPORT_WITHOUT_PROPERTY(SimulationSlice)
QX_REPORT_WITHOUT_PROPERTY(SectionBox)
