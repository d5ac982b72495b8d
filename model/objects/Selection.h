#pragma once

// The selection of a project: whole objects, components of their geometry,
// agents of a played-back run and edit handles, each with the order in which
// it was selected.
//
//   edit --> SelectionData (the store reports what really changed)
//        --> orphaned components (Remove, Toggle, Set, Clear): an object that
//            became unselected takes its selected geometry components along
//        --> SelectionChangeData: returned, and sent as SelectionChangeMsg
//            through the owning database unless messages are blocked
//
// Every object database owns one selection; the selection keeps a plain,
// non-owning pointer back to it (null for a free-standing selection, which
// then sends nothing). Items are not checked against the database: an index
// the database does not hold can be selected.
//
// Threads: none; the selection is used from its caller's thread only, and its
// messages are dispatched synchronously on that thread.

#include <cstdint>
#include <vector>

#include "geometry/ComponentID.h"
#include "model/objects/SelectionChangeData.h"
#include "model/objects/SelectionComponentType.h"
#include "model/objects/SelectionData.h"
#include "model/objects/SelectionItem.h"

class ObjectDB;
class SimObject;

class Selection {
public:
    using ComponentID = geometry::ComponentID;
    using ComponentIDs = std::vector<ComponentID>;
    using Items = std::vector<SelectionItem>;
    using Indexes = std::vector<int>;
    using Objects = std::vector<const SimObject*>;

    /// Empty, in the object mode, order counter 0, messages not blocked.
    explicit Selection(ObjectDB* owner);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // ---- Edits --------------------------------------------------------------
    // Each returns the change it made (never null; both lists empty, and no
    // message sent, when nothing changed). An object index or pointer stands
    // for the whole object; a null object pointer names nothing.

    /// Selects each item with a new order number; selected items stay as they are.
    SelectionChangePtr Add(int objectIndex);
    SelectionChangePtr Add(const SimObject* object);
    SelectionChangePtr Add(const ComponentID& id);
    SelectionChangePtr Add(const Indexes& objectIndexes);
    SelectionChangePtr Add(const ComponentIDs& ids);
    template <class T>
    SelectionChangePtr Add(const std::vector<T*>& objects) { return AddObjects(AsObjects(objects)); }

    /// Selects prepared items with the order numbers they carry.
    SelectionChangePtr AddItem(const SelectionItem& item);
    SelectionChangePtr AddItems(const Items& items);

    /// Unselects each item; an object that became unselected takes its
    /// geometry components along.
    SelectionChangePtr Remove(int objectIndex);
    SelectionChangePtr Remove(const SimObject* object);
    SelectionChangePtr Remove(const ComponentID& id);
    SelectionChangePtr Remove(const Indexes& objectIndexes);
    SelectionChangePtr Remove(const ComponentIDs& ids);
    /// Order numbers of the items are ignored.
    SelectionChangePtr Remove(const Items& items);
    template <class T>
    SelectionChangePtr Remove(const std::vector<T*>& objects) { return RemoveIds(ToComponentID(AsObjects(objects))); }

    /// Unselects each selected item and selects each other one with a new
    /// order number, in list order (an item named twice ends as it began).
    SelectionChangePtr Toggle(int objectIndex);
    SelectionChangePtr Toggle(const SimObject* object);
    SelectionChangePtr Toggle(const ComponentID& id);
    SelectionChangePtr Toggle(const Indexes& objectIndexes);
    SelectionChangePtr Toggle(const ComponentIDs& ids);
    SelectionChangePtr Toggle(const Items& items);
    template <class T>
    SelectionChangePtr Toggle(const std::vector<T*>& objects) { return ToggleIds(ToComponentID(AsObjects(objects))); }

    /// Replaces the selected items of the mask's types by the given ones. A
    /// single item is added whatever its type; of a list only the items of
    /// the mask's types are.
    SelectionChangePtr Set(int mask, int objectIndex);
    SelectionChangePtr Set(int mask, const SimObject* object);
    SelectionChangePtr Set(int mask, const ComponentID& id);
    SelectionChangePtr Set(int mask, const Indexes& objectIndexes);
    SelectionChangePtr Set(int mask, const ComponentIDs& ids);
    template <class T>
    SelectionChangePtr Set(int mask, const std::vector<T*>& objects) { return SetItems(mask, MakeItem(AsObjects(objects)), true); }

