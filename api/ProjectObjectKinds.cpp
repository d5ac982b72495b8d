#include "api/Project.h"

#include <string>

#include "api/Exception.h"
#include "internal/ProjectObjectKind.h"

// The creations, lookups and lists of the project's kinds one by one. A kind
// whose handle class is not in this build refuses every one of its methods.

namespace Quorvix {

namespace {

[[noreturn]] void RefuseKind(const char* interfaceClass, const char* method) {
    const ProjectObjectKind* kind = FindProjectObjectKind(interfaceClass);
    if (kind) RequireAvailable(*kind, method);
    // An available kind is served by its own definition, never by this one.
    throw Exception(__FILE__, __LINE__, std::string("Project::") + method + " has no implementation.");
}

}  // namespace

std::shared_ptr<AgentActionObject> Project::CreateAgentActionObject(const std::string&) {
    RefuseKind("AgentActionObject", "CreateAgentActionObject");
}

std::shared_ptr<AgentActionObject> Project::GetAgentActionObject(const std::string&) {
    RefuseKind("AgentActionObject", "GetAgentActionObject");
}

std::shared_ptr<AgentActionObject> Project::GetAgentActionObject(const GlobalId&) {
    RefuseKind("AgentActionObject", "GetAgentActionObject");
}

std::vector<std::shared_ptr<AgentActionObject>> Project::GetAgentActionObjects() {
    RefuseKind("AgentActionObject", "GetAgentActionObjects");
}

std::shared_ptr<AgentAreaTimeTableQuery> Project::CreateAgentAreaTimeTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentAreaTimeTableQuery", "CreateAgentAreaTimeTableQuery");
}

std::shared_ptr<AgentAreaTimeTableQuery> Project::GetAgentAreaTimeTableQuery(const std::string&) {
    RefuseKind("AgentAreaTimeTableQuery", "GetAgentAreaTimeTableQuery");
}

std::shared_ptr<AgentAreaTimeTableQuery> Project::GetAgentAreaTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentAreaTimeTableQuery", "GetAgentAreaTimeTableQuery");
}

std::vector<std::shared_ptr<AgentAreaTimeTableQuery>> Project::GetAgentAreaTimeTableQueries() {
    RefuseKind("AgentAreaTimeTableQuery", "GetAgentAreaTimeTableQueries");
}

std::shared_ptr<AgentCountMapQuery> Project::CreateAgentCountMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentCountMapQuery", "CreateAgentCountMapQuery");
}

std::shared_ptr<AgentCountMapQuery> Project::GetAgentCountMapQuery(const std::string&) {
    RefuseKind("AgentCountMapQuery", "GetAgentCountMapQuery");
}

std::shared_ptr<AgentCountMapQuery> Project::GetAgentCountMapQuery(const GlobalId&) {
    RefuseKind("AgentCountMapQuery", "GetAgentCountMapQuery");
}

std::vector<std::shared_ptr<AgentCountMapQuery>> Project::GetAgentCountMapQueries() {
    RefuseKind("AgentCountMapQuery", "GetAgentCountMapQueries");
}

std::shared_ptr<AgentDensityGraphQuery> Project::CreateAgentDensityGraphQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentDensityGraphQuery", "CreateAgentDensityGraphQuery");
}

std::shared_ptr<AgentDensityGraphQuery> Project::GetAgentDensityGraphQuery(const std::string&) {
    RefuseKind("AgentDensityGraphQuery", "GetAgentDensityGraphQuery");
}

std::shared_ptr<AgentDensityGraphQuery> Project::GetAgentDensityGraphQuery(const GlobalId&) {
    RefuseKind("AgentDensityGraphQuery", "GetAgentDensityGraphQuery");
}

std::vector<std::shared_ptr<AgentDensityGraphQuery>> Project::GetAgentDensityGraphQueries() {
    RefuseKind("AgentDensityGraphQuery", "GetAgentDensityGraphQueries");
}

std::shared_ptr<AgentElevatorTripTimeTableQuery> Project::CreateAgentElevatorTripTimeTableQuery(const std::string&,
                                                                                                const GlobalId&) {
    RefuseKind("AgentElevatorTripTimeTableQuery", "CreateAgentElevatorTripTimeTableQuery");
}

std::shared_ptr<AgentElevatorTripTimeTableQuery> Project::GetAgentElevatorTripTimeTableQuery(const std::string&) {
    RefuseKind("AgentElevatorTripTimeTableQuery", "GetAgentElevatorTripTimeTableQuery");
}

std::shared_ptr<AgentElevatorTripTimeTableQuery> Project::GetAgentElevatorTripTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentElevatorTripTimeTableQuery", "GetAgentElevatorTripTimeTableQuery");
}

std::vector<std::shared_ptr<AgentElevatorTripTimeTableQuery>> Project::GetAgentElevatorTripTimeTableQueries() {
    RefuseKind("AgentElevatorTripTimeTableQuery", "GetAgentElevatorTripTimeTableQueries");
}

std::shared_ptr<AgentElevatorWaitTimeTableQuery> Project::CreateAgentElevatorWaitTimeTableQuery(const std::string&,
                                                                                                const GlobalId&) {
    RefuseKind("AgentElevatorWaitTimeTableQuery", "CreateAgentElevatorWaitTimeTableQuery");
}

std::shared_ptr<AgentElevatorWaitTimeTableQuery> Project::GetAgentElevatorWaitTimeTableQuery(const std::string&) {
    RefuseKind("AgentElevatorWaitTimeTableQuery", "GetAgentElevatorWaitTimeTableQuery");
}

std::shared_ptr<AgentElevatorWaitTimeTableQuery> Project::GetAgentElevatorWaitTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentElevatorWaitTimeTableQuery", "GetAgentElevatorWaitTimeTableQuery");
}

std::vector<std::shared_ptr<AgentElevatorWaitTimeTableQuery>> Project::GetAgentElevatorWaitTimeTableQueries() {
    RefuseKind("AgentElevatorWaitTimeTableQuery", "GetAgentElevatorWaitTimeTableQueries");
}

std::shared_ptr<AgentFilterObject> Project::CreateAgentFilterObject(const std::string&) {
    RefuseKind("AgentFilterObject", "CreateAgentFilterObject");
}

std::shared_ptr<AgentFilterObject> Project::GetAgentFilterObject(const std::string&) {
    RefuseKind("AgentFilterObject", "GetAgentFilterObject");
}

std::shared_ptr<AgentFilterObject> Project::GetAgentFilterObject(const GlobalId&) {
    RefuseKind("AgentFilterObject", "GetAgentFilterObject");
}

std::vector<std::shared_ptr<AgentFilterObject>> Project::GetAgentFilterObjects() {
    RefuseKind("AgentFilterObject", "GetAgentFilterObjects");
}

std::shared_ptr<AgentLevelOfServiceTimeTableQuery> Project::CreateAgentLevelOfServiceTimeTableQuery(const std::string&,
                                                                                                    const GlobalId&) {
    RefuseKind("AgentLevelOfServiceTimeTableQuery", "CreateAgentLevelOfServiceTimeTableQuery");
}

std::shared_ptr<AgentLevelOfServiceTimeTableQuery> Project::GetAgentLevelOfServiceTimeTableQuery(const std::string&) {
    RefuseKind("AgentLevelOfServiceTimeTableQuery", "GetAgentLevelOfServiceTimeTableQuery");
}

std::shared_ptr<AgentLevelOfServiceTimeTableQuery> Project::GetAgentLevelOfServiceTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentLevelOfServiceTimeTableQuery", "GetAgentLevelOfServiceTimeTableQuery");
}

std::vector<std::shared_ptr<AgentLevelOfServiceTimeTableQuery>> Project::GetAgentLevelOfServiceTimeTableQueries() {
    RefuseKind("AgentLevelOfServiceTimeTableQuery", "GetAgentLevelOfServiceTimeTableQueries");
}

std::shared_ptr<AgentPathMapQuery> Project::CreateAgentPathMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentPathMapQuery", "CreateAgentPathMapQuery");
}

std::shared_ptr<AgentPathMapQuery> Project::GetAgentPathMapQuery(const std::string&) {
    RefuseKind("AgentPathMapQuery", "GetAgentPathMapQuery");
}

std::shared_ptr<AgentPathMapQuery> Project::GetAgentPathMapQuery(const GlobalId&) {
    RefuseKind("AgentPathMapQuery", "GetAgentPathMapQuery");
}

std::vector<std::shared_ptr<AgentPathMapQuery>> Project::GetAgentPathMapQueries() {
    RefuseKind("AgentPathMapQuery", "GetAgentPathMapQueries");
}

std::shared_ptr<AgentProcessChainTimeTableQuery> Project::CreateAgentProcessChainTimeTableQuery(const std::string&,
                                                                                                const GlobalId&) {
    RefuseKind("AgentProcessChainTimeTableQuery", "CreateAgentProcessChainTimeTableQuery");
}

