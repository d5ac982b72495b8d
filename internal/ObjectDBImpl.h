#pragma once

// The project implementation's face on a project's object database: the one
// interface handle of each object (the handle cache), the lookups, lists,
// presence tests and deletion that the exported Project forwards, and the
// unique names.
//
// Handle cache: one entry per internal object, keyed by its address, holding
// the handle made first for it; every later request returns that handle.
// An entry goes when the database announces the object's removal, and then
// the handle is emptied, so that neither a later object at the same address
// nor a caller still holding the handle can reach the removed object. All
// entries go, their handles emptied, when this object is destroyed (the
// project's objects are destroyed with the project right after).
//
// Threads: no lock; one project is used from one thread at a time. The
// removal handler runs on the thread that removes the object.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "api/GlobalId.h"
#include "app/MsgDelegate.h"
#include "model/objects/ObjectRemoveMsg.h"

class ObjectDB;
class SimObject;

namespace Quorvix {

class SimObject;

class ObjectDBImpl : public std::enable_shared_from_this<ObjectDBImpl> {
public:
    /// Subscribes to the database's removals; an empty database reference
    /// leaves it unsubscribed. Must be owned through a std::shared_ptr before
    /// its first handle is made.
    explicit ObjectDBImpl(std::shared_ptr<ObjectDB> objectDB);
    /// Empties every cached handle.
    ~ObjectDBImpl();
    ObjectDBImpl(const ObjectDBImpl&) = delete;
    ObjectDBImpl& operator=(const ObjectDBImpl&) = delete;

    const std::shared_ptr<ObjectDB>& GetObjectDB() const { return objectDB_; }

    // ---- Handles ---------------------------------------------------------------
    /// The cached handle of the object, or empty.
    std::shared_ptr<Quorvix::SimObject> FindHandle(const ::SimObject* object) const;
    /// The object's handle, made and cached on the first request. Empty for a
    /// null object and for the kinds that have no handle (events of kinds
    /// without an interface class). A miss of an object not owned through a
    /// shared pointer throws std::bad_weak_ptr.
    std::shared_ptr<Quorvix::SimObject> GetHandle(::SimObject* object);
    /// Enters the handle for its object unless the object has one already (the
    /// earlier stays); an empty or unbound handle changes nothing.
    void RegisterHandle(const std::shared_ptr<Quorvix::SimObject>& handle);
    int GetCachedHandleCount() const { return static_cast<int>(handles_.size()); }

    // ---- Any object --------------------------------------------------------------
    /// Throws Quorvix::Exception "No object with name "<name>" found in
    /// project." or "Object with name "<name>" exists but is of the wrong type.".
    std::shared_ptr<Quorvix::SimObject> GetObject(const std::string& name);
    /// The same by identifier ("No object with GlobalId <id> found in
    /// project." / "Object with GlobalId <id> exists but is of the wrong type.").
    std::shared_ptr<Quorvix::SimObject> GetObject(const GlobalId& id);
    /// Every object that has a handle, in the database's index order.
    std::vector<std::shared_ptr<Quorvix::SimObject>> GetObjects();
    bool HasObject(const std::string& name) const;
    bool HasObject(const GlobalId& id) const;

    /// Removes and destroys the named object; the lookup's messages when there
    /// is none.
    void RemoveAndDeleteObject(const std::string& name);
    /// An empty handle does nothing; a handle whose object is gone, or belongs
    /// to another project, is refused with Quorvix::Exception.
    void RemoveAndDeleteObject(const std::shared_ptr<Quorvix::SimObject>& handle);
    void RemoveAndDeleteObject(const GlobalId& id);
    /// Nothing when no object has the index.
    void RemoveAndDeleteObject(int index);

    /// The name when no object bears it; else its stem (the name without a
    /// trailing run of digits and spaces) followed by the first free number.
    std::string FindNextUniqueName(const std::string& name) const;

    /// Drops and empties the handles of the objects leaving the database.
    void OnObjectRemove(const ObjectRemoveMsg& message);

private:
    /// A new handle of the class the object's kind calls for; none for kinds
    /// without one. Does not look at the cache.
    std::shared_ptr<Quorvix::SimObject> MakeSimObjectHandle(::SimObject* object) const;
    void Delete(const std::shared_ptr<Quorvix::SimObject>& handle);

    std::shared_ptr<ObjectDB> objectDB_;
    MsgDelegate<ObjectRemoveMsg> removeDelegate_;
    std::unordered_map<const ::SimObject*, std::shared_ptr<Quorvix::SimObject>> handles_;
};

}  // namespace Quorvix
