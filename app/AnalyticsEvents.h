#pragma once

// Usage-analytics events.
//
// Each Report... operation builds one event (a JSON object of the five common
// properties plus its own), hands it to SendReport and lets no standard
// exception out. SendReport gives the event, in this order, to the observer
// callback (always) and, while feature logging is on, either to the analytics
// client (only when an endpoint is configured, see AnalyticsClientOptions.h) or
// as one "Report Feature: ..." line to the report log target.
//
// Nothing here takes a lock of its own: the log target and the callback are set
// at start-up before reports flow.

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class EnumNameTable;

namespace zr {
class Log;
}

// clang-format off
#define QX_REPORT_TYPES(X) \
    X(Launch) X(Close) X(ProjectNew) X(ProjectOpen) X(ProjectOpenError) X(ProjectClose) X(ProjectSave) \
    X(ExportMovie) X(ExportFrames) X(ExportImage) X(SimObjectCreate) X(SimulationRunWithRectangleLinks) \
    X(SimulationRunWithAnimatedAvatars) X(ExportODMatrix) X(QueryExecuteGraph) X(QueryExecuteMap) \
    X(QueryExecuteTable) X(QueryExportGraph) X(QueryExportTable) X(SimulationStart) X(SimulationCompile) \
    X(SimulationNetworkSurfaceMaps) X(SimulationNetworkCostTrees) X(SimulationSession) X(ScriptObjectOpen) \
    X(ScriptObjectRun) X(HelpViewerOpen) X(HelpViewerLanguageChange) X(AppLanguageChange) \
    X(AppPreferencesResetClicked) X(AppPreferencesAutosaveOpenClicked) X(AppPreferencesAutosaveClearCacheClicked) \
    X(AppPreferencesSceneViewBackgroundColorChange) X(AppPreferencesSceneViewAgentHiResDistanceChange) \
    X(AppPreferencesSceneViewAgentLowResDistanceChange) X(AppPreferencesSceneViewNearClipDistanceChange) \
    X(AppPreferencesSceneViewShowGrid) X(AppPreferencesSceneViewHideGrid) \
    X(AppPreferencesVRLeftHandControlsEnabled) X(AppPreferencesVRLeftHandControlsDisabled) \
    X(AppPreferencesFileImportListSeparatorChange) X(AppPreferencesFileImportUseSystemDialogEnabled) \
    X(AppPreferencesFileImportUseSystemDialogDisabled) X(AppPreferencesRecentFileListMaxCountChange) \
    X(AppPreferencesAutosaveEnabled) X(AppPreferencesAutosaveDisabled) X(AppPreferencesAutosaveFileMaxCountChange) \
    X(AppPreferencesAutosaveIntervalChange) X(AppPreferencesUndoStackSizeChange) \
    X(AppPreferencesDefaultCleanupOnRefGeometryConvertChange) X(AppPreferencesDefaultCleanupOnDrawingConvertChange) \
    X(AppPreferencesDefaultCleanupOnFaceConvertChange) X(AppPreferencesDefaultCleanupOnEdgeConvertChange) \
    X(AppPreferencesMovieResolutionChange) X(AppPreferencesMovieBackgroundColorChange) \
    X(AppPreferencesMovieWidthChange) X(AppPreferencesMovieHeightChange) X(AppPreferencesMovieQualityChange) \
    X(AppPreferencesMovieFrameRateChange) X(AppPreferencesMovieOverlayTextColorChange) \
    X(AppPreferencesMovieOverlayFontSizeChange) X(AppPreferencesMovieOverlayPopulationCountEnabled) \
    X(AppPreferencesMovieOverlayPopulationCountDisabled) X(AppPreferencesMovieOverlayTimeEnabled) \
    X(AppPreferencesMovieOverlayTimeDisabled) X(AppPreferencesMovieOverlayMapLegendEnabled) \
    X(AppPreferencesMovieOverlayMapLegendDisabled) X(AppPreferencesMovieOverlayMapTitleEnabled) \
    X(AppPreferencesMovieOverlayMapTitleDisabled) X(AppPreferencesMovieOverlayReferenceAxisEnabled) \
    X(AppPreferencesMovieOverlayReferenceAxisDisabled) X(AppPreferencesScriptingPythonPathsChange) \
    X(AppPreferencesScriptingTabSizeChange) X(AppPreferencesScriptingSpaceEnabled) \
    X(AppPreferencesScriptingSpaceDisabled) X(AppPreferencesScriptingAutocompleteEnabled) \
    X(AppPreferencesScriptingAutocompleteDisabled) X(AppPreferencesScriptingShowWhitespaceEnabled) \
    X(AppPreferencesScriptingShowWhitespaceDisabled) X(AppPreferencesScriptingShowErrorSquigglesEnabled) \
    X(AppPreferencesScriptingShowErrorSquigglesDisabled) X(GeneralImport) X(AvatarImport) X(GeneralExport) \
    X(AlembicExport) X(AgentPositionExport) X(SimulationSlice) X(SectionBox)