std::shared_ptr<AgentProcessChainTimeTableQuery> Project::GetAgentProcessChainTimeTableQuery(const std::string&) {
    RefuseKind("AgentProcessChainTimeTableQuery", "GetAgentProcessChainTimeTableQuery");
}

std::shared_ptr<AgentProcessChainTimeTableQuery> Project::GetAgentProcessChainTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentProcessChainTimeTableQuery", "GetAgentProcessChainTimeTableQuery");
}

std::vector<std::shared_ptr<AgentProcessChainTimeTableQuery>> Project::GetAgentProcessChainTimeTableQueries() {
    RefuseKind("AgentProcessChainTimeTableQuery", "GetAgentProcessChainTimeTableQueries");
}

std::shared_ptr<AgentProximityTableQuery> Project::CreateAgentProximityTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentProximityTableQuery", "CreateAgentProximityTableQuery");
}

std::shared_ptr<AgentProximityTableQuery> Project::GetAgentProximityTableQuery(const std::string&) {
    RefuseKind("AgentProximityTableQuery", "GetAgentProximityTableQuery");
}

std::shared_ptr<AgentProximityTableQuery> Project::GetAgentProximityTableQuery(const GlobalId&) {
    RefuseKind("AgentProximityTableQuery", "GetAgentProximityTableQuery");
}

std::vector<std::shared_ptr<AgentProximityTableQuery>> Project::GetAgentProximityTableQueries() {
    RefuseKind("AgentProximityTableQuery", "GetAgentProximityTableQueries");
}

std::shared_ptr<AgentSocialCostTableQuery> Project::CreateAgentSocialCostTableQuery(const std::string&,
                                                                                    const GlobalId&) {
    RefuseKind("AgentSocialCostTableQuery", "CreateAgentSocialCostTableQuery");
}

std::shared_ptr<AgentSocialCostTableQuery> Project::GetAgentSocialCostTableQuery(const std::string&) {
    RefuseKind("AgentSocialCostTableQuery", "GetAgentSocialCostTableQuery");
}

std::shared_ptr<AgentSocialCostTableQuery> Project::GetAgentSocialCostTableQuery(const GlobalId&) {
    RefuseKind("AgentSocialCostTableQuery", "GetAgentSocialCostTableQuery");
}

std::vector<std::shared_ptr<AgentSocialCostTableQuery>> Project::GetAgentSocialCostTableQueries() {
    RefuseKind("AgentSocialCostTableQuery", "GetAgentSocialCostTableQueries");
}

std::shared_ptr<AgentSpeedRatioGraphQuery> Project::CreateAgentSpeedRatioGraphQuery(const std::string&,
                                                                                    const GlobalId&) {
    RefuseKind("AgentSpeedRatioGraphQuery", "CreateAgentSpeedRatioGraphQuery");
}

std::shared_ptr<AgentSpeedRatioGraphQuery> Project::GetAgentSpeedRatioGraphQuery(const std::string&) {
    RefuseKind("AgentSpeedRatioGraphQuery", "GetAgentSpeedRatioGraphQuery");
}

std::shared_ptr<AgentSpeedRatioGraphQuery> Project::GetAgentSpeedRatioGraphQuery(const GlobalId&) {
    RefuseKind("AgentSpeedRatioGraphQuery", "GetAgentSpeedRatioGraphQuery");
}

std::vector<std::shared_ptr<AgentSpeedRatioGraphQuery>> Project::GetAgentSpeedRatioGraphQueries() {
    RefuseKind("AgentSpeedRatioGraphQuery", "GetAgentSpeedRatioGraphQueries");
}

std::shared_ptr<AgentSummaryTableQuery> Project::CreateAgentSummaryTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentSummaryTableQuery", "CreateAgentSummaryTableQuery");
}

std::shared_ptr<AgentSummaryTableQuery> Project::GetAgentSummaryTableQuery(const std::string&) {
    RefuseKind("AgentSummaryTableQuery", "GetAgentSummaryTableQuery");
}

std::shared_ptr<AgentSummaryTableQuery> Project::GetAgentSummaryTableQuery(const GlobalId&) {
    RefuseKind("AgentSummaryTableQuery", "GetAgentSummaryTableQuery");
}

std::vector<std::shared_ptr<AgentSummaryTableQuery>> Project::GetAgentSummaryTableQueries() {
    RefuseKind("AgentSummaryTableQuery", "GetAgentSummaryTableQueries");
}

std::shared_ptr<AgentTestObject> Project::CreateAgentTestObject(const std::string&) {
    RefuseKind("AgentTestObject", "CreateAgentTestObject");
}

std::shared_ptr<AgentTestObject> Project::GetAgentTestObject(const std::string&) {
    RefuseKind("AgentTestObject", "GetAgentTestObject");
}

std::shared_ptr<AgentTestObject> Project::GetAgentTestObject(const GlobalId&) {
    RefuseKind("AgentTestObject", "GetAgentTestObject");
}

std::vector<std::shared_ptr<AgentTestObject>> Project::GetAgentTestObjects() {
    RefuseKind("AgentTestObject", "GetAgentTestObjects");
}

std::shared_ptr<AgentTimeToExitMapQuery> Project::CreateAgentTimeToExitMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentTimeToExitMapQuery", "CreateAgentTimeToExitMapQuery");
}

std::shared_ptr<AgentTimeToExitMapQuery> Project::GetAgentTimeToExitMapQuery(const std::string&) {
    RefuseKind("AgentTimeToExitMapQuery", "GetAgentTimeToExitMapQuery");
}

std::shared_ptr<AgentTimeToExitMapQuery> Project::GetAgentTimeToExitMapQuery(const GlobalId&) {
    RefuseKind("AgentTimeToExitMapQuery", "GetAgentTimeToExitMapQuery");
}

std::vector<std::shared_ptr<AgentTimeToExitMapQuery>> Project::GetAgentTimeToExitMapQueries() {
    RefuseKind("AgentTimeToExitMapQuery", "GetAgentTimeToExitMapQueries");
}

std::shared_ptr<AgentTimetableSummaryTableQuery> Project::CreateAgentTimetableSummaryTableQuery(const std::string&,
                                                                                                const GlobalId&) {
    RefuseKind("AgentTimetableSummaryTableQuery", "CreateAgentTimetableSummaryTableQuery");
}

std::shared_ptr<AgentTimetableSummaryTableQuery> Project::GetAgentTimetableSummaryTableQuery(const std::string&) {
    RefuseKind("AgentTimetableSummaryTableQuery", "GetAgentTimetableSummaryTableQuery");
}

std::shared_ptr<AgentTimetableSummaryTableQuery> Project::GetAgentTimetableSummaryTableQuery(const GlobalId&) {
    RefuseKind("AgentTimetableSummaryTableQuery", "GetAgentTimetableSummaryTableQuery");
}

std::vector<std::shared_ptr<AgentTimetableSummaryTableQuery>> Project::GetAgentTimetableSummaryTableQueries() {
    RefuseKind("AgentTimetableSummaryTableQuery", "GetAgentTimetableSummaryTableQueries");
}

std::shared_ptr<AgentTokenTimeTableQuery> Project::CreateAgentTokenTimeTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentTokenTimeTableQuery", "CreateAgentTokenTimeTableQuery");
}

std::shared_ptr<AgentTokenTimeTableQuery> Project::GetAgentTokenTimeTableQuery(const std::string&) {
    RefuseKind("AgentTokenTimeTableQuery", "GetAgentTokenTimeTableQuery");
}

std::shared_ptr<AgentTokenTimeTableQuery> Project::GetAgentTokenTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentTokenTimeTableQuery", "GetAgentTokenTimeTableQuery");
}

std::vector<std::shared_ptr<AgentTokenTimeTableQuery>> Project::GetAgentTokenTimeTableQueries() {
    RefuseKind("AgentTokenTimeTableQuery", "GetAgentTokenTimeTableQueries");
}

std::shared_ptr<AgentTransitionTableQuery> Project::CreateAgentTransitionTableQuery(const std::string&,
                                                                                    const GlobalId&) {
    RefuseKind("AgentTransitionTableQuery", "CreateAgentTransitionTableQuery");
}

std::shared_ptr<AgentTransitionTableQuery> Project::GetAgentTransitionTableQuery(const std::string&) {
    RefuseKind("AgentTransitionTableQuery", "GetAgentTransitionTableQuery");
}

std::shared_ptr<AgentTransitionTableQuery> Project::GetAgentTransitionTableQuery(const GlobalId&) {
    RefuseKind("AgentTransitionTableQuery", "GetAgentTransitionTableQuery");
}

std::vector<std::shared_ptr<AgentTransitionTableQuery>> Project::GetAgentTransitionTableQueries() {
    RefuseKind("AgentTransitionTableQuery", "GetAgentTransitionTableQueries");
}

