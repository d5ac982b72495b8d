#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/Export.h"
#include "api/GlobalId.h"
#include "api/Issue.h"
#include "api/SimObject.h"
#include "api/Vec3d.h"

namespace Quorvix {

class ProjectImpl;
class Selection;
class AgentActionObject;
class AgentAreaTimeTableQuery;
class AgentCountMapQuery;
class AgentDensityGraphQuery;
class AgentElevatorTripTimeTableQuery;
class AgentElevatorWaitTimeTableQuery;
class AgentFilterObject;
class AgentLevelOfServiceTimeTableQuery;
class AgentPathMapQuery;
class AgentProcessChainTimeTableQuery;
class AgentProximityTableQuery;
class AgentSocialCostTableQuery;
class AgentSpeedRatioGraphQuery;
class AgentSummaryTableQuery;
class AgentTestObject;
class AgentTimeToExitMapQuery;
class AgentTimetableSummaryTableQuery;
class AgentTokenTimeTableQuery;
class AgentTransitionTableQuery;
class AgentTripTimeTableQuery;
class AreaOriginDestinationCountTableQuery;
class Avatar;
class AverageDensityMapQuery;
class Barrier;
class Billboard;
class Bookmark;
class Broadcast;
class Circulate;
class Collection;
class ConnectionObject;
class Cordon;
class CumulativeFlowCountGraphQuery;
class Dispatch;
class DynamicPathMapQuery;
class Elevator;
class ElevatorBank;
class ElevatorTimeWithoutServiceTableQuery;
class Escalator;
class Evacuation;
class ExpectedDemandODCountTableQuery;
class ExperiencedDensityMapQuery;
class Floor;
class FlowCountGraphQuery;
class GateAccess;
class InstantaneousDensityMapQuery;
class InstantaneousProximityMapQuery;
class Journey;
class Link;
class MaxDensityMapQuery;
class MaximumProximityMapQuery;
class Network;
class NetworkObject;
class NonZeroAverageDensityMapQuery;
class Path;
class Perimeter;
class PopulationCountGraphQuery;
class Portal;
class Profile;
class Ramp;
class RouteBank;
class SceneObject;
class Server;
class ServerAccess;
class ServerSummaryTableQuery;
class SimulationOriginDestinationCountTableQuery;
class SimulationOriginDestinationSocialCostTableQuery;
class SimulationOriginDestinationTimeTableQuery;
class SimulationRun;
class Stair;
class StaticCostMapQuery;
class StaticDistanceMapQuery;
class TallyChange;
class TallyGraphQuery;
class TallyObject;
class TimeAboveDensityMapQuery;
class TimeInProximityMapQuery;
class TimeObject;
class TimeOccupiedMapQuery;
class TimeUntilClearMapQuery;
class Timetable;
class Token;
class Transform;
class TriggerObject;
class Vehicle;
class VisionCountMapQuery;
class VisionTimeAboveCountMapQuery;
class VisionTimeMapQuery;
class Visual;
class Volume;
class VolumeDensityGraphQuery;
class WaitSpace;
class WalkableObject;
class Zone;
class MeshGeometry;
class PolylineGeometry;
class RectangleGeometry;

/// One project: open it from a file or create it empty, find, list and
/// delete its objects, read and change its settings, save it and close it.
/// Projects are made only by Open and Create and handed out as shared
/// handles; two handles from two calls of Open on one file are independent
/// projects.
class QX_API Project {
public:
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    /// Destroys the project with its objects; object handles still held are
    /// left empty.
    ~Project();

    /// A new empty project.
    static std::shared_ptr<Project> Create();
    /// Opens the project file at the path. Throws Quorvix::Exception with the
    /// reason when the file cannot be opened, and with the text of every
    /// error found while reading it (one per line); warnings do not stop the
    /// open, GetWarningsFromOpen gives them.
    static std::shared_ptr<Project> Open(const std::string& path);
    /// Always throws: the current project exists only for a script embedded
    /// in a Quorvix project.
    static std::shared_ptr<Project> GetCurrentProject();
    /// Whether there is a current project; always false in this library.
    static bool HasCurrentProject();

    /// Saves the project to the path. An existing file there is replaced only
    /// by a complete new one. Throws "Could not save file (see log for
    /// details)" when the save fails.
    void Save(const std::string& path);
    /// Closes the project: its objects go and their handles are left empty.
    /// The Project stays usable as an empty, closed project; closing again
    /// does nothing.
    void Close();

    // ---- Objects of any kind ----------------------------------------------------
    /// True when an object of any kind has the name.
    bool HasObject(const std::string& name);
    /// True when an object of any kind has the identifier.
    bool HasObject(const GlobalId& id);
    /// Removes the named object from the project and destroys it.
    void RemoveAndDeleteObject(const std::string& name);
    /// Removes the object from the project and destroys it; an empty handle
    /// does nothing.
    void RemoveAndDeleteObject(const std::shared_ptr<SimObject>& object);
    /// Removes the identified object from the project and destroys it.
    void RemoveAndDeleteObject(const GlobalId& id);
    /// The name when no object bears it; else the name without its trailing
    /// digits and spaces, followed by the first number that makes it free.
    std::string FindNextUniqueName(const std::string& name);
    /// The object with the name; asking again gives the same handle.
    std::shared_ptr<SimObject> GetObject(const std::string& name);
    /// The object with the identifier; asking again gives the same handle.
    std::shared_ptr<SimObject> GetObject(const GlobalId& id);
    /// Every object of the project.
    std::vector<std::shared_ptr<SimObject>> GetObjects();

