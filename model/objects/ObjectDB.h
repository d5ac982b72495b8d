#pragma once

// The object database: the store of every object of one project.
//
//   AddObject ----> attach hook (per-kind tables) --> RegisterObject (maps)
//             ----> ObjectAddMsg
//   RemoveObject -> users drop their references --> the selection drops it
//                -> ObjectPreRemoveMsg
//                -> detach hook --> UnregisterObject --> ObjectRemoveMsg
//
// Ownership: the database owns the objects it holds (shared references kept
// in the index map); an object keeps only a plain back pointer to its
// database, so there is no reference cycle. The database empties itself in
// its destructor, so no object outlives it still linked.
//
// Threads: only the change batch (flag and changed-object set) is guarded, by
// a spin lock. The look-up maps, the users maps and the per-kind tables are not
// locked: one project is changed by one thread at a time.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/MsgManager.h"
#include "attributes/AttributeObjectReference.h"
#include "core/GlobalID.h"
#include "core/SpinLock.h"
#include "model/objects/ObjectDescription.h"

class Attribute;
class AttributeData;
class Body;
class ObjectKindTables;
class Selection;
class SimObject;

namespace zr {
class Log;
}

/// Look-up interface shared by containers of project objects.
class ObjectContainer {
public:
    virtual ~ObjectContainer() = default;
    virtual SimObject* GetObjectByIndex(int index) const = 0;
    virtual SimObject* GetObjectByName(const std::string& name) const = 0;
    virtual SimObject* GetObjectById(const qx::GlobalID& id) const = 0;
};

/// Hash of an object identifier (its bytes are already random).
struct GlobalIDHash {
    std::size_t operator()(const qx::GlobalID& id) const noexcept;
};

class ObjectDB : public ObjectContainer, public MsgManager {
public:
    /// Outcome of AddObject in detail. Only Added and AddedRenamed leave the
    /// object in the database.
    enum class AddResult {
        Added,
        /// Added under a repaired name, because its name was taken.
        AddedRenamed,
        NullObject,
        /// Another object holds the object's index; nothing changed.
        IndexTaken,
        /// Another object holds the object's identifier; nothing changed.
        IdTaken,
        /// The object is still in another database, which must remove it
        /// first (it would otherwise leave that one unannounced and half
        /// done); nothing changed.
        InOtherDatabase,
    };

    ObjectDB();
    /// Clears (subscribers still receive its messages), then disconnects them.
    ~ObjectDB() override;
    ObjectDB(const ObjectDB&) = delete;
    ObjectDB& operator=(const ObjectDB&) = delete;

    // ---- Look-ups: single hash finds, no side effects ----------------------
    SimObject* GetObjectByIndex(int index) const override;
    /// Null for an empty or unregistered name.
    SimObject* GetObjectByName(const std::string& name) const override;
    /// Null for the nil or an unregistered identifier.
    SimObject* GetObjectById(const qx::GlobalID& id) const override;
    /// The owning reference of the object with the index; empty when none.
    std::shared_ptr<SimObject> GetSharedObject(int index) const;
    int GetObjectIndexByName(const std::string& name) const;
    int GetObjectIndexById(const qx::GlobalID& id) const;
    bool ContainsName(const std::string& name) const;
    bool ContainsId(const qx::GlobalID& id) const;
    /// Number of registered objects.
    int GetObjectCount() const { return static_cast<int>(indexMap_.size()); }
    /// The indexes of every registered object, ascending.
    std::vector<int> GetAllObjectIndexes() const;
    /// The index the next object without one receives.
    int GetNextIndex() const { return nextIndex_; }