#define QX_CUSTOM_FIELDS(X) \
    X(Feature, "feature") X(SessionGuid, "session_guid") X(Timestamp, "timestamp") X(Version, "version") \
    X(ReleaseType, "release_type") X(Duration, "duration") X(Camera, "camera") X(FileType, "file_type") \
    X(ObjectType, "object_type") X(PresetType, "preset_type") X(CountMemb, "count_memb") \
    X(Distance, "distance") X(TextValue, "text_value") X(Name, "name") X(SimulationGuid, "simulation_guid") \
    X(RunType, "run_type") X(Seed, "seed") X(Completed, "completed") \
    X(SimulationPopulation, "simulation_population") X(SimulationDuration, "simulation_duration") \
    X(Source, "source") X(Locale, "locale") X(Importer, "importer")
// clang-format on

/// One value per kind of usage event, numbered from 0 (88 values).
enum class ReportType : int {
#define QX_REPORT_TYPE_ENUMERATOR(name) name,
    QX_REPORT_TYPES(QX_REPORT_TYPE_ENUMERATOR)
#undef QX_REPORT_TYPE_ENUMERATOR
};

/// The property names of an event, numbered from 0 (23 values).
enum class CustomField : int {
#define QX_CUSTOM_FIELD_ENUMERATOR(name, text) name,
    QX_CUSTOM_FIELDS(QX_CUSTOM_FIELD_ENUMERATOR)
#undef QX_CUSTOM_FIELD_ENUMERATOR
};

/// Report-type names ("Launch", ...); misses answer "InvalidReportType".
const EnumNameTable& GetReportTypeNameTable();
/// Property names ("feature", ...); misses answer "InvalidCustomField".
const EnumNameTable& GetCustomFieldNameTable();

/// Receives an event's "feature" text and its own (non-common) properties,
/// each as the compact JSON text of its value (texts keep their quotes).
using ReportCallback = std::function<void(const std::string& feature,
                                          const std::map<std::string, std::string>& properties)>;

/// The process-wide feature-reporting flag: on at load. While off, events
/// still reach the callback but are neither logged nor sent.
void SetFeatureLoggingEnabled(bool enabled);
bool IsFeatureLoggingEnabled();

/// Makes the process's session identifier (a random UUID, lower-case
/// 8-4-4-4-12) on the first call; later calls keep it. Events built before
/// the first call carry an empty "session_guid".
void MakeSessionIdentifier();
/// The session identifier, empty until MakeSessionIdentifier.
std::string GetSessionIdentifier();

/// The log and level that report lines go to; null log: no lines.
void SetReportLogTarget(zr::Log* log, int level);
/// Replaces the observer callback (an empty one removes it).
void SetReportCallback(ReportCallback callback);

/// A new event holding the five common properties.
nlohmann::json BuildReport(ReportType type);
/// Delivers an event (observer, then service or log line). Exceptions of the
/// service step are dropped; others (bad UTF-8, a throwing callback) pass on.
void SendReport(const nlohmann::json& event);
/// Writes "text" as one entry at the target's level, when feature logging is
/// on and a target is set.
void WriteReportLine(const std::string& text);

/// The current local time formatted with a strftime-style format; empty when
/// formatting fails.
std::string LocalTimeText(const std::string& format);
/// The same for a given calendar time.
std::string LocalTimeText(const std::string& format, std::time_t time);

// --- Report operations: own properties in the event's documented order. ---
// None lets a standard exception out.

void ReportLaunch(const std::string& locale);
void ReportClose(double duration);
void ReportProjectNew();
void ReportProjectOpen(double duration);
void ReportProjectOpenError(double duration);
void ReportProjectClose(double duration);
void ReportProjectSave(double duration);
void ReportExportMovie(const std::string& camera, double duration, const std::string& fileType,
                       double simulationDuration);
void ReportExportFrames(const std::string& camera, double duration, double simulationDuration);
void ReportExportImage(const std::string& fileType, double duration);
void ReportSimObjectCreate(const std::string& objectType, const std::string& presetType);
void ReportSimulationRunWithRectangleLinks(const std::string& simulationGuid, int count);
void ReportSimulationRunWithAnimatedAvatars(const std::string& simulationGuid, const std::string& name);
void ReportExportODMatrix(const std::string& objectType, double duration);
void ReportQueryExecuteGraph(const std::string& objectType, double duration, bool completed,
                             const std::string& source);
void ReportQueryExecuteMap(const std::string& objectType, double duration, const std::string& source);
void ReportQueryExecuteTable(const std::string& objectType, double duration, bool completed,
                             const std::string& source);
void ReportQueryExportGraph(const std::string& objectType, const std::string& fileType, double duration,
                            const std::string& source);
void ReportQueryExportTable(const std::string& objectType, const std::string& fileType, double duration,
                            const std::string& source);
