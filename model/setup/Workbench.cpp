#include "model/setup/Workbench.h"

#include <chrono>
#include <vector>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/MessageFormat.h"
#include "core/TextConversion.h"
#include "model/scene/Body.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/NetworkActorAttr.h"
#include "model/scene/Actor.h"
#include "model/scene/GroupKindNames.h"
#include "model/scene/SceneObject.h"
#include "model/scene/SceneObjectAttr.h"
#include "model/setup/WorkbenchRebuildHooks.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const Actor* AsActor(const SceneObject* object)
{
    return object != nullptr ? object->AsActor() : nullptr;
}

/// Whether the object's actor reports itself walkable (floors, links, ramps,
/// stairs, escalators, paths, elevators, wait spaces; not portals or servers).
bool IsWalkableActorObject(const SimObject* object)
{
    const SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    const Actor* actor = AsActor(scene);
    return actor != nullptr && actor->AsWalkableActor() != nullptr;
}

NetworkActor* FindNetworkActor(ObjectDB& db, int index)
{
    const auto& table = db.GetKindTable<NetworkActor>();
    const auto entry = table.find(index);
    return entry == table.end() ? nullptr : entry->second;
}

SimulationRun* FindSimulationRun(ObjectDB& db, int index)
{
    const auto& table = db.GetKindTable<SimulationRun>();
    const auto entry = table.find(index);
    return entry == table.end() ? nullptr : entry->second;
}

const WorkbenchRebuildHooks& Hooks()
{
    return WorkbenchRebuildHooks::Registered();
}

}  // namespace

Workbench::Workbench()
{
    addDelegate_.SetCallback([this](const ObjectAddMsg& message) { OnObjectAdd(message); });
    removeDelegate_.SetCallback([this](const ObjectRemoveMsg& message) { OnObjectRemove(message); });
    changeDelegate_.SetCallback([this](const ObjectChangeMsg& message) { OnObjectChange(message); });
}

Workbench::~Workbench()
{
    Unsubscribe();
    spatialIndex_.Clear();
    database_.reset();
}

bool Workbench::IsWalkableActor(const SceneObject* object)
{
    const Actor* actor = AsActor(object);
    if (actor == nullptr || object->GetTypeId() != SimObjectActor)
        return false;
    switch (actor->GetActorType()) {
        case qx::ActorEnums::PortalActor:
        case qx::ActorEnums::LinkActor:
        case qx::ActorEnums::RampActor:
        case qx::ActorEnums::StairActor:
        case qx::ActorEnums::EscalatorActor:
        case qx::ActorEnums::PathActor:
        case qx::ActorEnums::ServerActor:
        case qx::ActorEnums::ElevatorActor:
        case qx::ActorEnums::WaitSpaceActor:
            return true;
        default:
            return false;
    }
}

bool Workbench::IsFloor(const SceneObject* object)
{
    const Actor* actor = AsActor(object);
    return actor != nullptr && object->GetTypeId() == SimObjectActor &&
           actor->GetActorType() == qx::ActorEnums::FloorActor;
}

bool Workbench::HasPendingWork() const
{
    return !network_.empty() || !zones_.empty() || !geometry_.empty() || !floorBoxes_.empty() ||
           !visibility_.empty();
}

void Workbench::Subscribe()
{
    addDelegate_.Connect(database_.get());
    removeDelegate_.Connect(database_.get());
    changeDelegate_.Connect(database_.get());
}

void Workbench::Unsubscribe()
{
    addDelegate_.Disconnect();
    removeDelegate_.Disconnect();
    changeDelegate_.Disconnect();
}

void Workbench::SetObjectDB(std::shared_ptr<ObjectDB> database)
{
    if (database == database_)
        return;
    if (database_) {
        Unsubscribe();
        spatialIndex_.Clear();
    }
    database_ = std::move(database);
    if (!database_)
        return;
    Subscribe();
    RebuildSpatialIndex();
}