    // ---- Membership ---------------------------------------------------------
    /// Gives the object an index (when it has none) and an identifier (when it
    /// is nil), attaches and registers it and sends ObjectAddMsg. A null object,
    /// or one whose index or identifier another object holds, is refused with
    /// nothing changed. A taken name of a project-object kind is repaired.
    AddResult TryAddObject(std::shared_ptr<SimObject> object);
    /// True when the object is now in the database (TryAddObject gave Added or
    /// AddedRenamed).
    bool AddObject(std::shared_ptr<SimObject> object);
    /// Takes the object out without destroying it; the caller gets the owning
    /// reference. Null in, null out. The removal always completes: when a
    /// subscriber throws, the object still leaves every map and table and the
    /// first exception is passed on afterwards.
    std::shared_ptr<SimObject> RemoveObject(SimObject* object);
    /// As RemoveObject after uninitialising the object; the database's
    /// reference is dropped afterwards (the object is destroyed unless someone
    /// else still holds it).
    void DeleteObject(SimObject* object);
    /// DeleteObject of the object with the index; nothing when there is none.
    void DeleteObjectAt(int index);
    /// Removes every non-null object of the list with one ObjectPreRemoveMsg
    /// and one ObjectRemoveMsg; returns the owning references in list order.
    std::vector<std::shared_ptr<SimObject>> RemoveObjects(const std::vector<SimObject*>& objects);
    void DeleteObjects(const std::vector<SimObject*>& objects);
    /// Puts the object in place of the one registered with the same
    /// identifier and returns that one (now the caller's), or empty when none
    /// was registered (the object is then simply added). The new object takes
    /// the old index and the old object's record of users.
    std::shared_ptr<SimObject> ReplaceObject(std::shared_ptr<SimObject> object);
    /// Unselects every selected object, deletes every object, then sends
    /// ObjectDBClearMsg. The next index stays.
    void Clear();

    // ---- Selection ------------------------------------------------------------
    /// The database's own selection, created with it. Objects that leave the
    /// database are unselected on the way out.
    Selection& GetSelection() { return *selection_; }
    const Selection& GetSelection() const { return *selection_; }
    /// Asks the selection to drop the listed objects and any geometry
    /// components of theirs still selected; nothing for a null selection or an
    /// empty list.
    static void DeselectObjects(Selection* selection, const std::vector<SimObject*>& objects);

    // ---- Identity and names -------------------------------------------------
    /// False for a null object, an empty name or a taken name (its own too).
    bool RenameObject(SimObject* object, const std::string& name);
    /// False for a null object, the nil identifier or a taken one.
    bool SetObjectGlobalID(SimObject* object, const qx::GlobalID& id);
    /// Always false: the index of an object in a database is fixed.
    bool SetObjectIndex(SimObject* object, int index);
    /// The name when free; else its stem followed by the first free counter
    /// from `start` on ("Door" -> "Door1", "Room 12" -> "Room12").
    std::string MakeUniqueName(const std::string& name, int start) const;
    std::vector<std::string> MakeUniqueNames(const std::string& name, int count, int start) const;

    // ---- Registration (the end of every attach chain) -----------------------
    /// Enters the object into the index, identifier and name maps. False, with
    /// a warning, when its index or identifier is taken.
    bool RegisterObject(SimObject* object);
    /// Erases the object from the three maps (which destroys its description
    /// and records of users); null, with a warning, when it is not registered.
    SimObject* UnregisterObject(SimObject* object);

    // ---- Per-kind tables (filled by the attach and detach hooks) -------------
    /// All 128 tables (model/ObjectKindTables.h); the level operations of
    /// model/ObjectTable.h work on them. Only declared here, so that the
    /// files that include this header do not each build the 128 table types.
    ObjectKindTables& GetKindTables() { return *kindTables_; }
    const ObjectKindTables& GetKindTables() const { return *kindTables_; }
    /// The table of class T, for callers that iterate it or look an index up;
    /// they include model/ObjectKindTables.h (`Tables` only defers the look
    /// into the declared class to the call).
    template <class T, class Tables = ObjectKindTables>
    auto& GetKindTable() { return static_cast<Tables&>(*kindTables_).template Get<T>(); }
    template <class T, class Tables = ObjectKindTables>
    const auto& GetKindTable() const { return static_cast<const Tables&>(*kindTables_).template Get<T>(); }
    /// Appends the indexes of the kind's own table, ascending; returns how many.
    int GetObjectIndexesOfType(int kind, std::vector<int>& indexes) const;
    int GetObjectIndexesOfTypeAndSubType(int kind, int subKind, std::vector<int>& indexes) const;