std::shared_ptr<AgentTripTimeTableQuery> Project::CreateAgentTripTimeTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("AgentTripTimeTableQuery", "CreateAgentTripTimeTableQuery");
}

std::shared_ptr<AgentTripTimeTableQuery> Project::GetAgentTripTimeTableQuery(const std::string&) {
    RefuseKind("AgentTripTimeTableQuery", "GetAgentTripTimeTableQuery");
}

std::shared_ptr<AgentTripTimeTableQuery> Project::GetAgentTripTimeTableQuery(const GlobalId&) {
    RefuseKind("AgentTripTimeTableQuery", "GetAgentTripTimeTableQuery");
}

std::vector<std::shared_ptr<AgentTripTimeTableQuery>> Project::GetAgentTripTimeTableQueries() {
    RefuseKind("AgentTripTimeTableQuery", "GetAgentTripTimeTableQueries");
}

std::shared_ptr<AreaOriginDestinationCountTableQuery> Project::CreateAreaOriginDestinationCountTableQuery(
    const std::string&, const GlobalId&) {
    RefuseKind("AreaOriginDestinationCountTableQuery", "CreateAreaOriginDestinationCountTableQuery");
}

std::shared_ptr<AreaOriginDestinationCountTableQuery> Project::GetAreaOriginDestinationCountTableQuery(
    const std::string&) {
    RefuseKind("AreaOriginDestinationCountTableQuery", "GetAreaOriginDestinationCountTableQuery");
}

std::shared_ptr<AreaOriginDestinationCountTableQuery> Project::GetAreaOriginDestinationCountTableQuery(
    const GlobalId&) {
    RefuseKind("AreaOriginDestinationCountTableQuery", "GetAreaOriginDestinationCountTableQuery");
}

std::vector<std::shared_ptr<AreaOriginDestinationCountTableQuery>>
Project::GetAreaOriginDestinationCountTableQueries() {
    RefuseKind("AreaOriginDestinationCountTableQuery", "GetAreaOriginDestinationCountTableQueries");
}

std::shared_ptr<Avatar> Project::CreateAvatar(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Avatar", "CreateAvatar");
}

std::shared_ptr<Avatar> Project::GetAvatar(const std::string&) {
    RefuseKind("Avatar", "GetAvatar");
}

std::shared_ptr<Avatar> Project::GetAvatar(const GlobalId&) {
    RefuseKind("Avatar", "GetAvatar");
}

std::vector<std::shared_ptr<Avatar>> Project::GetAvatars() {
    RefuseKind("Avatar", "GetAvatars");
}

std::shared_ptr<AverageDensityMapQuery> Project::CreateAverageDensityMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("AverageDensityMapQuery", "CreateAverageDensityMapQuery");
}

std::shared_ptr<AverageDensityMapQuery> Project::GetAverageDensityMapQuery(const std::string&) {
    RefuseKind("AverageDensityMapQuery", "GetAverageDensityMapQuery");
}

std::shared_ptr<AverageDensityMapQuery> Project::GetAverageDensityMapQuery(const GlobalId&) {
    RefuseKind("AverageDensityMapQuery", "GetAverageDensityMapQuery");
}

std::vector<std::shared_ptr<AverageDensityMapQuery>> Project::GetAverageDensityMapQueries() {
    RefuseKind("AverageDensityMapQuery", "GetAverageDensityMapQueries");
}

std::shared_ptr<Barrier> Project::CreateBarrier(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Barrier", "CreateBarrier");
}

std::shared_ptr<Barrier> Project::GetBarrier(const std::string&) {
    RefuseKind("Barrier", "GetBarrier");
}

std::shared_ptr<Barrier> Project::GetBarrier(const GlobalId&) {
    RefuseKind("Barrier", "GetBarrier");
}

std::vector<std::shared_ptr<Barrier>> Project::GetBarriers() {
    RefuseKind("Barrier", "GetBarriers");
}

std::shared_ptr<Billboard> Project::CreateBillboard(const std::string&, const std::shared_ptr<RectangleGeometry>&) {
    RefuseKind("Billboard", "CreateBillboard");
}

std::shared_ptr<Billboard> Project::GetBillboard(const std::string&) {
    RefuseKind("Billboard", "GetBillboard");
}

std::shared_ptr<Billboard> Project::GetBillboard(const GlobalId&) {
    RefuseKind("Billboard", "GetBillboard");
}

std::vector<std::shared_ptr<Billboard>> Project::GetBillboards() {
    RefuseKind("Billboard", "GetBillboards");
}

std::shared_ptr<Bookmark> Project::CreateBookmark(const std::string&) {
    RefuseKind("Bookmark", "CreateBookmark");
}

std::shared_ptr<Bookmark> Project::GetBookmark(const std::string&) {
    RefuseKind("Bookmark", "GetBookmark");
}

std::shared_ptr<Bookmark> Project::GetBookmark(const GlobalId&) {
    RefuseKind("Bookmark", "GetBookmark");
}

std::vector<std::shared_ptr<Bookmark>> Project::GetBookmarks() {
    RefuseKind("Bookmark", "GetBookmarks");
}

std::shared_ptr<Broadcast> Project::CreateBroadcast(const std::string&) {
    RefuseKind("Broadcast", "CreateBroadcast");
}

std::shared_ptr<Broadcast> Project::GetBroadcast(const std::string&) {
    RefuseKind("Broadcast", "GetBroadcast");
}

std::shared_ptr<Broadcast> Project::GetBroadcast(const GlobalId&) {
    RefuseKind("Broadcast", "GetBroadcast");
}

std::vector<std::shared_ptr<Broadcast>> Project::GetBroadcasts() {
    RefuseKind("Broadcast", "GetBroadcasts");
}

std::shared_ptr<Circulate> Project::CreateCirculate(const std::string&) {
    RefuseKind("Circulate", "CreateCirculate");
}

std::shared_ptr<Circulate> Project::GetCirculate(const std::string&) {
    RefuseKind("Circulate", "GetCirculate");
}

std::shared_ptr<Circulate> Project::GetCirculate(const GlobalId&) {
    RefuseKind("Circulate", "GetCirculate");
}

std::vector<std::shared_ptr<Circulate>> Project::GetCirculates() {
    RefuseKind("Circulate", "GetCirculates");
}

std::shared_ptr<Collection> Project::CreateCollection(const std::string&, const std::vector<GlobalId>&) {
    RefuseKind("Collection", "CreateCollection");
}

std::shared_ptr<Collection> Project::GetCollection(const std::string&) {
    RefuseKind("Collection", "GetCollection");
}

std::shared_ptr<Collection> Project::GetCollection(const GlobalId&) {
    RefuseKind("Collection", "GetCollection");
}

std::vector<std::shared_ptr<Collection>> Project::GetCollections() {
    RefuseKind("Collection", "GetCollections");
}

std::shared_ptr<ConnectionObject> Project::GetConnectionObject(const std::string&) {
    RefuseKind("ConnectionObject", "GetConnectionObject");
}

std::shared_ptr<ConnectionObject> Project::GetConnectionObject(const GlobalId&) {
    RefuseKind("ConnectionObject", "GetConnectionObject");
}

std::vector<std::shared_ptr<ConnectionObject>> Project::GetConnectionObjects() {
    RefuseKind("ConnectionObject", "GetConnectionObjects");
}

std::shared_ptr<Cordon> Project::CreateCordon(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Cordon", "CreateCordon");
}

std::shared_ptr<Cordon> Project::GetCordon(const std::string&) {
    RefuseKind("Cordon", "GetCordon");
}

std::shared_ptr<Cordon> Project::GetCordon(const GlobalId&) {
    RefuseKind("Cordon", "GetCordon");
}

std::vector<std::shared_ptr<Cordon>> Project::GetCordons() {
    RefuseKind("Cordon", "GetCordons");
}

std::shared_ptr<CumulativeFlowCountGraphQuery> Project::CreateCumulativeFlowCountGraphQuery(const std::string&,
                                                                                            const GlobalId&) {
    RefuseKind("CumulativeFlowCountGraphQuery", "CreateCumulativeFlowCountGraphQuery");
}

std::shared_ptr<CumulativeFlowCountGraphQuery> Project::GetCumulativeFlowCountGraphQuery(const std::string&) {
    RefuseKind("CumulativeFlowCountGraphQuery", "GetCumulativeFlowCountGraphQuery");
}

std::shared_ptr<CumulativeFlowCountGraphQuery> Project::GetCumulativeFlowCountGraphQuery(const GlobalId&) {
    RefuseKind("CumulativeFlowCountGraphQuery", "GetCumulativeFlowCountGraphQuery");
}

std::vector<std::shared_ptr<CumulativeFlowCountGraphQuery>> Project::GetCumulativeFlowCountGraphQueries() {
    RefuseKind("CumulativeFlowCountGraphQuery", "GetCumulativeFlowCountGraphQueries");
}

