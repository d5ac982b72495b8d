#include "attributes/EngineEnums.h"

#include "attributes/DrawFlagAttr.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include "tests/support/EchoTranslator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Entry {
    int value;
    std::string identifier;
    std::string displayName;
};

struct TableCase {
    const char* name;
    const EnumNameTable& (*getter)();
    const char* context;
    // What a lookup that misses answers.
    int missValue;
    const char* missIdentifier;
    const char* missDisplayName;
    std::vector<Entry> entries;  // in order of addition
};

const TableCase kTables[] = {
    {"TestDirection", GetTestDirectionNameTable, "", -1, "<unknown>", "Undefined",
     {{0, "TestDirectionNeither", "Neither"},
      {1, "TestDirectionBoth", "Both"},
      {2, "TestDirectionEither", "Either"},
      {3, "TestDirectionBallToBox", "Ball to box"},
      {4, "TestDirectionBoxToBall", "Box to ball"}}},
    {"GateState", GetGateStateNameTable, "ctxGateState", -1, "<unknown>", "Undefined",
     {{0, "GateStateClosed", "Closed"},
      {1, "GateStatePartial", "Open to some"},
      {2, "GateStateOpenToAll", "Open"},
      {3, "GateStateUncontrolled", "Unknown"}}},
    {"PerformanceStage", GetPerformanceStageNameTable, "ctxPerformanceReport", -1, "<unknown>",
     "Undefined",
     {{0, "PerformanceTotalFrame", "Total Frame"},
      {1, "PerformanceTotalSerial", "Total Serial Components"},
      {2, "PerformanceTotalParallel", "Total Threaded Components"},
      {3, "PerformanceFactoryUpdate", "Update Factories"},
      {11, "PerformanceEventUpdate", "Update Events"},
      {12, "PerformanceElevatorUpdate", "Update Elevators"},
      {4, "PerformanceSceneFrameBegin", "Start Scene Update"},
      {13, "PerformanceAgentFrameBegin", "Begin Agent Update"},
      {14, "PerformanceAgentTaskExecute", "Execute Tasks"},
      {18, "PerformanceAgentMovement", "Move Agents"},
      {22, "PerformanceAgentProcessing", "Process Agents"},
      {23, "PerformanceAgentTaskEvaluate", "Evaluate Task Progress"},
      {24, "PerformanceAgentFrameEnd", "End Agent Update"},
      {5, "PerformanceSceneFrameEnd", "End Scene Update"},
      {21, "PerformanceDatabaseWrite", "Write Database"},
      {15, "PerformanceWaypointCountUpdate", "Update Queues"},
      {16, "PerformanceControllerUpdate", "Update Controllers"},
      {17, "PerformanceAgentDispatch", "Update Process Chains"},
      {6, "PerformanceAgentCreateDelete", "Create/Delete Agents"},
      {7, "PerformanceWorldBinUpdate", "Agent Spatial Hash"},
      {8, "PerformanceEchoCopy", "Cache Agent State"},
      {9, "PerformanceAgentAvailableSpace", "Compute Available Space"},
      {10, "PerformanceNeighborhoodCreate", "Find Agent Neighbours"},
      {19, "PerformanceAgentCorrectOverlap", "Correct Agent Overlap"},
      {20, "PerformanceAgentCorrectHeight", "Correct Agent Height"}}},
    {"ActionSource", GetActionSourceNameTable, "ctxActionSource", -1, "ActionSourceNone", "None",
     {{-1, "ActionSourceNone", "None"},
      {0, "ActionSourceProfileBirth", "Profile Birth"},
      {1, "ActionSourceEventBirth", "Event Birth"},
      {2, "ActionSourceEventInit", "Event Init"},
      {3, "ActionSourceActionEvent", "Broadcast"},
      {4, "ActionSourcePortalEnter", "Portal Enter"},
      {5, "ActionSourcePortalWaypoint", "Portal Waypoint"},
      {6, "ActionSourceFloorEnter", "Floor Enter"},
      {7, "ActionSourceFloorExit", "Floor Exit"},
      {8, "ActionSourceZoneEnter", "Zone Enter"},
      {9, "ActionSourceZoneExit", "Zone Exit"},
      {10, "ActionSourceZoneEnterFromEvent", "Zone Event"},
      {11, "ActionSourceCEBallEnter", "Ball Enter"},
      {12, "ActionSourceCEBallExit", "Ball Exit"},
      {13, "ActionSourceCEBoxEnter", "Box Enter"},
      {14, "ActionSourceCEBoxExit", "Box Exit"},
      {15, "ActionSourceServerProcessed", "Server Process"},
      {16, "ActionSourceServerExit", "Server Exit"},
      {17, "ActionSourceElevatorEnter", "Elevator Enter"},
      {18, "ActionSourceElevatorExit", "Elevator Exit"},
      {19, "ActionSourceAgentTask", "Agent Task"}}},
    {"DestinationAssignment", GetDestinationKindNameTable, "ctxDestinationAssignment", -1,
     "DestinationInvalid", "Invalid",
     {{-1, "DestinationInvalid", "Invalid"},
      {0, "DestinationNone", "None"},
      {1, "DestinationAssigned", "Single: by chance"},
      {2, "DestinationLowestCost", "Grouped: lowest cost"},
      {3, "DestinationInOrder", "Sequence: in order"}}},
    {"MovementStandard", GetMovementStandardNameTable, "ctxMovementStandard", -1, "<unknown>",
     "Undefined",
     {{0, "MovementStandardNone", "Unconstrained"},
      {1, "MovementStandardFruin", "Fruin commuter"},
      {2, "MovementStandardPD7974", "PD 7974"}}},
    {"SurfaceMapResolution", GetSurfaceMapResolutionNameTable, "", 2, "SurfaceMapResolution10cm",
     "0.1m",
     {{0, "SurfaceMapResolution50cm", "0.5m"},
      {1, "SurfaceMapResolution20cm", "0.2m"},
      {2, "SurfaceMapResolution10cm", "0.1m"},
      {3, "SurfaceMapResolution5cm", "0.05m"},
      {4, "SurfaceMapResolution2cm", "0.02m"},
      {5, "SurfaceMapResolution1cm", "0.01m"}}},
    {"CEDirection", GetCEDirectionNameTable, "ctxDirection", -1, "<unknown>", "Undefined",
     {{2, "DirectionBidirectional", "Two-way"},
      {0, "DirectionAlphaToOmega", "Ball to box"},
      {1, "DirectionOmegaToAlpha", "Box to ball"}}},
    {"EndState", GetEndStateNameTable, "", -1, "<unknown>", "Undefined",
     {{0, "EndStateInSimulation", "In simulation"},
      {1, "EndStateExitedWithSuccess", "Exited with success"},
      {2, "EndStateExitedWithError", "Exited with error"}}},
};

