#include "model/actors/NetworkActor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "attributes/GlobalIDSetAttributeData.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObjectAttr.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/actors/NetworkZones.h"
#include "model/scene/SceneObjectAttr.h"

NetworkActor::NetworkActor(const qx::GlobalID& globalId, int index, std::string name)
    : Actor(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<SimObjectAttr::Visible>());
    AddAttribute(std::make_unique<NetworkActorAttr::DistanceCost>());
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::DirtyCount>());
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::ChangeCount>());
}

NetworkActor::~NetworkActor()
{
    // Called here, the virtual drop of the compile is this class's own.
    if (IsInitialized())
        NetworkActor::Uninit();
    ResetGoals();
    ForgetRuntimeData();
}

void NetworkActor::ForgetRuntimeData()
{
    compiledZones_.clear();
    inChannels_.clear();
    outChannels_.clear();
    connectedActors_.clear();
    connectors_.clear();
}

// ---- Object interface --------------------------------------------------------

bool NetworkActor::Init(const Settings& settings)
{
    if (IsInitialized())
        return true;
    if (!Actor::Init(settings))
        return false;
    if (!SupportsPrimaryZoneMembership())
        return true;
    // Secondary memberships are the zones' to push, not the member's.
    for (const qx::GlobalID& id : GetGlobalIDSet(NetworkActorAttr::ZonesAsPrimaryMember::TypeId())) {
        Zone* zone = FindZone(id);
        if (zone == nullptr || network_zones::HasBaseMember(*zone, GetGlobalID()) ||
            !network_zones::AcceptsMember(*zone, *this))
            continue;
        network_zones::AddMember(*zone, GetGlobalID());
        network_zones::MarkDirty(*zone);
    }
    return true;
}

void NetworkActor::Uninit()
{
    if (IsInitialized())
        Actor::Uninit();
}

bool NetworkActor::CopyFrom(const SimObject* other)
{
    if (!Actor::CopyFrom(other))
        return false;
    const SceneObject* scene = other->AsSceneObject();
    const Actor* actor = scene != nullptr ? scene->AsActor() : nullptr;
    const NetworkActor* source = actor != nullptr ? actor->AsNetworkActor() : nullptr;
    if (source == nullptr)
        return false;
    cachedDistanceCost_ = source->cachedDistanceCost_;
    return true;
}

bool NetworkActor::CompileForSimulation(const Settings& settings)
{
    if (IsCompiled())
        return true;
    if (!SceneObject::CompileForSimulation(settings))
        return false;
    compiledZones_.clear();
    ResetGoals();
    // Both sets are read whatever the kind supports: a zone that lists the
    // actor counts it once the simulation runs.
    for (int typeId : {NetworkActorAttr::ZonesAsPrimaryMember::TypeId(), NetworkActorAttr::ZonesAsSecondaryMember::TypeId()}) {
        for (const qx::GlobalID& id : GetGlobalIDSet(typeId)) {
            Zone* zone = FindZone(id);
            if (zone != nullptr && network_zones::IsEnabled(*zone))
                compiledZones_.emplace(network_zones::GetIndex(*zone), zone);
        }
    }
    cachedDistanceCost_ = static_cast<float>(GetAttributeData(NetworkActorAttr::DistanceCost::TypeId()).GetDouble());
    const Attribute* queue = FindAttribute(NetworkActorAttr::QueueCostFactor::TypeId());
    cachedQueueMultiplier_ = queue != nullptr ? static_cast<float>(queue->GetDouble()) : 1.0f;
    return true;
}

void NetworkActor::DropChannels(std::vector<NetworkChannel*>& channels)
{
    // Unlinking edits the lists of both ends, this one included, so work on a copy.
    std::vector<NetworkChannel*> copy;
    copy.swap(channels);
    ObjectDB* db = GetObjectDB();
    for (NetworkChannel* channel : copy) {
        const int index = channel->GetChannelIndex();
        channel->Unlink();
        // The database holds the channel object; dropping it there ends it.
        if (db != nullptr) {
            if (SimObject* object = db->GetObjectByIndex(index))
                db->RemoveObject(object);
        }
    }
}