std::shared_ptr<Dispatch> Project::CreateDispatch(const std::string&, const Vec3d&) {
    RefuseKind("Dispatch", "CreateDispatch");
}

std::shared_ptr<Dispatch> Project::GetDispatch(const std::string&) {
    RefuseKind("Dispatch", "GetDispatch");
}

std::shared_ptr<Dispatch> Project::GetDispatch(const GlobalId&) {
    RefuseKind("Dispatch", "GetDispatch");
}

std::vector<std::shared_ptr<Dispatch>> Project::GetDispatches() {
    RefuseKind("Dispatch", "GetDispatches");
}

std::shared_ptr<DynamicPathMapQuery> Project::CreateDynamicPathMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("DynamicPathMapQuery", "CreateDynamicPathMapQuery");
}

std::shared_ptr<DynamicPathMapQuery> Project::GetDynamicPathMapQuery(const std::string&) {
    RefuseKind("DynamicPathMapQuery", "GetDynamicPathMapQuery");
}

std::shared_ptr<DynamicPathMapQuery> Project::GetDynamicPathMapQuery(const GlobalId&) {
    RefuseKind("DynamicPathMapQuery", "GetDynamicPathMapQuery");
}

std::vector<std::shared_ptr<DynamicPathMapQuery>> Project::GetDynamicPathMapQueries() {
    RefuseKind("DynamicPathMapQuery", "GetDynamicPathMapQueries");
}

std::shared_ptr<Elevator> Project::CreateElevator(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Elevator", "CreateElevator");
}

std::shared_ptr<Elevator> Project::GetElevator(const std::string&) {
    RefuseKind("Elevator", "GetElevator");
}

std::shared_ptr<Elevator> Project::GetElevator(const GlobalId&) {
    RefuseKind("Elevator", "GetElevator");
}

std::vector<std::shared_ptr<Elevator>> Project::GetElevators() {
    RefuseKind("Elevator", "GetElevators");
}

std::shared_ptr<ElevatorBank> Project::CreateElevatorBank(const std::string&) {
    RefuseKind("ElevatorBank", "CreateElevatorBank");
}

std::shared_ptr<ElevatorBank> Project::GetElevatorBank(const std::string&) {
    RefuseKind("ElevatorBank", "GetElevatorBank");
}

std::shared_ptr<ElevatorBank> Project::GetElevatorBank(const GlobalId&) {
    RefuseKind("ElevatorBank", "GetElevatorBank");
}

std::vector<std::shared_ptr<ElevatorBank>> Project::GetElevatorBanks() {
    RefuseKind("ElevatorBank", "GetElevatorBanks");
}

std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> Project::CreateElevatorTimeWithoutServiceTableQuery(
    const std::string&, const GlobalId&) {
    RefuseKind("ElevatorTimeWithoutServiceTableQuery", "CreateElevatorTimeWithoutServiceTableQuery");
}

std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> Project::GetElevatorTimeWithoutServiceTableQuery(
    const std::string&) {
    RefuseKind("ElevatorTimeWithoutServiceTableQuery", "GetElevatorTimeWithoutServiceTableQuery");
}

std::shared_ptr<ElevatorTimeWithoutServiceTableQuery> Project::GetElevatorTimeWithoutServiceTableQuery(
    const GlobalId&) {
    RefuseKind("ElevatorTimeWithoutServiceTableQuery", "GetElevatorTimeWithoutServiceTableQuery");
}

std::vector<std::shared_ptr<ElevatorTimeWithoutServiceTableQuery>>
Project::GetElevatorTimeWithoutServiceTableQueries() {
    RefuseKind("ElevatorTimeWithoutServiceTableQuery", "GetElevatorTimeWithoutServiceTableQueries");
}

std::shared_ptr<Escalator> Project::CreateEscalator(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Escalator", "CreateEscalator");
}

std::shared_ptr<Escalator> Project::GetEscalator(const std::string&) {
    RefuseKind("Escalator", "GetEscalator");
}

std::shared_ptr<Escalator> Project::GetEscalator(const GlobalId&) {
    RefuseKind("Escalator", "GetEscalator");
}

std::vector<std::shared_ptr<Escalator>> Project::GetEscalators() {
    RefuseKind("Escalator", "GetEscalators");
}

std::shared_ptr<Evacuation> Project::CreateEvacuation(const std::string&) {
    RefuseKind("Evacuation", "CreateEvacuation");
}

std::shared_ptr<Evacuation> Project::GetEvacuation(const std::string&) {
    RefuseKind("Evacuation", "GetEvacuation");
}

std::shared_ptr<Evacuation> Project::GetEvacuation(const GlobalId&) {
    RefuseKind("Evacuation", "GetEvacuation");
}

std::vector<std::shared_ptr<Evacuation>> Project::GetEvacuations() {
    RefuseKind("Evacuation", "GetEvacuations");
}

std::shared_ptr<ExpectedDemandODCountTableQuery> Project::CreateExpectedDemandODCountTableQuery(const std::string&) {
    RefuseKind("ExpectedDemandODCountTableQuery", "CreateExpectedDemandODCountTableQuery");
}

std::shared_ptr<ExpectedDemandODCountTableQuery> Project::GetExpectedDemandODCountTableQuery(const std::string&) {
    RefuseKind("ExpectedDemandODCountTableQuery", "GetExpectedDemandODCountTableQuery");
}

std::shared_ptr<ExpectedDemandODCountTableQuery> Project::GetExpectedDemandODCountTableQuery(const GlobalId&) {
    RefuseKind("ExpectedDemandODCountTableQuery", "GetExpectedDemandODCountTableQuery");
}

std::vector<std::shared_ptr<ExpectedDemandODCountTableQuery>> Project::GetExpectedDemandODCountTableQueries() {
    RefuseKind("ExpectedDemandODCountTableQuery", "GetExpectedDemandODCountTableQueries");
}

std::shared_ptr<ExperiencedDensityMapQuery> Project::CreateExperiencedDensityMapQuery(const std::string&,
                                                                                      const GlobalId&) {
    RefuseKind("ExperiencedDensityMapQuery", "CreateExperiencedDensityMapQuery");
}

std::shared_ptr<ExperiencedDensityMapQuery> Project::GetExperiencedDensityMapQuery(const std::string&) {
    RefuseKind("ExperiencedDensityMapQuery", "GetExperiencedDensityMapQuery");
}

std::shared_ptr<ExperiencedDensityMapQuery> Project::GetExperiencedDensityMapQuery(const GlobalId&) {
    RefuseKind("ExperiencedDensityMapQuery", "GetExperiencedDensityMapQuery");
}

std::vector<std::shared_ptr<ExperiencedDensityMapQuery>> Project::GetExperiencedDensityMapQueries() {
    RefuseKind("ExperiencedDensityMapQuery", "GetExperiencedDensityMapQueries");
}

std::shared_ptr<Floor> Project::CreateFloor(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Floor", "CreateFloor");
}

std::shared_ptr<Floor> Project::GetFloor(const std::string&) {
    RefuseKind("Floor", "GetFloor");
}

std::shared_ptr<Floor> Project::GetFloor(const GlobalId&) {
    RefuseKind("Floor", "GetFloor");
}

std::vector<std::shared_ptr<Floor>> Project::GetFloors() {
    RefuseKind("Floor", "GetFloors");
}

std::shared_ptr<FlowCountGraphQuery> Project::CreateFlowCountGraphQuery(const std::string&, const GlobalId&) {
    RefuseKind("FlowCountGraphQuery", "CreateFlowCountGraphQuery");
}

std::shared_ptr<FlowCountGraphQuery> Project::GetFlowCountGraphQuery(const std::string&) {
    RefuseKind("FlowCountGraphQuery", "GetFlowCountGraphQuery");
}

std::shared_ptr<FlowCountGraphQuery> Project::GetFlowCountGraphQuery(const GlobalId&) {
    RefuseKind("FlowCountGraphQuery", "GetFlowCountGraphQuery");
}

std::vector<std::shared_ptr<FlowCountGraphQuery>> Project::GetFlowCountGraphQueries() {
    RefuseKind("FlowCountGraphQuery", "GetFlowCountGraphQueries");
}

std::shared_ptr<GateAccess> Project::CreateGateAccess(const std::string&) {
    RefuseKind("GateAccess", "CreateGateAccess");
}

std::shared_ptr<GateAccess> Project::GetGateAccess(const std::string&) {
    RefuseKind("GateAccess", "GetGateAccess");
}

std::shared_ptr<GateAccess> Project::GetGateAccess(const GlobalId&) {
    RefuseKind("GateAccess", "GetGateAccess");
}

std::vector<std::shared_ptr<GateAccess>> Project::GetGateAccesses() {
    RefuseKind("GateAccess", "GetGateAccesses");
}