    /// Switches to the object mode (its message comes first), then Set with
    /// the object mode's mask and the object(s).
    SelectionChangePtr SetObject(int objectIndex);
    SelectionChangePtr SetObject(const SimObject* object);
    SelectionChangePtr SetObjects(const Indexes& objectIndexes);
    template <class T>
    SelectionChangePtr SetObjects(const std::vector<T*>& objects) { return SetObjectItems(MakeItem(AsObjects(objects))); }

    /// Unselects every item of the mask's types (all without a mask).
    SelectionChangePtr Clear(int mask = S_componentMaskAll);
    /// Unselects the object's geometry components (types 2 to 256), not the
    /// object itself. Scene objects call it when their component numbering
    /// changes; a null object changes nothing.
    SelectionChangePtr ClearComponents(int objectIndex);
    SelectionChangePtr ClearComponents(const SimObject* object);

    /// Redoes a recorded change: unselects its removed items, then selects its
    /// added items with their recorded order numbers. Null does nothing.
    void ApplyChange(const SelectionChangePtr& change);
    /// Undoes it: unselects its added items, then selects its removed items.
    void RevertChange(const SelectionChangePtr& change);

    // ---- Messages and mode ------------------------------------------------------
    /// Sends SelectionChangeMsg with the change (owner present, not blocked).
    void SendChange(const SelectionChangePtr& change);
    /// Sends SelectionModeChangeMsg with `previousMode` (owner present); the
    /// mode is not changed.
    void SendModeChange(int previousMode);
    /// Stores a different mode and announces it; the items are not touched.
    void SetMode(int mode);
    int GetMode() const { return mode_; }
    int GetObjectMode() const { return mode_ & S_componentMaskObjectPart; }
    int GetComponentMode() const { return mode_ & ~S_componentMaskObjectPart; }
    bool IsInMode(int mask) const { return (mode_ & mask) != 0; }
    /// While blocked, edits happen and return their change but send no
    /// SelectionChangeMsg; mode messages are not affected.
    void SetChangeMessagesBlocked(bool blocked) { changeMessagesBlocked_ = blocked; }
    bool AreChangeMessagesBlocked() const { return changeMessagesBlocked_; }
    ObjectDB* GetObjectDB() const { return owner_; }

    // ---- Membership ---------------------------------------------------------------
    bool IsSelected(int objectIndex) const;
    /// False for null.
    bool IsSelected(const SimObject* object) const;
    bool IsSelected(const ComponentID& id) const;
    /// The item store, for read-only walks.
    const SelectionData& GetData() const { return data_; }

    // ---- Conversions ------------------------------------------------------------------
    /// The whole-object identifier (index, Object, -1, -1); for a null object
    /// the identifier of no object (-1, 0, -1, -1).
    static ComponentID ToComponentID(int objectIndex);
    static ComponentID ToComponentID(const SimObject* object);
    static ComponentID ToComponentID(const SelectionItem& item) { return item.id; }
    static ComponentIDs ToComponentID(const Indexes& objectIndexes);
    static ComponentIDs ToComponentID(const Objects& objects);
    static ComponentIDs ToComponentID(const Items& items);

    /// As ToComponentID, with the next order number (a null object gives
    /// order -1 and consumes no number). Numbers are never reused.
    SelectionItem MakeItem(int objectIndex);
    SelectionItem MakeItem(const SimObject* object);
    SelectionItem MakeItem(const ComponentID& id);
    Items MakeItem(const Indexes& objectIndexes);
    Items MakeItem(const Objects& objects);
    Items MakeItem(const ComponentIDs& ids);

private:
    template <class T>
    static Objects AsObjects(const std::vector<T*>& objects)
    {
        return Objects(objects.begin(), objects.end());
    }

    SelectionChangePtr AddObjects(const Objects& objects) { return AddMade(MakeItem(objects)); }
    SelectionChangePtr AddMade(const Items& items);
    SelectionChangePtr RemoveIds(const ComponentIDs& ids);
    SelectionChangePtr ToggleIds(const ComponentIDs& ids);
    SelectionChangePtr SetItems(int mask, const Items& items, bool onlyMaskTypes);
    SelectionChangePtr SetObjectItems(const Items& items);
    // Switches to the object mode, announcing it, before the store is touched.
    void EnterObjectMode();
    // Appends the geometry components of every object in `removed` (from
    // position `first` on) that really became unselected.
    void RemoveOrphanedComponents(Items& removed, std::size_t first = 0);
    SelectionChangePtr Publish(Items added, Items removed);

    ObjectDB* owner_ = nullptr;
    int mode_ = S_componentMaskObjectMode;
    SelectionData data_;
    std::int32_t orderCounter_ = 0;
    bool changeMessagesBlocked_ = false;
};