bool NetworkActor::DeleteCompile()
{
    if (!IsCompiled())
        return true;
    DropChannels(inChannels_);
    DropChannels(outChannels_);
    std::vector<NetworkConnector*> connectors;
    connectors.swap(connectors_);
    connectedActors_.clear();
    for (NetworkConnector* connector : connectors)
        connector->Disconnect();
    compiledZones_.clear();
    ResetGoals();
    return SimObject::DeleteCompile();
}

void NetworkActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& previous)
{
    SceneObject::HandleAttributeChange(attribute, previous);
    if (IsInternalUpdate())
        return;
    const int typeId = attribute.GetTypeId();
    if (typeId == NetworkActorAttr::ZonesAsPrimaryMember::TypeId()) {
        if (GetObjectDB() == nullptr)
            return;
        std::vector<qx::GlobalID> before;
        previous.GetVectorGlobalID(before);
        for (const qx::GlobalID& id : before) {
            if (Zone* zone = FindZone(id)) {
                network_zones::RemoveMember(*zone, GetGlobalID());
                network_zones::MarkDirty(*zone);
            }
        }
        std::vector<qx::GlobalID> after;
        attribute.GetData().GetVectorGlobalID(after);
        for (const qx::GlobalID& id : after) {
            if (Zone* zone = FindZone(id)) {
                network_zones::AddMember(*zone, GetGlobalID());
                network_zones::MarkDirty(*zone);
            }
        }
    } else if (typeId == SceneObjectAttr::GeometryChangeCount::TypeId()) {
        DirtyNetworkAndNeighbors();
    } else if (typeId == SimObjectAttr::Enabled::TypeId()) {
        BumpChangeCount();
    }
}

void NetworkActor::Describe(zr::Log& log) const
{
    SimObject::Describe(log);
    float cost = IsCompiled() ? cachedDistanceCost_
                              : static_cast<float>(GetAttributeData(NetworkActorAttr::DistanceCost::TypeId()).GetDouble());
    if (std::fabs(cost) <= 1e-5f)
        cost = 0.0f;
    char number[64];
    std::snprintf(number, sizeof(number), "%f", static_cast<double>(cost));
    log << "Distance Cost Offset (m)  : " << number << "\n";
    log << "\n";
    log << "Connected Actors          : " << IntToString(static_cast<int>(connectedActors_.size())) << "\n";
    for (const auto& [index, entry] : connectedActors_) {
        if (entry.actor == nullptr)
            continue;
        std::string line = "    %1:%2";
        FormatArg(FormatArg(line, index), entry.actor->GetName());
        log << line << "\n";
    }
    log << "\n";
    log << "Channels IN               : " << IntToString(static_cast<int>(inChannels_.size())) << "\n";
    for (std::size_t i = 0; i < inChannels_.size(); ++i) {
        std::string label = "    Channel %1       : ";
        FormatArg(label, static_cast<int>(i));
        log << label;
        inChannels_[i]->DescribeChannel(log, "        ");
    }
    log << "\n";
    std::string outLabel = "Channels OUT              : %1";
    FormatArg(outLabel, static_cast<int>(outChannels_.size()));
    log << outLabel << "\n";
    for (std::size_t i = 0; i < outChannels_.size(); ++i) {
        std::string label = "    Channel %1       : ";
        FormatArg(label, static_cast<int>(i));
        log << label;
        outChannels_[i]->DescribeChannel(log, "        ");
    }
}

// ---- Kind operations -------------------------------------------------------------

bool NetworkActor::PlaceAgentAtRandom(NetworkAgent* /*agent*/)
{
    return false;
}

float NetworkActor::GetFlowRatePerMetre(unsigned int grade) const
{
    // Fruin's walkway limits per metre and minute (23, 33, 49, 66, 82; F
    // shares E's) over 60, as the stored single-precision constants.
    switch (grade) {
    case 0: return 0.3833333f;
    case 1: return 0.55f;
    case 2: return 0.8166666f;
    case 3: return 1.1f;
    case 4:
    case 5: return 1.3666666f;
    default: return 0.0f;
    }
}