void Workbench::RebuildSpatialIndex()
{
    spatialIndex_.Clear();
    // The network-actor table holds the portal, server, wait-space,
    // circulation-element and elevator tables' objects, and floors, which the
    // classification leaves out.
    for (const auto& [index, actor] : database_->GetKindTable<NetworkActor>()) {
        SceneObject* scene = actor;
        if (IsWalkableActor(scene))
            spatialIndex_.AddObject(scene);
    }
}

void Workbench::OnObjectAdd(const ObjectAddMsg& message)
{
    for (SimObject* object : message.objects) {
        SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
        if (scene == nullptr)
            continue;
        const bool walkable = IsWalkableActor(scene);
        if (walkable)
            spatialIndex_.AddObject(scene);
        if (walkable || IsFloor(scene))
            geometry_.insert(scene->GetIndex());
        else
            network_.insert(scene->GetIndex());
        if (IsWalkableActorObject(scene))
            visibility_.insert(scene->GetIndex());
        if (scene->GetTypeId() == SimObjectSimulationRun && database_) {
            if (SimulationRun* run = FindSimulationRun(*database_, scene->GetIndex())) {
                if (!Hooks().rebuildHiddenObjects)
                    throw zr::Exception("Rebuilding the hidden objects of a simulation run is not available in this build.");
                Hooks().rebuildHiddenObjects(*run);
            }
        }
    }
}

void Workbench::NoteFloorBox(SceneObject& floor)
{
    floor.UpdateHandles();
    floorBoxes_[floor.GetIndex()] = floor.GetBody() != nullptr ? floor.GetBody()->GetBoundingBoxd() : BoundingBox3d();
}

void Workbench::OnObjectRemove(const ObjectRemoveMsg& message)
{
    for (SimObject* object : message.objects) {
        SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
        if (scene == nullptr)
            continue;
        if (IsFloor(scene))
            NoteFloorBox(*scene);
        if (IsWalkableActor(scene))
            spatialIndex_.RemoveObject(scene);
    }
}

void Workbench::OnObjectChange(const ObjectChangeMsg& message)
{
    SimObject* object = message.object;
    if (object == nullptr)
        return;
    if (message.attribute == nullptr) {
        // A scene object announces the geometry counter only on its own
        // object's channel; the edit that moved it is announced here, as a
        // geometry change.
        if (message.oldGeometry != nullptr && message.oldName == nullptr)
            NoteGeometryChange(*object);
        return;
    }
    const int typeId = message.attribute->GetTypeId();
    if (typeId == NetworkMemberAttr::DirtyCount::TypeId()) {
        if (object->GetTypeId() == SimObjectGroup && object->GetSubTypeId() == GroupKindZone)
            zones_.insert(object->GetIndex());
        else
            network_.insert(object->GetIndex());
    } else if (typeId == SceneObjectAttr::GeometryChangeCount::TypeId()) {
        NoteGeometryChange(*object);
    } else if (typeId == SimObjectAttr::Enabled::TypeId()) {
        // Switching a network actor on or off raises its geometry counter,
        // which this channel does not carry: the floors and actors around it
        // must be rebuilt as after a move.
        const SceneObject* scene = object->AsSceneObject();
        const Actor* actor = AsActor(scene);
        if (actor != nullptr && actor->AsNetworkActor() != nullptr)
            NoteGeometryChange(*object);
    } else if (typeId == SimObjectAttr::Visible::TypeId()) {
        if (IsWalkableActorObject(object))
            visibility_.insert(object->GetIndex());
    }
}

void Workbench::NoteGeometryChange(SimObject& object)
{
    const SceneObject* scene = object.AsSceneObject();
    if (IsWalkableActor(scene) || IsFloor(scene))
        geometry_.insert(object.GetIndex());
}

