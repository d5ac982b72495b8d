#pragma once

// Per-kind object tables of the object database.
//
// Beside its index, GlobalID and name maps the database keeps one ordered
// table (object index -> non-owning typed pointer) per project-object class and
// per family level that groups such classes. The tables form 17 trees; an
// object sits in the table of its own class and in every ancestor table:
//
//   SceneObject ─┬─ Agent
//                ├─ Actor ─┬─ AvatarActor, BarrierActor, VisOnlyActor, ...
//                │         └─ NetworkActor ─┬─ PortalActor, ServerActor
//                │                          └─ WalkableActor ─┬─ WaitSpaceActor, FloorActor, ElevatorActor
//                │                                            └─ CEActor ─┬─ LinkActor, PathActor
//                │                                                        └─ VerticalCEActor ─ Escalator/Ramp/Stair
//                ├─ ReferenceGeometry ─ Generic/Drawing/Ifc/PdfImageLayer
//                └─ CameraObject, Dispatch, SimulationRun
//   GroupObject, Goal, Waypoint, Event, query::Query (with their families),
//   and eleven single-table roots (NamedToken ... ScriptObject).
//
// The whole tree is one type list (ObjectKindLevels) of KindLevel<Class,
// Parent> entries, so the storage, the parent chains and the listings are all
// generated from that one place. The classes need only be declared here: the
// tables hold pointers, and the conversions along a chain happen in the
// templates of model/ObjectTable.h, instantiated by each class's own hooks
// where the class is complete.

#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

class SceneObject;
class Agent;
class Actor;
class AvatarActor;
class BarrierActor;
class VisOnlyActor;
class CordonActor;
class VolumeActor;
class BillboardActor;
class NetworkActor;
class PortalActor;
class ServerActor;
class WalkableActor;
class WaitSpaceActor;
class FloorActor;
class ElevatorActor;
class CEActor;
class LinkActor;
class PathActor;
class VerticalCEActor;
class EscalatorActor;
class RampActor;
class StairActor;
class ReferenceGeometry;
class GenericReferenceGeometry;
class DrawingReferenceGeometry;
class IfcReferenceGeometry;
class PdfImageLayerReferenceGeometry;
class CameraObject;
class Dispatch;
class SimulationRun;
class NamedToken;
class TallyObject;
class Profile;
class AgentActionObject;
class AgentTestObject;
class Bookmark;
class TriggerObject;
class Network;
class ScriptObject;
class GroupObject;
class Zone;
class Perimeter;
class RouteBank;
class ElevatorBank;
class Collection;
class TransformGroup;
class Goal;
class EvacZoneGoal;
class SeekZoneGoal;
class SeekableGoal;
class Waypoint;
class Channel;
class PortalWaypoint;
class ElevatorBoardingChannel;
class ServerWaypoint;
class WaitSpaceWaypoint;
class Event;
class GateEvent;
class ServerEvent;
class EvacuationEvent;
class ActionEvent;
class ReferenceTimeEvent;
class Timetable;
class WorkbenchEvacuationEvent;
class VehicleArrivalEvent;
class CirculateEvent;
class WorkbenchFactory;
class JourneyEvent;
class TallyEvent;