void ReportSimulationStart(const std::string& simulationGuid, const std::string& runType, double duration,
                           int seed);
void ReportSimulationCompile(const std::string& simulationGuid, double duration);
void ReportSimulationNetworkSurfaceMaps(const std::string& simulationGuid, double duration);
void ReportSimulationNetworkCostTrees(const std::string& simulationGuid, double duration);
void ReportSimulationSession(const std::string& simulationGuid, bool completed, double duration,
                             double simulationDuration, int simulationPopulation);
void ReportScriptObjectOpen();
void ReportScriptObjectRun(const std::string& source);
void ReportHelpViewerOpen(const std::string& name, const std::string& locale);
void ReportHelpViewerLanguageChange(const std::string& locale);
void ReportAppLanguageChange(const std::string& locale);
void ReportAppPreferencesResetClicked();
void ReportAppPreferencesAutosaveOpenClicked();
void ReportAppPreferencesAutosaveClearCacheClicked();
void ReportAppPreferencesSceneViewBackgroundColorChange();
void ReportAppPreferencesSceneViewAgentHiResDistanceChange(double distance);
void ReportAppPreferencesSceneViewAgentLowResDistanceChange(double distance);
void ReportAppPreferencesSceneViewNearClipDistanceChange(double distance);
void ReportAppPreferencesSceneViewShowGrid();
void ReportAppPreferencesSceneViewHideGrid();
void ReportAppPreferencesVRLeftHandControlsEnabled();
void ReportAppPreferencesVRLeftHandControlsDisabled();
void ReportAppPreferencesFileImportListSeparatorChange(int textValue);
void ReportAppPreferencesFileImportUseSystemDialogEnabled();
void ReportAppPreferencesFileImportUseSystemDialogDisabled();
void ReportAppPreferencesRecentFileListMaxCountChange(int count);
void ReportAppPreferencesAutosaveEnabled();
void ReportAppPreferencesAutosaveDisabled();
void ReportAppPreferencesAutosaveFileMaxCountChange(int count);
void ReportAppPreferencesAutosaveIntervalChange(int count);
void ReportAppPreferencesUndoStackSizeChange(int count);
void ReportAppPreferencesDefaultCleanupOnRefGeometryConvertChange(const std::string& textValue);
void ReportAppPreferencesDefaultCleanupOnDrawingConvertChange(const std::string& textValue);
void ReportAppPreferencesDefaultCleanupOnFaceConvertChange(const std::string& textValue);
void ReportAppPreferencesDefaultCleanupOnEdgeConvertChange(const std::string& textValue);
void ReportAppPreferencesMovieResolutionChange(const std::string& textValue);
void ReportAppPreferencesMovieBackgroundColorChange();
void ReportAppPreferencesMovieWidthChange(int count);
void ReportAppPreferencesMovieHeightChange(int count);
void ReportAppPreferencesMovieQualityChange(const std::string& textValue);
void ReportAppPreferencesMovieFrameRateChange(int count);
void ReportAppPreferencesMovieOverlayTextColorChange();
void ReportAppPreferencesMovieOverlayFontSizeChange(int count);
void ReportAppPreferencesMovieOverlayPopulationCountEnabled();
void ReportAppPreferencesMovieOverlayPopulationCountDisabled();
void ReportAppPreferencesMovieOverlayTimeEnabled();
void ReportAppPreferencesMovieOverlayTimeDisabled();
void ReportAppPreferencesMovieOverlayMapLegendEnabled();
void ReportAppPreferencesMovieOverlayMapLegendDisabled();
void ReportAppPreferencesMovieOverlayMapTitleEnabled();
void ReportAppPreferencesMovieOverlayMapTitleDisabled();
void ReportAppPreferencesMovieOverlayReferenceAxisEnabled();
void ReportAppPreferencesMovieOverlayReferenceAxisDisabled();
void ReportAppPreferencesScriptingPythonPathsChange();
void ReportAppPreferencesScriptingTabSizeChange(int count);
void ReportAppPreferencesScriptingSpaceEnabled();
void ReportAppPreferencesScriptingSpaceDisabled();
void ReportAppPreferencesScriptingAutocompleteEnabled();
void ReportAppPreferencesScriptingAutocompleteDisabled();
void ReportAppPreferencesScriptingShowWhitespaceEnabled();
void ReportAppPreferencesScriptingShowWhitespaceDisabled();
void ReportAppPreferencesScriptingShowErrorSquigglesEnabled();
void ReportAppPreferencesScriptingShowErrorSquigglesDisabled();
void ReportGeneralImport(const std::string& fileType, double duration, const std::string& importer);
void ReportAvatarImport(const std::vector<std::string>& names, double duration);
void ReportGeneralExport(const std::string& fileType, double duration);
void ReportAlembicExport();
void ReportAgentPositionExport();
void ReportSimulationSlice();
void ReportSectionBox();
