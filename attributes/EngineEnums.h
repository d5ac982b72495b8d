#pragma once

// The enum name tables shared by the engine, the model objects and the
// queries, with the few helpers that turn their values into text or numbers.
//
// Each getter returns a table that is filled once on first use and immutable
// afterwards (see EnumNameTable.h). The order of a table's entries is the
// order in which choices are offered; it is not always the order of the
// values. Identifiers are stored in files, so they never change.

#include "core/EnumNameTable.h"

#include <string>

/// Direction of travel through a gated two-ended connection (ends "ball" and
/// "box") examined by gate-state tests and triggers.
enum class TestDirection : int {
    Neither = 0,
    Both = 1,
    Either = 2,  // the reading when a stored test names no direction
    BallToBox = 3,
    BoxToBall = 4,
};

/// State of a gate as tested by the gate-state test and trigger.
enum class GateState : int {
    Closed = 0,
    Partial = 1,
    OpenToAll = 2,
    Uncontrolled = 3,
};

/// Timed stages of one simulation frame. 0 to 2 are totals, 3 to 24 are the
/// components of a frame.
enum class PerformanceStage : int {
    TotalFrame = 0,
    TotalSerial = 1,
    TotalParallel = 2,
    FactoryUpdate = 3,
    SceneFrameBegin = 4,
    SceneFrameEnd = 5,
    AgentCreateDelete = 6,
    WorldBinUpdate = 7,
    EchoCopy = 8,
    AgentAvailableSpace = 9,
    NeighborhoodCreate = 10,
    EventUpdate = 11,
    ElevatorUpdate = 12,
    AgentFrameBegin = 13,
    AgentTaskExecute = 14,
    WaypointCountUpdate = 15,
    ControllerUpdate = 16,
    AgentDispatch = 17,
    AgentMovement = 18,
    AgentCorrectOverlap = 19,
    AgentCorrectHeight = 20,
    DatabaseWrite = 21,
    AgentProcessing = 22,
    AgentTaskEvaluate = 23,
    AgentFrameEnd = 24,
};

/// What caused an agent action.
enum class ActionSource : int {
    None = -1,
    ProfileBirth = 0,
    EventBirth = 1,
    EventInit = 2,
    ActionEvent = 3,
    PortalEnter = 4,
    PortalWaypoint = 5,
    FloorEnter = 6,
    FloorExit = 7,
    ZoneEnter = 8,
    ZoneExit = 9,
    ZoneEnterFromEvent = 10,
    CEBallEnter = 11,
    CEBallExit = 12,
    CEBoxEnter = 13,
    CEBoxExit = 14,
    ServerProcessed = 15,
    ServerExit = 16,
    ElevatorEnter = 17,
    ElevatorExit = 18,
    AgentTask = 19,
};

/// State of an agent at the end of a simulation.
enum class EndState : int {
    InSimulation = 0,
    ExitedWithSuccess = 1,
    ExitedWithError = 2,
};

namespace qx {

/// How an action or event chooses among several destinations.
enum class DestinationAssignment : int {
    Invalid = -1,
    None = 0,
    Assigned = 1,
    LowestCost = 2,
    InOrder = 3,
};

/// Walking-speed standard of a profile.
enum class MovementStandard : int {
    None = 0,
    Fruin = 1,
    PD7974 = 2,
};

/// Cell size of the surface maps of a walkable surface.
enum class SurfaceMapResolution : int {
    Resolution50cm = 0,
    Resolution20cm = 1,
    Resolution10cm = 2,
    Resolution5cm = 3,
    Resolution2cm = 4,
    Resolution1cm = 5,
};

/// Direction of travel allowed along a two-ended connection (ends "ball" =
/// alpha and "box" = omega).
enum class CEDirection : int {
    AlphaToOmega = 0,
    OmegaToAlpha = 1,
    Bidirectional = 2,
};

}  // namespace qx

// --- Tables ---------------------------------------------------------------

const EnumNameTable& GetTestDirectionNameTable();
/// Context "ctxGateState".
const EnumNameTable& GetGateStateNameTable();
/// Context "ctxPerformanceReport". Entries are listed in report order, not in
/// the order of the values.
const EnumNameTable& GetPerformanceStageNameTable();
/// Context "ctxActionSource"; misses answer the entry of ActionSource::None.
const EnumNameTable& GetActionSourceNameTable();
/// Context "ctxDestinationAssignment"; misses answer the entry of
/// DestinationAssignment::Invalid.
const EnumNameTable& GetDestinationKindNameTable();
/// Context "ctxMovementStandard".
const EnumNameTable& GetMovementStandardNameTable();
/// Misses answer the entry of SurfaceMapResolution::Resolution10cm.
const EnumNameTable& GetSurfaceMapResolutionNameTable();
/// Context "ctxDirection". Entries are listed two-way first.
const EnumNameTable& GetCEDirectionNameTable();
const EnumNameTable& GetEndStateNameTable();
/// Context "ctxDrawFlag". The values are the draw-flag attribute type ids of
/// this process (DrawFlagAttr), so look flags up by identifier and never store
/// the values.
const EnumNameTable& GetDrawFlagNameTable();

// --- Helpers --------------------------------------------------------------

/// Translated display name of a gate state.
std::string GateStateDisplayName(int value);
/// Translated display name of a performance stage (the stage column of the
/// performance table).
std::string PerformanceStageDisplayName(int value);
/// Identifier of a performance stage; "<unknown>" outside 0 to 24.
std::string PerformanceStageIdentifier(int value);
/// Translated short series label of a stage ("Frame", "Move", ...); the
/// translation of "<invalid>" outside 0 to 24.
std::string PerformanceStageShortName(int value);
/// True for the frame components 3 to 24, false for the totals and for values
/// outside the stages.
bool IsPerformanceComponentStage(int value);
/// True for the stages whose times add up to the threaded total (2 itself
/// included); every other value counts as serial.
bool IsThreadedPerformanceStage(int value);

/// The coarsest resolution whose cell is not larger than `cellSize` (metres);
/// a size equal to a table cell size maps to that entry. 0.5 and above, and a
/// size that is not a number, give Resolution50cm.
qx::SurfaceMapResolution SurfaceMapResolutionFromCellSize(float cellSize);
/// Cell size in metres of a resolution; 0.1 for a value outside the table.
float SurfaceMapCellSize(qx::SurfaceMapResolution resolution);