using qxtest::EchoTranslatorGuard;

}  // namespace

TEST(EngineEnums, TablesHoldTheirEntriesInOrder)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.name);
        const EnumNameTable& t = c.getter();
        ASSERT_EQ(t.Size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& e = c.entries[i];
            EXPECT_EQ(t.Values()[i], e.value) << i;
            EXPECT_EQ(t.Identifiers()[i], e.identifier) << i;
            EXPECT_EQ(t.DisplayNames()[i], e.displayName) << i;
            EXPECT_EQ(t.ValueFromIdentifier(e.identifier), e.value);
            EXPECT_EQ(t.IdentifierFromValue(e.value), e.identifier);
            EXPECT_EQ(t.DisplayNameFromValue(e.value), e.displayName);
        }
        EXPECT_EQ(t.Context(), c.context);
        EXPECT_EQ(&c.getter(), &t) << "the getter hands out one shared table";
    }
}

TEST(EngineEnums, MissesAnswerEachTablesDefaults)
{
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.name);
        const EnumNameTable& t = c.getter();
        for (int value : {99, -2, std::numeric_limits<int>::min()}) {
            EXPECT_EQ(t.IdentifierFromValue(value), c.missIdentifier);
            EXPECT_EQ(t.DisplayNameFromValue(value), c.missDisplayName);
        }
        EXPECT_EQ(t.ValueFromIdentifier("NoSuchIdentifier"), c.missValue);
        EXPECT_EQ(t.ValueFromIdentifier(""), c.missValue);
    }
}