namespace query {
class NamedAgentFilter;
class NamedTrip;
class Query;
class MapQuery;
class AverageDensityMapQuery;
class NonZeroAverageDensityMapQuery;
class ExperiencedDensityMapQuery;
class MaxDensityMapQuery;
class InstantaneousDensityMapQuery;
class AgentPathMapQuery;
class AgentCountMapQuery;
class AgentClearanceDurationMapQuery;
class DensityDurationMapQuery;
class OccupiedDurationMapQuery;
class DurationUntilClearMapQuery;
class StaticAccessibilityMapQuery;
class StaticCostMapQuery;
class StaticDistanceMapQuery;
class VisionTimeMapQuery;
class VisionCountMapQuery;
class VisionTimeAboveCountMapQuery;
class DynamicPathMapQuery;
class MaximumProximityMapQuery;
class InstantaneousProximityMapQuery;
class TimeInProximityMapQuery;
class GraphQuery;
class CompositeGraphQuery;
class PopulationCountGraphQuery;
class FlowCountGraphQuery;
class CumulativeFlowCountGraphQuery;
class PerformanceGraphQuery;
class QueueCountGraphQuery;
class AgentDensityGraphQuery;
class RegionDensityGraphQuery;
class AgentSpeedRatioGraphQuery;
class TallyGraphQuery;
class TableQuery;
class ODMatrixQuery;
class AreaODMatrixCountQuery;
class SimulationODMatrixCountQuery;
class SimulationODMatrixTimeQuery;
class SimulationODMatrixSocialCostQuery;
class AgentSummariesQuery;
class AgentTransitionsQuery;
class TimePerAreaQuery;
class TimePerTokenQuery;
class AgentLOSTimeQuery;
class TripTimeQuery;
class SocialCostQuery;
class ProcessTimesByAgentQuery;
class TimetableAgentSummariesQuery;
class PerformanceTableQuery;
class ServerSummariesQuery;
class StaticExpectedDemandODCountQuery;
class ElevatorWaitTimeQuery;
class ElevatorTripTimeQuery;
class ElevatorTimeWithoutServiceQuery;
class ProximityTableQuery;
}  // namespace query

/// One kind table: object index -> object, ascending index order, no owner.
template <class T>
using KindTable = std::map<std::int32_t, T*>;

/// One table level: the class whose objects it holds and the nearest ancestor
/// class with a table (void for a root).
template <class T, class ParentT>
struct KindLevel {
    using Object = T;
    using Parent = ParentT;
};

// Compile time. With 128 levels, recursive type lists cost quadratic work:
// a std::tuple of the tables nests 128 bases whose names each spell out the
// rest of the list, and a recursive search instantiates one class per level
// and class asked for. That once took a minute and an 18 MB object file (debug
// names) for the one file that lists the tables. Everything below is flat
// instead: the list derives from its levels, so a level is found by deducing
// a base class, and the storage derives from one slot per table, so a table is
// found by a base conversion.
namespace kind_table_detail {

/// The level of T among the bases of a level list; deducing it yields the
/// parent. Not defined: used only in unevaluated operands.
template <class T, class Parent>
KindLevel<T, Parent> PickLevel(const KindLevel<T, Parent>*);

template <class T>
struct TableSlot {
    KindTable<T> table;
};

/// The tables of the classes Ts, one base per table.
template <class... Ts>
struct TableStorage : TableSlot<Ts>... {
    void ClearAll() { (TableSlot<Ts>::table.clear(), ...); }
    std::size_t EntryCount() const { return (std::size_t(0) + ... + TableSlot<Ts>::table.size()); }
};

}  // namespace kind_table_detail

/// An ordered list of table levels. A list may be named by deriving from it
/// (struct MyLevels : KindLevelList<...> {}), which keeps the names of
/// everything built from it short.
template <class... Levels>
struct KindLevelList : Levels... {
    static constexpr std::size_t Count = sizeof...(Levels);
    static constexpr std::size_t RootCount = (std::size_t(0) + ... + (std::is_void_v<typename Levels::Parent> ? 1 : 0));
    using Storage = kind_table_detail::TableStorage<typename Levels::Object...>;
};

namespace kind_table_detail {

template <class List>
struct ListInfo {
    template <class T>
    static constexpr bool Has = requires { PickLevel<T>(static_cast<const List*>(nullptr)); };
    template <class T>
    using ParentOf = typename decltype(PickLevel<T>(static_cast<const List*>(nullptr)))::Parent;
    using Storage = typename List::Storage;
    static constexpr std::size_t RootCount = List::RootCount;
};

}  // namespace kind_table_detail

/// Whether T has a table in the list.
template <class List, class T>
inline constexpr bool HasKindTable = kind_table_detail::ListInfo<List>::template Has<T>;

/// The parent table's class of T's table (void for a root).
template <class List, class T>
using KindTableParent = typename kind_table_detail::ListInfo<List>::template ParentOf<T>;

