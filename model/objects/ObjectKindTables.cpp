#include "model/objects/ObjectKindTables.h"

#include "model/objects/SimObjectType.h"

namespace {

using Indexes = std::vector<std::int32_t>;

// The table of each query sub-kind 1..51 (0 unused).
template <class... Ts>
struct QueryTables {
    static std::uint64_t Append(const ObjectKindTables& tables, int subKind, Indexes& indexes)
    {
        using Appender = std::uint64_t (*)(const ObjectKindTables&, Indexes&);
        static constexpr Appender S_appenders[] = {
            nullptr, [](const ObjectKindTables& t, Indexes& v) { return t.AppendKindIndexes<Ts>(v); }...};
        if (subKind < 1 || subKind >= static_cast<int>(std::size(S_appenders)))
            return 0;
        return S_appenders[subKind](tables, indexes);
    }
};

using QueryTablesBySubKind = QueryTables<
    // Graph queries 1..10.
    query::CompositeGraphQuery, query::PopulationCountGraphQuery, query::FlowCountGraphQuery,
    query::CumulativeFlowCountGraphQuery, query::PerformanceGraphQuery, query::QueueCountGraphQuery,
    query::AgentDensityGraphQuery, query::RegionDensityGraphQuery, query::AgentSpeedRatioGraphQuery,
    query::TallyGraphQuery,
    // Map queries 11..31.
    query::AverageDensityMapQuery, query::NonZeroAverageDensityMapQuery, query::ExperiencedDensityMapQuery,
    query::MaxDensityMapQuery, query::InstantaneousDensityMapQuery, query::AgentPathMapQuery,
    query::AgentCountMapQuery, query::AgentClearanceDurationMapQuery, query::DensityDurationMapQuery,
    query::OccupiedDurationMapQuery, query::DurationUntilClearMapQuery, query::StaticAccessibilityMapQuery,
    query::StaticCostMapQuery, query::StaticDistanceMapQuery, query::VisionTimeMapQuery,
    query::VisionCountMapQuery, query::VisionTimeAboveCountMapQuery, query::DynamicPathMapQuery,
    query::MaximumProximityMapQuery, query::InstantaneousProximityMapQuery, query::TimeInProximityMapQuery,
    // Table queries 32..51.
    query::AreaODMatrixCountQuery, query::SimulationODMatrixCountQuery, query::SimulationODMatrixTimeQuery,
    query::SimulationODMatrixSocialCostQuery, query::AgentSummariesQuery, query::AgentTransitionsQuery,
    query::TimePerAreaQuery, query::TimePerTokenQuery, query::AgentLOSTimeQuery, query::TripTimeQuery,
    query::SocialCostQuery, query::ProcessTimesByAgentQuery, query::TimetableAgentSummariesQuery,
    query::PerformanceTableQuery, query::ServerSummariesQuery, query::StaticExpectedDemandODCountQuery,
    query::ElevatorWaitTimeQuery, query::ElevatorTripTimeQuery, query::ElevatorTimeWithoutServiceQuery,
    query::ProximityTableQuery>;

// Kinds whose listing ignores the sub-kind.
std::uint64_t AppendKindWithoutSubKinds(const ObjectKindTables& t, int kind, Indexes& v)
{
    switch (kind) {
    case SimObjectAgent: return t.AppendKindIndexes<Agent>(v);
    case SimObjectToken: return t.AppendKindIndexes<NamedToken>(v);
    case SimObjectTally: return t.AppendKindIndexes<TallyObject>(v);
    case SimObjectProfile: return t.AppendKindIndexes<Profile>(v);
    case SimObjectAgentAction: return t.AppendKindIndexes<AgentActionObject>(v);
    case SimObjectAgentTest: return t.AppendKindIndexes<AgentTestObject>(v);
    case SimObjectCamera: return t.AppendKindIndexes<CameraObject>(v);
    case SimObjectBookmark: return t.AppendKindIndexes<Bookmark>(v);
    case SimObjectDispatch: return t.AppendKindIndexes<Dispatch>(v);
    case SimObjectSimulationRun: return t.AppendKindIndexes<SimulationRun>(v);
    case SimObjectNamedAgentFilter: return t.AppendKindIndexes<query::NamedAgentFilter>(v);
    case SimObjectNamedTrip: return t.AppendKindIndexes<query::NamedTrip>(v);
    case SimObjectTrigger: return t.AppendKindIndexes<TriggerObject>(v);
    case SimObjectNetwork: return t.AppendKindIndexes<Network>(v);
    case SimObjectScript: return t.AppendKindIndexes<ScriptObject>(v);
    default: return 0;
    }
}

}  // namespace