std::shared_ptr<InstantaneousDensityMapQuery> Project::CreateInstantaneousDensityMapQuery(const std::string&,
                                                                                          const GlobalId&) {
    RefuseKind("InstantaneousDensityMapQuery", "CreateInstantaneousDensityMapQuery");
}

std::shared_ptr<InstantaneousDensityMapQuery> Project::GetInstantaneousDensityMapQuery(const std::string&) {
    RefuseKind("InstantaneousDensityMapQuery", "GetInstantaneousDensityMapQuery");
}

std::shared_ptr<InstantaneousDensityMapQuery> Project::GetInstantaneousDensityMapQuery(const GlobalId&) {
    RefuseKind("InstantaneousDensityMapQuery", "GetInstantaneousDensityMapQuery");
}

std::vector<std::shared_ptr<InstantaneousDensityMapQuery>> Project::GetInstantaneousDensityMapQueries() {
    RefuseKind("InstantaneousDensityMapQuery", "GetInstantaneousDensityMapQueries");
}

std::shared_ptr<InstantaneousProximityMapQuery> Project::CreateInstantaneousProximityMapQuery(const std::string&,
                                                                                              const GlobalId&) {
    RefuseKind("InstantaneousProximityMapQuery", "CreateInstantaneousProximityMapQuery");
}

std::shared_ptr<InstantaneousProximityMapQuery> Project::GetInstantaneousProximityMapQuery(const std::string&) {
    RefuseKind("InstantaneousProximityMapQuery", "GetInstantaneousProximityMapQuery");
}

std::shared_ptr<InstantaneousProximityMapQuery> Project::GetInstantaneousProximityMapQuery(const GlobalId&) {
    RefuseKind("InstantaneousProximityMapQuery", "GetInstantaneousProximityMapQuery");
}

std::vector<std::shared_ptr<InstantaneousProximityMapQuery>> Project::GetInstantaneousProximityMapQueries() {
    RefuseKind("InstantaneousProximityMapQuery", "GetInstantaneousProximityMapQueries");
}

std::shared_ptr<Journey> Project::CreateJourney(const std::string&) {
    RefuseKind("Journey", "CreateJourney");
}

std::shared_ptr<Journey> Project::GetJourney(const std::string&) {
    RefuseKind("Journey", "GetJourney");
}

std::shared_ptr<Journey> Project::GetJourney(const GlobalId&) {
    RefuseKind("Journey", "GetJourney");
}

std::vector<std::shared_ptr<Journey>> Project::GetJourneys() {
    RefuseKind("Journey", "GetJourneys");
}

std::shared_ptr<Link> Project::CreateLink(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Link", "CreateLink");
}

std::shared_ptr<Link> Project::GetLink(const std::string&) {
    RefuseKind("Link", "GetLink");
}

std::shared_ptr<Link> Project::GetLink(const GlobalId&) {
    RefuseKind("Link", "GetLink");
}

std::vector<std::shared_ptr<Link>> Project::GetLinks() {
    RefuseKind("Link", "GetLinks");
}

std::shared_ptr<MaxDensityMapQuery> Project::CreateMaxDensityMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("MaxDensityMapQuery", "CreateMaxDensityMapQuery");
}

std::shared_ptr<MaxDensityMapQuery> Project::GetMaxDensityMapQuery(const std::string&) {
    RefuseKind("MaxDensityMapQuery", "GetMaxDensityMapQuery");
}

std::shared_ptr<MaxDensityMapQuery> Project::GetMaxDensityMapQuery(const GlobalId&) {
    RefuseKind("MaxDensityMapQuery", "GetMaxDensityMapQuery");
}

std::vector<std::shared_ptr<MaxDensityMapQuery>> Project::GetMaxDensityMapQueries() {
    RefuseKind("MaxDensityMapQuery", "GetMaxDensityMapQueries");
}

std::shared_ptr<MaximumProximityMapQuery> Project::CreateMaximumProximityMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("MaximumProximityMapQuery", "CreateMaximumProximityMapQuery");
}

std::shared_ptr<MaximumProximityMapQuery> Project::GetMaximumProximityMapQuery(const std::string&) {
    RefuseKind("MaximumProximityMapQuery", "GetMaximumProximityMapQuery");
}

std::shared_ptr<MaximumProximityMapQuery> Project::GetMaximumProximityMapQuery(const GlobalId&) {
    RefuseKind("MaximumProximityMapQuery", "GetMaximumProximityMapQuery");
}

std::vector<std::shared_ptr<MaximumProximityMapQuery>> Project::GetMaximumProximityMapQueries() {
    RefuseKind("MaximumProximityMapQuery", "GetMaximumProximityMapQueries");
}

std::shared_ptr<Network> Project::CreateNetwork(const std::string&) {
    RefuseKind("Network", "CreateNetwork");
}

std::shared_ptr<Network> Project::GetNetwork(const std::string&) {
    RefuseKind("Network", "GetNetwork");
}

std::shared_ptr<Network> Project::GetNetwork(const GlobalId&) {
    RefuseKind("Network", "GetNetwork");
}

std::vector<std::shared_ptr<Network>> Project::GetNetworks() {
    RefuseKind("Network", "GetNetworks");
}

std::shared_ptr<NetworkObject> Project::GetNetworkObject(const std::string&) {
    RefuseKind("NetworkObject", "GetNetworkObject");
}

std::shared_ptr<NetworkObject> Project::GetNetworkObject(const GlobalId&) {
    RefuseKind("NetworkObject", "GetNetworkObject");
}

std::vector<std::shared_ptr<NetworkObject>> Project::GetNetworkObjects() {
    RefuseKind("NetworkObject", "GetNetworkObjects");
}

std::shared_ptr<NonZeroAverageDensityMapQuery> Project::CreateNonZeroAverageDensityMapQuery(const std::string&,
                                                                                            const GlobalId&) {
    RefuseKind("NonZeroAverageDensityMapQuery", "CreateNonZeroAverageDensityMapQuery");
}

std::shared_ptr<NonZeroAverageDensityMapQuery> Project::GetNonZeroAverageDensityMapQuery(const std::string&) {
    RefuseKind("NonZeroAverageDensityMapQuery", "GetNonZeroAverageDensityMapQuery");
}

std::shared_ptr<NonZeroAverageDensityMapQuery> Project::GetNonZeroAverageDensityMapQuery(const GlobalId&) {
    RefuseKind("NonZeroAverageDensityMapQuery", "GetNonZeroAverageDensityMapQuery");
}

std::vector<std::shared_ptr<NonZeroAverageDensityMapQuery>> Project::GetNonZeroAverageDensityMapQueries() {
    RefuseKind("NonZeroAverageDensityMapQuery", "GetNonZeroAverageDensityMapQueries");
}

std::shared_ptr<Path> Project::CreatePath(const std::string&, const std::shared_ptr<PolylineGeometry>&) {
    RefuseKind("Path", "CreatePath");
}

std::shared_ptr<Path> Project::GetPath(const std::string&) {
    RefuseKind("Path", "GetPath");
}

std::shared_ptr<Path> Project::GetPath(const GlobalId&) {
    RefuseKind("Path", "GetPath");
}

std::vector<std::shared_ptr<Path>> Project::GetPaths() {
    RefuseKind("Path", "GetPaths");
}

std::shared_ptr<Perimeter> Project::CreatePerimeter(const std::string&) {
    RefuseKind("Perimeter", "CreatePerimeter");
}

std::shared_ptr<Perimeter> Project::GetPerimeter(const std::string&) {
    RefuseKind("Perimeter", "GetPerimeter");
}

std::shared_ptr<Perimeter> Project::GetPerimeter(const GlobalId&) {
    RefuseKind("Perimeter", "GetPerimeter");
}

std::vector<std::shared_ptr<Perimeter>> Project::GetPerimeters() {
    RefuseKind("Perimeter", "GetPerimeters");
}

std::shared_ptr<PopulationCountGraphQuery> Project::CreatePopulationCountGraphQuery(const std::string&,
                                                                                    const GlobalId&) {
    RefuseKind("PopulationCountGraphQuery", "CreatePopulationCountGraphQuery");
}

std::shared_ptr<PopulationCountGraphQuery> Project::GetPopulationCountGraphQuery(const std::string&) {
    RefuseKind("PopulationCountGraphQuery", "GetPopulationCountGraphQuery");
}

std::shared_ptr<PopulationCountGraphQuery> Project::GetPopulationCountGraphQuery(const GlobalId&) {
    RefuseKind("PopulationCountGraphQuery", "GetPopulationCountGraphQuery");
}

std::vector<std::shared_ptr<PopulationCountGraphQuery>> Project::GetPopulationCountGraphQueries() {
    RefuseKind("PopulationCountGraphQuery", "GetPopulationCountGraphQueries");
}

std::shared_ptr<Portal> Project::CreatePortal(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Portal", "CreatePortal");
}

std::shared_ptr<Portal> Project::GetPortal(const std::string&) {
    RefuseKind("Portal", "GetPortal");
}