TEST(EngineEnums, PerformanceStagesCoverEveryValueOnce)
{
    std::vector<int> values = GetPerformanceStageNameTable().Values();
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(values[i], i);
}

TEST(EngineEnums, PerformanceStageTexts)
{
    EXPECT_EQ(PerformanceStageIdentifier(18), "PerformanceAgentMovement");
    EXPECT_EQ(PerformanceStageIdentifier(25), "<unknown>");
    EXPECT_EQ(PerformanceStageIdentifier(-1), "<unknown>");
    EXPECT_EQ(PerformanceStageDisplayName(6), "Create/Delete Agents");
    EXPECT_EQ(PerformanceStageDisplayName(25), "Undefined");
    EXPECT_EQ(GateStateDisplayName(1), "Open to some");

    const char* shortNames[25] = {"Frame",      "Serial",     "Threaded",     "Factory",
                                  "SceneBegin", "SceneEnd",   "CreateDelete", "Spatial",
                                  "AgentInit",  "AvailSpace", "Neighbours",   "Events",
                                  "Elevators",  "AgentBegin", "TaskDo",       "Queue",
                                  "Gates",      "Dispatch",   "Move",         "FixOverlap",
                                  "FixHeight",  "DB",         "Process",      "TaskCheck",
                                  "AgentEnd"};
    for (int v = 0; v < 25; ++v)
        EXPECT_EQ(PerformanceStageShortName(v), shortNames[v]) << v;
    for (int v : {25, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(PerformanceStageShortName(v), "<invalid>") << v;
}

TEST(EngineEnums, DisplayTextsAreTranslatedInTheirContexts)
{
    EchoTranslatorGuard guard;
    EXPECT_EQ(GateStateDisplayName(2), "ctxGateState|Open");
    EXPECT_EQ(GateStateDisplayName(9), "ctxGateState|Undefined");
    EXPECT_EQ(PerformanceStageDisplayName(0), "ctxPerformanceReport|Total Frame");
    EXPECT_EQ(PerformanceStageShortName(21), "ctxPerformanceReportShort|DB");
    EXPECT_EQ(PerformanceStageShortName(-1), "ctxDefault|<invalid>");
    EXPECT_EQ(TranslateEnumName(GetActionSourceNameTable(), 99), "ctxActionSource|None");
    EXPECT_EQ(TranslateEnumName(GetEndStateNameTable(), 1), "ctxDefault|Exited with success");
    // The identifier is never translated.
    EXPECT_EQ(PerformanceStageIdentifier(0), "PerformanceTotalFrame");
}

TEST(EngineEnums, PerformanceStageClasses)
{
    struct Case {
        int value;
        bool component;
        bool threaded;
    };
    const Case cases[] = {
        {0, false, false},  {1, false, false},  {2, false, true},   {3, true, false},
        {4, true, false},   {5, true, false},   {6, true, false},   {7, true, false},
        {8, true, true},    {9, true, true},    {10, true, true},   {11, true, true},
        {12, true, false},  {13, true, false},  {14, true, true},   {15, true, true},
        {16, true, false},  {17, true, false},  {18, true, true},   {19, true, false},
        {20, true, true},   {21, true, false},  {22, true, false},  {23, true, false},
        {24, true, false},  {25, false, false}, {-1, false, false},
        {std::numeric_limits<int>::min(), false, false},
        {std::numeric_limits<int>::max(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPerformanceComponentStage(c.value), c.component) << c.value;
        EXPECT_EQ(IsThreadedPerformanceStage(c.value), c.threaded) << c.value;
    }
}

TEST(EngineEnums, SurfaceMapResolutionFromCellSize)
{
    using R = qx::SurfaceMapResolution;
    struct Case {
        float size;
        R expected;
    };
    const Case cases[] = {
        // Every cell size of the table maps to its own entry.
        {0.01f, R::Resolution1cm},
        {0.02f, R::Resolution2cm},
        {0.05f, R::Resolution5cm},
        {0.1f, R::Resolution10cm},
        {0.2f, R::Resolution20cm},
        {0.5f, R::Resolution50cm},
        // Between entries: the coarsest cell not larger than the size.
        {0.15f, R::Resolution10cm},
        {0.3f, R::Resolution20cm},
        {0.019f, R::Resolution1cm},
        {2.0f, R::Resolution50cm},
        {0.0f, R::Resolution1cm},
        {-1.0f, R::Resolution1cm},
        {std::numeric_limits<float>::infinity(), R::Resolution50cm},
        {std::nanf(""), R::Resolution50cm},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SurfaceMapResolutionFromCellSize(c.size), c.expected) << c.size;

    // Each table entry survives cell size -> resolution -> cell size.
    for (int v = 0; v <= 5; ++v) {
        const auto r = static_cast<R>(v);
        EXPECT_EQ(SurfaceMapResolutionFromCellSize(SurfaceMapCellSize(r)), r) << v;
    }
}

TEST(EngineEnums, SurfaceMapCellSize)
{
    using R = qx::SurfaceMapResolution;
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution50cm), 0.5f);
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution20cm), 0.2f);
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution10cm), 0.1f);
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution5cm), 0.05f);
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution2cm), 0.02f);
    EXPECT_EQ(SurfaceMapCellSize(R::Resolution1cm), 0.01f);
    EXPECT_EQ(SurfaceMapCellSize(static_cast<R>(9)), 0.1f);
    EXPECT_EQ(SurfaceMapCellSize(static_cast<R>(-1)), 0.1f);
}