    // ---- Objects by kind -----------------------------------------------------------
    // For each kind: its creation (a new object under a free, valid name, then
    // the kind's further arguments applied), its lookups by name and by
    // identifier (they throw when there is no such object, or when it is of
    // another kind) and its list (in the order the objects were added). A kind
    // whose handle class is not in this build refuses each of its methods with
    // "Project::<method> is not available in this build.".
    std::shared_ptr<AgentActionObject> CreateAgentActionObject(const std::string& name);
    std::shared_ptr<AgentActionObject> GetAgentActionObject(const std::string& name);
    std::shared_ptr<AgentActionObject> GetAgentActionObject(const GlobalId& id);
    std::vector<std::shared_ptr<AgentActionObject>> GetAgentActionObjects();
    std::shared_ptr<AgentAreaTimeTableQuery> CreateAgentAreaTimeTableQuery(const std::string& name,
                                                                           const GlobalId& simulationRunId);
    std::shared_ptr<AgentAreaTimeTableQuery> GetAgentAreaTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentAreaTimeTableQuery> GetAgentAreaTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentAreaTimeTableQuery>> GetAgentAreaTimeTableQueries();
    std::shared_ptr<AgentCountMapQuery> CreateAgentCountMapQuery(const std::string& name,
                                                                 const GlobalId& simulationRunId);
    std::shared_ptr<AgentCountMapQuery> GetAgentCountMapQuery(const std::string& name);
    std::shared_ptr<AgentCountMapQuery> GetAgentCountMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentCountMapQuery>> GetAgentCountMapQueries();
    std::shared_ptr<AgentDensityGraphQuery> CreateAgentDensityGraphQuery(const std::string& name,
                                                                         const GlobalId& simulationRunId);
    std::shared_ptr<AgentDensityGraphQuery> GetAgentDensityGraphQuery(const std::string& name);
    std::shared_ptr<AgentDensityGraphQuery> GetAgentDensityGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentDensityGraphQuery>> GetAgentDensityGraphQueries();
    std::shared_ptr<AgentElevatorTripTimeTableQuery> CreateAgentElevatorTripTimeTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AgentElevatorTripTimeTableQuery> GetAgentElevatorTripTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentElevatorTripTimeTableQuery> GetAgentElevatorTripTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentElevatorTripTimeTableQuery>> GetAgentElevatorTripTimeTableQueries();
    std::shared_ptr<AgentElevatorWaitTimeTableQuery> CreateAgentElevatorWaitTimeTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AgentElevatorWaitTimeTableQuery> GetAgentElevatorWaitTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentElevatorWaitTimeTableQuery> GetAgentElevatorWaitTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentElevatorWaitTimeTableQuery>> GetAgentElevatorWaitTimeTableQueries();
    std::shared_ptr<AgentFilterObject> CreateAgentFilterObject(const std::string& name);
    std::shared_ptr<AgentFilterObject> GetAgentFilterObject(const std::string& name);
    std::shared_ptr<AgentFilterObject> GetAgentFilterObject(const GlobalId& id);
    std::vector<std::shared_ptr<AgentFilterObject>> GetAgentFilterObjects();
    std::shared_ptr<AgentLevelOfServiceTimeTableQuery> CreateAgentLevelOfServiceTimeTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AgentLevelOfServiceTimeTableQuery> GetAgentLevelOfServiceTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentLevelOfServiceTimeTableQuery> GetAgentLevelOfServiceTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentLevelOfServiceTimeTableQuery>> GetAgentLevelOfServiceTimeTableQueries();
    std::shared_ptr<AgentPathMapQuery> CreateAgentPathMapQuery(const std::string& name,
                                                               const GlobalId& simulationRunId);
    std::shared_ptr<AgentPathMapQuery> GetAgentPathMapQuery(const std::string& name);
    std::shared_ptr<AgentPathMapQuery> GetAgentPathMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentPathMapQuery>> GetAgentPathMapQueries();
    std::shared_ptr<AgentProcessChainTimeTableQuery> CreateAgentProcessChainTimeTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AgentProcessChainTimeTableQuery> GetAgentProcessChainTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentProcessChainTimeTableQuery> GetAgentProcessChainTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentProcessChainTimeTableQuery>> GetAgentProcessChainTimeTableQueries();
    std::shared_ptr<AgentProximityTableQuery> CreateAgentProximityTableQuery(const std::string& name,
                                                                             const GlobalId& simulationRunId);
    std::shared_ptr<AgentProximityTableQuery> GetAgentProximityTableQuery(const std::string& name);
    std::shared_ptr<AgentProximityTableQuery> GetAgentProximityTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentProximityTableQuery>> GetAgentProximityTableQueries();
    std::shared_ptr<AgentSocialCostTableQuery> CreateAgentSocialCostTableQuery(const std::string& name,
                                                                               const GlobalId& simulationRunId);
    std::shared_ptr<AgentSocialCostTableQuery> GetAgentSocialCostTableQuery(const std::string& name);
    std::shared_ptr<AgentSocialCostTableQuery> GetAgentSocialCostTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentSocialCostTableQuery>> GetAgentSocialCostTableQueries();
    std::shared_ptr<AgentSpeedRatioGraphQuery> CreateAgentSpeedRatioGraphQuery(const std::string& name,
                                                                               const GlobalId& simulationRunId);
    std::shared_ptr<AgentSpeedRatioGraphQuery> GetAgentSpeedRatioGraphQuery(const std::string& name);
    std::shared_ptr<AgentSpeedRatioGraphQuery> GetAgentSpeedRatioGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentSpeedRatioGraphQuery>> GetAgentSpeedRatioGraphQueries();
    std::shared_ptr<AgentSummaryTableQuery> CreateAgentSummaryTableQuery(const std::string& name,
                                                                         const GlobalId& simulationRunId);
    std::shared_ptr<AgentSummaryTableQuery> GetAgentSummaryTableQuery(const std::string& name);
    std::shared_ptr<AgentSummaryTableQuery> GetAgentSummaryTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentSummaryTableQuery>> GetAgentSummaryTableQueries();
    std::shared_ptr<AgentTestObject> CreateAgentTestObject(const std::string& name);
    std::shared_ptr<AgentTestObject> GetAgentTestObject(const std::string& name);
    std::shared_ptr<AgentTestObject> GetAgentTestObject(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTestObject>> GetAgentTestObjects();
    std::shared_ptr<AgentTimeToExitMapQuery> CreateAgentTimeToExitMapQuery(const std::string& name,
                                                                           const GlobalId& simulationRunId);
    std::shared_ptr<AgentTimeToExitMapQuery> GetAgentTimeToExitMapQuery(const std::string& name);
    std::shared_ptr<AgentTimeToExitMapQuery> GetAgentTimeToExitMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTimeToExitMapQuery>> GetAgentTimeToExitMapQueries();
    std::shared_ptr<AgentTimetableSummaryTableQuery> CreateAgentTimetableSummaryTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AgentTimetableSummaryTableQuery> GetAgentTimetableSummaryTableQuery(const std::string& name);
    std::shared_ptr<AgentTimetableSummaryTableQuery> GetAgentTimetableSummaryTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTimetableSummaryTableQuery>> GetAgentTimetableSummaryTableQueries();
    std::shared_ptr<AgentTokenTimeTableQuery> CreateAgentTokenTimeTableQuery(const std::string& name,
                                                                             const GlobalId& simulationRunId);
    std::shared_ptr<AgentTokenTimeTableQuery> GetAgentTokenTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentTokenTimeTableQuery> GetAgentTokenTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTokenTimeTableQuery>> GetAgentTokenTimeTableQueries();
    std::shared_ptr<AgentTransitionTableQuery> CreateAgentTransitionTableQuery(const std::string& name,
                                                                               const GlobalId& simulationRunId);
    std::shared_ptr<AgentTransitionTableQuery> GetAgentTransitionTableQuery(const std::string& name);
    std::shared_ptr<AgentTransitionTableQuery> GetAgentTransitionTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTransitionTableQuery>> GetAgentTransitionTableQueries();
    std::shared_ptr<AgentTripTimeTableQuery> CreateAgentTripTimeTableQuery(const std::string& name,
                                                                           const GlobalId& simulationRunId);
    std::shared_ptr<AgentTripTimeTableQuery> GetAgentTripTimeTableQuery(const std::string& name);
    std::shared_ptr<AgentTripTimeTableQuery> GetAgentTripTimeTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AgentTripTimeTableQuery>> GetAgentTripTimeTableQueries();
    std::shared_ptr<AreaOriginDestinationCountTableQuery> CreateAreaOriginDestinationCountTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<AreaOriginDestinationCountTableQuery> GetAreaOriginDestinationCountTableQuery(
        const std::string& name);
    std::shared_ptr<AreaOriginDestinationCountTableQuery> GetAreaOriginDestinationCountTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AreaOriginDestinationCountTableQuery>> GetAreaOriginDestinationCountTableQueries();
    std::shared_ptr<Avatar> CreateAvatar(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Avatar> GetAvatar(const std::string& name);
    std::shared_ptr<Avatar> GetAvatar(const GlobalId& id);
    std::vector<std::shared_ptr<Avatar>> GetAvatars();
    std::shared_ptr<AverageDensityMapQuery> CreateAverageDensityMapQuery(const std::string& name,
                                                                         const GlobalId& simulationRunId);
    std::shared_ptr<AverageDensityMapQuery> GetAverageDensityMapQuery(const std::string& name);
    std::shared_ptr<AverageDensityMapQuery> GetAverageDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<AverageDensityMapQuery>> GetAverageDensityMapQueries();
    std::shared_ptr<Barrier> CreateBarrier(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Barrier> GetBarrier(const std::string& name);
    std::shared_ptr<Barrier> GetBarrier(const GlobalId& id);
    std::vector<std::shared_ptr<Barrier>> GetBarriers();
    std::shared_ptr<Billboard> CreateBillboard(const std::string& name,
                                               const std::shared_ptr<RectangleGeometry>& geometry);
    std::shared_ptr<Billboard> GetBillboard(const std::string& name);
    std::shared_ptr<Billboard> GetBillboard(const GlobalId& id);
    std::vector<std::shared_ptr<Billboard>> GetBillboards();
    std::shared_ptr<Bookmark> CreateBookmark(const std::string& name);
    std::shared_ptr<Bookmark> GetBookmark(const std::string& name);
    std::shared_ptr<Bookmark> GetBookmark(const GlobalId& id);
    std::vector<std::shared_ptr<Bookmark>> GetBookmarks();
    std::shared_ptr<Broadcast> CreateBroadcast(const std::string& name);
    std::shared_ptr<Broadcast> GetBroadcast(const std::string& name);
    std::shared_ptr<Broadcast> GetBroadcast(const GlobalId& id);
    std::vector<std::shared_ptr<Broadcast>> GetBroadcasts();
    std::shared_ptr<Circulate> CreateCirculate(const std::string& name);
    std::shared_ptr<Circulate> GetCirculate(const std::string& name);
    std::shared_ptr<Circulate> GetCirculate(const GlobalId& id);
    std::vector<std::shared_ptr<Circulate>> GetCirculates();
    std::shared_ptr<Collection> CreateCollection(const std::string& name, const std::vector<GlobalId>& items);
    std::shared_ptr<Collection> GetCollection(const std::string& name);
    std::shared_ptr<Collection> GetCollection(const GlobalId& id);
    std::vector<std::shared_ptr<Collection>> GetCollections();
    std::shared_ptr<ConnectionObject> GetConnectionObject(const std::string& name);
    std::shared_ptr<ConnectionObject> GetConnectionObject(const GlobalId& id);
    std::vector<std::shared_ptr<ConnectionObject>> GetConnectionObjects();
    std::shared_ptr<Cordon> CreateCordon(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Cordon> GetCordon(const std::string& name);
    std::shared_ptr<Cordon> GetCordon(const GlobalId& id);
    std::vector<std::shared_ptr<Cordon>> GetCordons();
    std::shared_ptr<CumulativeFlowCountGraphQuery> CreateCumulativeFlowCountGraphQuery(const std::string& name,
                                                                                       const GlobalId& simulationRunId);
    std::shared_ptr<CumulativeFlowCountGraphQuery> GetCumulativeFlowCountGraphQuery(const std::string& name);
    std::shared_ptr<CumulativeFlowCountGraphQuery> GetCumulativeFlowCountGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<CumulativeFlowCountGraphQuery>> GetCumulativeFlowCountGraphQueries();
    std::shared_ptr<Dispatch> CreateDispatch(const std::string& name, const Vec3d& position);
    std::shared_ptr<Dispatch> GetDispatch(const std::string& name);
    std::shared_ptr<Dispatch> GetDispatch(const GlobalId& id);
    std::vector<std::shared_ptr<Dispatch>> GetDispatches();
    std::shared_ptr<DynamicPathMapQuery> CreateDynamicPathMapQuery(const std::string& name,
                                                                   const GlobalId& simulationRunId);
    std::shared_ptr<DynamicPathMapQuery> GetDynamicPathMapQuery(const std::string& name);
    std::shared_ptr<DynamicPathMapQuery> GetDynamicPathMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<DynamicPathMapQuery>> GetDynamicPathMapQueries();
    std::shared_ptr<Elevator> CreateElevator(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Elevator> GetElevator(const std::string& name);
    std::shared_ptr<Elevator> GetElevator(const GlobalId& id);
    std::vector<std::shared_ptr<Elevator>> GetElevators();
    std::shared_ptr<ElevatorBank> CreateElevatorBank(const std::string& name);
    std::shared_ptr<ElevatorBank> GetElevatorBank(const std::string& name);
    std::shared_ptr<ElevatorBank> GetElevatorBank(const GlobalId& id);
    std::vector<std::shared_ptr<ElevatorBank>> GetElevatorBanks();
    std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> CreateElevatorTimeWithoutServiceTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> GetElevatorTimeWithoutServiceTableQuery(
        const std::string& name);
    std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> GetElevatorTimeWithoutServiceTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<ElevatorTimeWithoutServiceTableQuery>> GetElevatorTimeWithoutServiceTableQueries();
    std::shared_ptr<Escalator> CreateEscalator(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Escalator> GetEscalator(const std::string& name);
    std::shared_ptr<Escalator> GetEscalator(const GlobalId& id);
    std::vector<std::shared_ptr<Escalator>> GetEscalators();
    std::shared_ptr<Evacuation> CreateEvacuation(const std::string& name);
    std::shared_ptr<Evacuation> GetEvacuation(const std::string& name);
    std::shared_ptr<Evacuation> GetEvacuation(const GlobalId& id);
    std::vector<std::shared_ptr<Evacuation>> GetEvacuations();
    std::shared_ptr<ExpectedDemandODCountTableQuery> CreateExpectedDemandODCountTableQuery(const std::string& name);
    std::shared_ptr<ExpectedDemandODCountTableQuery> GetExpectedDemandODCountTableQuery(const std::string& name);
    std::shared_ptr<ExpectedDemandODCountTableQuery> GetExpectedDemandODCountTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<ExpectedDemandODCountTableQuery>> GetExpectedDemandODCountTableQueries();
    std::shared_ptr<ExperiencedDensityMapQuery> CreateExperiencedDensityMapQuery(const std::string& name,
                                                                                 const GlobalId& simulationRunId);
    std::shared_ptr<ExperiencedDensityMapQuery> GetExperiencedDensityMapQuery(const std::string& name);
    std::shared_ptr<ExperiencedDensityMapQuery> GetExperiencedDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<ExperiencedDensityMapQuery>> GetExperiencedDensityMapQueries();
    std::shared_ptr<Floor> CreateFloor(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Floor> GetFloor(const std::string& name);
    std::shared_ptr<Floor> GetFloor(const GlobalId& id);
    std::vector<std::shared_ptr<Floor>> GetFloors();
    std::shared_ptr<FlowCountGraphQuery> CreateFlowCountGraphQuery(const std::string& name,
                                                                   const GlobalId& simulationRunId);
    std::shared_ptr<FlowCountGraphQuery> GetFlowCountGraphQuery(const std::string& name);
    std::shared_ptr<FlowCountGraphQuery> GetFlowCountGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<FlowCountGraphQuery>> GetFlowCountGraphQueries();
    std::shared_ptr<GateAccess> CreateGateAccess(const std::string& name);
    std::shared_ptr<GateAccess> GetGateAccess(const std::string& name);
    std::shared_ptr<GateAccess> GetGateAccess(const GlobalId& id);
    std::vector<std::shared_ptr<GateAccess>> GetGateAccesses();
    std::shared_ptr<InstantaneousDensityMapQuery> CreateInstantaneousDensityMapQuery(const std::string& name,
                                                                                     const GlobalId& simulationRunId);
    std::shared_ptr<InstantaneousDensityMapQuery> GetInstantaneousDensityMapQuery(const std::string& name);
    std::shared_ptr<InstantaneousDensityMapQuery> GetInstantaneousDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<InstantaneousDensityMapQuery>> GetInstantaneousDensityMapQueries();
    std::shared_ptr<InstantaneousProximityMapQuery> CreateInstantaneousProximityMapQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<InstantaneousProximityMapQuery> GetInstantaneousProximityMapQuery(const std::string& name);
    std::shared_ptr<InstantaneousProximityMapQuery> GetInstantaneousProximityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<InstantaneousProximityMapQuery>> GetInstantaneousProximityMapQueries();
    std::shared_ptr<Journey> CreateJourney(const std::string& name);
    std::shared_ptr<Journey> GetJourney(const std::string& name);
    std::shared_ptr<Journey> GetJourney(const GlobalId& id);
    std::vector<std::shared_ptr<Journey>> GetJourneys();
    std::shared_ptr<Link> CreateLink(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Link> GetLink(const std::string& name);
    std::shared_ptr<Link> GetLink(const GlobalId& id);
    std::vector<std::shared_ptr<Link>> GetLinks();
    std::shared_ptr<MaxDensityMapQuery> CreateMaxDensityMapQuery(const std::string& name,
                                                                 const GlobalId& simulationRunId);
    std::shared_ptr<MaxDensityMapQuery> GetMaxDensityMapQuery(const std::string& name);
    std::shared_ptr<MaxDensityMapQuery> GetMaxDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<MaxDensityMapQuery>> GetMaxDensityMapQueries();
    std::shared_ptr<MaximumProximityMapQuery> CreateMaximumProximityMapQuery(const std::string& name,
                                                                             const GlobalId& simulationRunId);
    std::shared_ptr<MaximumProximityMapQuery> GetMaximumProximityMapQuery(const std::string& name);
    std::shared_ptr<MaximumProximityMapQuery> GetMaximumProximityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<MaximumProximityMapQuery>> GetMaximumProximityMapQueries();
    std::shared_ptr<Network> CreateNetwork(const std::string& name);
    std::shared_ptr<Network> GetNetwork(const std::string& name);
    std::shared_ptr<Network> GetNetwork(const GlobalId& id);
    std::vector<std::shared_ptr<Network>> GetNetworks();
    std::shared_ptr<NetworkObject> GetNetworkObject(const std::string& name);
    std::shared_ptr<NetworkObject> GetNetworkObject(const GlobalId& id);
    std::vector<std::shared_ptr<NetworkObject>> GetNetworkObjects();
    std::shared_ptr<NonZeroAverageDensityMapQuery> CreateNonZeroAverageDensityMapQuery(const std::string& name,
                                                                                       const GlobalId& simulationRunId);
    std::shared_ptr<NonZeroAverageDensityMapQuery> GetNonZeroAverageDensityMapQuery(const std::string& name);
    std::shared_ptr<NonZeroAverageDensityMapQuery> GetNonZeroAverageDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<NonZeroAverageDensityMapQuery>> GetNonZeroAverageDensityMapQueries();
    std::shared_ptr<Path> CreatePath(const std::string& name, const std::shared_ptr<PolylineGeometry>& geometry);
    std::shared_ptr<Path> GetPath(const std::string& name);
    std::shared_ptr<Path> GetPath(const GlobalId& id);
    std::vector<std::shared_ptr<Path>> GetPaths();
    std::shared_ptr<Perimeter> CreatePerimeter(const std::string& name);
    std::shared_ptr<Perimeter> GetPerimeter(const std::string& name);
    std::shared_ptr<Perimeter> GetPerimeter(const GlobalId& id);
    std::vector<std::shared_ptr<Perimeter>> GetPerimeters();
    std::shared_ptr<PopulationCountGraphQuery> CreatePopulationCountGraphQuery(const std::string& name,
                                                                               const GlobalId& simulationRunId);
    std::shared_ptr<PopulationCountGraphQuery> GetPopulationCountGraphQuery(const std::string& name);
    std::shared_ptr<PopulationCountGraphQuery> GetPopulationCountGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<PopulationCountGraphQuery>> GetPopulationCountGraphQueries();
    std::shared_ptr<Portal> CreatePortal(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Portal> GetPortal(const std::string& name);
    std::shared_ptr<Portal> GetPortal(const GlobalId& id);
    std::vector<std::shared_ptr<Portal>> GetPortals();
    std::shared_ptr<Profile> CreateProfile(const std::string& name);
    std::shared_ptr<Profile> GetProfile(const std::string& name);
    std::shared_ptr<Profile> GetProfile(const GlobalId& id);
    std::vector<std::shared_ptr<Profile>> GetProfiles();
    std::shared_ptr<Ramp> CreateRamp(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Ramp> GetRamp(const std::string& name);
    std::shared_ptr<Ramp> GetRamp(const GlobalId& id);
    std::vector<std::shared_ptr<Ramp>> GetRamps();
    std::shared_ptr<RouteBank> CreateRouteBank(const std::string& name);
    std::shared_ptr<RouteBank> GetRouteBank(const std::string& name);
    std::shared_ptr<RouteBank> GetRouteBank(const GlobalId& id);
    std::vector<std::shared_ptr<RouteBank>> GetRouteBanks();
    std::shared_ptr<SceneObject> GetSceneObject(const std::string& name);
    std::shared_ptr<SceneObject> GetSceneObject(const GlobalId& id);
    std::vector<std::shared_ptr<SceneObject>> GetSceneObjects();
    std::shared_ptr<Server> CreateServer(const std::string& name, const std::shared_ptr<PolylineGeometry>& geometry);
    std::shared_ptr<Server> CreateServer(const std::string& name, const std::vector<Vec3d>& points);
    std::shared_ptr<Server> GetServer(const std::string& name);
    std::shared_ptr<Server> GetServer(const GlobalId& id);
    std::vector<std::shared_ptr<Server>> GetServers();
    std::shared_ptr<ServerAccess> CreateServerAccess(const std::string& name);
    std::shared_ptr<ServerAccess> GetServerAccess(const std::string& name);
    std::shared_ptr<ServerAccess> GetServerAccess(const GlobalId& id);
    std::vector<std::shared_ptr<ServerAccess>> GetServerAccesses();
    std::shared_ptr<ServerSummaryTableQuery> CreateServerSummaryTableQuery(const std::string& name);
    std::shared_ptr<ServerSummaryTableQuery> GetServerSummaryTableQuery(const std::string& name);
    std::shared_ptr<ServerSummaryTableQuery> GetServerSummaryTableQuery(const GlobalId& id);
    std::vector<std::shared_ptr<ServerSummaryTableQuery>> GetServerSummaryTableQueries();
    std::shared_ptr<SimulationOriginDestinationCountTableQuery> CreateSimulationOriginDestinationCountTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<SimulationOriginDestinationCountTableQuery> GetSimulationOriginDestinationCountTableQuery(
        const std::string& name);
    std::shared_ptr<SimulationOriginDestinationCountTableQuery> GetSimulationOriginDestinationCountTableQuery(
        const GlobalId& id);
    std::vector<std::shared_ptr<SimulationOriginDestinationCountTableQuery>>
    GetSimulationOriginDestinationCountTableQueries();
    std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>
    CreateSimulationOriginDestinationSocialCostTableQuery(const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery> GetSimulationOriginDestinationSocialCostTableQuery(
        const std::string& name);
    std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery> GetSimulationOriginDestinationSocialCostTableQuery(
        const GlobalId& id);
    std::vector<std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>>
    GetSimulationOriginDestinationSocialCostTableQueries();
    std::shared_ptr<SimulationOriginDestinationTimeTableQuery> CreateSimulationOriginDestinationTimeTableQuery(
        const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<SimulationOriginDestinationTimeTableQuery> GetSimulationOriginDestinationTimeTableQuery(
        const std::string& name);
    std::shared_ptr<SimulationOriginDestinationTimeTableQuery> GetSimulationOriginDestinationTimeTableQuery(
        const GlobalId& id);
    std::vector<std::shared_ptr<SimulationOriginDestinationTimeTableQuery>>
    GetSimulationOriginDestinationTimeTableQueries();
    std::shared_ptr<SimulationRun> CreateSimulationRun(const std::string& name);
    std::shared_ptr<SimulationRun> GetSimulationRun(const std::string& name);
    std::shared_ptr<SimulationRun> GetSimulationRun(const GlobalId& id);
    std::vector<std::shared_ptr<SimulationRun>> GetSimulationRuns();
    std::shared_ptr<Stair> CreateStair(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Stair> GetStair(const std::string& name);
    std::shared_ptr<Stair> GetStair(const GlobalId& id);
    std::vector<std::shared_ptr<Stair>> GetStairs();
    std::shared_ptr<StaticCostMapQuery> CreateStaticCostMapQuery(const std::string& name,
                                                                 const GlobalId& simulationRunId);
    std::shared_ptr<StaticCostMapQuery> GetStaticCostMapQuery(const std::string& name);
    std::shared_ptr<StaticCostMapQuery> GetStaticCostMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<StaticCostMapQuery>> GetStaticCostMapQueries();
    std::shared_ptr<StaticDistanceMapQuery> CreateStaticDistanceMapQuery(const std::string& name,
                                                                         const GlobalId& simulationRunId);
    std::shared_ptr<StaticDistanceMapQuery> GetStaticDistanceMapQuery(const std::string& name);
    std::shared_ptr<StaticDistanceMapQuery> GetStaticDistanceMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<StaticDistanceMapQuery>> GetStaticDistanceMapQueries();
    std::shared_ptr<TallyChange> CreateTallyChange(const std::string& name);
    std::shared_ptr<TallyChange> GetTallyChange(const std::string& name);
    std::shared_ptr<TallyChange> GetTallyChange(const GlobalId& id);
    std::vector<std::shared_ptr<TallyChange>> GetTallyChanges();
    std::shared_ptr<TallyGraphQuery> CreateTallyGraphQuery(const std::string& name, const GlobalId& simulationRunId);
    std::shared_ptr<TallyGraphQuery> CreateTallyGraphQuery(const std::string& name,
                                                           const std::vector<GlobalId>& simulationRunIds);
    std::shared_ptr<TallyGraphQuery> GetTallyGraphQuery(const std::string& name);
    std::shared_ptr<TallyGraphQuery> GetTallyGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<TallyGraphQuery>> GetTallyGraphQueries();
    std::shared_ptr<TallyObject> CreateTallyObject(const std::string& name);
    std::shared_ptr<TallyObject> GetTallyObject(const std::string& name);
    std::shared_ptr<TallyObject> GetTallyObject(const GlobalId& id);
    std::vector<std::shared_ptr<TallyObject>> GetTallyObjects();
    std::shared_ptr<TimeAboveDensityMapQuery> CreateTimeAboveDensityMapQuery(const std::string& name,
                                                                             const GlobalId& simulationRunId);
    std::shared_ptr<TimeAboveDensityMapQuery> GetTimeAboveDensityMapQuery(const std::string& name);
    std::shared_ptr<TimeAboveDensityMapQuery> GetTimeAboveDensityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<TimeAboveDensityMapQuery>> GetTimeAboveDensityMapQueries();
    std::shared_ptr<TimeInProximityMapQuery> CreateTimeInProximityMapQuery(const std::string& name,
                                                                           const GlobalId& simulationRunId);
    std::shared_ptr<TimeInProximityMapQuery> GetTimeInProximityMapQuery(const std::string& name);
    std::shared_ptr<TimeInProximityMapQuery> GetTimeInProximityMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<TimeInProximityMapQuery>> GetTimeInProximityMapQueries();
    std::shared_ptr<TimeObject> CreateTimeObject(const std::string& name);
    std::shared_ptr<TimeObject> GetTimeObject(const std::string& name);
    std::shared_ptr<TimeObject> GetTimeObject(const GlobalId& id);
    std::vector<std::shared_ptr<TimeObject>> GetTimeObjects();
    std::shared_ptr<TimeOccupiedMapQuery> CreateTimeOccupiedMapQuery(const std::string& name,
                                                                     const GlobalId& simulationRunId);
    std::shared_ptr<TimeOccupiedMapQuery> GetTimeOccupiedMapQuery(const std::string& name);
    std::shared_ptr<TimeOccupiedMapQuery> GetTimeOccupiedMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<TimeOccupiedMapQuery>> GetTimeOccupiedMapQueries();
    std::shared_ptr<TimeUntilClearMapQuery> CreateTimeUntilClearMapQuery(const std::string& name,
                                                                         const GlobalId& simulationRunId);
    std::shared_ptr<TimeUntilClearMapQuery> GetTimeUntilClearMapQuery(const std::string& name);
    std::shared_ptr<TimeUntilClearMapQuery> GetTimeUntilClearMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<TimeUntilClearMapQuery>> GetTimeUntilClearMapQueries();
    std::shared_ptr<Timetable> CreateTimetable(const std::string& name);
    std::shared_ptr<Timetable> GetTimetable(const std::string& name);
    std::shared_ptr<Timetable> GetTimetable(const GlobalId& id);
    std::vector<std::shared_ptr<Timetable>> GetTimetables();
    std::shared_ptr<Token> CreateToken(const std::string& name);
    std::shared_ptr<Token> GetToken(const std::string& name);
    std::shared_ptr<Token> GetToken(const GlobalId& id);
    std::vector<std::shared_ptr<Token>> GetTokens();
    std::shared_ptr<Transform> CreateTransform(const std::string& name);
    std::shared_ptr<Transform> GetTransform(const std::string& name);
    std::shared_ptr<Transform> GetTransform(const GlobalId& id);
    std::vector<std::shared_ptr<Transform>> GetTransforms();
    std::shared_ptr<TriggerObject> CreateTriggerObject(const std::string& name);
    std::shared_ptr<TriggerObject> GetTriggerObject(const std::string& name);
    std::shared_ptr<TriggerObject> GetTriggerObject(const GlobalId& id);
    std::vector<std::shared_ptr<TriggerObject>> GetTriggerObjects();
    std::shared_ptr<Vehicle> CreateVehicle(const std::string& name);
    std::shared_ptr<Vehicle> GetVehicle(const std::string& name);
    std::shared_ptr<Vehicle> GetVehicle(const GlobalId& id);
    std::vector<std::shared_ptr<Vehicle>> GetVehicles();
    std::shared_ptr<VisionCountMapQuery> CreateVisionCountMapQuery(const std::string& name,
                                                                   const GlobalId& simulationRunId);
    std::shared_ptr<VisionCountMapQuery> GetVisionCountMapQuery(const std::string& name);
    std::shared_ptr<VisionCountMapQuery> GetVisionCountMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<VisionCountMapQuery>> GetVisionCountMapQueries();
    std::shared_ptr<VisionTimeAboveCountMapQuery> CreateVisionTimeAboveCountMapQuery(const std::string& name,
                                                                                     const GlobalId& simulationRunId);
    std::shared_ptr<VisionTimeAboveCountMapQuery> GetVisionTimeAboveCountMapQuery(const std::string& name);
    std::shared_ptr<VisionTimeAboveCountMapQuery> GetVisionTimeAboveCountMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<VisionTimeAboveCountMapQuery>> GetVisionTimeAboveCountMapQueries();
    std::shared_ptr<VisionTimeMapQuery> CreateVisionTimeMapQuery(const std::string& name,
                                                                 const GlobalId& simulationRunId);
    std::shared_ptr<VisionTimeMapQuery> GetVisionTimeMapQuery(const std::string& name);
    std::shared_ptr<VisionTimeMapQuery> GetVisionTimeMapQuery(const GlobalId& id);
    std::vector<std::shared_ptr<VisionTimeMapQuery>> GetVisionTimeMapQueries();
    std::shared_ptr<Visual> CreateVisual(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Visual> GetVisual(const std::string& name);
    std::shared_ptr<Visual> GetVisual(const GlobalId& id);
    std::vector<std::shared_ptr<Visual>> GetVisuals();
    std::shared_ptr<Volume> CreateVolume(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<Volume> GetVolume(const std::string& name);
    std::shared_ptr<Volume> GetVolume(const GlobalId& id);
    std::vector<std::shared_ptr<Volume>> GetVolumes();
    std::shared_ptr<VolumeDensityGraphQuery> CreateVolumeDensityGraphQuery(const std::string& name,
                                                                           const GlobalId& simulationRunId);
    std::shared_ptr<VolumeDensityGraphQuery> CreateVolumeDensityGraphQuery(
        const std::string& name, const std::vector<GlobalId>& simulationRunIds);
    std::shared_ptr<VolumeDensityGraphQuery> GetVolumeDensityGraphQuery(const std::string& name);
    std::shared_ptr<VolumeDensityGraphQuery> GetVolumeDensityGraphQuery(const GlobalId& id);
    std::vector<std::shared_ptr<VolumeDensityGraphQuery>> GetVolumeDensityGraphQueries();
    std::shared_ptr<WaitSpace> CreateWaitSpace(const std::string& name, const std::shared_ptr<MeshGeometry>& geometry);
    std::shared_ptr<WaitSpace> GetWaitSpace(const std::string& name);
    std::shared_ptr<WaitSpace> GetWaitSpace(const GlobalId& id);
    std::vector<std::shared_ptr<WaitSpace>> GetWaitSpaces();
    std::shared_ptr<WalkableObject> GetWalkableObject(const std::string& name);
    std::shared_ptr<WalkableObject> GetWalkableObject(const GlobalId& id);
    std::vector<std::shared_ptr<WalkableObject>> GetWalkableObjects();
    std::shared_ptr<Zone> CreateZone(const std::string& name, const std::vector<GlobalId>& baseMembers);
    std::shared_ptr<Zone> GetZone(const std::string& name);
    std::shared_ptr<Zone> GetZone(const GlobalId& id);
    std::vector<std::shared_ptr<Zone>> GetZones();

    // ---- Settings -------------------------------------------------------------------
    int GetFrameRate();
    void SetFrameRate(int frameRate);
    /// Seconds per frame: 1 / frame rate, 0 for a frame rate below 1.
    double GetFrameLength();
    int GetDurationInSeconds();
    /// Keeps the start; a duration below 1 second becomes 1 second.
    void SetDurationInSeconds(int duration);
    int GetStartTimeInSeconds();
    /// Moves the start, keeping the duration.
    void SetStartTimeInSeconds(int startTime);
    int GetRandomSeed();
    void SetRandomSeed(int seed);
    double GetPopulationMultiplier() const;
    void SetPopulationMultiplier(double multiplier);
    /// The working folder, ending in "/"; empty when none is set or the
    /// project is closed.
    std::string GetWorkingDirectory();
    /// Stored as an absolute path; the empty text clears it.
    void SetWorkingDirectory(const std::string& path);
    GlobalId GetDefaultBookmark();
    void SetDefaultBookmark(const GlobalId& id);
    void ClearDefaultBookmark();
    bool HasDefaultBookmark() const;
    /// Throws when the project has no origin enabled.
    Vec3d GetProjectOrigin();
    /// Enables the origin and sets it.
    void SetProjectOrigin(const Vec3d& origin);
    /// Disables the origin and resets it to (0, 0, 0).
    void ClearProjectOrigin();
    bool HasProjectOrigin() const;

    // ---- Others ------------------------------------------------------------------------
    /// Always throws: the selection exists only for a script inside the
    /// Quorvix application.
    std::shared_ptr<Selection> GetSelection();
    /// The warnings found while the project was opened, in the order found.
    std::vector<Issue> GetWarningsFromOpen();

private:
    explicit Project(ProjectImpl* impl);

    ProjectImpl* impl_;
};

}  // namespace Quorvix