std::shared_ptr<Portal> Project::GetPortal(const GlobalId&) {
    RefuseKind("Portal", "GetPortal");
}

std::vector<std::shared_ptr<Portal>> Project::GetPortals() {
    RefuseKind("Portal", "GetPortals");
}

std::shared_ptr<Profile> Project::CreateProfile(const std::string&) {
    RefuseKind("Profile", "CreateProfile");
}

std::shared_ptr<Profile> Project::GetProfile(const std::string&) {
    RefuseKind("Profile", "GetProfile");
}

std::shared_ptr<Profile> Project::GetProfile(const GlobalId&) {
    RefuseKind("Profile", "GetProfile");
}

std::vector<std::shared_ptr<Profile>> Project::GetProfiles() {
    RefuseKind("Profile", "GetProfiles");
}

std::shared_ptr<Ramp> Project::CreateRamp(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Ramp", "CreateRamp");
}

std::shared_ptr<Ramp> Project::GetRamp(const std::string&) {
    RefuseKind("Ramp", "GetRamp");
}

std::shared_ptr<Ramp> Project::GetRamp(const GlobalId&) {
    RefuseKind("Ramp", "GetRamp");
}

std::vector<std::shared_ptr<Ramp>> Project::GetRamps() {
    RefuseKind("Ramp", "GetRamps");
}

std::shared_ptr<RouteBank> Project::CreateRouteBank(const std::string&) {
    RefuseKind("RouteBank", "CreateRouteBank");
}

std::shared_ptr<RouteBank> Project::GetRouteBank(const std::string&) {
    RefuseKind("RouteBank", "GetRouteBank");
}

std::shared_ptr<RouteBank> Project::GetRouteBank(const GlobalId&) {
    RefuseKind("RouteBank", "GetRouteBank");
}

std::vector<std::shared_ptr<RouteBank>> Project::GetRouteBanks() {
    RefuseKind("RouteBank", "GetRouteBanks");
}

std::shared_ptr<SceneObject> Project::GetSceneObject(const std::string&) {
    RefuseKind("SceneObject", "GetSceneObject");
}

std::shared_ptr<SceneObject> Project::GetSceneObject(const GlobalId&) {
    RefuseKind("SceneObject", "GetSceneObject");
}

std::vector<std::shared_ptr<SceneObject>> Project::GetSceneObjects() {
    RefuseKind("SceneObject", "GetSceneObjects");
}

std::shared_ptr<Server> Project::CreateServer(const std::string&, const std::shared_ptr<PolylineGeometry>&) {
    RefuseKind("Server", "CreateServer");
}

std::shared_ptr<Server> Project::CreateServer(const std::string&, const std::vector<Vec3d>&) {
    RefuseKind("Server", "CreateServer");
}

std::shared_ptr<Server> Project::GetServer(const std::string&) {
    RefuseKind("Server", "GetServer");
}

std::shared_ptr<Server> Project::GetServer(const GlobalId&) {
    RefuseKind("Server", "GetServer");
}

std::vector<std::shared_ptr<Server>> Project::GetServers() {
    RefuseKind("Server", "GetServers");
}

std::shared_ptr<ServerAccess> Project::CreateServerAccess(const std::string&) {
    RefuseKind("ServerAccess", "CreateServerAccess");
}

std::shared_ptr<ServerAccess> Project::GetServerAccess(const std::string&) {
    RefuseKind("ServerAccess", "GetServerAccess");
}

std::shared_ptr<ServerAccess> Project::GetServerAccess(const GlobalId&) {
    RefuseKind("ServerAccess", "GetServerAccess");
}

std::vector<std::shared_ptr<ServerAccess>> Project::GetServerAccesses() {
    RefuseKind("ServerAccess", "GetServerAccesses");
}

std::shared_ptr<ServerSummaryTableQuery> Project::CreateServerSummaryTableQuery(const std::string&) {
    RefuseKind("ServerSummaryTableQuery", "CreateServerSummaryTableQuery");
}

std::shared_ptr<ServerSummaryTableQuery> Project::GetServerSummaryTableQuery(const std::string&) {
    RefuseKind("ServerSummaryTableQuery", "GetServerSummaryTableQuery");
}

std::shared_ptr<ServerSummaryTableQuery> Project::GetServerSummaryTableQuery(const GlobalId&) {
    RefuseKind("ServerSummaryTableQuery", "GetServerSummaryTableQuery");
}

std::vector<std::shared_ptr<ServerSummaryTableQuery>> Project::GetServerSummaryTableQueries() {
    RefuseKind("ServerSummaryTableQuery", "GetServerSummaryTableQueries");
}

std::shared_ptr<SimulationOriginDestinationCountTableQuery> Project::CreateSimulationOriginDestinationCountTableQuery(
    const std::string&, const GlobalId&) {
    RefuseKind("SimulationOriginDestinationCountTableQuery", "CreateSimulationOriginDestinationCountTableQuery");
}

std::shared_ptr<SimulationOriginDestinationCountTableQuery> Project::GetSimulationOriginDestinationCountTableQuery(
    const std::string&) {
    RefuseKind("SimulationOriginDestinationCountTableQuery", "GetSimulationOriginDestinationCountTableQuery");
}

std::shared_ptr<SimulationOriginDestinationCountTableQuery> Project::GetSimulationOriginDestinationCountTableQuery(
    const GlobalId&) {
    RefuseKind("SimulationOriginDestinationCountTableQuery", "GetSimulationOriginDestinationCountTableQuery");
}

std::vector<std::shared_ptr<SimulationOriginDestinationCountTableQuery>>
Project::GetSimulationOriginDestinationCountTableQueries() {
    RefuseKind("SimulationOriginDestinationCountTableQuery", "GetSimulationOriginDestinationCountTableQueries");
}

std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>
Project::CreateSimulationOriginDestinationSocialCostTableQuery(const std::string&, const GlobalId&) {
    RefuseKind("SimulationOriginDestinationSocialCostTableQuery",
               "CreateSimulationOriginDestinationSocialCostTableQuery");
}

std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>
Project::GetSimulationOriginDestinationSocialCostTableQuery(const std::string&) {
    RefuseKind("SimulationOriginDestinationSocialCostTableQuery", "GetSimulationOriginDestinationSocialCostTableQuery");
}

std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>
Project::GetSimulationOriginDestinationSocialCostTableQuery(const GlobalId&) {
    RefuseKind("SimulationOriginDestinationSocialCostTableQuery", "GetSimulationOriginDestinationSocialCostTableQuery");
}

std::vector<std::shared_ptr<SimulationOriginDestinationSocialCostTableQuery>>
Project::GetSimulationOriginDestinationSocialCostTableQueries() {
    RefuseKind("SimulationOriginDestinationSocialCostTableQuery",
               "GetSimulationOriginDestinationSocialCostTableQueries");
}

std::shared_ptr<SimulationOriginDestinationTimeTableQuery> Project::CreateSimulationOriginDestinationTimeTableQuery(
    const std::string&, const GlobalId&) {
    RefuseKind("SimulationOriginDestinationTimeTableQuery", "CreateSimulationOriginDestinationTimeTableQuery");
}

std::shared_ptr<SimulationOriginDestinationTimeTableQuery> Project::GetSimulationOriginDestinationTimeTableQuery(
    const std::string&) {
    RefuseKind("SimulationOriginDestinationTimeTableQuery", "GetSimulationOriginDestinationTimeTableQuery");
}

std::shared_ptr<SimulationOriginDestinationTimeTableQuery> Project::GetSimulationOriginDestinationTimeTableQuery(
    const GlobalId&) {
    RefuseKind("SimulationOriginDestinationTimeTableQuery", "GetSimulationOriginDestinationTimeTableQuery");
}

std::vector<std::shared_ptr<SimulationOriginDestinationTimeTableQuery>>
Project::GetSimulationOriginDestinationTimeTableQueries() {
    RefuseKind("SimulationOriginDestinationTimeTableQuery", "GetSimulationOriginDestinationTimeTableQueries");
}

std::shared_ptr<SimulationRun> Project::CreateSimulationRun(const std::string&) {
    RefuseKind("SimulationRun", "CreateSimulationRun");
}

std::shared_ptr<SimulationRun> Project::GetSimulationRun(const std::string&) {
    RefuseKind("SimulationRun", "GetSimulationRun");
}

std::shared_ptr<SimulationRun> Project::GetSimulationRun(const GlobalId&) {
    RefuseKind("SimulationRun", "GetSimulationRun");
}

std::vector<std::shared_ptr<SimulationRun>> Project::GetSimulationRuns() {
    RefuseKind("SimulationRun", "GetSimulationRuns");
}

std::shared_ptr<Stair> Project::CreateStair(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Stair", "CreateStair");
}

std::shared_ptr<Stair> Project::GetStair(const std::string&) {
    RefuseKind("Stair", "GetStair");
}