void Workbench::Update()
{
    if (!database_ || !HasPendingWork())
        return;
    // The rebuild changes attributes and counters itself; those changes must
    // not come back as new pending work.
    Unsubscribe();
    try {
        RebuildGeometryObjects();
        RebuildNetworkObjects();
        RebuildZones();
        UpdateWalkableObjectsWithChangedVisibility();
    } catch (...) {
        Subscribe();
        throw;
    }
    Subscribe();
}

void Workbench::RebuildGeometryObjects()
{
    const Clock::time_point start = Clock::now();
    for (const int index : geometry_) {
        NetworkActor* actor = FindNetworkActor(*database_, index);
        if (actor == nullptr)
            continue;
        SceneObject* scene = actor;
        if (IsFloor(scene))
            NoteFloorBox(*scene);
        else if (IsWalkableActor(scene))
            spatialIndex_.UpdateObject(scene);
        network_.insert(index);
    }
    std::vector<SceneObject*> near;
    for (const auto& [index, box] : floorBoxes_) {
        near.clear();
        spatialIndex_.GetObjects(box, 0.5, near);
        for (const SceneObject* object : near)
            network_.insert(object->GetIndex());
    }
    LogTiming("Rebuild of %n geometry objects took %1", geometry_.size(), SecondsSince(start));
    floorBoxes_.clear();
    geometry_.clear();
}

void Workbench::RebuildNetworkObjects()
{
    const Clock::time_point start = Clock::now();
    const bool opened = database_->BeginChangeBatch();
    try {
        std::vector<int> zoneIndexes;
        for (const int index : network_) {
            NetworkActor* actor = FindNetworkActor(*database_, index);
            if (actor == nullptr)
                continue;
            actor->RebuildNetworkReferences();
            if (actor->IsInAnyZone()) {
                zoneIndexes.clear();
                actor->GetZoneIDs(zoneIndexes);
                zones_.insert(zoneIndexes.begin(), zoneIndexes.end());
            }
        }
    } catch (...) {
        database_->EndChangeBatch(opened);
        throw;
    }
    database_->EndChangeBatch(opened);
    LogTiming("Rebuild of %n network objects took %1", network_.size(), SecondsSince(start));
    network_.clear();
}

void Workbench::RebuildZones()
{
    const Clock::time_point start = Clock::now();
    auto& table = database_->GetKindTable<Zone>();
    for (const int index : zones_) {
        const auto entry = table.find(index);
        if (entry == table.end() || entry->second == nullptr)
            continue;
        if (!Hooks().rebuildZone)
            throw zr::Exception("Rebuilding zones is not available in this build.");
        Hooks().rebuildZone(*entry->second, index, table);
    }
    if (!zones_.empty())
        LogTiming("Rebuild of %n zones took %1", zones_.size(), SecondsSince(start));
    zones_.clear();
}

void Workbench::UpdateWalkableObjectsWithChangedVisibility()
{
    if (visibility_.empty() || !database_)
        return;
    const auto& runs = database_->GetKindTable<SimulationRun>();
    if (!runs.empty()) {
        const Clock::time_point start = Clock::now();
        const std::vector<int> indexes(visibility_.begin(), visibility_.end());
        for (const auto& [index, run] : runs) {
            if (run == nullptr)
                continue;
            if (!Hooks().updateHiddenObjects)
                throw zr::Exception("Updating the hidden objects of a simulation run is not available in this build.");
            Hooks().updateHiddenObjects(*run, indexes);
        }
        LogTiming("Rebuild of %n hidden floors took %1", visibility_.size(), SecondsSince(start));
    }
    visibility_.clear();
}

void Workbench::LogTiming(const char* text, std::size_t count, double seconds)
{
    const int wholeSeconds = static_cast<int>(seconds);
    const std::string duration = TranslateString("ctxDefault", "%n second", wholeSeconds);
    const std::string line =
        FormatArgs(TranslateString("ctxRouteNetwork", text, static_cast<int>(count)), {duration});
    zr::GlobalLog().WriteLevel(zr::kLogDebug) << line << std::endl;
}