Marshal* NetworkActor::CreateMarshal(NetworkChannel* /*channel*/)
{
    return nullptr;
}

void NetworkActor::AddOutChannel(NetworkChannel* channel)
{
    if (channel != nullptr)
        outChannels_.push_back(channel);
}

bool NetworkActor::PassesZoneGuard(const NetworkActor* other) const
{
    return !compiledZones_.empty() && (other == nullptr || other->GetIndex() != GetIndex());
}

void NetworkActor::RunExitActions(const NetworkAgentList& agents, NetworkActor* other)
{
    if (!PassesZoneGuard(other))
        return;
    for (const auto& entry : compiledZones_)
        network_zones::RunExitActions(*entry.second, agents, other);
}

void NetworkActor::RunEnterActions(const NetworkAgentList& agents, NetworkActor* other)
{
    if (!PassesZoneGuard(other))
        return;
    for (const auto& entry : compiledZones_)
        network_zones::RunEnterActions(*entry.second, agents, other);
}

void NetworkActor::CountAgentsOut(const NetworkAgentList& agents, NetworkActor* other)
{
    if (PassesZoneGuard(other)) {
        for (const auto& entry : compiledZones_)
            network_zones::CountAgentsOut(*entry.second, agents, other);
    }
    for (NetworkAgent* agent : agents)
        agent->SetCurrentSurface(nullptr);
}

void NetworkActor::CountAgentsIn(const NetworkAgentList& agents, NetworkActor* other)
{
    if (PassesZoneGuard(other)) {
        for (const auto& entry : compiledZones_)
            network_zones::CountAgentsIn(*entry.second, agents, other);
    }
    for (NetworkAgent* agent : agents)
        agent->SetCurrentSurface(nullptr);
}

// ---- Network structure --------------------------------------------------------------

void NetworkActor::AddConnector(NetworkConnector* connector)
{
    if (connector == nullptr)
        return;
    connectors_.push_back(connector);
    const auto [first, second] = connector->GetActors();
    for (NetworkActor* actor : {first, second}) {
        if (actor == nullptr || actor->GetIndex() == GetIndex())
            continue;
        ConnectedActor& entry = connectedActors_[actor->GetIndex()];
        if (entry.connectorCount == 0)
            entry.actor = actor;
        ++entry.connectorCount;
    }
}

void NetworkActor::RemoveConnector(int connectorId)
{
    const auto found = std::find_if(connectors_.begin(), connectors_.end(),
                                    [connectorId](const NetworkConnector* c) { return c->GetConnectorId() == connectorId; });
    if (found == connectors_.end())
        return;
    NetworkConnector* connector = *found;
    connectors_.erase(found);
    const auto [first, second] = connector->GetActors();
    for (NetworkActor* actor : {first, second}) {
        if (actor == nullptr || actor->GetIndex() == GetIndex())
            continue;
        const auto entry = connectedActors_.find(actor->GetIndex());
        if (entry == connectedActors_.end())
            continue;
        if (--entry->second.connectorCount <= 0)
            connectedActors_.erase(entry);
    }
}

void NetworkActor::AddInChannel(NetworkChannel* channel)
{
    if (channel != nullptr)
        inChannels_.push_back(channel);
}

namespace {

void RemoveChannel(std::vector<NetworkChannel*>& channels, int channelIndex)
{
    const auto found = std::find_if(channels.begin(), channels.end(), [channelIndex](const NetworkChannel* c) {
        return c->GetChannelIndex() == channelIndex;
    });
    if (found != channels.end())
        channels.erase(found);
}

}  // namespace

void NetworkActor::RemoveInChannel(int channelIndex)
{
    RemoveChannel(inChannels_, channelIndex);
}

void NetworkActor::RemoveOutChannel(int channelIndex)
{
    RemoveChannel(outChannels_, channelIndex);
}