std::shared_ptr<Stair> Project::GetStair(const GlobalId&) {
    RefuseKind("Stair", "GetStair");
}

std::vector<std::shared_ptr<Stair>> Project::GetStairs() {
    RefuseKind("Stair", "GetStairs");
}

std::shared_ptr<StaticCostMapQuery> Project::CreateStaticCostMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("StaticCostMapQuery", "CreateStaticCostMapQuery");
}

std::shared_ptr<StaticCostMapQuery> Project::GetStaticCostMapQuery(const std::string&) {
    RefuseKind("StaticCostMapQuery", "GetStaticCostMapQuery");
}

std::shared_ptr<StaticCostMapQuery> Project::GetStaticCostMapQuery(const GlobalId&) {
    RefuseKind("StaticCostMapQuery", "GetStaticCostMapQuery");
}

std::vector<std::shared_ptr<StaticCostMapQuery>> Project::GetStaticCostMapQueries() {
    RefuseKind("StaticCostMapQuery", "GetStaticCostMapQueries");
}

std::shared_ptr<StaticDistanceMapQuery> Project::CreateStaticDistanceMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("StaticDistanceMapQuery", "CreateStaticDistanceMapQuery");
}

std::shared_ptr<StaticDistanceMapQuery> Project::GetStaticDistanceMapQuery(const std::string&) {
    RefuseKind("StaticDistanceMapQuery", "GetStaticDistanceMapQuery");
}

std::shared_ptr<StaticDistanceMapQuery> Project::GetStaticDistanceMapQuery(const GlobalId&) {
    RefuseKind("StaticDistanceMapQuery", "GetStaticDistanceMapQuery");
}

std::vector<std::shared_ptr<StaticDistanceMapQuery>> Project::GetStaticDistanceMapQueries() {
    RefuseKind("StaticDistanceMapQuery", "GetStaticDistanceMapQueries");
}

std::shared_ptr<TallyChange> Project::CreateTallyChange(const std::string&) {
    RefuseKind("TallyChange", "CreateTallyChange");
}

std::shared_ptr<TallyChange> Project::GetTallyChange(const std::string&) {
    RefuseKind("TallyChange", "GetTallyChange");
}

std::shared_ptr<TallyChange> Project::GetTallyChange(const GlobalId&) {
    RefuseKind("TallyChange", "GetTallyChange");
}

std::vector<std::shared_ptr<TallyChange>> Project::GetTallyChanges() {
    RefuseKind("TallyChange", "GetTallyChanges");
}

std::shared_ptr<TallyGraphQuery> Project::CreateTallyGraphQuery(const std::string&, const GlobalId&) {
    RefuseKind("TallyGraphQuery", "CreateTallyGraphQuery");
}

std::shared_ptr<TallyGraphQuery> Project::CreateTallyGraphQuery(const std::string&, const std::vector<GlobalId>&) {
    RefuseKind("TallyGraphQuery", "CreateTallyGraphQuery");
}

std::shared_ptr<TallyGraphQuery> Project::GetTallyGraphQuery(const std::string&) {
    RefuseKind("TallyGraphQuery", "GetTallyGraphQuery");
}

std::shared_ptr<TallyGraphQuery> Project::GetTallyGraphQuery(const GlobalId&) {
    RefuseKind("TallyGraphQuery", "GetTallyGraphQuery");
}

std::vector<std::shared_ptr<TallyGraphQuery>> Project::GetTallyGraphQueries() {
    RefuseKind("TallyGraphQuery", "GetTallyGraphQueries");
}

std::shared_ptr<TallyObject> Project::CreateTallyObject(const std::string&) {
    RefuseKind("TallyObject", "CreateTallyObject");
}

std::shared_ptr<TallyObject> Project::GetTallyObject(const std::string&) {
    RefuseKind("TallyObject", "GetTallyObject");
}

std::shared_ptr<TallyObject> Project::GetTallyObject(const GlobalId&) {
    RefuseKind("TallyObject", "GetTallyObject");
}

std::vector<std::shared_ptr<TallyObject>> Project::GetTallyObjects() {
    RefuseKind("TallyObject", "GetTallyObjects");
}

std::shared_ptr<TimeAboveDensityMapQuery> Project::CreateTimeAboveDensityMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("TimeAboveDensityMapQuery", "CreateTimeAboveDensityMapQuery");
}

std::shared_ptr<TimeAboveDensityMapQuery> Project::GetTimeAboveDensityMapQuery(const std::string&) {
    RefuseKind("TimeAboveDensityMapQuery", "GetTimeAboveDensityMapQuery");
}

std::shared_ptr<TimeAboveDensityMapQuery> Project::GetTimeAboveDensityMapQuery(const GlobalId&) {
    RefuseKind("TimeAboveDensityMapQuery", "GetTimeAboveDensityMapQuery");
}

std::vector<std::shared_ptr<TimeAboveDensityMapQuery>> Project::GetTimeAboveDensityMapQueries() {
    RefuseKind("TimeAboveDensityMapQuery", "GetTimeAboveDensityMapQueries");
}

std::shared_ptr<TimeInProximityMapQuery> Project::CreateTimeInProximityMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("TimeInProximityMapQuery", "CreateTimeInProximityMapQuery");
}

std::shared_ptr<TimeInProximityMapQuery> Project::GetTimeInProximityMapQuery(const std::string&) {
    RefuseKind("TimeInProximityMapQuery", "GetTimeInProximityMapQuery");
}

std::shared_ptr<TimeInProximityMapQuery> Project::GetTimeInProximityMapQuery(const GlobalId&) {
    RefuseKind("TimeInProximityMapQuery", "GetTimeInProximityMapQuery");
}

std::vector<std::shared_ptr<TimeInProximityMapQuery>> Project::GetTimeInProximityMapQueries() {
    RefuseKind("TimeInProximityMapQuery", "GetTimeInProximityMapQueries");
}

std::shared_ptr<TimeObject> Project::CreateTimeObject(const std::string&) {
    RefuseKind("TimeObject", "CreateTimeObject");
}

std::shared_ptr<TimeObject> Project::GetTimeObject(const std::string&) {
    RefuseKind("TimeObject", "GetTimeObject");
}

std::shared_ptr<TimeObject> Project::GetTimeObject(const GlobalId&) {
    RefuseKind("TimeObject", "GetTimeObject");
}

std::vector<std::shared_ptr<TimeObject>> Project::GetTimeObjects() {
    RefuseKind("TimeObject", "GetTimeObjects");
}

std::shared_ptr<TimeOccupiedMapQuery> Project::CreateTimeOccupiedMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("TimeOccupiedMapQuery", "CreateTimeOccupiedMapQuery");
}

std::shared_ptr<TimeOccupiedMapQuery> Project::GetTimeOccupiedMapQuery(const std::string&) {
    RefuseKind("TimeOccupiedMapQuery", "GetTimeOccupiedMapQuery");
}

std::shared_ptr<TimeOccupiedMapQuery> Project::GetTimeOccupiedMapQuery(const GlobalId&) {
    RefuseKind("TimeOccupiedMapQuery", "GetTimeOccupiedMapQuery");
}

std::vector<std::shared_ptr<TimeOccupiedMapQuery>> Project::GetTimeOccupiedMapQueries() {
    RefuseKind("TimeOccupiedMapQuery", "GetTimeOccupiedMapQueries");
}

std::shared_ptr<TimeUntilClearMapQuery> Project::CreateTimeUntilClearMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("TimeUntilClearMapQuery", "CreateTimeUntilClearMapQuery");
}

std::shared_ptr<TimeUntilClearMapQuery> Project::GetTimeUntilClearMapQuery(const std::string&) {
    RefuseKind("TimeUntilClearMapQuery", "GetTimeUntilClearMapQuery");
}

std::shared_ptr<TimeUntilClearMapQuery> Project::GetTimeUntilClearMapQuery(const GlobalId&) {
    RefuseKind("TimeUntilClearMapQuery", "GetTimeUntilClearMapQuery");
}

std::vector<std::shared_ptr<TimeUntilClearMapQuery>> Project::GetTimeUntilClearMapQueries() {
    RefuseKind("TimeUntilClearMapQuery", "GetTimeUntilClearMapQueries");
}

std::shared_ptr<Timetable> Project::CreateTimetable(const std::string&) {
    RefuseKind("Timetable", "CreateTimetable");
}

std::shared_ptr<Timetable> Project::GetTimetable(const std::string&) {
    RefuseKind("Timetable", "GetTimetable");
}

std::shared_ptr<Timetable> Project::GetTimetable(const GlobalId&) {
    RefuseKind("Timetable", "GetTimetable");
}

std::vector<std::shared_ptr<Timetable>> Project::GetTimetables() {
    RefuseKind("Timetable", "GetTimetables");
}

std::shared_ptr<Token> Project::CreateToken(const std::string&) {
    RefuseKind("Token", "CreateToken");
}