/// The root class of T's tree.
template <class List, class T>
struct KindTableRootOf {
    using Parent = KindTableParent<List, T>;
    using type = typename std::conditional_t<std::is_void_v<Parent>, std::type_identity<T>,
                                             KindTableRootOf<List, Parent>>::type;
};
template <class List>
struct KindTableRootOf<List, void> {
    using type = void;
};
template <class List, class T>
using KindTableRoot = typename KindTableRootOf<List, T>::type;

/// Number of tables in T's chain (its own table up to the root).
template <class List, class T>
constexpr int KindChainLength()
{
    if constexpr (std::is_void_v<T>)
        return 0;
    else
        return 1 + KindChainLength<List, KindTableParent<List, T>>();
}

/// Appends the indexes a table holds to `indexes` in ascending order, growing
/// it once; returns how many were appended (0 for an empty table, which leaves
/// the vector as it was).
template <class T>
std::uint64_t AppendKindIndexes(const KindTable<T>& table, std::vector<std::int32_t>& indexes)
{
    if (table.empty())
        return 0;
    std::size_t position = indexes.size();
    indexes.resize(position + table.size());
    for (const auto& entry : table)
        indexes[position++] = entry.first;
    return table.size();
}

/// The tables of one list of levels, created empty. Owns no object.
template <class List>
class BasicKindTables {
public:
    using Levels = List;

    template <class T>
    KindTable<T>& Get()
    {
        static_assert(HasKindTable<List, T>, "this class has no kind table");
        return static_cast<kind_table_detail::TableSlot<T>&>(tables_).table;
    }
    template <class T>
    const KindTable<T>& Get() const
    {
        static_assert(HasKindTable<List, T>, "this class has no kind table");
        return static_cast<const kind_table_detail::TableSlot<T>&>(tables_).table;
    }

    template <class T>
    std::uint64_t AppendKindIndexes(std::vector<std::int32_t>& indexes) const
    {
        return ::AppendKindIndexes(Get<T>(), indexes);
    }

    /// Empties every table (the objects are not touched).
    void ClearAll() { tables_.ClearAll(); }

    /// Total of entries over all tables (an object counts once per level).
    std::size_t EntryCount() const { return tables_.EntryCount(); }

private:
    typename List::Storage tables_;
};

