#pragma once

// Workbench: keeps the model's derived data in step with edits, lazily.
//
// While a project is edited the workbench only listens to its object
// database's add, remove and change messages and notes what became stale:
//
//   added/moved walkable actor or floor    -> geometry set
//   network actor switched on or off       -> geometry set
//   removed floor                          -> its box, kept in floor boxes
//   DirtyCount of a network actor          -> network set
//   DirtyCount of a zone                   -> zone set
//   Visible of a walkable actor            -> visibility set
//
// Update does the work in one pass, each step feeding the next:
//
//   geometry   floors: box noted; walkable actors: re-filed in the spatial
//              index; both -> network set; actors within 0.5 of a noted
//              floor box -> network set
//   network    each actor rebuilds its links (one change batch); the zones
//              it belongs to -> zone set
//   zones      each zone rebuilds itself
//   visibility every simulation run updates its hidden objects
//
// The spatial index holds the walkable actors (portals, links, ramps, stairs,
// escalators, paths, servers, elevators, wait spaces), never floors, so that
// a floor edit finds the actors standing on or near it without visiting
// every actor.
//
// The owner (the project implementation) creates it, attaches it to the
// project's database, calls Update before it answers network-connection
// queries, before it creates a simulation and after a bookmark changed
// visibility, and detaches it before letting it go. The pending collections
// survive detaching and attaching; their indexes are looked up in whichever
// database is attached at the next Update.
//
// No lock: the handlers run on the thread that sends the database message,
// Update and SetObjectDB on the owner's thread.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/MsgDelegate.h"
#include "geometry/BoundingBox3d.h"
#include "model/objects/ObjectAddMsg.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectRemoveMsg.h"
#include "model/scene/SceneObjectRTree.h"

class ObjectDB;
class SceneObject;
class SimObject;

class Workbench {
public:
    /// Detached, nothing pending.
    Workbench();
    /// Releases the database and cancels the subscriptions.
    virtual ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    /// Brings the derived data up to date; nothing while detached or when
    /// nothing is pending. The rebuild's own changes mark nothing.
    virtual void Update();
    /// Message handlers: record what became stale. Called by the
    /// subscriptions only.
    virtual void OnObjectAdd(const ObjectAddMsg& message);
    virtual void OnObjectRemove(const ObjectRemoveMsg& message);
    virtual void OnObjectChange(const ObjectChangeMsg& message);

    /// Attaches to `database` (empty: detaches). The same database again does
    /// nothing; another one gets a freshly filled spatial index. Pending
    /// collections are kept in every case.
    void SetObjectDB(std::shared_ptr<ObjectDB> database);
    const std::shared_ptr<ObjectDB>& GetObjectDB() const { return database_; }

    // ---- State, for the owner's checks and for tests -----------------------
    /// Whether any pending collection holds something.
    bool HasPendingWork() const;
    const std::unordered_set<int>& GetPendingNetwork() const { return network_; }
    const std::unordered_set<int>& GetPendingZones() const { return zones_; }
    const std::unordered_set<int>& GetPendingGeometry() const { return geometry_; }
    const std::unordered_set<int>& GetPendingVisibility() const { return visibility_; }
    const std::unordered_map<int, BoundingBox3d>& GetFloorBoxes() const { return floorBoxes_; }
    const SceneObjectRTree& GetSpatialIndex() const { return spatialIndex_; }

    /// A scene object of type 0 whose actor kind is portal, link, ramp, stair,
    /// escalator, path, server, elevator or wait space.
    static bool IsWalkableActor(const SceneObject* object);
    /// A scene object of type 0 whose actor kind is floor.
    static bool IsFloor(const SceneObject* object);

protected:
    // The steps of Update, in order.
    void RebuildGeometryObjects();
    void RebuildNetworkObjects();
    void RebuildZones();
    void UpdateWalkableObjectsWithChangedVisibility();

private:
    void Subscribe();
    void Unsubscribe();
    void RebuildSpatialIndex();
    // A walkable actor or floor whose geometry changed goes to the geometry set.
    void NoteGeometryChange(SimObject& object);
    // Refreshes the floor's handles and notes its body's box.
    void NoteFloorBox(SceneObject& floor);
    static void LogTiming(const char* text, std::size_t count, double seconds);

    std::shared_ptr<ObjectDB> database_;
    std::unordered_set<int> network_;
    std::unordered_set<int> zones_;
    std::unordered_map<int, BoundingBox3d> floorBoxes_;
    std::unordered_set<int> geometry_;
    SceneObjectRTree spatialIndex_;
    std::unordered_set<int> visibility_;
    MsgDelegate<ObjectAddMsg> addDelegate_;
    MsgDelegate<ObjectRemoveMsg> removeDelegate_;
    MsgDelegate<ObjectChangeMsg> changeDelegate_;
};