std::shared_ptr<Token> Project::GetToken(const std::string&) {
    RefuseKind("Token", "GetToken");
}

std::shared_ptr<Token> Project::GetToken(const GlobalId&) {
    RefuseKind("Token", "GetToken");
}

std::vector<std::shared_ptr<Token>> Project::GetTokens() {
    RefuseKind("Token", "GetTokens");
}

std::shared_ptr<Transform> Project::CreateTransform(const std::string&) {
    RefuseKind("Transform", "CreateTransform");
}

std::shared_ptr<Transform> Project::GetTransform(const std::string&) {
    RefuseKind("Transform", "GetTransform");
}

std::shared_ptr<Transform> Project::GetTransform(const GlobalId&) {
    RefuseKind("Transform", "GetTransform");
}

std::vector<std::shared_ptr<Transform>> Project::GetTransforms() {
    RefuseKind("Transform", "GetTransforms");
}

std::shared_ptr<TriggerObject> Project::CreateTriggerObject(const std::string&) {
    RefuseKind("TriggerObject", "CreateTriggerObject");
}

std::shared_ptr<TriggerObject> Project::GetTriggerObject(const std::string&) {
    RefuseKind("TriggerObject", "GetTriggerObject");
}

std::shared_ptr<TriggerObject> Project::GetTriggerObject(const GlobalId&) {
    RefuseKind("TriggerObject", "GetTriggerObject");
}

std::vector<std::shared_ptr<TriggerObject>> Project::GetTriggerObjects() {
    RefuseKind("TriggerObject", "GetTriggerObjects");
}

std::shared_ptr<Vehicle> Project::CreateVehicle(const std::string&) {
    RefuseKind("Vehicle", "CreateVehicle");
}

std::shared_ptr<Vehicle> Project::GetVehicle(const std::string&) {
    RefuseKind("Vehicle", "GetVehicle");
}

std::shared_ptr<Vehicle> Project::GetVehicle(const GlobalId&) {
    RefuseKind("Vehicle", "GetVehicle");
}

std::vector<std::shared_ptr<Vehicle>> Project::GetVehicles() {
    RefuseKind("Vehicle", "GetVehicles");
}

std::shared_ptr<VisionCountMapQuery> Project::CreateVisionCountMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("VisionCountMapQuery", "CreateVisionCountMapQuery");
}

std::shared_ptr<VisionCountMapQuery> Project::GetVisionCountMapQuery(const std::string&) {
    RefuseKind("VisionCountMapQuery", "GetVisionCountMapQuery");
}

std::shared_ptr<VisionCountMapQuery> Project::GetVisionCountMapQuery(const GlobalId&) {
    RefuseKind("VisionCountMapQuery", "GetVisionCountMapQuery");
}

std::vector<std::shared_ptr<VisionCountMapQuery>> Project::GetVisionCountMapQueries() {
    RefuseKind("VisionCountMapQuery", "GetVisionCountMapQueries");
}

std::shared_ptr<VisionTimeAboveCountMapQuery> Project::CreateVisionTimeAboveCountMapQuery(const std::string&,
                                                                                          const GlobalId&) {
    RefuseKind("VisionTimeAboveCountMapQuery", "CreateVisionTimeAboveCountMapQuery");
}

std::shared_ptr<VisionTimeAboveCountMapQuery> Project::GetVisionTimeAboveCountMapQuery(const std::string&) {
    RefuseKind("VisionTimeAboveCountMapQuery", "GetVisionTimeAboveCountMapQuery");
}

std::shared_ptr<VisionTimeAboveCountMapQuery> Project::GetVisionTimeAboveCountMapQuery(const GlobalId&) {
    RefuseKind("VisionTimeAboveCountMapQuery", "GetVisionTimeAboveCountMapQuery");
}

std::vector<std::shared_ptr<VisionTimeAboveCountMapQuery>> Project::GetVisionTimeAboveCountMapQueries() {
    RefuseKind("VisionTimeAboveCountMapQuery", "GetVisionTimeAboveCountMapQueries");
}

std::shared_ptr<VisionTimeMapQuery> Project::CreateVisionTimeMapQuery(const std::string&, const GlobalId&) {
    RefuseKind("VisionTimeMapQuery", "CreateVisionTimeMapQuery");
}

std::shared_ptr<VisionTimeMapQuery> Project::GetVisionTimeMapQuery(const std::string&) {
    RefuseKind("VisionTimeMapQuery", "GetVisionTimeMapQuery");
}

std::shared_ptr<VisionTimeMapQuery> Project::GetVisionTimeMapQuery(const GlobalId&) {
    RefuseKind("VisionTimeMapQuery", "GetVisionTimeMapQuery");
}

std::vector<std::shared_ptr<VisionTimeMapQuery>> Project::GetVisionTimeMapQueries() {
    RefuseKind("VisionTimeMapQuery", "GetVisionTimeMapQueries");
}

std::shared_ptr<Visual> Project::CreateVisual(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Visual", "CreateVisual");
}

std::shared_ptr<Visual> Project::GetVisual(const std::string&) {
    RefuseKind("Visual", "GetVisual");
}

std::shared_ptr<Visual> Project::GetVisual(const GlobalId&) {
    RefuseKind("Visual", "GetVisual");
}

std::vector<std::shared_ptr<Visual>> Project::GetVisuals() {
    RefuseKind("Visual", "GetVisuals");
}

std::shared_ptr<Volume> Project::CreateVolume(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("Volume", "CreateVolume");
}

std::shared_ptr<Volume> Project::GetVolume(const std::string&) {
    RefuseKind("Volume", "GetVolume");
}

std::shared_ptr<Volume> Project::GetVolume(const GlobalId&) {
    RefuseKind("Volume", "GetVolume");
}

std::vector<std::shared_ptr<Volume>> Project::GetVolumes() {
    RefuseKind("Volume", "GetVolumes");
}

std::shared_ptr<VolumeDensityGraphQuery> Project::CreateVolumeDensityGraphQuery(const std::string&, const GlobalId&) {
    RefuseKind("VolumeDensityGraphQuery", "CreateVolumeDensityGraphQuery");
}

std::shared_ptr<VolumeDensityGraphQuery> Project::CreateVolumeDensityGraphQuery(const std::string&,
                                                                                const std::vector<GlobalId>&) {
    RefuseKind("VolumeDensityGraphQuery", "CreateVolumeDensityGraphQuery");
}

std::shared_ptr<VolumeDensityGraphQuery> Project::GetVolumeDensityGraphQuery(const std::string&) {
    RefuseKind("VolumeDensityGraphQuery", "GetVolumeDensityGraphQuery");
}

std::shared_ptr<VolumeDensityGraphQuery> Project::GetVolumeDensityGraphQuery(const GlobalId&) {
    RefuseKind("VolumeDensityGraphQuery", "GetVolumeDensityGraphQuery");
}

std::vector<std::shared_ptr<VolumeDensityGraphQuery>> Project::GetVolumeDensityGraphQueries() {
    RefuseKind("VolumeDensityGraphQuery", "GetVolumeDensityGraphQueries");
}

std::shared_ptr<WaitSpace> Project::CreateWaitSpace(const std::string&, const std::shared_ptr<MeshGeometry>&) {
    RefuseKind("WaitSpace", "CreateWaitSpace");
}

std::shared_ptr<WaitSpace> Project::GetWaitSpace(const std::string&) {
    RefuseKind("WaitSpace", "GetWaitSpace");
}

std::shared_ptr<WaitSpace> Project::GetWaitSpace(const GlobalId&) {
    RefuseKind("WaitSpace", "GetWaitSpace");
}

std::vector<std::shared_ptr<WaitSpace>> Project::GetWaitSpaces() {
    RefuseKind("WaitSpace", "GetWaitSpaces");
}

std::shared_ptr<WalkableObject> Project::GetWalkableObject(const std::string&) {
    RefuseKind("WalkableObject", "GetWalkableObject");
}

std::shared_ptr<WalkableObject> Project::GetWalkableObject(const GlobalId&) {
    RefuseKind("WalkableObject", "GetWalkableObject");
}

std::vector<std::shared_ptr<WalkableObject>> Project::GetWalkableObjects() {
    RefuseKind("WalkableObject", "GetWalkableObjects");
}

std::shared_ptr<Zone> Project::CreateZone(const std::string&, const std::vector<GlobalId>&) {
    RefuseKind("Zone", "CreateZone");
}

std::shared_ptr<Zone> Project::GetZone(const std::string&) {
    RefuseKind("Zone", "GetZone");
}

std::shared_ptr<Zone> Project::GetZone(const GlobalId&) {
    RefuseKind("Zone", "GetZone");
}

std::vector<std::shared_ptr<Zone>> Project::GetZones() {
    RefuseKind("Zone", "GetZones");
}

}  // namespace Quorvix