void NetworkActor::RegisterGoal(int key, SeekableGoal* goal)
{
    if (key < 0) {
        defaultGoal_ = goal;
        return;
    }
    if (!keyedGoals_)
        keyedGoals_ = std::make_unique<std::unordered_map<int, SeekableGoal*>>();
    (*keyedGoals_)[key] = goal;
}

SeekableGoal* NetworkActor::GetGoal(int key) const
{
    if (key < 0)
        return defaultGoal_;
    if (!keyedGoals_)
        return nullptr;
    const auto found = keyedGoals_->find(key);
    return found == keyedGoals_->end() ? nullptr : found->second;
}

void NetworkActor::ResetGoals()
{
    keyedGoals_.reset();
    defaultGoal_ = nullptr;
}

// ---- Counters ------------------------------------------------------------------------

void NetworkActor::BumpIntAttribute(int typeId)
{
    if (Attribute* attribute = FindAttributeForUpdate(typeId))
        attribute->SetValue<int>(attribute->GetInt() + 1);
}

void NetworkActor::DirtyNetwork()
{
    if (!IsInternalUpdate())
        BumpIntAttribute(NetworkMemberAttr::DirtyCount::TypeId());
}

void NetworkActor::DirtyNetworkAndNeighbors()
{
    if (IsInternalUpdate())
        return;
    BumpIntAttribute(NetworkMemberAttr::DirtyCount::TypeId());
    ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    ForEachNetworkConnectedGlobalID([db](const qx::GlobalID& id) {
        NetworkActor* neighbour = ObjectTable::FindById<NetworkActor>(*db, id);
        if (neighbour != nullptr && !neighbour->IsInternalUpdate())
            neighbour->BumpIntAttribute(NetworkMemberAttr::DirtyCount::TypeId());
    });
}

void NetworkActor::RebuildNetworkReferences()
{
    const bool wasInternal = IsInternalUpdate();
    SetInternalUpdate(true);
    UpdateNetworkReferences();
    SetInternalUpdate(wasInternal);
    BumpIntAttribute(NetworkMemberAttr::ChangeCount::TypeId());
}

int NetworkActor::GetDirtyCount() const
{
    return GetAttributeData(NetworkMemberAttr::DirtyCount::TypeId()).GetInt();
}

int NetworkActor::GetChangeCount() const
{
    return GetAttributeData(NetworkMemberAttr::ChangeCount::TypeId()).GetInt();
}

// ---- Costs -------------------------------------------------------------------------------

float NetworkActor::GetDistanceCost() const
{
    if (IsCompiled())
        return cachedDistanceCost_;
    return static_cast<float>(GetAttributeData(NetworkActorAttr::DistanceCost::TypeId()).GetDouble());
}

float NetworkActor::GetQueueMultiplier() const
{
    if (IsCompiled())
        return cachedQueueMultiplier_;
    const Attribute* queue = FindAttribute(NetworkActorAttr::QueueCostFactor::TypeId());
    return queue != nullptr ? static_cast<float>(queue->GetDouble()) : 1.0f;
}

// ---- Zones ----------------------------------------------------------------------------------

std::vector<qx::GlobalID> NetworkActor::GetGlobalIDSet(int typeId) const
{
    std::vector<qx::GlobalID> ids;
    GetAttributeData(typeId).GetVectorGlobalID(ids);
    return ids;
}

Zone* NetworkActor::FindZone(const qx::GlobalID& id) const
{
    const ObjectDB* db = GetObjectDB();
    return db != nullptr ? ObjectTable::FindById<Zone>(*db, id) : nullptr;
}

