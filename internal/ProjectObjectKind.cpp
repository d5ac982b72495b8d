#include "internal/ProjectObjectKind.h"

#include <cstring>

#include "api/Exception.h"

namespace Quorvix {

bool ProjectObjectKind::IsAvailable() const
{
    // Only the generic handle exists so far; each kind joins here with its
    // handle class (and the handle makers learn to make it).
    return category == Generic;
}

const std::vector<ProjectObjectKind>& ProjectObjectKinds()
{
    static const std::vector<ProjectObjectKind> S_kinds = {
        {"AgentActionObject", "GetAgentActionObject", "GetAgentActionObjects", "CreateAgentActionObject", "AgentActionObject", ProjectObjectKind::Concrete},
        {"AgentAreaTimeTableQuery", "GetAgentAreaTimeTableQuery", "GetAgentAreaTimeTableQueries", "CreateAgentAreaTimeTableQuery", "query::TimePerAreaQuery", ProjectObjectKind::Concrete},
        {"AgentCountMapQuery", "GetAgentCountMapQuery", "GetAgentCountMapQueries", "CreateAgentCountMapQuery", "query::AgentCountMapQuery", ProjectObjectKind::Concrete},
        {"AgentDensityGraphQuery", "GetAgentDensityGraphQuery", "GetAgentDensityGraphQueries", "CreateAgentDensityGraphQuery", "query::AgentDensityGraphQuery", ProjectObjectKind::Concrete},
        {"AgentElevatorTripTimeTableQuery", "GetAgentElevatorTripTimeTableQuery", "GetAgentElevatorTripTimeTableQueries", "CreateAgentElevatorTripTimeTableQuery", "query::ElevatorTripTimeQuery", ProjectObjectKind::Concrete},
        {"AgentElevatorWaitTimeTableQuery", "GetAgentElevatorWaitTimeTableQuery", "GetAgentElevatorWaitTimeTableQueries", "CreateAgentElevatorWaitTimeTableQuery", "query::ElevatorWaitTimeQuery", ProjectObjectKind::Concrete},
        {"AgentFilterObject", "GetAgentFilterObject", "GetAgentFilterObjects", "CreateAgentFilterObject", "query::NamedAgentFilter", ProjectObjectKind::Concrete},
        {"AgentLevelOfServiceTimeTableQuery", "GetAgentLevelOfServiceTimeTableQuery", "GetAgentLevelOfServiceTimeTableQueries", "CreateAgentLevelOfServiceTimeTableQuery", "query::AgentLOSTimeQuery", ProjectObjectKind::Concrete},
        {"AgentPathMapQuery", "GetAgentPathMapQuery", "GetAgentPathMapQueries", "CreateAgentPathMapQuery", "query::AgentPathMapQuery", ProjectObjectKind::Concrete},
        {"AgentProcessChainTimeTableQuery", "GetAgentProcessChainTimeTableQuery", "GetAgentProcessChainTimeTableQueries", "CreateAgentProcessChainTimeTableQuery", "query::ProcessTimesByAgentQuery", ProjectObjectKind::Concrete},
        {"AgentProximityTableQuery", "GetAgentProximityTableQuery", "GetAgentProximityTableQueries", "CreateAgentProximityTableQuery", "query::ProximityTableQuery", ProjectObjectKind::Concrete},
        {"AgentSocialCostTableQuery", "GetAgentSocialCostTableQuery", "GetAgentSocialCostTableQueries", "CreateAgentSocialCostTableQuery", "query::SocialCostQuery", ProjectObjectKind::Concrete},
        {"AgentSpeedRatioGraphQuery", "GetAgentSpeedRatioGraphQuery", "GetAgentSpeedRatioGraphQueries", "CreateAgentSpeedRatioGraphQuery", "query::AgentSpeedRatioGraphQuery", ProjectObjectKind::Concrete},
        {"AgentSummaryTableQuery", "GetAgentSummaryTableQuery", "GetAgentSummaryTableQueries", "CreateAgentSummaryTableQuery", "query::AgentSummariesQuery", ProjectObjectKind::Concrete},
        {"AgentTestObject", "GetAgentTestObject", "GetAgentTestObjects", "CreateAgentTestObject", "AgentTestObject", ProjectObjectKind::Concrete},
        {"AgentTimeToExitMapQuery", "GetAgentTimeToExitMapQuery", "GetAgentTimeToExitMapQueries", "CreateAgentTimeToExitMapQuery", "query::AgentClearanceDurationMapQuery", ProjectObjectKind::Concrete},
        {"AgentTimetableSummaryTableQuery", "GetAgentTimetableSummaryTableQuery", "GetAgentTimetableSummaryTableQueries", "CreateAgentTimetableSummaryTableQuery", "query::TimetableAgentSummariesQuery", ProjectObjectKind::Concrete},
        {"AgentTokenTimeTableQuery", "GetAgentTokenTimeTableQuery", "GetAgentTokenTimeTableQueries", "CreateAgentTokenTimeTableQuery", "query::TimePerTokenQuery", ProjectObjectKind::Concrete},
        {"AgentTransitionTableQuery", "GetAgentTransitionTableQuery", "GetAgentTransitionTableQueries", "CreateAgentTransitionTableQuery", "query::AgentTransitionsQuery", ProjectObjectKind::Concrete},
        {"AgentTripTimeTableQuery", "GetAgentTripTimeTableQuery", "GetAgentTripTimeTableQueries", "CreateAgentTripTimeTableQuery", "query::TripTimeQuery", ProjectObjectKind::Concrete},
        {"AreaOriginDestinationCountTableQuery", "GetAreaOriginDestinationCountTableQuery", "GetAreaOriginDestinationCountTableQueries", "CreateAreaOriginDestinationCountTableQuery", "query::AreaODMatrixCountQuery", ProjectObjectKind::Concrete},
        {"Avatar", "GetAvatar", "GetAvatars", "CreateAvatar", "AvatarActor", ProjectObjectKind::Concrete},
        {"AverageDensityMapQuery", "GetAverageDensityMapQuery", "GetAverageDensityMapQueries", "CreateAverageDensityMapQuery", "query::AverageDensityMapQuery", ProjectObjectKind::Concrete},
        {"Barrier", "GetBarrier", "GetBarriers", "CreateBarrier", "BarrierActor", ProjectObjectKind::Concrete},
        {"Billboard", "GetBillboard", "GetBillboards", "CreateBillboard", "BillboardActor", ProjectObjectKind::Concrete},
        {"Bookmark", "GetBookmark", "GetBookmarks", "CreateBookmark", "Bookmark", ProjectObjectKind::Concrete},
        {"Broadcast", "GetBroadcast", "GetBroadcasts", "CreateBroadcast", "ActionEvent", ProjectObjectKind::Concrete},
        {"Circulate", "GetCirculate", "GetCirculates", "CreateCirculate", "CirculateEvent", ProjectObjectKind::Concrete},
        {"Collection", "GetCollection", "GetCollections", "CreateCollection", "Collection", ProjectObjectKind::Concrete},
        {"ConnectionObject", "GetConnectionObject", "GetConnectionObjects", "", "CEActor", ProjectObjectKind::Base},
        {"Cordon", "GetCordon", "GetCordons", "CreateCordon", "CordonActor", ProjectObjectKind::Concrete},
        {"CumulativeFlowCountGraphQuery", "GetCumulativeFlowCountGraphQuery", "GetCumulativeFlowCountGraphQueries", "CreateCumulativeFlowCountGraphQuery", "query::CumulativeFlowCountGraphQuery", ProjectObjectKind::Concrete},
        {"Dispatch", "GetDispatch", "GetDispatches", "CreateDispatch", "Dispatch", ProjectObjectKind::Concrete},
        {"DynamicPathMapQuery", "GetDynamicPathMapQuery", "GetDynamicPathMapQueries", "CreateDynamicPathMapQuery", "query::DynamicPathMapQuery", ProjectObjectKind::Concrete},
        {"Elevator", "GetElevator", "GetElevators", "CreateElevator", "ElevatorActor", ProjectObjectKind::Concrete},
        {"ElevatorBank", "GetElevatorBank", "GetElevatorBanks", "CreateElevatorBank", "ElevatorBank", ProjectObjectKind::Concrete},
        {"ElevatorTimeWithoutServiceTableQuery", "GetElevatorTimeWithoutServiceTableQuery", "GetElevatorTimeWithoutServiceTableQueries", "CreateElevatorTimeWithoutServiceTableQuery", "query::ElevatorTimeWithoutServiceQuery", ProjectObjectKind::Concrete},
        {"Escalator", "GetEscalator", "GetEscalators", "CreateEscalator", "EscalatorActor", ProjectObjectKind::Concrete},
        {"Evacuation", "GetEvacuation", "GetEvacuations", "CreateEvacuation", "EvacuationEvent", ProjectObjectKind::Concrete},
        {"ExpectedDemandODCountTableQuery", "GetExpectedDemandODCountTableQuery", "GetExpectedDemandODCountTableQueries", "CreateExpectedDemandODCountTableQuery", "query::StaticExpectedDemandODCountQuery", ProjectObjectKind::Concrete},
        {"ExperiencedDensityMapQuery", "GetExperiencedDensityMapQuery", "GetExperiencedDensityMapQueries", "CreateExperiencedDensityMapQuery", "query::ExperiencedDensityMapQuery", ProjectObjectKind::Concrete},
        {"Floor", "GetFloor", "GetFloors", "CreateFloor", "FloorActor", ProjectObjectKind::Concrete},
        {"FlowCountGraphQuery", "GetFlowCountGraphQuery", "GetFlowCountGraphQueries", "CreateFlowCountGraphQuery", "query::FlowCountGraphQuery", ProjectObjectKind::Concrete},
        {"GateAccess", "GetGateAccess", "GetGateAccesses", "CreateGateAccess", "GateEvent", ProjectObjectKind::Concrete},
        {"InstantaneousDensityMapQuery", "GetInstantaneousDensityMapQuery", "GetInstantaneousDensityMapQueries", "CreateInstantaneousDensityMapQuery", "query::InstantaneousDensityMapQuery", ProjectObjectKind::Concrete},
        {"InstantaneousProximityMapQuery", "GetInstantaneousProximityMapQuery", "GetInstantaneousProximityMapQueries", "CreateInstantaneousProximityMapQuery", "query::InstantaneousProximityMapQuery", ProjectObjectKind::Concrete},
        {"Journey", "GetJourney", "GetJourneys", "CreateJourney", "JourneyEvent", ProjectObjectKind::Concrete},
        {"Link", "GetLink", "GetLinks", "CreateLink", "LinkActor", ProjectObjectKind::Concrete},
        {"MaxDensityMapQuery", "GetMaxDensityMapQuery", "GetMaxDensityMapQueries", "CreateMaxDensityMapQuery", "query::MaxDensityMapQuery", ProjectObjectKind::Concrete},
        {"MaximumProximityMapQuery", "GetMaximumProximityMapQuery", "GetMaximumProximityMapQueries", "CreateMaximumProximityMapQuery", "query::MaximumProximityMapQuery", ProjectObjectKind::Concrete},
        {"Network", "GetNetwork", "GetNetworks", "CreateNetwork", "Network", ProjectObjectKind::Concrete},
        {"NetworkObject", "GetNetworkObject", "GetNetworkObjects", "", "NetworkActor", ProjectObjectKind::Base},
        {"NonZeroAverageDensityMapQuery", "GetNonZeroAverageDensityMapQuery", "GetNonZeroAverageDensityMapQueries", "CreateNonZeroAverageDensityMapQuery", "query::NonZeroAverageDensityMapQuery", ProjectObjectKind::Concrete},
        {"Path", "GetPath", "GetPaths", "CreatePath", "PathActor", ProjectObjectKind::Concrete},
        {"Perimeter", "GetPerimeter", "GetPerimeters", "CreatePerimeter", "Perimeter", ProjectObjectKind::Concrete},
        {"PopulationCountGraphQuery", "GetPopulationCountGraphQuery", "GetPopulationCountGraphQueries", "CreatePopulationCountGraphQuery", "query::PopulationCountGraphQuery", ProjectObjectKind::Concrete},
        {"Portal", "GetPortal", "GetPortals", "CreatePortal", "PortalActor", ProjectObjectKind::Concrete},
        {"Profile", "GetProfile", "GetProfiles", "CreateProfile", "Profile", ProjectObjectKind::Concrete},
        {"Ramp", "GetRamp", "GetRamps", "CreateRamp", "RampActor", ProjectObjectKind::Concrete},
        {"RouteBank", "GetRouteBank", "GetRouteBanks", "CreateRouteBank", "RouteBank", ProjectObjectKind::Concrete},
        {"SceneObject", "GetSceneObject", "GetSceneObjects", "", "SceneObject", ProjectObjectKind::Base},
        {"Server", "GetServer", "GetServers", "CreateServer", "ServerActor", ProjectObjectKind::Concrete},
        {"ServerAccess", "GetServerAccess", "GetServerAccesses", "CreateServerAccess", "ServerEvent", ProjectObjectKind::Concrete},
        {"ServerSummaryTableQuery", "GetServerSummaryTableQuery", "GetServerSummaryTableQueries", "CreateServerSummaryTableQuery", "query::ServerSummariesQuery", ProjectObjectKind::Concrete},
        {"SimObject", "GetObject", "GetObjects", "", "", ProjectObjectKind::Generic},
        {"SimulationOriginDestinationCountTableQuery", "GetSimulationOriginDestinationCountTableQuery", "GetSimulationOriginDestinationCountTableQueries", "CreateSimulationOriginDestinationCountTableQuery", "query::SimulationODMatrixCountQuery", ProjectObjectKind::Concrete},
        {"SimulationOriginDestinationSocialCostTableQuery", "GetSimulationOriginDestinationSocialCostTableQuery", "GetSimulationOriginDestinationSocialCostTableQueries", "CreateSimulationOriginDestinationSocialCostTableQuery", "query::SimulationODMatrixSocialCostQuery", ProjectObjectKind::Concrete},
        {"SimulationOriginDestinationTimeTableQuery", "GetSimulationOriginDestinationTimeTableQuery", "GetSimulationOriginDestinationTimeTableQueries", "CreateSimulationOriginDestinationTimeTableQuery", "query::SimulationODMatrixTimeQuery", ProjectObjectKind::Concrete},
        {"SimulationRun", "GetSimulationRun", "GetSimulationRuns", "CreateSimulationRun", "SimulationRun", ProjectObjectKind::Concrete},
        {"Stair", "GetStair", "GetStairs", "CreateStair", "StairActor", ProjectObjectKind::Concrete},
        {"StaticCostMapQuery", "GetStaticCostMapQuery", "GetStaticCostMapQueries", "CreateStaticCostMapQuery", "query::StaticCostMapQuery", ProjectObjectKind::Concrete},
        {"StaticDistanceMapQuery", "GetStaticDistanceMapQuery", "GetStaticDistanceMapQueries", "CreateStaticDistanceMapQuery", "query::StaticDistanceMapQuery", ProjectObjectKind::Concrete},
        {"TallyChange", "GetTallyChange", "GetTallyChanges", "CreateTallyChange", "TallyEvent", ProjectObjectKind::Concrete},
        {"TallyGraphQuery", "GetTallyGraphQuery", "GetTallyGraphQueries", "CreateTallyGraphQuery", "query::TallyGraphQuery", ProjectObjectKind::Concrete},
        {"TallyObject", "GetTallyObject", "GetTallyObjects", "CreateTallyObject", "TallyObject", ProjectObjectKind::Concrete},
        {"TimeAboveDensityMapQuery", "GetTimeAboveDensityMapQuery", "GetTimeAboveDensityMapQueries", "CreateTimeAboveDensityMapQuery", "query::DensityDurationMapQuery", ProjectObjectKind::Concrete},
        {"TimeInProximityMapQuery", "GetTimeInProximityMapQuery", "GetTimeInProximityMapQueries", "CreateTimeInProximityMapQuery", "query::TimeInProximityMapQuery", ProjectObjectKind::Concrete},
        {"TimeObject", "GetTimeObject", "GetTimeObjects", "CreateTimeObject", "ReferenceTimeEvent", ProjectObjectKind::Concrete},
        {"TimeOccupiedMapQuery", "GetTimeOccupiedMapQuery", "GetTimeOccupiedMapQueries", "CreateTimeOccupiedMapQuery", "query::OccupiedDurationMapQuery", ProjectObjectKind::Concrete},
        {"TimeUntilClearMapQuery", "GetTimeUntilClearMapQuery", "GetTimeUntilClearMapQueries", "CreateTimeUntilClearMapQuery", "query::DurationUntilClearMapQuery", ProjectObjectKind::Concrete},
        {"Timetable", "GetTimetable", "GetTimetables", "CreateTimetable", "Timetable", ProjectObjectKind::Concrete},
        {"Token", "GetToken", "GetTokens", "CreateToken", "NamedToken", ProjectObjectKind::Concrete},
        {"Transform", "GetTransform", "GetTransforms", "CreateTransform", "TransformGroup", ProjectObjectKind::Concrete},
        {"TriggerObject", "GetTriggerObject", "GetTriggerObjects", "CreateTriggerObject", "TriggerObject", ProjectObjectKind::Concrete},
        {"Vehicle", "GetVehicle", "GetVehicles", "CreateVehicle", "VehicleArrivalEvent", ProjectObjectKind::Concrete},
        {"VisionCountMapQuery", "GetVisionCountMapQuery", "GetVisionCountMapQueries", "CreateVisionCountMapQuery", "query::VisionCountMapQuery", ProjectObjectKind::Concrete},
        {"VisionTimeAboveCountMapQuery", "GetVisionTimeAboveCountMapQuery", "GetVisionTimeAboveCountMapQueries", "CreateVisionTimeAboveCountMapQuery", "query::VisionTimeAboveCountMapQuery", ProjectObjectKind::Concrete},
        {"VisionTimeMapQuery", "GetVisionTimeMapQuery", "GetVisionTimeMapQueries", "CreateVisionTimeMapQuery", "query::VisionTimeMapQuery", ProjectObjectKind::Concrete},
        {"Visual", "GetVisual", "GetVisuals", "CreateVisual", "VisOnlyActor", ProjectObjectKind::Concrete},
        {"Volume", "GetVolume", "GetVolumes", "CreateVolume", "VolumeActor", ProjectObjectKind::Concrete},
        {"VolumeDensityGraphQuery", "GetVolumeDensityGraphQuery", "GetVolumeDensityGraphQueries", "CreateVolumeDensityGraphQuery", "query::RegionDensityGraphQuery", ProjectObjectKind::Concrete},
        {"WaitSpace", "GetWaitSpace", "GetWaitSpaces", "CreateWaitSpace", "WaitSpaceActor", ProjectObjectKind::Concrete},
        {"WalkableObject", "GetWalkableObject", "GetWalkableObjects", "", "WalkableActor", ProjectObjectKind::Base},
        {"Zone", "GetZone", "GetZones", "CreateZone", "Zone", ProjectObjectKind::Concrete},
    };
    return S_kinds;
}

const ProjectObjectKind* FindProjectObjectKind(const std::string& interfaceClass)
{
    for (const ProjectObjectKind& kind : ProjectObjectKinds()) {
        if (interfaceClass == kind.interfaceClass)
            return &kind;
    }
    return nullptr;
}

void RequireAvailable(const ProjectObjectKind& kind, const char* method)
{
    if (!kind.IsAvailable())
        throw Exception(std::string("Project::") + (method ? method : "") + " is not available in this build.");
}

}  // namespace Quorvix