std::uint64_t AppendIndexesOfType(const ObjectKindTables& t, int kind, Indexes& v)
{
    switch (kind) {
    case SimObjectActor: return t.AppendKindIndexes<Actor>(v);
    case SimObjectEvent: return t.AppendKindIndexes<Event>(v);
    case SimObjectGoal: return t.AppendKindIndexes<Goal>(v);
    case SimObjectWaypoint: return t.AppendKindIndexes<Waypoint>(v);
    case SimObjectGroup: return t.AppendKindIndexes<GroupObject>(v);
    case SimObjectQuery: return t.AppendKindIndexes<query::Query>(v);
    case SimObjectReferenceGeometry: return t.AppendKindIndexes<ReferenceGeometry>(v);
    default: return AppendKindWithoutSubKinds(t, kind, v);
    }
}

std::uint64_t AppendIndexesOfTypeAndSubType(const ObjectKindTables& t, int kind, int subKind, Indexes& v)
{
    switch (kind) {
    case SimObjectActor:
        switch (subKind) {
        case 2: return t.AppendKindIndexes<FloorActor>(v);
        case 3: return t.AppendKindIndexes<PortalActor>(v);
        case 4: return t.AppendKindIndexes<LinkActor>(v);
        case 5: return t.AppendKindIndexes<RampActor>(v);
        case 6: return t.AppendKindIndexes<StairActor>(v);
        case 7: return t.AppendKindIndexes<EscalatorActor>(v);
        case 8: return t.AppendKindIndexes<BarrierActor>(v);
        case 9: return t.AppendKindIndexes<VisOnlyActor>(v);
        case 12: return t.AppendKindIndexes<AvatarActor>(v);
        case 19: return t.AppendKindIndexes<PathActor>(v);
        case 20: return t.AppendKindIndexes<ServerActor>(v);
        case 22: return t.AppendKindIndexes<CordonActor>(v);
        case 23: return t.AppendKindIndexes<VolumeActor>(v);
        case 24: return t.AppendKindIndexes<ElevatorActor>(v);
        case 25: return t.AppendKindIndexes<WaitSpaceActor>(v);
        case 26: return t.AppendKindIndexes<BillboardActor>(v);
        default: return 0;
        }
    case SimObjectEvent:
        // Multi-driver events (7) have no table of their own.
        switch (subKind) {
        case 1: return t.AppendKindIndexes<GateEvent>(v);
        case 2: return t.AppendKindIndexes<ServerEvent>(v);
        case 3: return t.AppendKindIndexes<EvacuationEvent>(v);
        case 4: return t.AppendKindIndexes<ActionEvent>(v);
        case 5: return t.AppendKindIndexes<ReferenceTimeEvent>(v);
        case 6: return t.AppendKindIndexes<Timetable>(v);
        case 8: return t.AppendKindIndexes<WorkbenchEvacuationEvent>(v);
        case 9: return t.AppendKindIndexes<VehicleArrivalEvent>(v);
        case 10: return t.AppendKindIndexes<CirculateEvent>(v);
        case 11: return t.AppendKindIndexes<WorkbenchFactory>(v);
        case 12: return t.AppendKindIndexes<JourneyEvent>(v);
        case 13: return t.AppendKindIndexes<TallyEvent>(v);
        default: return 0;
        }
    case SimObjectGoal:
        // Seek-zone goals share sub-kind 1 but are not listed under it.
        switch (subKind) {
        case 0: return t.AppendKindIndexes<SeekableGoal>(v);
        case 1: return t.AppendKindIndexes<EvacZoneGoal>(v);
        default: return 0;
        }
    case SimObjectWaypoint:
        // The channel table also holds portal waypoints and boarding channels.
        switch (subKind) {
        case 0: return t.AppendKindIndexes<Channel>(v);
        case 1: return t.AppendKindIndexes<PortalWaypoint>(v);
        case 2: return t.AppendKindIndexes<ServerWaypoint>(v);
        case 3: return t.AppendKindIndexes<WaitSpaceWaypoint>(v);
        default: return 0;
        }
    case SimObjectGroup:
        switch (subKind) {
        case 0: return t.AppendKindIndexes<Zone>(v);
        case 1: return t.AppendKindIndexes<Perimeter>(v);
        case 2: return t.AppendKindIndexes<RouteBank>(v);
        case 3: return t.AppendKindIndexes<ElevatorBank>(v);
        case 4: return t.AppendKindIndexes<Collection>(v);
        case 5: return t.AppendKindIndexes<TransformGroup>(v);
        default: return 0;
        }
    case SimObjectQuery:
        return QueryTablesBySubKind::Append(t, subKind, v);
    case SimObjectReferenceGeometry:
        switch (subKind) {
        case 0: return t.AppendKindIndexes<GenericReferenceGeometry>(v);
        case 1: return t.AppendKindIndexes<DrawingReferenceGeometry>(v);
        case 2: return t.AppendKindIndexes<IfcReferenceGeometry>(v);
        case 3: return t.AppendKindIndexes<PdfImageLayerReferenceGeometry>(v);
        default: return 0;
        }
    default:
        return AppendKindWithoutSubKinds(t, kind, v);
    }
}