    // ---- Change batches -------------------------------------------------------
    /// True when this call opened the batch (the caller then owns it).
    bool BeginChangeBatch();
    /// Closes the batch when `opened` is true and clears every changed mark.
    void EndChangeBatch(bool opened);
    bool IsChangeBatchOpen() const;
    void MarkObjectChanged(SimObject* object);
    void DropChangedObject(SimObject* object);

    // ---- Notifiers (object messages) -----------------------------------------
    void NotifyChange(SimObject* object);
    void NotifyGeometryChange(SimObject* object, const std::shared_ptr<const Body>& oldGeometry);
    void NotifyNameChange(SimObject* object, const std::string& oldName);
    void NotifyAttributeChange(SimObject* object, const Attribute& attribute, const AttributeData& previous);

    // ---- Uses ----------------------------------------------------------------
    /// Records that attribute `attributeTypeId` of object `userIndex` refers to
    /// the object of `reference`. A reference to an unknown object is ignored.
    void RegisterUse(int userIndex, int attributeTypeId, const AttributeObjectReference& reference);
    /// Forgets the whole entry of that user attribute with the referenced object.
    void DeregisterUse(int userIndex, int attributeTypeId, const AttributeObjectReference& reference);
    /// Asks every user of the object to drop its references to it.
    void ClearReferencesTo(SimObject* object);
    /// The same for several objects, one request per user attribute.
    void ClearReferencesToObjects(const std::vector<SimObject*>& objects);
    /// Tells every user of the object that one of its attributes changed.
    void NotifyUsersOfAttributeChange(SimObject* object, const Attribute& attribute, const AttributeData& previous);
    /// The users map of the registered object with the index; null when none.
    const ObjectDescription::UsersMap* GetUsers(int index) const;
    /// Writes the listing of the objects and their users, one line per item.
    void DumpObjects(const std::vector<int>& indexes, zr::Log& log, const std::string& prefix) const;

    // ---- Message manager hooks ----------------------------------------------
    /// Reset: Clear.
    void Init() override;
    /// Shut down: Clear, then disconnect every subscriber.
    void Uninit() override;

private:
    void SendObjectsMsg(int typeId, const std::vector<SimObject*>& objects);
    // The steps of a removal after the users' references were cleared.
    // Each keeps going when a subscriber throws and hands back the first
    // exception, so that callers can finish (and delete) before passing it on.
    std::shared_ptr<SimObject> RemoveOne(SimObject* object, std::exception_ptr& error);
    std::shared_ptr<SimObject> RemoveObject(SimObject* object, std::exception_ptr& error);
    std::vector<std::shared_ptr<SimObject>> RemoveObjects(const std::vector<SimObject*>& objects,
                                                          std::exception_ptr& error);
    ObjectDescription* FindDescription(int index) const;
    // The users map of the object a reference names; null (with a warning when
    // the maps disagree) when there is nothing to record.
    ObjectDescription::UsersMap* FindUsersOfReference(int userIndex, int attributeTypeId,
                                                      const AttributeObjectReference& reference,
                                                      const char* warning);

    int nextIndex_ = 0;
    // Destroyed after the destructor's Clear, which still unselects through it.
    std::unique_ptr<Selection> selection_;
    std::unordered_map<int, std::unique_ptr<ObjectDescription>> indexMap_;
    std::unordered_map<qx::GlobalID, int, GlobalIDHash> idMap_;
    std::unordered_map<std::string, int> nameMap_;
    bool batchOpen_ = false;
    std::unordered_map<int, SimObject*> changedObjects_;
    mutable qxpl::SpinLock changeLock_;
    std::unique_ptr<ObjectKindTables> kindTables_;
};