TEST(EngineEnums, DrawFlagTableUsesTheAttributeTypeIds)
{
    using F = DrawFlagAttr;
    const EnumNameTable& t = GetDrawFlagNameTable();
    EXPECT_EQ(t.Context(), "ctxDrawFlag");

    const std::pair<const char*, int> byIdentifier[] = {
        {"GoalLine", F::DrawGoalLine()},
        {"Gate", F::DrawGate()},
        {"CEDirection", F::DrawCEDirection()},
        {"PriorityFlow", F::DrawPriorityFlow()},
        {"StartAngle", F::DrawStartAngle()},
        {"ServerBegin", F::DrawServerBegin()},
        {"ServerEnd", F::DrawServerEnd()},
        {"Neighborhood", F::DrawNeighborhood()},
        {"SeekDestination", F::DrawSeekDestination()},
        {"SocialForces", F::DrawSocialForces()},
        {"SurfaceProbe", F::DrawSurfaceProbe()},
        {"AvailableSpace", F::DrawAvailableSpace()},
        {"ApproachMap", F::DrawApproachMap()},
        {"ObstacleMap", F::DrawObstacleMap()},
        {"BallApproachMap", F::DrawBallApproachMap()},
        {"BoxApproachMap", F::DrawBoxApproachMap()},
        {"CameraLine", F::DrawCameraLine()},
        {"CameraKeyFrames", F::DrawCameraKeyFrameNumbers()},
        {"CordonDirection", F::DrawCordonDirection()},
    };
    ASSERT_EQ(t.Size(), std::size(byIdentifier));
    std::set<int> distinct;
    for (std::size_t i = 0; i < t.Size(); ++i) {
        const auto& [identifier, id] = byIdentifier[i];
        EXPECT_EQ(t.Identifiers()[i], identifier);
        EXPECT_EQ(t.Values()[i], id) << identifier;
        EXPECT_EQ(t.ValueFromIdentifier(identifier), id) << identifier;
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), t.Size()) << "every flag has its own id";

    EXPECT_EQ(t.DisplayNameFromValue(F::DrawNeighborhood()), "Neighbourhood");
    EXPECT_EQ(t.DisplayNameFromValue(F::DrawCameraKeyFrameNumbers()), "Camera Keyframes");
    // The camera up-vector flag exists but has no entry.
    EXPECT_FALSE(distinct.contains(F::DrawCameraUpVectors()));
    EXPECT_EQ(t.IdentifierFromValue(F::DrawCameraUpVectors()), "<unknown>");
    // Ids stay fixed for the run.
    EXPECT_EQ(F::DrawGoalLine(), byIdentifier[0].second);
}