namespace {

bool SetHolds(const std::vector<qx::GlobalID>& ids, const qx::GlobalID& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool NetworkActor::IsInZone(const qx::GlobalID& zoneId) const
{
    if (IsCompiled()) {
        const ObjectDB* db = GetObjectDB();
        return IsInZone(db != nullptr ? db->GetObjectIndexById(zoneId) : -1);
    }
    if (SupportsPrimaryZoneMembership() &&
        SetHolds(GetGlobalIDSet(NetworkActorAttr::ZonesAsPrimaryMember::TypeId()), zoneId))
        return true;
    return SupportsSecondaryZoneMembership() &&
           SetHolds(GetGlobalIDSet(NetworkActorAttr::ZonesAsSecondaryMember::TypeId()), zoneId);
}

bool NetworkActor::IsInZone(int zoneIndex) const
{
    if (IsCompiled())
        return compiledZones_.count(zoneIndex) != 0;
    const ObjectDB* db = GetObjectDB();
    const SimObject* object = db != nullptr ? db->GetObjectByIndex(zoneIndex) : nullptr;
    return IsInZone(object != nullptr ? object->GetGlobalID() : qx::GlobalID::Nil());
}

bool NetworkActor::IsInZone(const Zone* zone) const
{
    if (zone == nullptr)
        return false;
    if (IsCompiled())
        return IsInZone(network_zones::GetIndex(*zone));
    // A zone object exists only once the zone kind is built; its identifier
    // is read through the object base then.
    const ObjectDB* db = GetObjectDB();
    const SimObject* object = db != nullptr ? db->GetObjectByIndex(network_zones::GetIndex(*zone)) : nullptr;
    return object != nullptr && IsInZone(object->GetGlobalID());
}

bool NetworkActor::IsInAnyZone() const
{
    if (IsCompiled())
        return !compiledZones_.empty();
    if (SupportsPrimaryZoneMembership() &&
        !GetAttributeData(NetworkActorAttr::ZonesAsPrimaryMember::TypeId()).IsEmpty())
        return true;
    return SupportsSecondaryZoneMembership() &&
           !GetAttributeData(NetworkActorAttr::ZonesAsSecondaryMember::TypeId()).IsEmpty();
}

void NetworkActor::GetZoneIDs(std::vector<int>& zoneIndexes) const
{
    if (IsCompiled()) {
        for (const auto& entry : compiledZones_)
            zoneIndexes.push_back(entry.first);
        return;
    }
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr)
        return;
    auto append = [&](int typeId) {
        for (const qx::GlobalID& id : GetGlobalIDSet(typeId)) {
            const int index = db->GetObjectIndexById(id);
            if (index >= 0)
                zoneIndexes.push_back(index);
        }
    };
    if (SupportsPrimaryZoneMembership())
        append(NetworkActorAttr::ZonesAsPrimaryMember::TypeId());
    if (SupportsSecondaryZoneMembership())
        append(NetworkActorAttr::ZonesAsSecondaryMember::TypeId());
}

void NetworkActor::GetZones(std::vector<Zone*>& zones) const
{
    if (IsCompiled()) {
        for (const auto& entry : compiledZones_)
            zones.push_back(entry.second);
        return;
    }
    auto append = [&](int typeId) {
        for (const qx::GlobalID& id : GetGlobalIDSet(typeId)) {
            if (Zone* zone = FindZone(id))
                zones.push_back(zone);
        }
    };
    if (SupportsPrimaryZoneMembership())
        append(NetworkActorAttr::ZonesAsPrimaryMember::TypeId());
    if (SupportsSecondaryZoneMembership())
        append(NetworkActorAttr::ZonesAsSecondaryMember::TypeId());
}

// ---- Agent notifications ---------------------------------------------------------------------

void NetworkActor::OnAgentPlaced(NetworkAgent* agent)
{
    if (agent == nullptr)
        return;
    const NetworkAgentList agents{agent};
    CountAgentsIn(agents, nullptr);
    RunEnterActions(agents, nullptr);
}

void NetworkActor::OnAgentRemoved(NetworkAgent* agent)
{
    if (agent == nullptr)
        return;
    const NetworkAgentList agents{agent};
    RunExitActions(agents, nullptr);
    CountAgentsOut(agents, nullptr);
}

void NetworkActor::OnAgentsArrived(const NetworkAgentList& agents, NetworkActor* from)
{
    CountAgentsIn(agents, from);
    RunEnterActions(agents, from);
}

void NetworkActor::OnAgentsLeft(const NetworkAgentList& agents, NetworkActor* to)
{
    RunExitActions(agents, to);
    CountAgentsOut(agents, to);
}
