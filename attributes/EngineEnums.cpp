#include "attributes/EngineEnums.h"

#include "attributes/DrawFlagAttr.h"
#include "core/MessageFormat.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace {

template <class E>
constexpr int V(E e)
{
    return static_cast<std::underlying_type_t<E>>(e);
}

struct Row {
    int value;
    const char* identifier;
    const char* displayName;
};

template <std::size_t N>
void AddRows(EnumNameTable& table, const std::array<Row, N>& rows)
{
    for (const Row& row : rows)
        table.AddEntry(row.value, row.identifier, row.displayName);
}

}  // namespace

// Each table is built and filled inside the initialiser of its static, so the
// filling runs exactly once even when several threads ask at the same time.

const EnumNameTable& GetTestDirectionNameTable()
{
    static const EnumNameTable S_table = [] {
        using D = TestDirection;
        EnumNameTable t;
        AddRows(t, std::array<Row, 5>{{
            {V(D::Neither), "TestDirectionNeither", "Neither"},
            {V(D::Both), "TestDirectionBoth", "Both"},
            {V(D::Either), "TestDirectionEither", "Either"},
            {V(D::BallToBox), "TestDirectionBallToBox", "Ball to box"},
            {V(D::BoxToBall), "TestDirectionBoxToBall", "Box to ball"},
        }});
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetGateStateNameTable()
{
    static const EnumNameTable S_table = [] {
        using G = GateState;
        EnumNameTable t;
        AddRows(t, std::array<Row, 4>{{
            {V(G::Closed), "GateStateClosed", "Closed"},
            {V(G::Partial), "GateStatePartial", "Open to some"},
            {V(G::OpenToAll), "GateStateOpenToAll", "Open"},
            {V(G::Uncontrolled), "GateStateUncontrolled", "Unknown"},
        }});
        t.SetContext("ctxGateState");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetPerformanceStageNameTable()
{
    static const EnumNameTable S_table = [] {
        using P = PerformanceStage;
        EnumNameTable t;
        // Report order: totals, then the stages roughly in the order a frame
        // runs them.
        AddRows(t, std::array<Row, 25>{{
            {V(P::TotalFrame), "PerformanceTotalFrame", "Total Frame"},
            {V(P::TotalSerial), "PerformanceTotalSerial", "Total Serial Components"},
            {V(P::TotalParallel), "PerformanceTotalParallel", "Total Threaded Components"},
            {V(P::FactoryUpdate), "PerformanceFactoryUpdate", "Update Factories"},
            {V(P::EventUpdate), "PerformanceEventUpdate", "Update Events"},
            {V(P::ElevatorUpdate), "PerformanceElevatorUpdate", "Update Elevators"},
            {V(P::SceneFrameBegin), "PerformanceSceneFrameBegin", "Start Scene Update"},
            {V(P::AgentFrameBegin), "PerformanceAgentFrameBegin", "Begin Agent Update"},
            {V(P::AgentTaskExecute), "PerformanceAgentTaskExecute", "Execute Tasks"},
            {V(P::AgentMovement), "PerformanceAgentMovement", "Move Agents"},
            {V(P::AgentProcessing), "PerformanceAgentProcessing", "Process Agents"},
            {V(P::AgentTaskEvaluate), "PerformanceAgentTaskEvaluate", "Evaluate Task Progress"},
            {V(P::AgentFrameEnd), "PerformanceAgentFrameEnd", "End Agent Update"},
            {V(P::SceneFrameEnd), "PerformanceSceneFrameEnd", "End Scene Update"},
            {V(P::DatabaseWrite), "PerformanceDatabaseWrite", "Write Database"},
            {V(P::WaypointCountUpdate), "PerformanceWaypointCountUpdate", "Update Queues"},
            {V(P::ControllerUpdate), "PerformanceControllerUpdate", "Update Controllers"},
            {V(P::AgentDispatch), "PerformanceAgentDispatch", "Update Process Chains"},
            {V(P::AgentCreateDelete), "PerformanceAgentCreateDelete", "Create/Delete Agents"},
            {V(P::WorldBinUpdate), "PerformanceWorldBinUpdate", "Agent Spatial Hash"},
            {V(P::EchoCopy), "PerformanceEchoCopy", "Cache Agent State"},
            {V(P::AgentAvailableSpace), "PerformanceAgentAvailableSpace", "Compute Available Space"},
            {V(P::NeighborhoodCreate), "PerformanceNeighborhoodCreate", "Find Agent Neighbours"},
            {V(P::AgentCorrectOverlap), "PerformanceAgentCorrectOverlap", "Correct Agent Overlap"},
            {V(P::AgentCorrectHeight), "PerformanceAgentCorrectHeight", "Correct Agent Height"},
        }});
        t.SetContext("ctxPerformanceReport");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetActionSourceNameTable()
{
    static const EnumNameTable S_table = [] {
        using A = ActionSource;
        EnumNameTable t;
        t.SetContext("ctxActionSource");
        AddRows(t, std::array<Row, 21>{{
            {V(A::None), "ActionSourceNone", "None"},
            {V(A::ProfileBirth), "ActionSourceProfileBirth", "Profile Birth"},
            {V(A::EventBirth), "ActionSourceEventBirth", "Event Birth"},
            {V(A::EventInit), "ActionSourceEventInit", "Event Init"},
            {V(A::ActionEvent), "ActionSourceActionEvent", "Broadcast"},
            {V(A::PortalEnter), "ActionSourcePortalEnter", "Portal Enter"},
            {V(A::PortalWaypoint), "ActionSourcePortalWaypoint", "Portal Waypoint"},
            {V(A::FloorEnter), "ActionSourceFloorEnter", "Floor Enter"},
            {V(A::FloorExit), "ActionSourceFloorExit", "Floor Exit"},
            {V(A::ZoneEnter), "ActionSourceZoneEnter", "Zone Enter"},
            {V(A::ZoneExit), "ActionSourceZoneExit", "Zone Exit"},
            {V(A::ZoneEnterFromEvent), "ActionSourceZoneEnterFromEvent", "Zone Event"},
            {V(A::CEBallEnter), "ActionSourceCEBallEnter", "Ball Enter"},
            {V(A::CEBallExit), "ActionSourceCEBallExit", "Ball Exit"},
            {V(A::CEBoxEnter), "ActionSourceCEBoxEnter", "Box Enter"},
            {V(A::CEBoxExit), "ActionSourceCEBoxExit", "Box Exit"},
            {V(A::ServerProcessed), "ActionSourceServerProcessed", "Server Process"},
            {V(A::ServerExit), "ActionSourceServerExit", "Server Exit"},
            {V(A::ElevatorEnter), "ActionSourceElevatorEnter", "Elevator Enter"},
            {V(A::ElevatorExit), "ActionSourceElevatorExit", "Elevator Exit"},
            {V(A::AgentTask), "ActionSourceAgentTask", "Agent Task"},
        }});
        t.SetDefaultValue(V(A::None));
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetDestinationKindNameTable()
{
    static const EnumNameTable S_table = [] {
        using D = qx::DestinationAssignment;
        EnumNameTable t;
        AddRows(t, std::array<Row, 5>{{
            {V(D::Invalid), "DestinationInvalid", "Invalid"},
            {V(D::None), "DestinationNone", "None"},
            {V(D::Assigned), "DestinationAssigned", "Single: by chance"},
            {V(D::LowestCost), "DestinationLowestCost", "Grouped: lowest cost"},
            {V(D::InOrder), "DestinationInOrder", "Sequence: in order"},
        }});
        t.SetDefaultValue(V(D::Invalid));
        t.SetContext("ctxDestinationAssignment");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetMovementStandardNameTable()
{
    static const EnumNameTable S_table = [] {
        using M = qx::MovementStandard;
        EnumNameTable t;
        AddRows(t, std::array<Row, 3>{{
            {V(M::None), "MovementStandardNone", "Unconstrained"},
            {V(M::Fruin), "MovementStandardFruin", "Fruin commuter"},
            {V(M::PD7974), "MovementStandardPD7974", "PD 7974"},
        }});
        t.SetContext("ctxMovementStandard");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetSurfaceMapResolutionNameTable()
{
    static const EnumNameTable S_table = [] {
        using R = qx::SurfaceMapResolution;
        EnumNameTable t;
        AddRows(t, std::array<Row, 6>{{
            {V(R::Resolution50cm), "SurfaceMapResolution50cm", "0.5m"},
            {V(R::Resolution20cm), "SurfaceMapResolution20cm", "0.2m"},
            {V(R::Resolution10cm), "SurfaceMapResolution10cm", "0.1m"},
            {V(R::Resolution5cm), "SurfaceMapResolution5cm", "0.05m"},
            {V(R::Resolution2cm), "SurfaceMapResolution2cm", "0.02m"},
            {V(R::Resolution1cm), "SurfaceMapResolution1cm", "0.01m"},
        }});
        t.SetDefaultValue(V(R::Resolution10cm));
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetCEDirectionNameTable()
{
    static const EnumNameTable S_table = [] {
        using D = qx::CEDirection;
        EnumNameTable t;
        // Two-way first: it is the choice offered at the top.
        AddRows(t, std::array<Row, 3>{{
            {V(D::Bidirectional), "DirectionBidirectional", "Two-way"},
            {V(D::AlphaToOmega), "DirectionAlphaToOmega", "Ball to box"},
            {V(D::OmegaToAlpha), "DirectionOmegaToAlpha", "Box to ball"},
        }});
        t.SetContext("ctxDirection");
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetEndStateNameTable()
{
    static const EnumNameTable S_table = [] {
        using E = EndState;
        EnumNameTable t;
        AddRows(t, std::array<Row, 3>{{
            {V(E::InSimulation), "EndStateInSimulation", "In simulation"},
            {V(E::ExitedWithSuccess), "EndStateExitedWithSuccess", "Exited with success"},
            {V(E::ExitedWithError), "EndStateExitedWithError", "Exited with error"},
        }});
        return t;
    }();
    return S_table;
}

const EnumNameTable& GetDrawFlagNameTable()
{
    static const EnumNameTable S_table = [] {
        using F = DrawFlagAttr;
        EnumNameTable t;
        // The values are attribute type ids of this process; asking DrawFlagAttr
        // assigns them first if nothing has yet. DrawCameraUpVectors has no entry.
        AddRows(t, std::array<Row, 19>{{
            {F::DrawGoalLine(), "GoalLine", "Goal Line"},
            {F::DrawGate(), "Gate", "Gate"},
            {F::DrawCEDirection(), "CEDirection", "Direction Arrows"},
            {F::DrawPriorityFlow(), "PriorityFlow", "Priority Flow"},
            {F::DrawStartAngle(), "StartAngle", "Portal Start Angle"},
            {F::DrawServerBegin(), "ServerBegin", "Server Entry Arrow"},
            {F::DrawServerEnd(), "ServerEnd", "Server End Point"},
            {F::DrawNeighborhood(), "Neighborhood", "Neighbourhood"},
            {F::DrawSeekDestination(), "SeekDestination", "Route Costing"},
            {F::DrawSocialForces(), "SocialForces", "Social Forces"},
            {F::DrawSurfaceProbe(), "SurfaceProbe", "Surface Probe"},
            {F::DrawAvailableSpace(), "AvailableSpace", "Available Space"},
            {F::DrawApproachMap(), "ApproachMap", "Approach Map"},
            {F::DrawObstacleMap(), "ObstacleMap", "Obstacle Map"},
            {F::DrawBallApproachMap(), "BallApproachMap", "Ball Approach Map"},
            {F::DrawBoxApproachMap(), "BoxApproachMap", "Box Approach Map"},
            {F::DrawCameraLine(), "CameraLine", "Camera Line"},
            {F::DrawCameraKeyFrameNumbers(), "CameraKeyFrames", "Camera Keyframes"},
            {F::DrawCordonDirection(), "CordonDirection", "Cordon Direction"},
        }});
        t.SetContext("ctxDrawFlag");
        return t;
    }();
    return S_table;
}

std::string GateStateDisplayName(int value)
{
    return TranslateEnumName(GetGateStateNameTable(), value);
}

std::string PerformanceStageDisplayName(int value)
{
    return TranslateEnumName(GetPerformanceStageNameTable(), value);
}

std::string PerformanceStageIdentifier(int value)
{
    return GetPerformanceStageNameTable().IdentifierFromValue(value);
}

std::string PerformanceStageShortName(int value)
{
    // Indexed by stage value; short names are series labels, not table entries.
    static constexpr std::array<const char*, 25> kShortNames = {
        "Frame",      "Serial",     "Threaded",   "Factory",    "SceneBegin",
        "SceneEnd",   "CreateDelete", "Spatial",  "AgentInit",  "AvailSpace",
        "Neighbours", "Events",     "Elevators",  "AgentBegin", "TaskDo",
        "Queue",      "Gates",      "Dispatch",   "Move",       "FixOverlap",
        "FixHeight",  "DB",         "Process",    "TaskCheck",  "AgentEnd",
    };
    if (value < 0 || value >= static_cast<int>(kShortNames.size()))
        return Translate("ctxDefault", std::string("<invalid>"));
    return Translate("ctxPerformanceReportShort", std::string(kShortNames[value]));
}

bool IsPerformanceComponentStage(int value)
{
    // One unsigned comparison covers both ends: values below 3 wrap to large numbers.
    return static_cast<std::uint32_t>(value) - 3u <= 21u;
}

bool IsThreadedPerformanceStage(int value)
{
    using P = PerformanceStage;
    switch (static_cast<P>(value)) {
    case P::TotalParallel:
    case P::EchoCopy:
    case P::AgentAvailableSpace:
    case P::NeighborhoodCreate:
    case P::EventUpdate:
    case P::AgentTaskExecute:
    case P::WaypointCountUpdate:
    case P::AgentMovement:
    case P::AgentCorrectHeight:
        return true;
    default:
        return false;
    }
}

qx::SurfaceMapResolution SurfaceMapResolutionFromCellSize(float cellSize)
{
    using R = qx::SurfaceMapResolution;
    // Compared against the single-precision cell sizes, so that a size equal to
    // a table entry (0.02f lies just below the double 0.02) maps to that entry.
    // Every comparison is false for NaN, which therefore lands on 50 cm.
    if (cellSize < 0.02f)
        return R::Resolution1cm;
    if (cellSize < 0.05f)
        return R::Resolution2cm;
    if (cellSize < 0.1f)
        return R::Resolution5cm;
    if (cellSize < 0.2f)
        return R::Resolution10cm;
    if (cellSize < 0.5f)
        return R::Resolution20cm;
    return R::Resolution50cm;
}

float SurfaceMapCellSize(qx::SurfaceMapResolution resolution)
{
    using R = qx::SurfaceMapResolution;
    switch (resolution) {
    case R::Resolution50cm: return 0.5f;
    case R::Resolution20cm: return 0.2f;
    case R::Resolution5cm: return 0.05f;
    case R::Resolution2cm: return 0.02f;
    case R::Resolution1cm: return 0.01f;
    default: return 0.1f;
    }
}