/// Every table level of the object database, grouped by tree.
struct ObjectKindLevels : KindLevelList<
    // Scene objects.
    KindLevel<SceneObject, void>,
    KindLevel<Agent, SceneObject>,
    KindLevel<Actor, SceneObject>,
    KindLevel<AvatarActor, Actor>,
    KindLevel<BarrierActor, Actor>,
    KindLevel<VisOnlyActor, Actor>,
    KindLevel<CordonActor, Actor>,
    KindLevel<VolumeActor, Actor>,
    KindLevel<BillboardActor, Actor>,
    KindLevel<NetworkActor, Actor>,
    KindLevel<PortalActor, NetworkActor>,
    KindLevel<ServerActor, NetworkActor>,
    KindLevel<WalkableActor, NetworkActor>,
    KindLevel<WaitSpaceActor, WalkableActor>,
    KindLevel<FloorActor, WalkableActor>,
    KindLevel<ElevatorActor, WalkableActor>,
    KindLevel<CEActor, WalkableActor>,
    KindLevel<LinkActor, CEActor>,
    KindLevel<PathActor, CEActor>,
    KindLevel<VerticalCEActor, CEActor>,
    KindLevel<EscalatorActor, VerticalCEActor>,
    KindLevel<RampActor, VerticalCEActor>,
    KindLevel<StairActor, VerticalCEActor>,
    KindLevel<ReferenceGeometry, SceneObject>,
    KindLevel<GenericReferenceGeometry, ReferenceGeometry>,
    KindLevel<DrawingReferenceGeometry, ReferenceGeometry>,
    KindLevel<IfcReferenceGeometry, ReferenceGeometry>,
    KindLevel<PdfImageLayerReferenceGeometry, ReferenceGeometry>,
    KindLevel<CameraObject, SceneObject>,
    KindLevel<Dispatch, SceneObject>,
    KindLevel<SimulationRun, SceneObject>,
    // Roots without sub-tables.
    KindLevel<NamedToken, void>,
    KindLevel<TallyObject, void>,
    KindLevel<Profile, void>,
    KindLevel<AgentActionObject, void>,
    KindLevel<AgentTestObject, void>,
    KindLevel<Bookmark, void>,
    KindLevel<query::NamedAgentFilter, void>,
    KindLevel<query::NamedTrip, void>,
    KindLevel<TriggerObject, void>,
    KindLevel<Network, void>,
    KindLevel<ScriptObject, void>,
    // Groups.
    KindLevel<GroupObject, void>,
    KindLevel<Zone, GroupObject>,
    KindLevel<Perimeter, GroupObject>,
    KindLevel<RouteBank, GroupObject>,
    KindLevel<ElevatorBank, GroupObject>,
    KindLevel<Collection, GroupObject>,
    KindLevel<TransformGroup, GroupObject>,
    // Goals: SeekableGoal is also the own table of area, dispatch,
    // network-actor and portal goals.
    KindLevel<Goal, void>,
    KindLevel<EvacZoneGoal, Goal>,
    KindLevel<SeekZoneGoal, Goal>,
    KindLevel<SeekableGoal, Goal>,
    // Waypoints.
    KindLevel<Waypoint, void>,
    KindLevel<Channel, Waypoint>,
    KindLevel<PortalWaypoint, Channel>,
    KindLevel<ElevatorBoardingChannel, Channel>,
    KindLevel<ServerWaypoint, Waypoint>,
    KindLevel<WaitSpaceWaypoint, Waypoint>,
    // Events: Event is also the own table of multi-driver events.
    KindLevel<Event, void>,
    KindLevel<GateEvent, Event>,
    KindLevel<ServerEvent, Event>,
    KindLevel<EvacuationEvent, Event>,
    KindLevel<ActionEvent, Event>,
    KindLevel<ReferenceTimeEvent, Event>,
    KindLevel<Timetable, Event>,
    KindLevel<WorkbenchEvacuationEvent, Event>,
    KindLevel<VehicleArrivalEvent, Event>,
    KindLevel<CirculateEvent, Event>,
    KindLevel<WorkbenchFactory, Event>,
    KindLevel<JourneyEvent, Event>,
    KindLevel<TallyEvent, Event>,
    // Queries (all of kind 15).
    KindLevel<query::Query, void>,
    KindLevel<query::MapQuery, query::Query>,
    KindLevel<query::AverageDensityMapQuery, query::MapQuery>,
    KindLevel<query::NonZeroAverageDensityMapQuery, query::MapQuery>,
    KindLevel<query::ExperiencedDensityMapQuery, query::MapQuery>,
    KindLevel<query::MaxDensityMapQuery, query::MapQuery>,
    KindLevel<query::InstantaneousDensityMapQuery, query::MapQuery>,
    KindLevel<query::AgentPathMapQuery, query::MapQuery>,
    KindLevel<query::AgentCountMapQuery, query::MapQuery>,
    KindLevel<query::AgentClearanceDurationMapQuery, query::MapQuery>,
    KindLevel<query::DensityDurationMapQuery, query::MapQuery>,
    KindLevel<query::OccupiedDurationMapQuery, query::MapQuery>,
    KindLevel<query::DurationUntilClearMapQuery, query::MapQuery>,
    KindLevel<query::StaticAccessibilityMapQuery, query::MapQuery>,
    KindLevel<query::StaticCostMapQuery, query::MapQuery>,
    KindLevel<query::StaticDistanceMapQuery, query::MapQuery>,
    KindLevel<query::VisionTimeMapQuery, query::MapQuery>,
    KindLevel<query::VisionCountMapQuery, query::MapQuery>,
    KindLevel<query::VisionTimeAboveCountMapQuery, query::MapQuery>,
    KindLevel<query::DynamicPathMapQuery, query::MapQuery>,
    KindLevel<query::MaximumProximityMapQuery, query::MapQuery>,
    KindLevel<query::InstantaneousProximityMapQuery, query::MapQuery>,
    KindLevel<query::TimeInProximityMapQuery, query::MapQuery>,
    KindLevel<query::GraphQuery, query::Query>,
    KindLevel<query::CompositeGraphQuery, query::GraphQuery>,
    KindLevel<query::PopulationCountGraphQuery, query::GraphQuery>,
    KindLevel<query::FlowCountGraphQuery, query::GraphQuery>,
    KindLevel<query::CumulativeFlowCountGraphQuery, query::GraphQuery>,
    KindLevel<query::PerformanceGraphQuery, query::GraphQuery>,
    KindLevel<query::QueueCountGraphQuery, query::GraphQuery>,
    KindLevel<query::AgentDensityGraphQuery, query::GraphQuery>,
    KindLevel<query::RegionDensityGraphQuery, query::GraphQuery>,
    KindLevel<query::AgentSpeedRatioGraphQuery, query::GraphQuery>,
    KindLevel<query::TallyGraphQuery, query::GraphQuery>,
    KindLevel<query::TableQuery, query::Query>,
    KindLevel<query::ODMatrixQuery, query::TableQuery>,
    KindLevel<query::AreaODMatrixCountQuery, query::ODMatrixQuery>,
    KindLevel<query::SimulationODMatrixCountQuery, query::ODMatrixQuery>,
    KindLevel<query::SimulationODMatrixTimeQuery, query::ODMatrixQuery>,
    KindLevel<query::SimulationODMatrixSocialCostQuery, query::ODMatrixQuery>,
    KindLevel<query::AgentSummariesQuery, query::TableQuery>,
    KindLevel<query::AgentTransitionsQuery, query::TableQuery>,
    KindLevel<query::TimePerAreaQuery, query::TableQuery>,
    KindLevel<query::TimePerTokenQuery, query::TableQuery>,
    KindLevel<query::AgentLOSTimeQuery, query::TableQuery>,
    KindLevel<query::TripTimeQuery, query::TableQuery>,
    KindLevel<query::SocialCostQuery, query::TableQuery>,
    KindLevel<query::ProcessTimesByAgentQuery, query::TableQuery>,
    KindLevel<query::TimetableAgentSummariesQuery, query::TableQuery>,
    KindLevel<query::PerformanceTableQuery, query::TableQuery>,
    KindLevel<query::ServerSummariesQuery, query::TableQuery>,
    KindLevel<query::StaticExpectedDemandODCountQuery, query::TableQuery>,
    KindLevel<query::ElevatorWaitTimeQuery, query::TableQuery>,
    KindLevel<query::ElevatorTripTimeQuery, query::TableQuery>,
    KindLevel<query::ElevatorTimeWithoutServiceQuery, query::TableQuery>,
    KindLevel<query::ProximityTableQuery, query::TableQuery>> {};

/// The 128 tables the object database holds. A class of its own (not an
/// alias) so that model/ObjectDB.h can declare it without this header.
class ObjectKindTables : public BasicKindTables<ObjectKindLevels> {};

/// The database's listing by kind: appends, in ascending order, the indexes of
/// the kind's own table (kind 0 the actor table, 1..21 the table of their
/// class); any other kind appends nothing. Returns how many were appended.
std::uint64_t AppendIndexesOfType(const ObjectKindTables& tables, int kind, std::vector<std::int32_t>& indexes);

/// The listing by kind and sub-kind: kinds without sub-kinds read their own
/// table whatever the sub-kind; actors, events, goals, waypoints, groups,
/// queries and reference geometries read the table of the sub-kind's class
/// (waypoint 0 is the channel table, which also holds portal waypoints and
/// elevator boarding channels; goal 1 the evacuation-zone goals only; event 7
/// has no table); an unlisted pair appends nothing.
std::uint64_t AppendIndexesOfTypeAndSubType(const ObjectKindTables& tables, int kind, int subKind,
                                            std::vector<std::int32_t>& indexes);
